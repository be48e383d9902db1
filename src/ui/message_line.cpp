// The message line on the top row, saved screens, and text put at a row and column.
#include "ui/message_line.h"

#include "core/formatter.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "ui/color_names.h"
#include "ui/game_event.h"
#include "ui/inkey.h"

#include <cstdarg>
#include <cstring>

// Longer texts are dropped whole.
static constexpr std::size_t MESSAGE_LEN_MAX = 1000;
// "-more-" and a blank either side.
static constexpr int MORE_ROOM = 8;

bool msg_flag = false;
int message_column = 0;

void message_line_reset()
{
    msg_flag = false;
    message_column = 0;
}

void msg_flush(int x)
{
    Term_putstr(x, 0, -1, COLOR_L_BLUE, "-more-");

    if (!op_ptr->opt[OPT_auto_more]) {
        for (;;) {
            const char ch = inkey();
            if (op_ptr->opt[OPT_quick_messages]) break;
            if (ch == KEY_ESCAPE || ch == ' ' || ch == '\n' || ch == '\r') break;
            bell("Illegal response to a 'more' prompt!");
        }
    }

    Term_erase(0, 0, 255);
}

void msg_print_aux(u16b type, const char *text)
{
    int w, h;
    Term_get_size(&w, &h);

    if (!msg_flag) message_column = 0;
    int n = text ? static_cast<int>(std::strlen(text)) : 0;

    // The row is full: let the player read it first.
    if (message_column && (!text || message_column + n > w - MORE_ROOM)) {
        msg_flush(message_column);
        msg_flag = false;
        message_column = 0;
    }

    if (!text || n > static_cast<int>(MESSAGE_LEN_MAX)) return;

    if (character_generated && !p_ptr->is_dead) message_add(text, type);
    p_ptr->redraw |= PR_MESSAGE;

    char buf[1024];
    my_strcpy(buf, text, sizeof(buf));
    char *t = buf;
    const byte attr = message_type_color(type);

    // Too long for the row beside "-more-": show it in pieces, each broken at the last
    // blank of the row's second half. A terminal under ten columns gets no pieces, as
    // each would advance by less than one character.
    while (n > w - MORE_ROOM && w - MORE_ROOM >= 2) {
        int split = w - MORE_ROOM;
        for (int i = w / 2; i < w - MORE_ROOM; i++)
            if (t[i] == ' ') split = i;

        Term_putstr(0, 0, split, attr, t);
        msg_flush(split + 1);

        // The next piece starts with a blank, which indents it.
        t[split - 1] = ' ';
        t += split - 1;
        n -= split - 1;
    }

    Term_putstr(message_column, 0, n, attr, t);

    msg_flag = true;
    message_column += n + 1;
    event_signal(GE_MESSAGE);
}

void msg_print(const char *text)
{
    msg_print_aux(MSG_GENERIC, text);
}

void msg_format(const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof(buf), fmt, vp);
    va_end(vp);
    msg_print_aux(MSG_GENERIC, buf);
}

void message(u16b type, s16b extra, const char *text)
{
    (void)extra;
    sound(type);
    msg_print_aux(type, text);
}

void message_format(u16b type, s16b extra, const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof(buf), fmt, vp);
    va_end(vp);
    message(type, extra, buf);
}

void message_flush()
{
    if (!msg_flag) message_column = 0;
    if (message_column) {
        msg_flush(message_column);
        msg_flag = false;
        message_column = 0;
    }
}

void screen_save()
{
    message_flush();
    Term_save();
    character_icky++;
}

void screen_load()
{
    message_flush();
    Term_load();
    // An unpaired load must not leave the map hidden for good.
    if (character_icky) character_icky--;
}

void c_put_str(byte attr, const char *text, int row, int col)
{
    Term_putstr(col, row, -1, attr, text);
}

void put_str(const char *text, int row, int col)
{
    Term_putstr(col, row, -1, COLOR_WHITE, text);
}

void c_prt(byte attr, const char *text, int row, int col)
{
    // A place outside the terminal leaves the cursor elsewhere: write nothing there.
    if (Term_erase(col, row, 255) == 0) Term_addstr(-1, attr, text);
}

void prt(const char *text, int row, int col)
{
    c_prt(COLOR_WHITE, text, row, col);
}

void clear_from(int row)
{
    int w, h;
    Term_get_size(&w, &h);
    for (int y = row; y < h; y++)
        Term_erase(0, y, 255);
}
