// The sidebar and the status line. Every field is recomputed from the player record, the
// tracked monster and the options each time its event arrives; nothing is cached.
#include "ui/sidebar.h"

#include <cstring>
#include <iterator>

#include "core/color.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/strings.h"
#include "core/term.h"
#include "objects/flavor.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "player/experience.h"
#include "player/player.h"
#include "ui/button.h"
#include "ui/message_line.h"
#include "ui/stat_names.h"
#include "world/grid.h"
#include "world/map_info.h"
#include "world/monster.h"
#include "world/terrain.h"

// Draws the player's figures down the left edge and a packed line of conditions along the bottom,
// both driven by game events. update_sidebar walks side_handlers and calls the printers bound to
// the arriving event, while update_statusline runs the whole of status_handlers and moves right by
// the width each printer returns. The printers read the global player, monster and option records
// at the moment of the call, so those must be up to date before the event is sent. Sidebar
// printers overwrite their old text in place with fixed-width fields; status line printers rely on
// the line having been blanked first.
const game_event_type player_events[PLAYER_EVENT_COUNT] = {
    GE_RACE_CLASS, GE_TITLE, GE_EXPERIENCE, GE_LEVEL,          GE_GOLD,  GE_EQUIPMENT, GE_STATS,
    GE_HP,         GE_MANA,  GE_AC,         GE_MONSTER_HEALTH, GE_SPEED, GE_DEPTH,
};

// update_statusline ignores which of these arrived and redraws the whole line, because a change in
// one field's width shifts the fields after it.
const game_event_type statusline_events[STATUSLINE_EVENT_COUNT] = {
    GE_STUDY, GE_STATUS, GE_DETECT_TRAPS, GE_STATE, GE_BUTTONS,
};

void cnv_stat(int value, char *buf, std::size_t size)
{
    if (value < 19) {
        strnfmt(buf, size, "    %2d", value);
        return;
    }
    const int bonus = value - 18;
    if (bonus > 219)
        strnfmt(buf, size, "18/***");
    else if (bonus >= 100)
        strnfmt(buf, size, "18/%03d", bonus);
    else
        strnfmt(buf, size, " 18/%02d", bonus);
}

void prt_field(const char *text, int row, int col)
{
    // The blanks go first because the text is not padded: a shorter name would otherwise leave the
    // tail of a longer one behind.
    c_put_str(COLOR_WHITE, "             ", row, col);
    c_put_str(COLOR_L_BLUE, text, row, col);
}

const char *player_title()
{
    // The order sets the precedence: the wizard mark hides the winner's mark, and both hide the
    // class title.
    if (p_ptr->wizard) return "[=-WIZARD-=]";
    if (p_ptr->total_winner || p_ptr->level > PY_MAX_LEVEL) return "***WINNER***";
    // Each title covers five levels: levels 1 to 5 give band 0, and level 27 gives 26 / 5 = 5. The
    // clamps keep the index inside titles for a level of 0 or one past the last band.
    int band = (p_ptr->level - 1) / 5;
    if (band < 0) band = 0;
    if (band >= PY_MAX_TITLES) band = PY_MAX_TITLES - 1;
    // titles holds offsets into the shared text block c_text, not pointers.
    return c_text + cp_ptr->titles[band];
}

int prt_race(int row, int col)
{
    prt_field(p_name + rp_ptr->name, row, col);
    return 0;
}

int prt_class(int row, int col)
{
    prt_field(c_name + cp_ptr->name, row, col);
    return 0;
}

int prt_title(int row, int col)
{
    prt_field(player_title(), row, col);
    return 0;
}

int prt_level(int row, int col)
{
    char buf[32];
    strnfmt(buf, sizeof buf, "%6d", p_ptr->level);
    // A level below its maximum shows in yellow with a lower-case label, so the loss can be seen
    // without colour too. prt_exp and prt_stat follow the same convention.
    if (p_ptr->level >= p_ptr->max_level) {
        put_str("LEVEL ", row, col);
        c_put_str(COLOR_L_GREEN, buf, row, col + 6);
    } else {
        put_str("Level ", row, col);
        c_put_str(COLOR_YELLOW, buf, row, col + 6);
    }
    return 0;
}

// Shows the experience still missing for the next level, or the total once there is no next level
// to reach. The label tells which: NXT or EXP, in mixed case when experience is drained.
int prt_exp(int row, int col)
{
    const bool drained = p_ptr->exp < p_ptr->max_exp;
    long value = p_ptr->exp;
    bool needed = false;
    // The lower bound on the level keeps the index level - 1 from going negative, and the upper
    // bound stops the lookup at the last level.
    if (p_ptr->level < PY_MAX_LEVEL && p_ptr->level >= 1) {
        // The table entry is scaled by the character's factor in percent. With an entry of 25, a
        // factor of 120 and 12 points earned, 25 * 120 / 100 - 12 leaves 18. The product is taken
        // in long long so that a large entry times the factor does not overflow an int.
        value = static_cast<long>(
            static_cast<long long>(player_exp[p_ptr->level - 1]) * p_ptr->exp_factor / 100 - p_ptr->exp);
        needed = true;
    }
    char buf[32];
    strnfmt(buf, sizeof buf, "%8ld", value);
    if (needed)
        put_str(drained ? "Nxt" : "NXT", row, col);
    else
        put_str(drained ? "Exp" : "EXP", row, col);
    c_put_str(drained ? COLOR_YELLOW : COLOR_L_GREEN, buf, row, col + 4);
    return 0;
}

int prt_gold(int row, int col)
{
    char buf[32];
    put_str("AU ", row, col);
    strnfmt(buf, sizeof buf, "%9ld", static_cast<long>(p_ptr->gold));
    c_put_str(COLOR_L_GREEN, buf, row, col + 3);
    return 0;
}

int prt_equippy(int row, int col)
{
    // Double-width tiles would not fit the one column given to each slot, so the row is not drawn
    // at all.
    if (use_bigtile) return 0;
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
        const object_type *o = &inventory[i];
        byte a = COLOR_WHITE;
        char c = ' ';
        // An empty slot has kind 0 and keeps the white blank set above, which also wipes the
        // picture of an item just taken off.
        if (o->k_idx) kind_picture(&k_info[o->k_idx], &a, &c);
        Term_putch(col + i - INVEN_WIELD, row, a, c);
    }
    return 0;
}

void prt_stat(int stat, int row, int col)
{
    char buf[32];
    // The number shown is stat_use, the value in effect, while the drained test below compares
    // stat_cur with stat_max. The two can differ, so a yellow number need not be lower than
    // before.
    cnv_stat(p_ptr->state.stat_use[stat], buf, sizeof buf);
    if (p_ptr->stat_cur[stat] < p_ptr->stat_max[stat]) {
        put_str(stat_names_reduced[stat], row, col);
        c_put_str(COLOR_YELLOW, buf, row, col + 6);
    } else {
        put_str(stat_names[stat], row, col);
        c_put_str(COLOR_L_GREEN, buf, row, col + 6);
    }
    // Drawn last because the mark overwrites the label's fourth column. It appears when the
    // natural maximum is exactly 118, that is 18/100, whatever the current value is.
    if (p_ptr->stat_max[stat] == 18 + 100) put_str("!", row, col + 3);
}

int prt_str(int row, int col)
{
    prt_stat(A_STR, row, col);
    return 0;
}

int prt_int(int row, int col)
{
    prt_stat(A_INT, row, col);
    return 0;
}

int prt_wis(int row, int col)
{
    prt_stat(A_WIS, row, col);
    return 0;
}

int prt_dex(int row, int col)
{
    prt_stat(A_DEX, row, col);
    return 0;
}

int prt_con(int row, int col)
{
    prt_stat(A_CON, row, col);
    return 0;
}

int prt_chr(int row, int col)
{
    prt_stat(A_CHR, row, col);
    return 0;
}

int prt_ac(int row, int col)
{
    char buf[32];
    put_str("Cur AC ", row, col);
    // Adds only the known base and the known bonus, so the total gives away nothing the player has
    // not learned.
    strnfmt(buf, sizeof buf, "%5d", p_ptr->state.known_ac + p_ptr->state.known_to_a);
    c_put_str(COLOR_L_GREEN, buf, row, col + 7);
    return 0;
}

// Full is light green, above the warning level yellow, at or below it red.
static byte points_attr(int cur, int max)
{
    if (cur >= max) return COLOR_L_GREEN;
    // hitpoint_warn counts tenths of the maximum, and the division truncates. With a maximum of 45
    // and a warning of 3 the limit is 135 / 10 = 13, so 14 is yellow and 13 is red. Spell points
    // use the same setting.
    if (cur > max * op_ptr->hitpoint_warn / 10) return COLOR_YELLOW;
    return COLOR_RED;
}

byte player_hp_attr()
{
    return points_attr(p_ptr->hp, p_ptr->max_hp);
}

byte player_sp_attr()
{
    return points_attr(p_ptr->sp, p_ptr->max_sp);
}

// Fills twelve columns: a three-column label, four digits, the slash at column 7 and four more
// digits. Only the current value takes the warning colour; the maximum stays green.
static void prt_points(const char *label, int cur, int max, byte attr, int row, int col)
{
    char buf[32];
    put_str(label, row, col);
    strnfmt(buf, sizeof buf, "%4d", cur);
    c_put_str(attr, buf, row, col + 3);
    c_put_str(COLOR_WHITE, "/", row, col + 7);
    strnfmt(buf, sizeof buf, "%4d", max);
    c_put_str(COLOR_L_GREEN, buf, row, col + 8);
}

int prt_hp(int row, int col)
{
    prt_points("HP ", p_ptr->hp, p_ptr->max_hp, player_hp_attr(), row, col);
    return 0;
}

int prt_sp(int row, int col)
{
    // A class without spellbooks leaves the row alone.
    if (!cp_ptr->book_tval) return 0;
    prt_points("SP ", p_ptr->sp, p_ptr->max_sp, player_sp_attr(), row, col);
    return 0;
}

// The tracked monster's health in percent; a record without hit points counts as dying.
static int health_percent(const monster_type *m)
{
    if (m->max_hp <= 0) return 0;
    // Multiplying first keeps the precision: 7 of 30 gives 23, where dividing first would give 0.
    // The result is rounded down, so 299 of 300 is 99 and a wounded monster is never reported as
    // full.
    return 100L * m->hp / m->max_hp;
}

// Picks the colour by letting later tests overwrite earlier ones, so their order is the priority.
// The health steps must run upwards, and conditions beat health, with sleep the strongest. A
// sleeping monster at 30 percent goes from red through light red and orange to blue.
byte monster_health_attr()
{
    if (!p_ptr->health_who) return COLOR_DARK;
    const monster_type *m = &mon_list[p_ptr->health_who];
    // An unseen monster, or any monster while the player hallucinates, gets a neutral colour so
    // that its state is not revealed. prt_health makes the same test.
    if (!m->visible || p_ptr->timed[TMD_HALLUC]) return COLOR_WHITE;

    const int pct = health_percent(m);
    byte attr = COLOR_RED;
    if (pct >= 10) attr = COLOR_L_RED;
    if (pct >= 25) attr = COLOR_ORANGE;
    if (pct >= 60) attr = COLOR_YELLOW;
    if (pct >= 100) attr = COLOR_L_GREEN;
    if (m->fear_count) attr = COLOR_VIOLET;
    if (m->confusion_count) attr = COLOR_UMBER;
    if (m->stun_count) attr = COLOR_L_BLUE;
    if (m->sleep_count) attr = COLOR_BLUE;
    return attr;
}

int prt_health(int row, int col)
{
    if (!p_ptr->health_who) {
        // Twelve columns is the full width of the bar with its brackets, so nothing of the old one
        // remains.
        Term_erase(col, row, 12);
        return 0;
    }
    const monster_type *m = &mon_list[p_ptr->health_who];
    // The empty bar is drawn first and the stars are laid over its dashes. Returning right after
    // it leaves a bar without stars, which means the health is unknown.
    Term_putstr(col, row, 12, COLOR_WHITE, "[----------]");
    if (!m->visible || p_ptr->timed[TMD_HALLUC]) return 0;

    const int pct = health_percent(m);
    // One star for each started tenth, between 1 and 10: 5 percent gives 1, 45 gives 4 + 1 = 5,
    // and 90 or more gives 10. The cap matters at 100 percent, where the formula alone would give
    // 11 and run over the closing bracket.
    int stars = pct / 10 + 1;
    if (pct < 10) stars = 1;
    if (pct >= 90) stars = 10;
    Term_putstr(col + 1, row, stars, monster_health_attr(), "**********");
    return 0;
}

int prt_speed(int row, int col)
{
    int speed = p_ptr->state.speed;
    // Search mode takes 10 points of speed; the sidebar shows the speed without it.
    if (p_ptr->searching) speed += 10;

    char text[32] = "";
    byte attr = COLOR_WHITE;
    // 110 is normal speed and leaves the text empty. 113 reads "Fast (+3)" and 107 reads "Slow
    // (-3)".
    if (speed > 110) {
        attr = COLOR_L_GREEN;
        strnfmt(text, sizeof text, "Fast (%+d)", speed - 110);
    } else if (speed < 110) {
        attr = COLOR_L_UMBER;
        strnfmt(text, sizeof text, "Slow (%+d)", speed - 110);
    }
    char padded[32];
    // Padding to ten columns erases the previous text, including when the speed returns to normal
    // and the new text is empty.
    strnfmt(padded, sizeof padded, "%-10s", text);
    c_put_str(attr, padded, row, col);
    return 0;
}

int prt_depth(int row, int col)
{
    char depth[32];
    // Each level counts as 50 feet, so level 5 reads "250' (L5)". Depth 0 is the town.
    if (p_ptr->depth)
        strnfmt(depth, sizeof depth, "%d' (L%d)", p_ptr->depth * 50, p_ptr->depth);
    else
        my_strcpy(depth, "Town", sizeof depth);
    char padded[32];
    // The 13 columns fill the sidebar's width exactly and stop where the status line begins, which
    // matters when both share the bottom row.
    strnfmt(padded, sizeof padded, "%-13s", depth);
    c_put_str(COLOR_WHITE, padded, row, col);
    return 0;
}

int prt_recall(int row, int col)
{
    if (!p_ptr->word_recall) return 0;
    c_put_str(COLOR_WHITE, "Recall", row, col);
    // Six letters and one blank column before the next field.
    return 7;
}

// Writes the number's decimal digits so that its last one lands at text[last].
static void put_digits(char *text, int last, int n)
{
    // The do loop writes at least one digit, so 0 comes out as "0". The number must not be
    // negative, and text needs enough room to the left of last.
    do {
        text[last--] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
}

// Shows one activity at a time: resting hides a repeat count, and a repeat count hides searching.
// The texts are ten columns wide, so the fields to the right hold still while a count runs down.
int prt_state(int row, int col)
{
    char text[16] = "";
    if (p_ptr->resting) {
        my_strcpy(text, "Rest      ", sizeof text);
        const int n = p_ptr->resting;
        // From 1000 up only the hundreds are shown, followed by two fixed zeros: 2350 puts 23 at
        // columns 6 and 7 and reads "Rest  2300". Smaller counts end in the last column.
        if (n >= 1000) {
            text[8] = text[9] = '0';
            put_digits(text, 7, n / 100);
        } else if (n > 0) {
            put_digits(text, 9, n);
        } else if (n == -1) {
            // Negative values are rest modes without a count; each fills the five number columns
            // with its own sign.
            std::memset(text + 5, '*', 5);
        } else if (n == -2) {
            std::memset(text + 5, '&', 5);
        } else if (n == -3) {
            std::memset(text + 5, '!', 5);
        }
    } else if (p_ptr->command_rep) {
        // The short label makes room for the two zeros: 1250 reads "Rep.  1200", as wide as
        // "Repeat 999".
        if (p_ptr->command_rep > 999)
            strnfmt(text, sizeof text, "Rep. %3d00", p_ptr->command_rep / 100);
        else
            strnfmt(text, sizeof text, "Repeat %3d", p_ptr->command_rep);
    } else if (p_ptr->searching) {
        my_strcpy(text, "Searching ", sizeof text);
    }
    if (!text[0]) return 0;
    c_put_str(COLOR_WHITE, text, row, col);
    // A count that reaches the field's last column still gets a gap before the next field.
    const int len = static_cast<int>(std::strlen(text));
    // "Searching " already ends in a blank and takes 10 columns, while "Repeat  12" takes 11.
    return text[len - 1] == ' ' ? len : len + 1;
}

// One field of a threshold table: its text, the columns it takes (one more than the text,
// for the gap after it) and its colour.
struct status_text_row {
    int value;
    const char *text;
    int width;
    byte colour;
};

// A row applies when its value is below the counter; the first that applies wins.
static constexpr status_text_row cut_data[] = {
    {1000, "Mortal wound", 13, COLOR_L_RED}, {200, "Deep gash", 10, COLOR_RED},
    {100, "Severe cut", 11, COLOR_RED},      {50, "Nasty cut", 10, COLOR_ORANGE},
    {25, "Bad cut", 8, COLOR_ORANGE},        {10, "Light cut", 10, COLOR_YELLOW},
    {0, "Graze", 6, COLOR_YELLOW},
};

// Read like cut_data, so the rows must run from the highest value down.
static constexpr status_text_row stun_data[] = {
    {100, "Knocked out", 12, COLOR_RED},
    {50, "Heavy stun", 11, COLOR_ORANGE},
    {0, "Stun", 5, COLOR_ORANGE},
};

// A row applies when the food is below its value; the empty row is the normal state.
static constexpr status_text_row hunger_data[] = {
    {500, "Faint", 6, COLOR_RED},  {1000, "Weak", 5, COLOR_ORANGE},   {2000, "Hungry", 7, COLOR_YELLOW},
    {10000, "", 1, COLOR_L_GREEN}, {15000, "Full", 5, COLOR_L_GREEN}, {20000, "Gorged", 7, COLOR_GREEN},
};

// The timed effects shown by name while they last, in display order; the value is the
// counter's index. Speed, cuts and stuns have fields of their own.
static constexpr status_text_row status_effects[] = {
    {TMD_BLIND, "Blind", 6, COLOR_ORANGE},       {TMD_PARALYZED, "Paralyzed!", 11, COLOR_RED},
    {TMD_CONFUSED, "Confused", 9, COLOR_ORANGE}, {TMD_AFRAID, "Afraid", 7, COLOR_ORANGE},
    {TMD_TERROR, "Terror", 7, COLOR_RED},        {TMD_HALLUC, "Halluc", 7, COLOR_ORANGE},
    {TMD_POISONED, "Poisoned", 9, COLOR_ORANGE}, {TMD_PROTEVIL, "ProtEvil", 9, COLOR_L_GREEN},
    {TMD_SPRINT, "Sprint", 7, COLOR_L_GREEN},    {TMD_ESP, "ESP", 4, COLOR_L_BLUE},
    {TMD_INVULN, "Invuln", 7, COLOR_L_GREEN},    {TMD_HERO, "Hero", 5, COLOR_L_GREEN},
    {TMD_SHERO, "Berserk", 8, COLOR_L_GREEN},    {TMD_STONESKIN, "Stone", 6, COLOR_L_GREEN},
    {TMD_SHIELD, "Shield", 7, COLOR_L_GREEN},    {TMD_BLESSED, "Blssd", 6, COLOR_L_GREEN},
    {TMD_SINVIS, "SInvis", 7, COLOR_L_GREEN},    {TMD_INFRA, "Infra", 6, COLOR_L_GREEN},
    {TMD_RESIST_ACID, "RAcid", 6, COLOR_SLATE},  {TMD_RESIST_ELEC, "RElec", 6, COLOR_BLUE},
    {TMD_RESIST_FIRE, "RFire", 6, COLOR_RED},    {TMD_RESIST_COLD, "RCold", 6, COLOR_WHITE},
    {TMD_RESIST_POIS, "RPois", 6, COLOR_GREEN},  {TMD_RESIST_CONF, "RConf", 6, COLOR_VIOLET},
    {TMD_AMNESIA, "Amnesiac", 9, COLOR_ORANGE},
};

// Takes the first row that applies, so the table order decides. A cut of 60 passes over 1000, 200
// and 100 and stops at 50, "Nasty cut". The limits are strict: a cut of exactly 50 is still a "Bad
// cut", and a counter of 0 matches no row.
template <std::size_t N>
static int prt_threshold(const status_text_row (&table)[N], int value, bool below_value, int row, int col)
{
    for (const status_text_row &r : table) {
        const bool applies = below_value ? value < r.value : r.value < value;
        if (!applies) continue;
        // The normal state stops the search but draws nothing and takes no room, whatever width
        // its row gives.
        if (!r.text[0]) return 0;
        c_put_str(r.colour, r.text, row, col);
        return r.width;
    }
    return 0;
}

int prt_cut(int row, int col)
{
    return prt_threshold(cut_data, p_ptr->timed[TMD_CUT], false, row, col);
}

int prt_stun(int row, int col)
{
    return prt_threshold(stun_data, p_ptr->timed[TMD_STUN], false, row, col);
}

int prt_hunger(int row, int col)
{
    return prt_threshold(hunger_data, p_ptr->food, true, row, col);
}

int prt_study(int row, int col)
{
    if (!p_ptr->new_spells) return 0;
    char text[32];
    strnfmt(text, sizeof text, "Study (%d)", p_ptr->new_spells);
    c_put_str(COLOR_WHITE, text, row, col);
    return static_cast<int>(std::strlen(text)) + 1;
}

int prt_tmd(int row, int col)
{
    int used = 0;
    for (const status_text_row &r : status_effects) {
        // Effects that are not running take no columns, so the active ones close up to the left.
        if (!p_ptr->timed[r.value]) continue;
        c_put_str(r.colour, r.text, row, col + used);
        used += r.width;
    }
    return used;
}

int prt_dtrap(int row, int col)
{
    const int y = p_ptr->pos_y, x = p_ptr->pos_x;
    // There may be no map yet, or no valid player position, when the event arrives; the grid is
    // read only after both tests.
    if (!cave_info2.cells || !in_bounds(y, x)) return 0;
    if (!(cave_info2[y][x] & INFO2_DTRAP)) return 0;
    // Yellow marks a grid on the edge of the detected area, a hint that the next step may leave
    // it.
    c_put_str(dtrap_edge(y, x) ? COLOR_YELLOW : COLOR_L_GREEN, "DTrap", row, col);
    return 5;
}

int prt_buttons(int row, int col)
{
    if (!op_ptr->opt[OPT_mouse_buttons]) return 0;
    return button_print(row, col);
}

// One sidebar row: its printer (none for a blank row), the terminal height below which it
// drops out (priority above height - 2) and the event that redraws it.
struct sidebar_row {
    status_printer printer;
    int priority;
    game_event_type event;
};

// Fills the event member of the blank rows; update_sidebar tests the printer first, so the value
// is never acted on.
static constexpr game_event_type NO_EVENT = GE_MAP; // blank rows are never drawn

// The order here is the order on the screen; the priority only decides which rows go when the
// terminal is short. At 24 lines the limit is 22 and all rows fit; at 20 lines the limit is 18,
// which drops race, class and three blank rows.
static constexpr sidebar_row side_handlers[] = {
    {prt_race, 19, GE_RACE_CLASS},
    {prt_title, 18, GE_TITLE},
    {prt_class, 22, GE_RACE_CLASS},
    {prt_level, 10, GE_LEVEL},
    {prt_exp, 16, GE_EXPERIENCE},
    {prt_gold, 11, GE_GOLD},
    {prt_equippy, 17, GE_EQUIPMENT},
    {prt_str, 6, GE_STATS},
    {prt_int, 5, GE_STATS},
    {prt_wis, 4, GE_STATS},
    {prt_dex, 3, GE_STATS},
    {prt_con, 2, GE_STATS},
    {prt_chr, 1, GE_STATS},
    {nullptr, 15, NO_EVENT},
    {prt_ac, 7, GE_AC},
    {prt_hp, 8, GE_HP},
    {prt_sp, 9, GE_MANA},
    {nullptr, 21, NO_EVENT},
    {prt_health, 12, GE_MONSTER_HEALTH},
    {nullptr, 20, NO_EVENT},
    {nullptr, 22, NO_EVENT},
    {prt_speed, 13, GE_SPEED},
    {prt_depth, 14, GE_DEPTH},
};
static_assert(std::size(side_handlers) == 23);

// The status line's fields, packed from column 13 in this order.
static constexpr status_printer status_handlers[] = {
    prt_recall, prt_state, prt_cut, prt_stun, prt_hunger, prt_study, prt_tmd, prt_dtrap, prt_buttons,
};

void update_sidebar(game_event_type type, event_payload *, void *)
{
    int w, h;
    Term_get_size(&w, &h);
    const int max_priority = h - 2;
    int row = 1;
    for (const sidebar_row &r : side_handlers) {
        if (r.priority > max_priority) continue;
        if (r.printer && r.event == type) r.printer(row, 0);
        // Counts every row that fits, whether drawn now or not, so a field lands on the same line
        // for whichever event redraws it.
        row++;
    }
}

void update_statusline(game_event_type, event_payload *, void *)
{
    int w, h;
    Term_get_size(&w, &h);
    const int row = h - 1;
    int col = 13;
    // The line is blanked before the fields are drawn, since a field that has ended draws nothing
    // over its old text. Columns 0 to 12 belong to the sidebar, whose depth row can lie on this
    // line.
    prt("", row, col);
    for (status_printer print : status_handlers)
        col += print(row, col);
}

void hp_colour_change(game_event_type, event_payload *, void *)
{
    // Only the text display colours the player's symbol by hit points, so with graphics on there
    // is nothing to redraw.
    if (op_ptr->opt[OPT_hp_changes_color] && arg_graphics == 0) lite_spot(p_ptr->pos_y, p_ptr->pos_x);
}
