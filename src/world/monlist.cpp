// The visible-monster list: perceived monsters counted by race, deeper races first.
#include "world/monlist.h"

#include <vector>

#include "core/color.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/term.h"
#include "data/limits.h"
#include "player/player.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/text_out.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

// The main screen's list starts right of the sidebar.
static constexpr int MAIN_LIST_COL = 13;
// The cell that fills a big tile's right half.
static constexpr byte BIGTILE_FILLER = 255;

// It starts with two blanks because it is appended at the cursor, right after the text already
// drawn, such as "You see no monsters."
static constexpr const char *PRESS_ANY_KEY = "  (Press any key to continue.)";

static void print_heading(int total)
{
    char text[80];
    strnfmt(text, sizeof text, "You can see %d monster%s:", total, total > 1 ? "s" : "");
    prt(text, 0, 0);
}

// One race's line: its glyph, a blank, and its name with the count.
static void print_race_line(int r_idx, int count, int row, int col)
{
    const monster_race *race = &r_info[r_idx];
    byte attr = COLOR_WHITE;
    // The unique test comes first, so a unique deeper than the current level is violet and not
    // red.
    if (race->flags0 & RF0_UNIQUE)
        attr = COLOR_VIOLET;
    else if (race->level > p_ptr->depth)
        attr = COLOR_RED;

    const char *name = r_name + race->name;
    char text[80];
    if (count == 1)
        strnfmt(text, sizeof text, "%s", name);
    else
        strnfmt(text, sizeof text, "%s (x%d) ", name, count);

    Term_putch(col, row, race->x_attr, static_cast<char>(race->x_char));
    if (use_bigtile) Term_addch(BIGTILE_FILLER, static_cast<char>(BIGTILE_FILLER));
    Term_addch(COLOR_WHITE, ' ');
    // The name's column depends on big tiles, so it is read back from the cursor. With col 13, the
    // name starts at column 15 normally, and at 16 when the filler cell is drawn.
    int x = 0;
    int y = 0;
    Term_locate(&x, &y);
    c_prt(attr, text, row, x);
}

void display_monlist()
{
    if (p_ptr->timed[TMD_HALLUC] > 0) {
        Term_gotoxy(0, 0);
        text_out_to_screen(COLOR_ORANGE, "Your hallucinations are too wild to see things clearly.");
        return;
    }

    int width = 0;
    int height = 0;
    Term_get_size(&width, &height);
    bool main_screen = Term == carnvel_term[0];
    int col = main_screen ? MAIN_LIST_COL : 0;
    // The limit keeps the row below the races free for the closing line or the "-- more --"
    // prompt. On a main screen 24 rows high it is 22: races fill rows 1 to 21.
    int row_limit = main_screen ? height - 2 : height - 1;
    if (!main_screen) clear_from(0);

    // Kept between calls: a redraw allocates nothing once the list has its size.
    static std::vector<int> counts;
    // assign zeroes every count, so nothing from the previous call survives in the static vector.
    counts.assign(z_info->r_max, 0);
    int total = 0;
    for (int i = 1; i < mon_max; i++) {
        const monster_type *mon = &mon_list[i];
        if (!mon->race_idx || !mon->visible) continue;
        counts[mon->race_idx]++;
        total++;
    }

    if (total == 0) {
        c_prt(COLOR_SLATE, "You see no monsters.", 0, 0);
        if (main_screen) Term_addstr(-1, COLOR_WHITE, PRESS_ANY_KEY);
        return;
    }

    print_heading(total);
    int row = 1;
    int listed = 0;
    // Counting down from the highest race index gives the list its order. A subwindow leaves the
    // loop when row reaches the limit; the main screen sets row back to 1 and goes on.
    for (int r = z_info->r_max - 1; r >= 1 && row < row_limit; r--) {
        if (!counts[r]) continue;
        listed += counts[r];
        print_race_line(r, counts[r], row, col);
        row++;
        // listed < total avoids a prompt for an empty page when the last race exactly fills this
        // one.
        if (main_screen && row >= row_limit && listed < total) {
            prt("-- more --", row, col);
            anykey();
            for (int y = 1; y <= row_limit; y++)
                Term_erase(col, y, 255);
            print_heading(total);
            row = 1;
        }
    }

    if (listed == total) {
        Term_erase(col, row, 255);
    } else {
        char text[80];
        // This counts monsters, not races: with 30 perceived and 25 of them in the lines drawn, it
        // says 5.
        strnfmt(text, sizeof text, "  ...and %d others.", total - listed);
        c_put_str(COLOR_WHITE, text, row, col);
    }
    if (main_screen) Term_addstr(-1, COLOR_WHITE, PRESS_ANY_KEY);
}
