// The subwindow flag editor: a grid of the first 16 flags against the eight windows.
// The words are edited in a copy and wired when the editor is left, so leaving without
// a change rewires nothing.
#include "ui/options_menu.h"

#include <cstring>

#include "core/color.h"
#include "core/front_end.h"
#include "core/term.h"
#include "core/wrap.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/subwindows.h"
#include "ui/target_dir.h"
#include "ui/window_flags.h"
#include "world/grid.h"

// Shows one bit per flag and window as a grid and lets keys or the mouse change it. Each round of
// do_cmd_options_win redraws the grid, reads one event, then moves the cursor or flips a bit.
// Drawing and click lookup share window_col and FLAG_ROW, so a cell is found where it was drawn.
// Window 0 is shown but cannot be changed.
static constexpr int EDITED_FLAGS = 16;
static constexpr int FLAG_ROW = 5; // the row of flag 0

// The column of a window's cells.
static int window_col(int w)
{
    // Window 0 is at column 35 and window 7 at column 70.
    return 35 + 5 * w;
}

static void draw_window_editor(const u32b *words, int cur_win, int cur_flag)
{
    prt("Window flags (<dir> to move, 't'/Enter to toggle, or ESC)", 0, 0);
    for (int w = 0; w < CARNVEL_TERM_MAX; w++) {
        const char *name = carnvel_term_name[w];
        const byte a = w == cur_win ? COLOR_L_BLUE : COLOR_WHITE;
        // Names are centred on their column and alternate between rows 2 and 3, which gives
        // neighbours room beyond the five columns between cells.
        Term_putstr(window_col(w) - static_cast<int>(std::strlen(name)) / 2, 2 + w % 2, -1, a, name);
    }
    for (int flag = 0; flag < EDITED_FLAGS; flag++) {
        const char *desc = window_flag_desc[flag] ? window_flag_desc[flag] : "(Unused option)";
        Term_putstr(0, FLAG_ROW + flag, -1, flag == cur_flag ? COLOR_L_BLUE : COLOR_WHITE, desc);
        for (int w = 0; w < CARNVEL_TERM_MAX; w++) {
            const bool at_cursor = flag == cur_flag && w == cur_win;
            const char c = (words[w] & (1u << flag)) ? 'X' : '.';
            Term_putch(window_col(w), FLAG_ROW + flag, at_cursor ? COLOR_L_BLUE : COLOR_WHITE, c);
        }
    }
    // Placed last, since drawing moves the cursor.
    Term_gotoxy(window_col(cur_win), FLAG_ROW + cur_flag);
}

// The window and flag of a click on a cell of windows 1-7; false elsewhere.
static bool window_cell_at(const ui_event_data &e, int *w, int *flag)
{
    const int y = e.mouse_y - FLAG_ROW;
    if (y < 0 || y >= EDITED_FLAGS) return false;
    for (int i = 1; i < CARNVEL_TERM_MAX; i++) {
        // Only the exact column counts: 40 is window 1, 41 is no cell.
        if (e.mouse_x != window_col(i)) continue;
        *w = i;
        *flag = y;
        return true;
    }
    return false;
}

void do_cmd_options_win(void *data, const char *title)
{
    (void)data;
    (void)title;
    u32b words[CARNVEL_TERM_MAX];
    for (int w = 0; w < CARNVEL_TERM_MAX; w++)
        words[w] = op_ptr->window_flag[w];
    int cur_win = 0, cur_flag = 0;
    // The screen is not saved here; do_cmd_options clears it and draws its menu again.
    Term_clear();

    while (true) {
        draw_window_editor(words, cur_win, cur_flag);
        const ui_event_data e = inkey_ex();
        // Both keys keep the edits; there is no way to leave without applying them.
        if (e.type == UE_KEY && (e.key == KEY_ESCAPE || e.key == 'q')) break;

        bool toggle = false;
        if (e.type == UE_MOUSE) {
            // The cell test comes first and sets the cursor, so an event with index 0 on a cell
            // still moves there without flipping it.
            if (!window_cell_at(e, &cur_win, &cur_flag) || e.index == 0) continue;
            toggle = true;
        } else if (e.type == UE_KEY) {
            toggle = e.key == '5' || e.key == 't' || e.key == '\r' || e.key == '\n';
        } else {
            continue;
        }

        if (toggle) {
            if (cur_win == 0)
                bell("Cannot set main window flags!");
            else
                words[cur_win] ^= 1u << cur_flag;
            continue;
        }
        const int d = target_dir(e.key);
        if (d) {
            // Both axes wrap: left from window 0 gives -1 and so window 7, and down from flag 15
            // gives flag 0.
            cur_win = wrap_index(cur_win + ddx[d], CARNVEL_TERM_MAX);
            cur_flag = wrap_index(cur_flag + ddy[d], EDITED_FLAGS);
        } else {
            bell("Illegal command for window options!");
        }
    }
    // Word 0 goes back as it was read.
    subwindows_set_flags(words, CARNVEL_TERM_MAX);
}
