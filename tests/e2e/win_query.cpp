// Asks Wine what the end-to-end tests cannot see from X: where a window's cells start,
// what a message box says and who owns it, and where the menu bar's items lie. Wine
// shares windows between its processes but not menus, so the menu is measured on a
// window of this program's own carrying a copy of the game's menu resource.
//
//   win_query window TITLE   client x y w h, outer x y w h of a visible top-level window
//   win_query box            "title<TAB>text<TAB>owner" of a visible message box
//   win_query box-ok         answers that box with OK
//   win_query menu INDEX     x y w h of menu bar item INDEX from the window's outer corner
//   win_query popup          x y w h on the screen of each open drop-down menu, the top
//                            one first (a submenu lies over its menu); 0 lines when none
//   win_query close-box TITLE   x y on the screen of the middle of the window's close box
//
// Exit status 0 when found, 1 when not, 2 for a bad request.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The first visible top-level window of a class: "#32770" for dialogs and message boxes,
// "#32768" for an open drop-down menu.
static HWND find_visible(const char *class_name)
{
    struct search {
        const char *class_name;
        HWND found = nullptr;
    } s{class_name};
    EnumWindows(
        [](HWND hwnd, LPARAM lparam) -> BOOL {
            auto *want = reinterpret_cast<search *>(lparam);
            char cls[64] = "";
            GetClassNameA(hwnd, cls, sizeof cls);
            if (IsWindowVisible(hwnd) && !std::strcmp(cls, want->class_name)) {
                want->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.found;
}

static HWND find_box()
{
    return find_visible("#32770");
}

static std::string escaped(const char *text)
{
    std::string out;
    for (const char *s = text; *s; ++s) {
        if (*s == '\n')
            out += "\\n";
        else if (*s != '\r')
            out += *s;
    }
    return out;
}

static int query_window(const char *title)
{
    HWND hwnd = FindWindowA(nullptr, title);
    if (!hwnd || !IsWindowVisible(hwnd)) return 1;
    RECT client;
    RECT outer;
    GetClientRect(hwnd, &client);
    GetWindowRect(hwnd, &outer);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    std::printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom,
                outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    return 0;
}

static int query_box()
{
    HWND box = find_box();
    if (!box) return 1;
    char title[256] = "";
    char text[2048] = "";
    char owner_title[256] = "none";
    GetWindowTextA(box, title, sizeof title);
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    if (HWND owner = GetWindow(box, GW_OWNER)) GetWindowTextA(owner, owner_title, sizeof owner_title);
    std::printf("%s\t%s\t%s\n", title, escaped(text).c_str(), owner_title);
    return 0;
}

static int answer_box()
{
    HWND box = find_box();
    if (!box) return 1;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return 0;
}

static int query_menu(int index)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszMenuName = "CARNVEL";
    wc.lpszClassName = "WinQueryMenu";
    if (!RegisterClassA(&wc)) return 2;
    // Off the screen and never activated, so the game keeps the focus.
    HWND hwnd = CreateWindowExA(WS_EX_NOACTIVATE, wc.lpszClassName, "win_query", WS_OVERLAPPEDWINDOW, -3000,
                                -3000, 700, 400, nullptr, nullptr, wc.hInstance, nullptr);
    if (!hwnd) return 2;
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    DrawMenuBar(hwnd);
    RECT item;
    RECT outer;
    const bool got = GetMenuItemRect(hwnd, GetMenu(hwnd), static_cast<UINT>(index), &item);
    GetWindowRect(hwnd, &outer);
    DestroyWindow(hwnd);
    if (!got) return 1;
    std::printf("%ld %ld %ld %ld\n", item.left - outer.left, item.top - outer.top, item.right - item.left,
                item.bottom - item.top);
    return 0;
}

static int query_popups()
{
    EnumWindows(
        [](HWND hwnd, LPARAM) -> BOOL {
            char cls[64] = "";
            GetClassNameA(hwnd, cls, sizeof cls);
            if (IsWindowVisible(hwnd) && !std::strcmp(cls, "#32768")) {
                RECT r;
                GetWindowRect(hwnd, &r);
                std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            }
            return TRUE;
        },
        0);
    return 0;
}

// The close box is found as the window itself finds it: by hit-testing its caption strip.
static int query_close_box(const char *title)
{
    HWND hwnd = FindWindowA(nullptr, title);
    if (!hwnd || !IsWindowVisible(hwnd)) return 1;
    RECT outer;
    GetWindowRect(hwnd, &outer);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    // The box sits at the caption's right end.
    const LONG far_left = std::max(outer.left, outer.right - 120);
    for (LONG y = outer.top; y < client.y; ++y) {
        LONG left = -1, right = -1;
        for (LONG x = outer.right - 1; x > far_left; --x) {
            const LRESULT hit = SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
            if (hit == HTCLOSE) {
                if (right < 0) right = x;
                left = x;
            } else if (right >= 0) {
                break;
            }
        }
        if (right >= 0) {
            LONG bottom = y;
            while (bottom + 1 < client.y &&
                   SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM((left + right) / 2, bottom + 1)) == HTCLOSE)
                ++bottom;
            std::printf("%ld %ld\n", (left + right) / 2, (y + bottom) / 2);
            return 0;
        }
    }
    return 1;
}

int main(int argc, char **argv)
{
    if (argc == 3 && !std::strcmp(argv[1], "window")) return query_window(argv[2]);
    if (argc == 2 && !std::strcmp(argv[1], "box")) return query_box();
    if (argc == 2 && !std::strcmp(argv[1], "box-ok")) return answer_box();
    if (argc == 3 && !std::strcmp(argv[1], "menu")) return query_menu(std::atoi(argv[2]));
    if (argc == 2 && !std::strcmp(argv[1], "popup")) return query_popups();
    if (argc == 3 && !std::strcmp(argv[1], "close-box")) return query_close_box(argv[2]);
    std::fprintf(stderr,
                 "usage: win_query window TITLE | box | box-ok | menu INDEX | popup | close-box TITLE\n");
    return 2;
}
