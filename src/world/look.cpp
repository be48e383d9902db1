// Look and interactive targeting.
//
// The list of interesting grids is kept here rather than in the shared scratch list: the
// mode brings the view up to date while the list is in use.
#include "world/look.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/color.h"
#include "core/formatter.h"
#include "core/sort.h"
#include "core/strings.h"
#include "core/term.h"
#include "game/disturb.h"
#include "game/cmd_walk.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/target_dir.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/mon_desc.h"
#include "world/mon_recall.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"
#include "world/panel.h"
#include "world/sight.h"
#include "world/target.h"

namespace {

// Lets the player step over the interesting grids of the panel or move a free cursor, describes
// the grid under it, and sets a target. Preparing the list scans the visible panel and sorts the
// grids by distance from the player; the main loop then shows one grid per pass and acts on the
// event that ended its description. The describing helpers hand that event back unhandled, so keys
// are interpreted in one place. The list belongs to one panel position and has to be prepared
// again whenever the panel moves.
byte list_y[TARGET_LIST_MAX];
byte list_x[TARGET_LIST_MAX];
// Entries 0 to list_n - 1 of list_y and list_x are valid, and the same index in both makes one
// grid.
int list_n;

// The hints name the keys that work in each state: 't' is offered in the list only when the
// monster can be targeted, 'm' only with the free cursor.
constexpr const char *HINT_TARGETABLE = "g,q,t,p,o,+,-,<dir>, <click>";
constexpr const char *HINT_LIST = "g,q,p,o,+,-,<dir>, <click>";
constexpr const char *HINT_FREE = "g,q,t,p,m,+,-,<dir>, <click>";

constexpr int FLOOR_LIST_MAX = 23;

bool is_key(const ui_event_data &e, char key)
{
    // The event type is tested first, so a mouse event never passes for a key.
    return e.type == UE_KEY && e.key == static_cast<byte>(key);
}

bool is_enter(const ui_event_data &e)
{
    return is_key(e, '\n') || is_key(e, '\r');
}

// Whether the description goes on past an event: Enter and Return always, space only
// while looking.
bool goes_on(const ui_event_data &e, int mode)
{
    return is_enter(e) || (is_key(e, ' ') && (mode & TARGET_MODE_LOOK));
}

// Shows a description on the top line, with the grid after it in debug mode, and waits
// with the cursor on the grid.
ui_event_data show_and_wait(int y, int x, const char *text)
{
    char line[256];
    if (p_ptr->wizard)
        strnfmt(line, sizeof(line), "%s (%d:%d)", text, y, x);
    else
        my_strcpy(line, text, sizeof(line));
    prt(line, 0, 0);
    // The cursor is placed after the text is printed, so that it waits on the grid and not on the
    // top line.
    move_cursor_relative(y, x);
    return inkey_ex();
}

int level_height()
{
    return p_ptr->depth ? DUNGEON_HGT : TOWN_HEIGHT;
}

int level_width()
{
    return p_ptr->depth ? DUNGEON_WID : TOWN_WIDTH;
}

int look_distance(int y, int x)
{
    int dy = std::abs(y - p_ptr->pos_y), dx = std::abs(x - p_ptr->pos_x);
    // The longer axis counts double: 3 rows and 5 columns away gives 2 * 5 + 3 = 13. The value
    // only serves to order grids.
    return 2 * std::max(dy, dx) + std::min(dy, dx);
}

bool noticed_object(int y, int x)
{
    // The whole pile is walked, because a marked object may lie beneath unmarked or hidden ones. A
    // pile with nothing but those counts as empty.
    for (object_type *o = get_first_object(y, x); o; o = get_next_object(o))
        if (o->marked && !squelch_hide_item(o)) return true;
    return false;
}

// The description of a seen monster, with its recall on 'r'. The event that ended it.
ui_event_data describe_monster(int y, int x, int m_idx, const char *s1, const char *s2, const char *s3,
                               const char *info)
{
    const monster_type *mon = &mon_list[m_idx];
    char m_name[80];
    monster_desc(m_name, sizeof(m_name), mon, MON_DESC_INDEF_VISIBLE);
    monster_race_track(mon->race_idx);
    health_track(m_idx);
    // The trackers are set first, so that any update they ask for is carried out before the prompt
    // waits.
    handle_stuff();

    bool recall = false;
    // Each 'r' switches between the one-line description and the recall; any other event leaves
    // the loop and goes to the caller. The screen is saved and restored within the recall pass, so
    // the map is back before either outcome.
    while (true) {
        ui_event_data query;
        if (recall) {
            screen_save();
            screen_roff(mon->race_idx);
            Term_addstr(-1, COLOR_WHITE, format("  [r,%s]", info));
            query = inkey_ex();
            screen_load();
        } else {
            char state[80], text[256];
            look_mon_desc(state, sizeof(state), m_idx);
            strnfmt(text, sizeof(text), "%s%s%s%s (%s) [r,%s]", s1, s2, s3, m_name, state, info);
            query = show_and_wait(y, x, text);
        }
        if (!is_key(query, 'r')) return query;
        recall = !recall;
    }
}

// The pile line, opening the list of the pile on 'r'.
ui_event_data describe_pile(int y, int x, const int *floor_list, int floor_num, const char *s1,
                            const char *s2, const char *s3, const char *info)
{
    char text[256];
    strnfmt(text, sizeof(text), "%s%s%sa pile of %d objects [r,%s]", s1, s2, s3, floor_num, info);
    while (true) {
        ui_event_data query = show_and_wait(y, x, text);
        if (!is_key(query, 'r')) return query;
        screen_save();
        show_floor(floor_list, floor_num, true);
        prt(text, 0, 0);
        query = inkey_ex();
        screen_load();
        // A second 'r' closes the list and returns to the pile line. Another event given while the
        // list is open is returned just as if it had been given at the line.
        if (!is_key(query, 'r')) return query;
    }
}

ui_event_data describe_object(int y, int x, const object_type *o, const char *s1, const char *s2,
                              const char *s3, const char *info)
{
    char o_name[80], text[256];
    object_desc(o_name, sizeof(o_name), o, true, ODESC_COMBAT | ODESC_EXTRA);
    strnfmt(text, sizeof(text), "%s%s%s%s [%s]", s1, s2, s3, o_name, info);
    return show_and_wait(y, x, text);
}

// Where a click on the main map lands, when it lands on the level.
bool clicked_grid(const ui_event_data &e, int *y, int *x)
{
    return e.type == UE_MOUSE && panel_click_grid(e, y, x);
}

// Targets the monster, with its health bar, when it may be targeted.
bool target_monster(int m_idx)
{
    // Index 0 is an empty grid and a negative one the player, so both are turned away before
    // target_able is asked.
    if (m_idx <= 0 || !target_able(m_idx)) return false;
    health_track(m_idx);
    target_set_monster(m_idx);
    return true;
}

// The panels back around the player, the list rebuilt, and the cursor on the player.
void back_to_player(int mode, int *y, int *x)
{
    verify_panel();
    handle_stuff();
    // The list is built last because it reads the panel offsets that verify_panel may have
    // changed.
    target_set_interactive_prepare(mode);
    *y = p_ptr->pos_y;
    *x = p_ptr->pos_x;
}

// The direction of a key in either mode, or 0 after the bell for a key of no use there.
int target_key_dir(byte key)
{
    const int d = target_dir(key);
    if (!d) bell("Illegal command for target mode!");
    return d;
}

} // namespace

// Decides whether a grid is worth a stop, and the order of the tests matters. The player's own
// grid passes even while hallucinating, which rules out all other grids. A visible monster or a
// noticed object is enough by itself, without the grid being remembered. Features count only on
// remembered grids, and only those in the ranges below, so bare floor is passed over.
bool target_set_interactive_accept(int y, int x)
{
    const int m_idx = cave_m_idx[y][x];
    if (m_idx < 0) return true;
    if (p_ptr->timed[TMD_HALLUC]) return false;
    if (m_idx > 0 && mon_list[m_idx].visible) return true;
    if (noticed_object(y, x)) return true;
    if (!(cave_info[y][x] & INFO_MARK)) return false;

    const int feat = cave_feat[y][x];
    return (feat >= FEAT_GLYPH && feat <= FEAT_SHOP_LAST) ||
           (feat >= FEAT_TRAP_FIRST && feat <= FEAT_STUCK_DOOR_LAST) || feat == FEAT_RUBBLE ||
           feat == FEAT_MAGMA_GOLD || feat == FEAT_QUARTZ_GOLD;
}

// The two pointers are the row list and the column list, and a and b index both. True means that
// entry a may stand before entry b, equal distances included.
bool crv_sort_comp_distance(void *u, void *v, int a, int b)
{
    const byte *ys = static_cast<const byte *>(u);
    const byte *xs = static_cast<const byte *>(v);
    return look_distance(ys[a], xs[a]) <= look_distance(ys[b], xs[b]);
}

// Rows and columns are swapped together; moving one list alone would pair a row with another
// grid's column.
void crv_sort_swap_distance(void *u, void *v, int a, int b)
{
    byte *ys = static_cast<byte *>(u);
    byte *xs = static_cast<byte *>(v);
    std::swap(ys[a], ys[b]);
    std::swap(xs[a], xs[b]);
}

// Scans the part of the level shown on the map panel, so grids off the panel are not listed. Since
// distance is measured from the player, his own grid, when it is listed, has distance 0 and comes
// first. With TARGET_MODE_MONSTERS only monsters that can be targeted stay, which leaves him out.
void target_set_interactive_prepare(int mode)
{
    list_n = 0;
    const term *t = Term;
    int wid = t->width - COL_MAP - 1;
    // A big tile takes two screen columns, so half as many grids fit.
    if (use_bigtile) wid /= 2;
    // With a height of 24 and an offset of 0 the last row is 21, which gives 22 map rows.
    const int last_row = t->offset_y + t->height - 3;
    for (int y = t->offset_y; y <= last_row; y++) {
        for (int x = t->offset_x; x < t->offset_x + wid; x++) {
            // The bounds test must come first, since the panel can reach past the level and the
            // accept test reads the grid arrays.
            if (!in_bounds_fully(y, x) || !target_set_interactive_accept(y, x)) continue;
            if ((mode & TARGET_MODE_MONSTERS) && !(cave_m_idx[y][x] > 0 && target_able(cave_m_idx[y][x])))
                continue;
            // A panel fuller than the list keeps the grids found first.
            if (list_n == TARGET_LIST_MAX) break;
            list_y[list_n] = static_cast<byte>(y);
            list_x[list_n] = static_cast<byte>(x);
            list_n++;
        }
    }
    // crv_sort takes its comparison and swap from these globals, so they are set anew before the
    // call.
    crv_sort_comp = crv_sort_comp_distance;
    crv_sort_swap = crv_sort_swap_distance;
    crv_sort(list_y, list_x, list_n);
}

int target_list_count()
{
    return list_n;
}

// The index must lie from 0 to target_list_count() - 1; it is not checked. It goes stale once the
// list is prepared again.
void target_list_grid(int i, int *y, int *x)
{
    *y = list_y[i];
    *x = list_x[i];
}

// Finds the listed grid nearest to (y1, x1) in a direction and returns its index, or -1 when there
// is none. A straight direction takes a quarter of the map: going east from (10, 10), the grid
// (11, 14) qualifies with a score of 2 * 4 + 1 = 9, while (13, 12) is dropped because it lies
// further down than across. A diagonal takes the whole quadrant between its axes.
s16b target_pick(int y1, int x1, int dy, int dx)
{
    int best = -1, best_v = 0;
    for (int i = 0; i < list_n; i++) {
        const int ry = list_y[i] - y1, rx = list_x[i] - x1;
        // A product of zero or less means level with the start or behind it, so the starting grid
        // is never picked for a real direction.
        if (dx && rx * dx <= 0) continue;
        if (dy && ry * dy <= 0) continue;
        const int ay = std::abs(ry), ax = std::abs(rx);
        if (!dx && ax > ay) continue;
        if (!dy && ay > ax) continue;
        const int v = 2 * std::max(ax, ay) + std::min(ax, ay);
        // The strict comparison keeps the earlier entry on a tie, which is the one no further from
        // the player.
        if (best < 0 || v < best_v) {
            best = i;
            best_v = v;
        }
    }
    return static_cast<s16b>(best);
}

void look_mon_desc(char *buf, std::size_t max, int m_idx)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // The test for a zero d_char is needed because strchr finds the terminating null and would
    // count it as a match.
    const bool living =
        !(race->flags2 & (RF2_DEMON | RF2_UNDEAD)) && !(race->d_char && std::strchr("Egv", race->d_char));

    const char *health;
    if (mon->hp >= mon->max_hp) {
        health = living ? "unhurt" : "undamaged";
    } else {
        // The division rounds down: 29 of 49 hit points give 59, which reads "wounded" and not
        // "somewhat wounded". A maximum of zero or less gives 0 without dividing.
        const int pct = mon->max_hp > 0 ? 100 * mon->hp / mon->max_hp : 0;
        if (pct >= 60)
            health = living ? "somewhat wounded" : "somewhat damaged";
        else if (pct >= 25)
            health = living ? "wounded" : "damaged";
        else if (pct >= 10)
            health = living ? "badly wounded" : "badly damaged";
        else
            health = living ? "almost dead" : "almost destroyed";
    }
    my_strcpy(buf, health, max);
    if (mon->sleep_count) my_strcat(buf, ", asleep", max);
    if (mon->confusion_count) my_strcat(buf, ", confused", max);
    if (mon->fear_count) my_strcat(buf, ", afraid", max);
    if (mon->stun_count) my_strcat(buf, ", stunned", max);
}

// Describes one grid in steps: the visible monster, what it carries, the objects on the floor,
// then the feature. The sentence is put together from s1, s2 and s3, which each step rewrites for
// the next. Enter after the last step starts over from the monster; the event that ends the
// description is returned for the caller to act on.
ui_event_data target_set_interactive_aux(int y, int x, int mode, const char *info)
{
    while (true) {
        const char *s1 = "You see ", *s2 = "", *s3 = "";
        // A negative index is the player, so the line reads "You are on ..." instead of "You see
        // ...".
        if (cave_m_idx[y][x] < 0) {
            s1 = "You are ";
            s2 = "on ";
        }
        bool shown = false;
        ui_event_data query{};

        // Hallucination hides everything in the grid behind one line. Enter only shows it again;
        // other events, space included, go back to the caller.
        if (p_ptr->timed[TMD_HALLUC]) {
            char text[256];
            strnfmt(text, sizeof(text), "%s%s%s%s [%s]", s1, s2, s3, "something strange", info);
            query = show_and_wait(y, x, text);
            if (is_enter(query)) continue;
            return query;
        }

        const int m_idx = cave_m_idx[y][x];
        if (m_idx > 0 && mon_list[m_idx].visible) {
            shown = true;
            query = describe_monster(y, x, m_idx, s1, s2, s3, info);
            if (!goes_on(query, mode)) return query;

            const monster_race *race = &r_info[mon_list[m_idx].race_idx];
            s1 = (race->flags0 & RF0_FEMALE) ? "She is " : (race->flags0 & RF0_MALE) ? "He is " : "It is ";
            s2 = "carrying ";
            // The carried objects form a chain through next_object that ends at index 0. The first
            // reads "carrying", the later ones "also carrying".
            for (s16b o_idx = mon_list[m_idx].held_o_idx; o_idx; o_idx = o_list[o_idx].next_object) {
                query = describe_object(y, x, &o_list[o_idx], s1, s2, s3, info);
                if (!goes_on(query, mode)) return query;
                s2 = "also carrying ";
            }
            // From here the sentence places the monster, as in "It is on ...", so "carrying" must
            // not linger.
            s2 = "on ";
        }

        int floor_list[FLOOR_LIST_MAX];
        const int floor_num = scan_floor(floor_list, FLOOR_LIST_MAX, y, x, 0x02);
        const bool own_grid = y == p_ptr->pos_y && x == p_ptr->pos_x;
        // A blind player is told only about the objects on his own grid.
        if (floor_num > 0 && (!p_ptr->timed[TMD_BLIND] || own_grid)) {
            shown = true;
            if (floor_num > 1) {
                query = describe_pile(y, x, floor_list, floor_num, s1, s2, s3, info);
            } else {
                const object_type *o = &o_list[floor_list[0]];
                query = describe_object(y, x, o, s1, s2, s3, info);
                if (!goes_on(query, mode)) return query;
                s1 = o->number == 1 ? "It is " : "They are ";
                s2 = "on ";
            }
        }

        int feat = FEAT_NONE;
        // The mimic field gives the feature that this one passes for, so the description does not
        // betray the real one. A grid neither remembered nor seen stays FEAT_NONE and reads
        // "unknown grid".
        if (cave_info[y][x] & (INFO_MARK | INFO_SEEN)) feat = f_info[cave_feat[y][x]].mimic;
        // Floor is worth a line only when nothing else was described; other features are named in
        // any case.
        if (!shown || !feat_is_floor_like(feat)) {
            const char *name = feat == FEAT_NONE ? "unknown grid" : f_name + f_info[feat].name;
            // An empty s2 belongs to "You see", which takes no preposition. Otherwise features
            // from FEAT_CLOSED_DOOR on read "in" instead of "on".
            if (*s2 && feat >= FEAT_CLOSED_DOOR) s2 = "in ";
            s3 = is_a_vowel(name[0]) ? "an " : "a ";
            if (feat >= FEAT_SHOP_FIRST && feat <= FEAT_SHOP_LAST) s3 = "the entrance to the ";
            char text[256];
            strnfmt(text, sizeof(text), "%s%s%s%s [%s]", s1, s2, s3, name, info);
            query = show_and_wait(y, x, text);
            if (!is_enter(query) && !is_key(query, ' ')) return query;
        }

        if (!is_enter(query)) return query;
    }
}

// Runs the mode from start to end and returns whether a target is set. The column comes before the
// row here, unlike in the helpers. Passing -1 for either starts at the player and steps through
// the list; a real grid starts the free cursor there. The cursor (y, x) and the index m outlive
// each pass, so switching between the two ways carries on from the same place.
bool target_set_interactive(int mode, int x, int y)
{
    // The old target is dropped first, so the result at the end speaks only of a choice made in
    // this run.
    target_set_monster(0);
    bool list_mode = true;
    if (x == -1 || y == -1) {
        y = p_ptr->pos_y;
        x = p_ptr->pos_x;
    } else {
        list_mode = false;
    }
    target_set_interactive_prepare(mode);
    int m = 0;

    // Each pass describes one grid: in list mode the listed one the cursor is on, in free
    // mode the grid under the cursor. Escape and 'q' end the mode by leaving the loop.
    for (bool done = false; !done;) {
        // Fixed for the whole pass, so the event is handled by the same rules under which the grid
        // was shown, even if a key changes list_mode. An empty list falls back to the free cursor.
        const bool listing = list_mode && list_n;
        int m_idx = 0;
        ui_event_data query;
        if (listing) {
            // Preparing the list again can leave it shorter than m, so the index is brought back
            // before it is used.
            if (m >= list_n) m = 0;
            y = list_y[m];
            x = list_x[m];
            m_idx = cave_m_idx[y][x];
            const char *info = m_idx > 0 && target_able(m_idx) ? HINT_TARGETABLE : HINT_LIST;
            // The panel must show the grid before the description puts the cursor on it.
            if (adjust_panel(y, x)) handle_stuff();
            query = target_set_interactive_aux(y, x, mode, info);
        } else {
            // TARGET_MODE_LOOK is added so that space steps on through the description under the
            // free cursor in either mode.
            query = target_set_interactive_aux(y, x, mode | TARGET_MODE_LOOK, HINT_FREE);
        }

        if (query.type == UE_MOUSE) {
            // A click moves the cursor to the grid; a second click on the free cursor's
            // grid chooses it.
            int cy, cx;
            // A click off the level is ignored and the same grid is described again.
            if (!clicked_grid(query, &cy, &cx)) continue;
            if (!listing && cy == y && cx == x) {
                // A monster that can be targeted is preferred; otherwise the grid itself becomes
                // the target.
                if (!target_monster(cave_m_idx[y][x])) target_set_location(y, x);
                done = true;
            } else {
                y = cy;
                x = cx;
                if (listing) list_mode = false;
            }
            // Mouse events stop here, so the key tests below see only the other events. The loop
            // condition still ends the mode when done was set.
            continue;
        }
        if (query.key == KEY_ESCAPE || query.key == 'q') break;
        if (query.key == 'g') {
            // Travelling to the grid ends the mode without choosing a target.
            do_cmd_pathfind(y, x);
            break;
        }

        if (listing) {
            switch (query.key) {
            case ' ':
            case '*':
            case '+':
                if (++m == list_n) m = 0;
                break;
            case '-':
                // Going back from entry 0 wraps to the last: in a list of 5, m goes from 0 to 4.
                if (m-- == 0) m = list_n - 1;
                break;
            case 'p':
                back_to_player(mode, &y, &x);
                list_mode = false;
                break;
            case 'o': list_mode = false; break;
            case 'm': break;
            case '.':
            case '0':
            case '5':
            case 't':
                if (target_monster(m_idx))
                    done = true;
                else
                    bell("Illegal target!");
                break;
            default: {
                const int d = target_key_dir(query.key);
                if (!d) break;
                // The keypad tables turn the direction into steps; direction 9 gives row -1 and
                // column 1, up and to the right.
                int i = target_pick(y, x, ddy[d], ddx[d]);
                if (i < 0) {
                    // Nothing that way on this panel: look on the next one, and come back
                    // when there is nothing there either.
                    const int old_y = Term->offset_y, old_x = Term->offset_x;
                    if (change_panel(d)) {
                        target_set_interactive_prepare(mode);
                        // An index found before the panel moved means nothing in the new list, so
                        // the search is repeated after preparing it.
                        i = target_pick(y, x, ddy[d], ddx[d]);
                        if (i < 0 && modify_panel(Term, old_y, old_x)) target_set_interactive_prepare(mode);
                        handle_stuff();
                    }
                }
                // With nothing found m stays as it was, and the check at the top of the loop
                // covers a list that has shrunk.
                if (i >= 0) m = i;
                break;
            }
            }
        } else {
            switch (query.key) {
            case ' ':
            case '*':
            case '+':
            case '-':
            case 'o': break;
            case 'p': back_to_player(mode, &y, &x); break;
            case 'm':
                // Goes back to the list at the entry nearest to the cursor, not to the player.
                // With an empty list the key does nothing.
                if (list_n) {
                    int best = 0, best_d = distance(y, x, list_y[0], list_x[0]);
                    for (int i = 1; i < list_n; i++) {
                        const int d = distance(y, x, list_y[i], list_x[i]);
                        if (d < best_d) {
                            best = i;
                            best_d = d;
                        }
                    }
                    m = best;
                    list_mode = true;
                }
                break;
            case '.':
            case '0':
            case '5':
            case 't':
                // The free cursor targets the place itself, whether or not a monster stands there.
                target_set_location(y, x);
                done = true;
                break;
            default: {
                const int d = target_key_dir(query.key);
                if (!d) break;
                // The step is taken first and undone on an axis that reached the border: in the
                // town, 66 columns wide, moving to column 65 falls back to 64. The other axis
                // keeps its step, so a diagonal slides along the wall.
                y += ddy[d];
                x += ddx[d];
                // The cursor keeps to the level's inner grids.
                if (x >= level_width() - 1) x--;
                if (x <= 0) x++;
                if (y >= level_height() - 1) y--;
                if (y <= 0) y++;
                // The list covers only the visible panel, so it is prepared again just when the
                // panel has moved.
                if (adjust_panel(y, x)) {
                    handle_stuff();
                    target_set_interactive_prepare(mode);
                }
                break;
            }
            }
        }
    }

    // Emptied so that target_list_count reports nothing once the mode has ended.
    list_n = 0;
    prt("", 0, 0);
    // The mode may have scrolled the map away, so the panel is settled around the player again
    // before returning.
    verify_panel();
    handle_stuff();
    return target_set;
}

void do_cmd_look()
{
    // Looking can also set a target, and is silent when none was chosen.
    if (target_set_interactive(TARGET_MODE_LOOK, -1, -1)) msg_print("Target Selected.");
}

void do_cmd_target()
{
    if (target_set_interactive(TARGET_MODE_MONSTERS, -1, -1))
        msg_print("Target Selected.");
    else
        msg_print("Target Aborted.");
}
