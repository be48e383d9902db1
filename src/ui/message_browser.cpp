// The message log on the screen: the newest message on the top line, and the browser of
// the whole log, scrolled both ways, with a search that highlights what it looks for.
#include "ui/message_browser.h"

#include <cstring>

#include "core/color.h"
#include "core/formatter.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "core/term.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/show_file.h"

void do_cmd_message_one()
{
    c_prt(message_color(0), format("> %s", message_str(0)), 0, 0);
}

// The key of a control character.
static constexpr byte ctrl_key(char c)
{
    return static_cast<byte>(c & 0x1f);
}

// How many messages a page or a click moves by.
static constexpr int MESSAGE_PAGE = 20;
static constexpr int PATTERN_SIZE = 80;

// The message of that age as the browser shows it: with its repeat count.
static void message_text(int age, char *buf, std::size_t len)
{
    const u16b count = message_count(static_cast<u16b>(age));
    if (count > 1)
        strnfmt(buf, len, "%s <%dx>", message_str(static_cast<u16b>(age)), count);
    else
        my_strcpy(buf, message_str(static_cast<u16b>(age)), len);
}

// The message contains the pattern, ignoring case. An empty pattern is found nowhere.
static bool message_contains(int age, const char *lowered_pattern)
{
    if (!lowered_pattern[0]) return false;
    char text[1024];
    message_text(age, text, sizeof text);
    string_lower(text);
    return std::strstr(text, lowered_pattern) != nullptr;
}

// The first message older than start that holds the pattern, or start when none does.
static int search_older(int start, int n, const char *pattern)
{
    char lowered[PATTERN_SIZE];
    my_strcpy(lowered, pattern, sizeof lowered);
    string_lower(lowered);
    for (int age = start + 1; age < n; age++)
        if (message_contains(age, lowered)) return age;
    return start;
}

static void draw_messages(int start, int n, int offset, const char *pattern, int h)
{
    Term_clear();
    char lowered[PATTERN_SIZE];
    my_strcpy(lowered, pattern, sizeof lowered);
    string_lower(lowered);

    int shown = 0;
    for (int j = 0; j < h - 4 && start + j < n; j++, shown++) {
        const int age = start + j;
        char text[1024];
        message_text(age, text, sizeof text);
        const std::size_t len = std::strlen(text);
        const char *from = len > static_cast<std::size_t>(offset) ? text + offset : "";
        const int row = h - 3 - j;
        c_prt(message_color(static_cast<u16b>(age)), from, row, 0);

        char searched[1024];
        my_strcpy(searched, from, sizeof searched);
        string_lower(searched);
        highlight_occurrences(from, searched, lowered, row);
    }

    prt(format("Message recall (%d-%d of %d), offset %d", start, start + shown - 1, n, offset), 0, 0);
    if (pattern[0])
        prt("[Movement keys to navigate, '-' for next, '=' to find]", h - 1, 0);
    else
        prt("[Movement keys to navigate, '=' to find, or ESCAPE to exit]", h - 1, 0);
}

void do_cmd_messages()
{
    const int n = messages_num();
    int start = 0, offset = 0;
    char pattern[PATTERN_SIZE] = "";
    int w, h;
    Term_get_size(&w, &h);
    screen_save();

    for (;;) {
        draw_messages(start, n, offset, pattern, h);
        const ui_event_data ke = inkey_ex();
        if (ke.type == UE_MOUSE) {
            if (!ke.index) continue;
            if (ke.mouse_y <= h / 2) {
                if (start + MESSAGE_PAGE < n) start += MESSAGE_PAGE;
            } else {
                start = start > MESSAGE_PAGE ? start - MESSAGE_PAGE : 0;
            }
            continue;
        }
        if (ke.type != UE_KEY) continue;

        const byte key = ke.key;
        if (key == KEY_ESCAPE) break;
        switch (key) {
        case '=':
            prt("Find: ", h - 1, 0);
            if (askfor_aux(pattern, sizeof pattern, nullptr)) start = search_older(start, n, pattern);
            break;
        case '-': start = search_older(start, n, pattern); break;
        case '4':
        case KEY_ARROW_LEFT: offset = offset > w / 2 ? offset - w / 2 : 0; break;
        case '6':
        case KEY_ARROW_RIGHT: offset += w / 2; break;
        case '8':
        case KEY_ARROW_UP:
            if (start + 1 < n) start++;
            break;
        case '2':
        case KEY_ARROW_DOWN:
        case '\r':
        case '\n':
            if (start > 0) start--;
            break;
        case 'p':
        case ctrl_key('P'):
        case ' ':
            if (start + MESSAGE_PAGE < n) start += MESSAGE_PAGE;
            break;
        case 'n':
        case ctrl_key('N'): start = start > MESSAGE_PAGE ? start - MESSAGE_PAGE : 0; break;
        default: bell(nullptr); break;
        }
    }
    screen_load();
}
