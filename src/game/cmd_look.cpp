// The locate and symbol query commands.
#include "game/cmd_look.h"

#include <vector>

#include "core/color.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/sort.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/button.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/target_dir.h"
#include "world/mon_recall.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/panel.h"

// Rows and columns of a map sector, as the locate command counts them.
static constexpr int SECTOR_HGT = 11;
static constexpr int SECTOR_WID = 33;
// Half of 33 rounded down, since a grid takes two screen columns with use_bigtile.
static constexpr int SECTOR_WID_BIGTILE = 16;

// Keeps the low five bits, which is how a terminal encodes a control key: 'A' (0x41) gives 1, 'N'
// (0x4E) gives 14.
static constexpr char ctrl(char c)
{
    return static_cast<char>(c & 0x1f);
}

// " north west of", " east of" or "" for where the view is against where it started.
static void sector_relation(char *buf, std::size_t size, int y1, int x1, int y2, int x2)
{
    // An unmoved view yields no words at all, so that the prompt reads "which is your sector".
    if (y2 == y1 && x2 == x1) {
        buf[0] = '\0';
        return;
    }
    // Each part brings its own leading space because the prompt has none before its %s: a view up
    // and to the right gives " north east of".
    strnfmt(buf, size, "%s%s of",
            y2 < y1   ? " north"
            : y2 > y1 ? " south"
                      : "",
            x2 < x1   ? " west"
            : x2 > x1 ? " east"
                      : "");
}

void do_cmd_locate()
{
    const int sector_wid = use_bigtile ? SECTOR_WID_BIGTILE : SECTOR_WID;
    // These stay fixed for the whole command, so the relation is measured from the starting view
    // and not from the previous step.
    const int y1 = Term->offset_y, x1 = Term->offset_x;
    for (;;) {
        const int y2 = Term->offset_y, x2 = Term->offset_x;
        char relation[32];
        sector_relation(relation, sizeof relation, y1, x1, y2, x2);
        char prompt[120];
        // With this option the remainders are shown as well, as the view need not start on a
        // sector boundary: offset_y 25 reads 2(03).
        if (op_ptr->opt[OPT_center_player])
            strnfmt(prompt, sizeof prompt,
                    "Map sector [%d(%02d),%d(%02d)], which is%s your sector.  Direction?", y2 / SECTOR_HGT,
                    y2 % SECTOR_HGT, x2 / sector_wid, x2 % sector_wid, relation);
        else
            strnfmt(prompt, sizeof prompt, "Map sector [%d,%d], which is%s your sector.  Direction?",
                    y2 / SECTOR_HGT, x2 / sector_wid, relation);

        int dir = 0;
        // A key that is no direction rings the bell and asks again; a false return from get_com is
        // the one way out of both loops.
        while (!dir) {
            char key;
            if (!get_com(prompt, &key)) {
                verify_panel();
                return;
            }
            dir = target_dir(static_cast<byte>(key));
            if (!dir) bell("Illegal direction for locate!");
        }
        change_panel(dir);
        // Carries out the pending updates now, so that the scrolled map is on screen before the
        // next prompt.
        handle_stuff();
    }
}

// The value a race is ordered by at one level of the order.
static long race_sort_key(int r_idx, int level)
{
    // The default serves RACE_SORT_EXP and would also take any value without a case.
    switch (level) {
    case RACE_SORT_SLAIN: return l_list[r_idx].kills_this_life;
    case RACE_SORT_KILLS: return l_list[r_idx].kills_total;
    case RACE_SORT_LEVEL: return r_info[r_idx].level;
    default: return r_info[r_idx].mexp;
    }
}

// Here a and b are positions in the array, not race indices. The first key that differs decides:
// in order RACE_SORT_SLAIN, two races with no kills in this life but 3 and 5 in all are settled
// one level down, and the one with 3 comes first.
bool crv_sort_comp_hook(void *u, void *v, int a, int b)
{
    const u16b *who = static_cast<const u16b *>(u);
    const int mode = *static_cast<const u16b *>(v);
    const int w1 = who[a], w2 = who[b];
    // Counting down relies on the numeric values of the RACE_SORT constants, so a new key must be
    // numbered by its rank.
    for (int level = mode; level >= RACE_SORT_EXP; level--) {
        const long z1 = race_sort_key(w1, level), z2 = race_sort_key(w2, level);
        if (z1 != z2) return z1 < z2;
    }
    return w1 <= w2;
}

void crv_sort_swap_hook(void *u, void *, int a, int b)
{
    u16b *who = static_cast<u16b *>(u);
    const u16b held = who[a];
    who[a] = who[b];
    who[b] = held;
}

// Whether the query's key takes in the race: ^A every race, ^U the uniques, ^N the others,
// and any other key the races drawn with it.
static bool symbol_names_race(char sym, const monster_race *race)
{
    const bool unique = race->flags0 & RF0_UNIQUE;
    // The control keys are tested first and return, so their codes are not compared with a race's
    // symbol.
    if (sym == ctrl('A')) return true;
    if (sym == ctrl('U')) return unique;
    if (sym == ctrl('N')) return !unique;
    // The cast keeps a symbol above 127 from turning negative where char is signed.
    return race->x_char == static_cast<byte>(sym);
}

// The races the symbol query offers: those seen (or all with cheat_know) the key takes in.
static std::vector<u16b> races_for_symbol(char sym)
{
    std::vector<u16b> who;
    // The last record is kept free and never holds a race.
    for (int i = 1; i < z_info->r_max - 1; i++) {
        // Without cheat_know a race never seen is left out, even for ^A.
        if (!op_ptr->opt[OPT_cheat_know] && !l_list[i].times_seen) continue;
        if (symbol_names_race(sym, &r_info[i])) who.push_back(static_cast<u16b>(i));
    }
    return who;
}

// Steps through the races from the last, with their title line or their whole recall.
static void browse_races(const std::vector<u16b> &who)
{
    // The list must not be empty, or the index would start at -1; the caller returns early in that
    // case.
    const int n = static_cast<int>(who.size());
    button_add("[r]", 'r');
    button_add("[-]", '-');
    button_add("[+]", '+');
    int i = n - 1;
    // Declared outside the loops, so the chosen view stays on while stepping from race to race.
    bool recall = false;
    for (;;) {
        char key;
        for (;;) {
            monster_race_track(who[static_cast<std::size_t>(i)]);
            handle_stuff();
            if (recall) {
                // Saved on each pass and restored once the key is read; recall changes only after
                // that, so both tests see the same value and the calls stay paired.
                screen_save();
                screen_roff(who[static_cast<std::size_t>(i)]);
            } else {
                roff_top(who[static_cast<std::size_t>(i)]);
            }
            Term_addstr(-1, COLOR_WHITE, " [(r)ecall, ESC]");
            key = static_cast<char>(inkey_ex().key);
            if (recall) screen_load();
            if (key != 'r') break;
            recall = !recall;
        }
        if (key == KEY_ESCAPE) break;
        // '-' goes up the array and every other key left goes down, both wrapping: with three
        // races the indices run 2, 1, 0 and then 2 again.
        if (key == '-')
            i = i + 1 == n ? 0 : i + 1;
        else
            i = i == 0 ? n - 1 : i - 1;
    }
    button_kill('r');
    button_kill('-');
    button_kill('+');
}

void do_cmd_query_symbol()
{
    char sym;
    if (!get_com("Enter character to be identified, or control+[ANU]: ", &sym)) return;

    char header[80];
    if (sym == ctrl('A'))
        my_strcpy(header, "Full monster list.", sizeof header);
    else if (sym == ctrl('U'))
        my_strcpy(header, "Unique monster list.", sizeof header);
    else if (sym == ctrl('N'))
        my_strcpy(header, "Non-unique monster list.", sizeof header);
    else {
        // The lookup gives null for a symbol without an entry, hence the fallback text below.
        const char *text = ident_info_text(sym);
        strnfmt(header, sizeof header, "%c - %s.", sym, text ? text : "Unknown Symbol");
    }
    prt(header, 0, 0);

    std::vector<u16b> who = races_for_symbol(sym);
    // With nothing to browse, the header alone remains as the answer.
    if (who.empty()) return;

    button_add("[y]", 'y');
    button_add("[k]", 'k');
    // The button labelled n sends 'q'; either key falls through to the plain return below.
    button_add("[n]", 'q');
    put_str("Recall details? (y/k/n): ", 0, 40);
    const char answer = static_cast<char>(inkey_ex().key);
    prt(header, 0, 0);
    button_kill('y');
    button_kill('k');
    button_kill('q');

    u16b order;
    if (answer == 'k')
        order = RACE_SORT_SLAIN;
    else if (answer == 'y' || answer == 'p')
        order = RACE_SORT_LEVEL;
    else
        return;
    // The hooks are globals that crv_sort works through, so they must be set before the call;
    // order is a u16b because the comparison reads it through a pointer of that type.
    crv_sort_comp = crv_sort_comp_hook;
    crv_sort_swap = crv_sort_swap_hook;
    crv_sort(who.data(), &order, static_cast<int>(who.size()));

    // The sort is ascending and browsing starts at the end, so 'y' opens with the deepest race and
    // 'k' with the one this character has killed most.
    browse_races(who);
    prt(header, 0, 0);
}
