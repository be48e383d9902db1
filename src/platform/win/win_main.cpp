// Start-up of the Windows program: its paths, the installation checks, the command line,
// the command source before play, and the warning and fatal-error hooks.
#include "platform/win/win_local.h"

#include <cstdio>
#include <cstring>

#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/init.h"
#include "data/paths.h"
#include "platform/win/key_sequence.h"
#include "platform/win/sound_files.h"
#include "platform/win/start_paths.h"
#include "save/savefile.h"
#include "ui/message_line.h"

// Prepares what the game needs before its first command and takes it down at the end. init_stuff
// derives the paths from the program's own location and stops the program when a required
// directory or file is missing. The command line and the menu both announce their choice through
// cmd, which get_init_cmd waits for while it pumps window messages. hook_quit later saves the
// preferences and releases what start-up and the front end made.
HINSTANCE hInstance;
HICON hIcon;
char *ini_file;

bool game_in_progress;
bool initialized;
bool paletted;
bool colors16;

game_command cmd;

bool special_key[256];

void set_special_keys()
{
    // A 0 ends the list, so virtual key 0 cannot be listed.
    for (const byte *k = special_key_list; *k; ++k)
        special_key[*k] = true;
}

static constexpr std::size_t PATH_LEN = 1024;

bool check_dir(const char *path)
{
    char buf[PATH_LEN];
    my_strcpy(buf, path, sizeof buf);
    const std::size_t len = std::strlen(buf);
    // The library path arrives with a closing backslash, which is cut before the attributes are
    // asked for.
    if (len > 0 && buf[len - 1] == '\\') buf[len - 1] = '\0';
    const DWORD attrib = GetFileAttributesA(buf);
    // The failure value has all bits set, the directory bit included, so it must be ruled out
    // before that bit is tested.
    return attrib != INVALID_FILE_ATTRIBUTES && (attrib & FILE_ATTRIBUTE_DIRECTORY);
}

void validate_dir(const char *path)
{
    // A null path counts as missing and is reported with an empty name.
    if (!path || !check_dir(path)) quit_fmt("Cannot find required directory:\n%s", path ? path : "");
}

bool validate_file(const char *path)
{
    if (!file_exists(path)) quit_fmt("Cannot find required file:\n%s", path);
    return true;
}

// The order matters: the program's path gives the INI and library paths, and init_file_paths must
// have run before the directory list below is read. A program at C:\Games\PLAY.EXE gets
// C:\Games\PLAY.INI and C:\Games\lib\.
void init_stuff()
{
    char path[PATH_LEN] = "";
    if (!GetModuleFileNameA(hInstance, path, sizeof path)) show_win_error();
    argv0 = string_make(path);

    char buf[PATH_LEN];
    ini_path_for_program(path, buf, sizeof buf);
    // buf is reused for the library path just below, so ini_file needs its own copy, which
    // hook_quit frees.
    ini_file = string_make(buf);

    lib_path_for_program(path, buf, sizeof buf);
    validate_dir(buf);
    init_file_paths(buf);

    const char *const required[] = {
        CARNVEL_DIR_APEX, CARNVEL_DIR_BONE, CARNVEL_DIR_DATA, CARNVEL_DIR_EDIT,
        CARNVEL_DIR_FILE, CARNVEL_DIR_HELP, CARNVEL_DIR_INFO, CARNVEL_DIR_PREF,
        CARNVEL_DIR_SAVE, CARNVEL_DIR_USER, CARNVEL_DIR_XTRA,
    };
    for (const char *dir : required)
        validate_dir(dir);

    char file[PATH_LEN];
    std::snprintf(file, sizeof file, "%s\\news.txt", CARNVEL_DIR_FILE);
    validate_file(file);

    // The path set-up built the front end's own directories under the xtra directory;
    // the help directory may be missing.
    validate_dir(CARNVEL_DIR_XTRA_FONT);
    std::snprintf(file, sizeof file, "%s\\8X13.FON", CARNVEL_DIR_XTRA_FONT);
    validate_file(file);
    validate_dir(CARNVEL_DIR_XTRA_GRAF);
    validate_dir(CARNVEL_DIR_XTRA_SOUND);
}

void check_for_save_file(const char *line)
{
    // As large as savefile itself, so a name too long for it is refused here instead of being cut
    // short. A refused or empty name leaves savefile and cmd as they were.
    char name[sizeof savefile];
    if (!save_file_from_command_line(line, name, sizeof name)) return;
    my_strcpy(savefile, name, sizeof savefile);
    validate_file(savefile);
    cmd.command = CMD_LOAD_GAME;
}

// A menu choice is handled inside DispatchMessageA and sets cmd.command, which ends the loop. A
// command already set by the command line skips the loop altogether.
game_command get_init_cmd()
{
    prt("[Choose 'New' or 'Open' from the 'File' menu]", 23, 17);
    Term_fresh();
    while (!cmd.command) {
        MSG msg;
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // GetMessageA returns -1 on an error in spite of its BOOL type, so testing for non-zero
        // alone would take the error for a message.
        if (got == -1) {
            show_win_error();
            quit("Cannot read the window messages");
        }
        // The end of the message queue: the program is being asked to end.
        if (got == 0) {
            cmd.command = CMD_QUIT;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    // From now on the menu refuses New and Open.
    game_in_progress = true;
    return cmd;
}

void show_win_error()
{
    char *text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in the pointer
    // passed, hence the cast; the text must go back through LocalFree. It stays null when no
    // message is found.
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr, GetLastError(),
                   MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char *>(&text), 0, nullptr);
    MessageBoxA(nullptr, text ? text : "Unknown error", "Error", MB_ICONINFORMATION | MB_OK);
    if (text) LocalFree(text);
}

void hack_plog(const char *text)
{
    if (text) MessageBoxA(nullptr, text, "Warning", MB_ICONEXCLAMATION | MB_OK);
}

// A fatal text ends the program with status 1, as the core's own quit does.
static UINT exit_status(const char *text)
{
    return text ? 1 : 0;
}

void hack_quit(const char *text)
{
    if (text) MessageBoxA(nullptr, text, "Error", MB_ICONEXCLAMATION | MB_OK);
    UnregisterClassA(AppName, hInstance);
    if (hIcon) DestroyIcon(hIcon);
    ExitProcess(exit_status(text));
}

void hook_plog(const char *text)
{
    if (text) MessageBoxA(data[0].window, text, "Warning", MB_ICONEXCLAMATION | MB_OK);
}

// The preferences are saved first, while the window records and ini_file still exist. The window
// classes are unregistered after release_windows, because a class cannot be removed while a window
// of it remains.
void hook_quit(const char *text)
{
    if (text) MessageBoxA(data[0].window, text, "Error", MB_ICONEXCLAMATION | MB_OK);
    save_prefs();
    release_windows();
    release_graphics();
    sound_files_free();
    UnregisterClassA(AppName, hInstance);
    UnregisterClassA(CrvList, hInstance);
    if (hIcon) DestroyIcon(hIcon);
    string_free(ini_file);
    ini_file = nullptr;
    cleanup_carnvel();
    char *program = const_cast<char *>(argv0);
    // Cleared before the text is freed, so argv0 does not point at released memory.
    argv0 = nullptr;
    string_free(program);
    ExitProcess(exit_status(text));
}

// Takes the instance as a parameter because WinMain registers the classes before it sets
// hInstance.
static bool register_class(HINSTANCE instance, WNDPROC proc, const char *menu, const char *name)
{
    WNDCLASSA wc{};
    wc.style = CS_CLASSDC;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(term_data *); // the window's record
    wc.hInstance = instance;
    wc.hIcon = hIcon;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

int register_window_classes(HINSTANCE instance)
{
    // Loaded first, since register_class puts hIcon into both classes. A result of 1 or 2 becomes
    // the program's exit status in WinMain.
    hIcon = LoadIconA(instance, "CARNVEL");
    if (!register_class(instance, CarnvelWndProc, "CARNVEL", AppName)) return 1;
    if (!register_class(instance, CarnvelListProc, nullptr, CrvList)) return 2;
    return 0;
}

void signals_ignore_tstp() {}
void signals_handle_tstp() {}
