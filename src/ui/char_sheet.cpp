// The character sheet.
#include "ui/char_sheet.h"

#include <algorithm>
#include <cstring>

#include "core/check.h"
#include "core/color.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/options.h"
#include "game/game_state.h"
#include "objects/flavor.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/player_flags.h"
#include "ui/message_line.h"
#include "ui/region.h"
#include "ui/sidebar.h"
#include "ui/stat_names.h"
#include "ui/text_out.h"

// Draws the character sheet on the active terminal from the player's globals and the worn objects.
// display_player clears the terminal, draws the statistics, then adds either the five panels and
// the history or the identity panel and the flag grids. A panel takes two steps: get_panel turns
// the player's values into panel_line rows, and display_panel formats and places them in a region.
// Some regions overlap and each is erased before it is filled, so the drawing order matters.
// Several texts are built in static buffers, which the next call of the same function overwrites.
inline constexpr int PANEL_LINES = 8;

// The regions of panels 1 to 5; entry 0 is never drawn.
static constexpr region boundaries[6] = {
    {0, 0, 0, 0}, {1, 1, 40, 8}, {1, 10, 22, 8}, {26, 10, 17, 8}, {48, 10, 24, 8}, {21, 2, 18, 5},
};

// The skill rows: label, skill index and the divisor of its words.
struct skill_row {
    const char *label;
    int skill;
    // Used only where skill_line falls through to likert: stealth, fighting, shooting and magic
    // device. The other rows print numbers and ignore it.
    int divisor;
};

// Eight rows fill PANEL_LINES exactly. get_panel stops quietly when the room runs out, so a ninth
// row would not appear unless PANEL_LINES and the region grow too.
static constexpr skill_row skills[] = {
    {"Saving Throw", SKILL_SAVE, 6},
    {"Stealth", SKILL_STEALTH, 1},
    {"Fighting", SKILL_TO_HIT_MELEE, 12},
    {"Shooting", SKILL_TO_HIT_BOW, 12},
    {"Disarming", SKILL_DISARM, 8},
    {"Magic Device", SKILL_DEVICE, 6},
    {"Perception", SKILL_SEARCH_FREQUENCY, 6},
    {"Searching", SKILL_SEARCH, 6},
};

// Colours by tens of percent.
static constexpr byte colour_table[11] = {
    COLOR_RED,    COLOR_RED,   COLOR_RED,   COLOR_L_RED,   COLOR_ORANGE, COLOR_YELLOW,
    COLOR_YELLOW, COLOR_GREEN, COLOR_GREEN, COLOR_L_GREEN, COLOR_L_BLUE,
};

// The colour of a percentage; out-of-range skills take the nearest end of the table.
static byte percent_colour(int percent)
{
    // 47 gives entry 4, orange, and 100 gives entry 10, light blue. The clamp keeps the index
    // inside the eleven entries.
    return colour_table[std::clamp(percent / 10, 0, 10)];
}

// One row of the flag grids: the flag shown as "+", and for the elements the immunity
// ("*") and vulnerability ("-"), all in the word named.
struct flag_row {
    const char *label;
    // Counted from 1, like the TR1 to TR4 prefixes. The blank rows hold 0, for which word_of
    // returns no flags.
    int word; // 1, 3 or 4
    // A mask of 0 means that the row has no such property, and the grid skips that test.
    u32b flag, immunity, vulnerability;
};

// Four blocks of nine rows, one block per grid: display_player_flag_info starts grid g at row g *
// 9. A row inserted in one block pushes the last row of that block into the next grid. The two
// blank rows fill up the fourth block.
static constexpr flag_row player_flag_table[36] = {
    {" Acid", 3, TR3_RES_ACID, TR3_IM_ACID, TR3_VULN_ACID},
    {" Elec", 3, TR3_RES_ELEC, TR3_IM_ELEC, TR3_VULN_ELEC},
    {" Fire", 3, TR3_RES_FIRE, TR3_IM_FIRE, TR3_VULN_FIRE},
    {" Cold", 3, TR3_RES_COLD, TR3_IM_COLD, TR3_VULN_COLD},
    {" Pois", 3, TR3_RES_POIS, 0, 0},
    {" Fear", 3, TR3_RES_FEAR, 0, 0},
    {" Lite", 3, TR3_RES_LITE, 0, 0},
    {" Dark", 3, TR3_RES_DARK, 0, 0},
    {"Blind", 3, TR3_RES_BLIND, 0, 0},

    {"Confu", 3, TR3_RES_CONFU, 0, 0},
    {"Sound", 3, TR3_RES_SOUND, 0, 0},
    {"Shard", 3, TR3_RES_SHARD, 0, 0},
    {"Nexus", 3, TR3_RES_NEXUS, 0, 0},
    {"Nethr", 3, TR3_RES_NETHR, 0, 0},
    {"Chaos", 3, TR3_RES_CHAOS, 0, 0},
    {"Disen", 3, TR3_RES_DISEN, 0, 0},
    {"S.Dig", 4, TR4_SLOW_DIGEST, 0, 0},
    {"Feath", 4, TR4_FEATHER, 0, 0},

    {"PLite", 4, TR4_SOMELITE, 0, 0},
    {"Regen", 4, TR4_REGEN, 0, 0},
    {"Telep", 4, TR4_TELEPATHY, 0, 0},
    {"Invis", 4, TR4_SEE_INVIS, 0, 0},
    {"FrAct", 4, TR4_FREE_ACT, 0, 0},
    {"HLife", 3, TR3_HOLD_LIFE, 0, 0},
    {" Fear", 4, TR4_AFRAID, 0, 0},
    {"Aggrv", 4, TR4_AGGRAVATE, 0, 0},
    {"Stea.", 1, TR1_STEALTH1, 0, 0},

    {"Sear.", 1, TR1_SEARCH1, 0, 0},
    {"Infra", 1, TR1_INFRA1, 0, 0},
    {"Tunn.", 1, TR1_TUNNEL1, 0, 0},
    {"Speed", 1, TR1_SPEED1, 0, 0},
    {"Blows", 1, TR1_BLOWS1, 0, 0},
    {"Shots", 1, TR1_SHOTS1, 0, 0},
    {"Might", 1, TR1_MIGHT1, 0, 0},
    {"", 0, 0, 0, 0},
    {"", 0, 0, 0, 0},
};

// The top-left corners of the four flag grids.
static constexpr int resist_region_cols[4] = {0, 20, 40, 60};
// The row of the upper slot letters; the nine flag rows follow in rows 11 to 19. file_character
// reads back exactly those rows, so a change here needs the same change there.
static constexpr int RESIST_REGION_ROW = 10;

// One letter for each slot from INVEN_WIELD on, then "@" for the character itself.
static const char slot_header[] = "abcdefghijkl@";

// Divides the value into bands and takes the first word whose limit lies above the band. A value
// of 50 with divisor 12 is band 4: not below 2 or 3 but below 5, so "Fair" in yellow. Every path
// sets the colour, so the pointer must be valid.
const char *likert(int value, int divisor, byte *colour)
{
    if (divisor < 1) divisor = 1;
    // Tested before the division, which rounds toward zero: -5 / 12 would be band 0 and read as
    // "Bad".
    if (value < 0) {
        *colour = COLOR_RED;
        return "Very Bad";
    }
    const int band = value / divisor;
    struct word {
        // The first band that no longer gets this word. The limits must rise down the table
        // because the first match wins.
        int below;
        const char *text;
        byte colour;
    };
    static constexpr word words[] = {
        {2, "Bad", COLOR_RED},         {3, "Poor", COLOR_RED},         {5, "Fair", COLOR_YELLOW},
        {6, "Good", COLOR_YELLOW},     {7, "Very Good", COLOR_YELLOW}, {9, "Excellent", COLOR_L_GREEN},
        {14, "Superb", COLOR_L_GREEN}, {18, "Heroic", COLOR_L_GREEN},
    };
    for (const word &w : words) {
        if (band < w.below) {
            *colour = w.colour;
            return w.text;
        }
    }
    *colour = COLOR_L_GREEN;
    return "Legendary";
}

byte max_color(int current, int maximum)
{
    return current < maximum ? COLOR_YELLOW : COLOR_L_GREEN;
}

// The object's own bonuses count once the player knows them.
static bool bonuses_known(const object_type *o)
{
    // An empty slot has no kind, so bare hands add nothing to the character's own bonuses.
    if (!o->k_idx) return false;
    if (o->ident & IDENT_KNOWN) return true;
    const object_kind *k = &k_info[o->k_idx];
    // An easily known kind needs no identified object, but the player must still be aware of the
    // kind.
    return (k->flags4 & TR4_EASY_KNOW) && k->aware;
}

// Adds the object's bonuses to the character's only when they are known. With known_to_h 5, a base
// of 2 and a known (+3,+7) weapon the text is "(+8,+9)"; while the weapon is unknown it is
// "(+5,+2)". Melee and missile texts share the one static buffer, so a caller that needs both must
// copy the first.
static const char *show_weapon(const object_type *o, int base_to_d)
{
    static char buf[32];
    int hit = p_ptr->state.known_to_h;
    int dam = base_to_d;
    if (bonuses_known(o)) {
        hit += o->to_hit;
        dam += o->to_dam;
    }
    strnfmt(buf, sizeof buf, "(%+d,%+d)", hit, dam);
    return buf;
}

const char *show_melee_weapon(const object_type *o)
{
    return show_weapon(o, p_ptr->state.known_to_d);
}

// Passes 0 as the base, so the damage figure is the launcher's own bonus without the character's
// known_to_d.
const char *show_missile_weapon(const object_type *o)
{
    return show_weapon(o, 0);
}

// The experience needed for the next level: the table entry scaled by exp_factor as a percentage,
// so an entry of 100 with factor 150 gives 150. The maximum level has no next one and shows stars;
// a level below 1 counts as 1 to keep the index from going negative. The product is formed in long
// long so that it cannot overflow an int before the division.
static const char *show_adv_exp()
{
    static char buf[32];
    if (p_ptr->level >= PY_MAX_LEVEL) return "********";
    const int level = std::max<int>(p_ptr->level, 1);
    strnfmt(buf, sizeof buf, "%ld",
            static_cast<long>(static_cast<long long>(player_exp[level - 1]) * p_ptr->exp_factor / 100));
    return buf;
}

// Counts 50 feet to a level: a max_depth of 12 reads "600' (L12)".
static const char *show_depth()
{
    static char buf[32];
    if (!p_ptr->max_depth) return "Town";
    strnfmt(buf, sizeof buf, "%d' (L%d)", p_ptr->max_depth * 50, p_ptr->max_depth);
    return buf;
}

// The speed without its passing changes.
static const char *show_speed()
{
    static char buf[32];
    int speed = p_ptr->state.speed;
    // Each passing effect is undone by ten. A speed of 125 while TMD_FAST runs becomes 115 and is
    // shown as "5", the distance from the normal 110.
    if (p_ptr->timed[TMD_FAST]) speed -= 10;
    if (p_ptr->timed[TMD_SLOW]) speed += 10;
    if (p_ptr->searching) speed += 10;
    if (speed == 110) return "Normal";
    strnfmt(buf, sizeof buf, "%d", speed - 110);
    return buf;
}

static const char *show_status()
{
    static char buf[32];
    static const char *const standing[16] = {
        "Pariah",     "Pariah",    "Outcast",   "Unknown",    "Unknown",    "Known",  "Liked",  "Liked",
        "Well-liked", "Respected", "Respected", "Role model", "Role model", "Feared", "Lordly", "Lordly",
    };
    // Ten points to a band: 75 is band 7, "Liked". A band outside the sixteen words is printed as
    // its number, so 160 shows "16".
    const int band = p_ptr->social_class / 10;
    if (band >= 0 && band < 16) return standing[band];
    strnfmt(buf, sizeof buf, "%d", band);
    return buf;
}

// The second value defaults to END, so both places are always filled, even for a format that uses
// one value or none.
static panel_line line(byte colour, const char *label, const char *format, typed_value a, typed_value b = END)
{
    return panel_line{colour, label, format, {a, b}};
}

// The skill row's value and colour.
static panel_line skill_line(const skill_row &row)
{
    int skill = p_ptr->state.skills[row.skill];
    switch (row.skill) {
    case SKILL_SAVE:
    case SKILL_SEARCH:
        // Capped at 100 because the row is printed as a percentage.
        skill = std::min(skill, 100);
        return line(percent_colour(skill), row.label, "%y%%", i2u(skill));
    case SKILL_SEARCH_FREQUENCY:
        // The text is a chance of 1 in (50 - skill), so 50 and above must return first or the
        // number would reach zero or less. A skill of 30 reads "1 in 20" and takes the colour of
        // 100 - 2 * 20 = 60 percent, yellow.
        skill = std::max(skill, 1);
        if (skill >= 50) return line(COLOR_L_BLUE, row.label, "1 in 1", END);
        return line(percent_colour(100 - 2 * (50 - skill)), row.label, "1 in %y", i2u(50 - skill));
    case SKILL_DISARM:
        // Five points come off before the limits apply: 60 shows 55%, and 4 would be -1 but shows
        // 2%.
        skill = std::clamp(skill - 5, 2, 100);
        return line(percent_colour(skill), row.label, "%y%%", i2u(skill));
    default: {
        byte colour;
        const char *word = likert(skill, row.divisor, &colour);
        return line(colour, row.label, "%y", s2u(word));
    }
    }
}

// Appends the rows from index 0 through add, which checks the room before it writes. Row order is
// screen order, since display_panel puts row i on the i-th line of the region.
int get_panel(int panel, panel_line *lines, int room)
{
    const player_state &st = p_ptr->state;
    int n = 0;
    const auto add = [&](const panel_line &l) {
        CRV_CHECK(n < room);
        lines[n++] = l;
    };
    switch (panel) {
    case 1:
        add(line(COLOR_L_BLUE, "Name", "%y", s2u(op_ptr->full_name)));
        add(line(COLOR_L_BLUE, "Sex", "%y", s2u(sp_ptr->title)));
        add(line(COLOR_L_BLUE, "Race", "%y", s2u(p_name + rp_ptr->name)));
        add(line(COLOR_L_BLUE, "Class", "%y", s2u(c_name + cp_ptr->name)));
        add(line(COLOR_L_BLUE, "Title", "%y", s2u(player_title())));
        add(line(COLOR_L_BLUE, "HP", "%y/%y", i2u(p_ptr->hp), i2u(p_ptr->max_hp)));
        add(line(COLOR_L_BLUE, "SP", "%y/%y", i2u(p_ptr->sp), i2u(p_ptr->max_sp)));
        // Must stay the last row: display_player_xtra_info leaves the level out by drawing only
        // the first seven.
        add(line(COLOR_L_BLUE, "Level", "%y", i2u(p_ptr->level)));
        break;
    case 2:
        add(line(max_color(p_ptr->level, p_ptr->max_level), "Level", "%y", i2u(p_ptr->level)));
        add(line(max_color(p_ptr->exp, p_ptr->max_exp), "Cur Exp", "%y", i2u(p_ptr->exp)));
        add(line(COLOR_L_GREEN, "Max Exp", "%y", i2u(p_ptr->max_exp)));
        add(line(COLOR_L_GREEN, "Adv Exp", "%y", s2u(show_adv_exp())));
        add(line(COLOR_L_GREEN, "MaxDepth", "%y", s2u(show_depth())));
        add(line(COLOR_L_GREEN, "Turns", "%y", i2u(turn)));
        add(line(COLOR_L_GREEN, "Gold", "%y", i2u(p_ptr->gold)));
        // The weight is held in tenths of a pound: 1234 is shown as "123.4 lbs".
        add(line(COLOR_L_GREEN, "Burden", "%.1y lbs", f2u(static_cast<float>(p_ptr->total_weight) / 10.0f)));
        break;
    case 3: {
        // Each weapon text has a buffer of its own, so both stay valid together.
        static char melee[32], shoot[32];
        my_strcpy(melee, show_melee_weapon(&inventory[INVEN_WIELD]), sizeof melee);
        my_strcpy(shoot, show_missile_weapon(&inventory[INVEN_BOW]), sizeof shoot);
        add(line(COLOR_L_BLUE, "Armor", "[%y,%+y]", i2u(st.known_ac), i2u(st.known_to_a)));
        add(line(COLOR_L_BLUE, "Fight", "(%+y,%+y)", i2u(st.known_to_h), i2u(st.known_to_d)));
        add(line(COLOR_L_BLUE, "Melee", "%y", s2u(melee)));
        add(line(COLOR_L_BLUE, "Shoot", "%y", s2u(shoot)));
        add(line(COLOR_L_BLUE, "Blows", "%y/turn", i2u(st.num_blows)));
        add(line(COLOR_L_BLUE, "Shots", "%y/turn", i2u(st.num_shots)));
        add(line(COLOR_L_BLUE, "Infra", "%y ft", i2u(st.see_infra * 10)));
        add(line(COLOR_L_BLUE, "Speed", "%y", s2u(show_speed())));
        break;
    }
    case 4:
        for (const skill_row &row : skills) {
            // Unlike the other panels, this one is cut short when room is lacking, before add
            // could fail its check.
            if (n >= room) break;
            add(skill_line(row));
        }
        break;
    case 5:
        add(line(COLOR_L_BLUE, "Age", "%y", i2u(p_ptr->age)));
        add(line(COLOR_L_BLUE, "Height", "%y", i2u(p_ptr->height)));
        add(line(COLOR_L_BLUE, "Weight", "%y", i2u(p_ptr->weight)));
        add(line(COLOR_L_BLUE, "Social", "%y", s2u(show_status())));
        add(line(COLOR_L_BLUE, "Maximize", "%y", c2u(op_ptr->opt[OPT_adult_maximize] ? 'Y' : 'N')));
        break;
    default: break;
    }
    return n;
}

// Places line i in row i of the region. Only left-adjusted panels measure their labels; otherwise
// the offset stays 0 and the value is placed from the right edge by its length.
void display_panel(const panel_line *lines, int count, bool left_adjust, const region *bounds)
{
    region_erase(bounds);
    int offset = 0;
    if (left_adjust) {
        for (int i = 0; i < count; i++)
            if (lines[i].label) offset = std::max(offset, static_cast<int>(std::strlen(lines[i].label)));
        // Two columns separate the longest label from the values. In the identity panel the
        // longest label has 5 letters, so the values begin 7 columns in.
        offset += 2;
    }
    for (int i = 0; i < count; i++) {
        const panel_line &l = lines[i];
        if (!l.label) continue;
        const int row = bounds->row + i;
        put_str(l.label, row, bounds->col);
        char value[51];
        // Both values are passed whatever the format uses; an unused second one is END.
        strnfmt(value, sizeof value, l.format, l.value[0], l.value[1]);
        int len = static_cast<int>(std::strlen(value));
        // A value that would just fill the space is cut too. In a right-adjusted region 17 wide, a
        // text of 17 or more characters keeps 16. The lower limit of 0 keeps the index valid when
        // the labels take up the whole width.
        if (len >= bounds->width - offset) {
            len = std::max(bounds->width - offset - 1, 0);
            value[len] = '\0';
        }
        if (left_adjust)
            c_put_str(l.colour, value, row, bounds->col + offset);
        else
            c_put_str(l.colour, value, row, bounds->col + bounds->width - len);
    }
}

// One row per statistic: the maximum, the race, class and equipment adjustments, then the best
// value they lead to. The headings share the column offsets of the values below them, so the two
// must be moved together.
void display_player_stat_info()
{
    const int row = 2, col = 42;
    c_put_str(COLOR_WHITE, "  Self", row - 1, col + 5);
    c_put_str(COLOR_WHITE, " RB", row - 1, col + 12);
    c_put_str(COLOR_WHITE, " CB", row - 1, col + 16);
    c_put_str(COLOR_WHITE, " EB", row - 1, col + 20);
    c_put_str(COLOR_WHITE, "  Best", row - 1, col + 24);
    const player_state &st = p_ptr->state;
    for (int i = 0; i < A_MAX; i++) {
        // A statistic below its best gets the other label and a further yellow column with the
        // value now in use.
        const bool reduced = st.stat_use[i] < st.stat_top[i];
        put_str(reduced ? stat_names_reduced[i] : stat_names[i], row + i, col);
        // Marks a stat_max of exactly 118. The mark goes into the label's fourth column, so it is
        // written after the label.
        if (p_ptr->stat_max[i] == 18 + 100) put_str("!", row + i, col + 3);
        char buf[32];
        cnv_stat(p_ptr->stat_max[i], buf, sizeof buf);
        c_put_str(COLOR_L_GREEN, buf, row + i, col + 5);
        strnfmt(buf, sizeof buf, "%+3d", rp_ptr->stat_adj[i]);
        c_put_str(COLOR_L_BLUE, buf, row + i, col + 12);
        strnfmt(buf, sizeof buf, "%+3d", cp_ptr->stat_adj[i]);
        c_put_str(COLOR_L_BLUE, buf, row + i, col + 16);
        strnfmt(buf, sizeof buf, "%+3d", st.stat_add[i]);
        c_put_str(COLOR_L_BLUE, buf, row + i, col + 20);
        cnv_stat(st.stat_top[i], buf, sizeof buf);
        c_put_str(COLOR_L_GREEN, buf, row + i, col + 24);
        if (reduced) {
            cnv_stat(st.stat_use[i], buf, sizeof buf);
            c_put_str(COLOR_YELLOW, buf, row + i, col + 31);
        }
    }
}

// Draws the panels in rising order, which matters because the region of panel 1 covers that of
// panel 5: drawn later, panel 1 would erase it. One array serves all five, since each panel is on
// the screen before the next is fetched.
void display_player_xtra_info()
{
    panel_line lines[PANEL_LINES];
    for (int panel = 1; panel <= 5; panel++) {
        int n = get_panel(panel, lines, PANEL_LINES);
        // The level has its place in the progress panel.
        if (panel == 1) n = 7;
        display_panel(lines, n, panel == 1, &boundaries[panel]);
    }

    const text_out_hook_fn old_hook = text_out_hook;
    text_out_hook = text_out_to_screen;
    text_out_wrap = 72;
    text_out_indent = 1;
    // The history starts where the cursor stands: row 19, below the panels, which end at row 17.
    Term_gotoxy(text_out_indent, 19);
    text_out_c(COLOR_WHITE, "%s", p_ptr->history);
    // Wrap and indent end at 0, not at their former values. A caller that needs its own must set
    // them after drawing the sheet, as file_character does.
    text_out_wrap = 0;
    text_out_indent = 0;
    text_out_hook = old_hook;
}

void display_player_equippy(int row, int col)
{
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
        const object_type *o = &inventory[i];
        // Nothing is written for an empty slot, so an old glyph would stay unless the caller has
        // cleared the row.
        if (!o->k_idx) continue;
        byte a;
        char c;
        kind_picture(&k_info[o->k_idx], &a, &c);
        Term_putch(col + i - INVEN_WIELD, row, a, c);
    }
}

// Builds a grid with a row per statistic and a column per worn slot, plus one for the character. A
// cell starts as a grey dot, may become the object's bonus, and is then recoloured by a known
// sustain.
static void display_player_sust_info()
{
    const int row = 2, col = 26;
    c_put_str(COLOR_WHITE, slot_header, row - 1, col);
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        const object_type *o = &inventory[slot];
        u32b f[4] = {0, 0, 0, 0}, k[4] = {0, 0, 0, 0};
        if (o->k_idx) {
            object_flags(o, &f[0], &f[1], &f[2], &f[3]);
            object_flags_known(o, &k[0], &k[1], &k[2], &k[3]);
        }
        for (int i = 0; i < A_MAX; i++) {
            byte a = COLOR_SLATE;
            char c = '.';
            // Bit i of the first word belongs to statistic i. A pval of 3 shows a light green "3",
            // -2 a red "2", and 12 a light green "*" because only one column is available. A pval
            // of 0 leaves a grey "*".
            if (f[0] & (1u << i)) {
                c = '*';
                if (o->pval > 0) {
                    a = COLOR_L_GREEN;
                    if (o->pval < 10) c = static_cast<char>('0' + o->pval);
                } else if (o->pval < 0) {
                    a = COLOR_RED;
                    if (o->pval > -10) c = static_cast<char>('0' - o->pval);
                }
            }
            // Relies on the sustain bits following TR3_SUST_STR in statistic order. The sustain
            // always turns the cell green, but "s" replaces only a dot, so a bonus of 3 remains
            // readable as a green "3".
            if (k[2] & (TR3_SUST_STR << i)) {
                a = COLOR_GREEN;
                if (c == '.') c = 's';
            }
            Term_putch(col + slot - INVEN_WIELD, row + i, a, c);
        }
    }
    // The column under "@" takes its sustains from player_flags instead of an object.
    u32b f1, f2, f3, f4;
    player_flags(&f1, &f2, &f3, &f4);
    for (int i = 0; i < A_MAX; i++) {
        if (f3 & (TR3_SUST_STR << i))
            Term_putch(col + 12, row + i, COLOR_GREEN, 's');
        else
            Term_putch(col + 12, row + i, COLOR_SLATE, '.');
    }
    // Row 8 for the letters and row 9 for the glyphs leave space for six statistics above and end
    // just before the flag grids at row 10.
    c_put_str(COLOR_WHITE, slot_header, row + 6, col);
    display_player_equippy(row + 7, col);
}

// Turns a word number into an array index, so word 3 reads f[2].
static u32b word_of(const u32b f[4], int word)
{
    return word >= 1 && word <= 4 ? f[word - 1] : 0;
}

// Draws nine rows of the flag table against the worn slots and the character, using only the flags
// known on each object. The label sums up its row: green if any cell is an immunity, else light
// blue if any is a resistance or ability, else white.
static void display_resistance_panel(const flag_row *rows, int x, int y)
{
    u32b player[4];
    player_flags(&player[0], &player[1], &player[2], &player[3]);
    // The race's infravision is a number, not a flag, so the flag is set here to make the Infra
    // row mark it.
    if (rp_ptr->infravision) player[0] |= TR1_INFRA1;

    c_put_str(COLOR_WHITE, "      abcdefghijkl@", y, x);
    for (int r = 0; r < 9; r++) {
        const flag_row &row = rows[r];
        bool resisted = false, immune = false;
        // Runs one step past the last slot. That step stands for the character and takes the
        // player's flags, so the inventory is not read there.
        for (int slot = INVEN_WIELD; slot <= INVEN_TOTAL; slot++) {
            u32b f[4] = {0, 0, 0, 0};
            byte attr = (slot % 2) ? COLOR_L_SLATE : COLOR_WHITE;
            if (slot == INVEN_TOTAL) {
                std::copy(player, player + 4, f);
                attr = COLOR_WHITE;
            } else if (inventory[slot].k_idx) {
                object_flags_known(&inventory[slot], &f[0], &f[1], &f[2], &f[3]);
            }
            const u32b w = word_of(f, row.word);
            char c = '.';
            // One character has to stand for all three, so the order decides: vulnerability hides
            // immunity, and immunity hides resistance. A hidden property does not colour the label
            // either.
            if (row.vulnerability && (w & row.vulnerability)) {
                c = '-';
            } else if (row.immunity && (w & row.immunity)) {
                c = '*';
                immune = true;
            } else if (row.flag && (w & row.flag)) {
                c = '+';
                resisted = true;
            }
            Term_putch(x + 6 + slot - INVEN_WIELD, y + 1 + r, attr, c);
        }
        byte label_attr = COLOR_WHITE;
        if (resisted) label_attr = COLOR_L_BLUE;
        if (immune) label_attr = COLOR_GREEN;
        // Five characters and the colon fill the six columns before the cells, which start at x +
        // 6. A longer label would run into them.
        c_put_str(label_attr, format("%5s:", row.label), y + 1 + r, x);
    }
    c_put_str(COLOR_WHITE, "      abcdefghijkl@", y + 10, x);
    display_player_equippy(y + 11, x + 6);
}

// Each grid is 19 columns wide, six for the label and 13 cells, so starts 20 apart leave one blank
// column between them.
static void display_player_flag_info()
{
    for (int g = 0; g < 4; g++)
        display_resistance_panel(&player_flag_table[g * 9], resist_region_cols[g], RESIST_REGION_ROW);
}

void display_player(int mode)
{
    clear_from(0);
    display_player_stat_info();
    if (mode == 0) {
        display_player_xtra_info();
        return;
    }
    panel_line lines[PANEL_LINES];
    const int n = get_panel(1, lines, PANEL_LINES);
    // Must come before the sustain grid, which lies inside this region and would be erased with
    // it. All eight rows are drawn, because this mode has no progress panel to show the level.
    display_panel(lines, n, true, &boundaries[1]);
    display_player_sust_info();
    display_player_flag_info();
}
