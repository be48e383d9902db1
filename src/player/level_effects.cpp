// Effects on the level at large: earthquakes, aggravation, banishment, probing and
// destruction.
#include "player/level_effects.h"

#include <algorithm>

#include "core/rand.h"
#include "objects/object.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/projection.h"
#include "player/timed.h"
#include "ui/prompt.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_damage.h"
#include "world/mon_desc.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/sight.h"
#include "world/terrain.h"

// The widest earthquake, and its hit map: a square of 32 grids centred on offset 16.
static constexpr int QUAKE_RADIUS_MAX = 12;
// With the radius held to 12, the offsets used run from 16 - 12 = 4 to 16 + 12 = 28, inside 0 to
// 31. A larger radius limit needs a larger map.
static constexpr int QUAKE_MAP = 32;
static constexpr int QUAKE_MID = 16;
// Chance in 100 that a grid of the quake is hit.
static constexpr int QUAKE_HIT_CHANCE = 15;
// The damage of a player with nowhere to dodge.
static constexpr int QUAKE_CRUSH = 300;
// Monsters nearer than this wake to aggravation.
static constexpr int AGGRAVATE_WAKE_DISTANCE = 40;
// Mass banishment reaches this far from the player.
static constexpr int MASS_BANISH_DISTANCE = 20;
// The fastest speed the energy table knows.
static constexpr int SPEED_MAX = 199;

using quake_map = bool[QUAKE_MAP][QUAKE_MAP];

// Turns a level position into an offset from the quake's centre. Anything off the map counts as
// not hit, so callers may ask about any grid.
static bool quake_hit(const quake_map &hit, int cy, int cx, int y, int x)
{
    int my = QUAKE_MID + y - cy, mx = QUAKE_MID + x - cx;
    if (my < 0 || my >= QUAKE_MAP || mx < 0 || mx >= QUAKE_MAP) return false;
    return hit[my][mx];
}

// A neighbour of (y, x) to escape to: open, unoccupied, not hit, and for a monster not a
// glyph; each candidate equally likely. False when there is none.
static bool quake_refuge(const quake_map &hit, int cy, int cx, int y, int x, bool monster, int *sy, int *sx)
{
    int found = 0;
    for (int i = 0; i < 8; i++) {
        int yy = y + ddy_ddd[i], xx = x + ddx_ddd[i];
        // Must come before the grid arrays are read, as a neighbour may lie off the level.
        if (!in_bounds(yy, xx)) continue;
        if (cave_info[yy][xx] & INFO_WALL) continue;
        if (cave_m_idx[yy][xx] != 0) continue;
        if (monster && cave_feat[yy][xx] == FEAT_GLYPH) continue;
        // Hit grids are about to change, so a refuge must lie outside them. This also keeps a
        // monster that has fled from being caught again later in the same pass.
        if (quake_hit(hit, cy, cx, yy, xx)) continue;
        // The candidate numbered k replaces the choice with chance 1 in k, which makes all equal
        // without a list. With three, the third is taken 1 time in 3, and the second stays with
        // 1/2 * 2/3 = 1/3.
        if (Rand_div(static_cast<u32b>(++found)) == 0) {
            *sy = yy;
            *sx = xx;
        }
    }
    return found > 0;
}

// The player caught under the quake dodges to the refuge, is hurt, or is crushed.
static void quake_player(const quake_map &hit, int cy, int cx)
{
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    int sy = 0, sx = 0;
    // sy and sx are set only when this is true, so the move below stays in the branch that has a
    // refuge.
    bool refuge = quake_refuge(hit, cy, cx, py, px, false, &sy, &sx);
    switch (Rand_div(3)) {
    case 0: msg_print("The cave ceiling collapses!"); break;
    case 1: msg_print("The cave floor twists in an unnatural way!"); break;
    default:
        msg_print("The cave quakes!");
        msg_print("You are pummeled with debris!");
        break;
    }
    int damage = 0;
    if (!refuge) {
        // With no refuge the player takes the full crushing damage and stays on the hit grid,
        // which earthquake later spares from burial.
        msg_print("You are severely crushed!");
        damage = QUAKE_CRUSH;
    } else {
        // Three equal outcomes: no harm, or one of two blows of 10d4 (10 to 40) with a stun of 1
        // to 50. All three end with the move to the refuge.
        switch (1 + Rand_div(3)) {
        case 1: msg_print("You nimbly dodge the blast!"); break;
        case 2:
            msg_print("You are bashed by rubble!");
            damage = damroll(10, 4);
            inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(50)), true);
            break;
        default:
            msg_print("You are crushed between the floor and ceiling!");
            damage = damroll(10, 4);
            inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(50)), true);
            break;
        }
        monster_swap(py, px, sy, sx);
    }
    // Damage comes last, once the player stands on the final grid; a clean dodge skips it.
    if (damage > 0) take_hit(damage, "an earthquake");
}

// A monster on a hit grid that cannot go through rock flees to a refuge or is buried.
static void quake_monster(const quake_map &hit, int cy, int cx, int y, int x)
{
    int m_idx = cave_m_idx[y][x];
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // Monsters that dig or pass through rock stay where they are, unhurt, even though their grid
    // changes.
    if (race->flags1 & (RF1_KILL_WALL | RF1_PASS_WALL)) return;
    int sy = 0, sx = 0;
    // A monster that never moves is not offered a refuge, so it is always buried.
    bool refuge = !(race->flags0 & RF0_NEVER_MOVE) && quake_refuge(hit, cy, cx, y, x, true, &sy, &sx);
    char m_name[80];
    monster_desc(m_name, sizeof(m_name), mon, 0);
    msg_format("%^s wails out in pain!", m_name);
    // Without a refuge the damage is one more than the hit points, which forces them to -1: a
    // monster with 20 takes 21. With one it takes 4d8, 4 to 32, and may still die.
    int damage = refuge ? damroll(4, 8) : mon->hp + 1;
    wake_monster(mon);
    // Held at the lowest value an s16b can store, so the cast cannot wrap to a positive number.
    mon->hp = static_cast<s16b>(std::max(mon->hp - damage, -32768));
    // Death needs less than 0, so a monster left with exactly 0 lives. Having no refuge always
    // leads into this branch, which means sy and sx are valid in the other.
    if (mon->hp < 0) {
        msg_format("%^s is embedded in the rock!", m_name);
        delete_monster(y, x);
    } else {
        monster_swap(y, x, sy, sx);
    }
}

// Runs in fixed stages: mark the hit grids, move or hurt the player, then the monsters, and only
// then change the terrain. Refuges are thus chosen on the old terrain with the whole hit map
// known, and whoever flees has left before the rock falls.
void earthquake(int cy, int cx, int r)
{
    if (!p_ptr->depth) {
        msg_print("The ground shakes for a moment.");
        return;
    }
    r = std::min(r, QUAKE_RADIUS_MAX);
    quake_map hit = {};
    bool player_hit = false;
    for (int dy = -r; dy <= r; dy++) {
        for (int dx = -r; dx <= r; dx++) {
            int y = cy + dy, x = cx + dx;
            if (!in_bounds_fully(y, x) || distance(cy, cx, y, x) > r) continue;
            // Done for every grid within the radius, hit or not, so the area stops being a room or
            // vault and loses its light and its marks.
            cave_info[y][x] &= static_cast<byte>(~(INFO_VAULT | INFO_ROOM | INFO_MARK | INFO_GLOW));
            // The centre loses its flags but is never hit, so its terrain and any occupant stay.
            if (!dy && !dx) continue;
            // The roll runs from 0 to 99 and values below 85 are skipped, leaving 15 in 100.
            if (static_cast<int>(Rand_div(100)) < 100 - QUAKE_HIT_CHANCE) continue;
            hit[QUAKE_MID + dy][QUAKE_MID + dx] = true;
            if (y == p_ptr->pos_y && x == p_ptr->pos_x) player_hit = true;
        }
    }
    if (player_hit) quake_player(hit, cy, cx);

    for (int dy = -r; dy <= r; dy++) {
        for (int dx = -r; dx <= r; dx++) {
            int y = cy + dy, x = cx + dx;
            // The map is read first: a marked grid is known to lie inside the level, so the index
            // into cave_m_idx is valid. Values of 0 or below are not monsters.
            if (!hit[QUAKE_MID + dy][QUAKE_MID + dx] || cave_m_idx[y][x] <= 0) continue;
            quake_monster(hit, cy, cx, y, x);
        }
    }

    // Wherever the player stands now is never buried.
    int my = QUAKE_MID + p_ptr->pos_y - cy, mx = QUAKE_MID + p_ptr->pos_x - cx;
    // This matters for a player who found no refuge and still stands on a hit grid. The grid left
    // behind by one who dodged stays marked and does change.
    if (my >= 0 && my < QUAKE_MAP && mx >= 0 && mx < QUAKE_MAP) hit[my][mx] = false;

    for (int dy = -r; dy <= r; dy++) {
        for (int dx = -r; dx <= r; dx++) {
            int y = cy + dy, x = cx + dx;
            if (!in_bounds_fully(y, x)) continue;
            if (!hit[QUAKE_MID + dy][QUAKE_MID + dx]) {
                // Unhit grids are redrawn because the first pass may have cleared their light and
                // marks.
                lite_spot(y, x);
                continue;
            }
            // A grid that fails this test keeps both its objects and its terrain, although it was
            // hit.
            if (!cave_valid_bold(y, x)) continue;
            // Objects go before the terrain changes, so none is left inside new rock.
            delete_object(y, x);
            if (cave_info[y][x] & INFO_WALL) {
                cave_set_feat(y, x, FEAT_FLOOR);
            } else {
                int t = static_cast<int>(Rand_div(100));
                // Open grids fill with granite 20 times in 100, quartz 50 and magma 30, while
                // walls open to floor above.
                cave_set_feat(y, x, t < 20 ? FEAT_GRANITE_FILL : t < 70 ? FEAT_QUARTZ : FEAT_MAGMA);
            }
        }
    }
    // Walls have come and gone, so the view, the monsters' visibility and the flow are all worked
    // out afresh.
    p_ptr->update |= PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW;
    p_ptr->redraw |= PR_HEALTH | PR_MONLIST | PR_ITEMLIST;
}

void aggravate_monsters(int who)
{
    bool woken = false, hasted = false;
    for (int i = 1; i < mon_max; i++) {
        monster_type *mon = &mon_list[i];
        // Index 0 is never visited, so a who of 0 or -1 excludes nobody. A race_idx of 0 marks an
        // unused entry.
        if (!mon->race_idx || i == who) continue;
        if (mon->player_dist < AGGRAVATE_WAKE_DISTANCE && mon->sleep_count) {
            wake_monster(mon);
            woken = true;
        }
        // Waking goes by distance and haste by view, independently: a monster in view is hastened
        // even if it was already awake.
        if (!(cave_info[mon->grid_y][mon->grid_x] & INFO_VIEW)) continue;
        // Kept within the energy table, whatever the race's own speed.
        int fast = std::min(r_info[mon->race_idx].speed + 10, SPEED_MAX);
        // Speed is raised to a target, not added to, so repeated calls do not build up. A race of
        // speed 110 goes to 120, one of 195 to 199, and a monster already faster keeps its speed.
        if (mon->speed < fast) {
            mon->speed = static_cast<byte>(fast);
            hasted = true;
        }
    }
    // One message at most; haste takes precedence when both happened.
    if (hasted)
        msg_print("You feel a sudden stirring nearby!");
    else if (woken)
        msg_print("You hear a sudden stirring in the distance!");
}

bool banishment()
{
    char symbol;
    if (!get_com("Choose a monster race (by symbol) to banish: ", &symbol)) return false;
    int dam = 0;
    for (int i = 1; i < mon_max; i++) {
        const monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        const monster_race *race = &r_info[mon->race_idx];
        // The typed character is cast to byte so that it compares equal to d_char even where char
        // is signed and the symbol is above 127.
        if ((race->flags0 & RF0_UNIQUE) || race->d_char != static_cast<byte>(symbol)) continue;
        delete_monster_idx(i);
        // Each monster removed costs 1 to 4 hit points, so ten cost between 10 and 40. The total
        // is taken in one hit after the loop.
        dam += 1 + static_cast<int>(Rand_div(4));
    }
    take_hit(dam, "the strain of casting Banishment");
    p_ptr->redraw |= PR_MONLIST;
    return true;
}

bool mass_banishment()
{
    int dam = 0;
    for (int i = 1; i < mon_max; i++) {
        const monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        if ((r_info[mon->race_idx].flags0 & RF0_UNIQUE) || mon->player_dist > MASS_BANISH_DISTANCE) continue;
        delete_monster_idx(i);
        // Adds at least 1 for each monster removed, which is what lets dam > 0 below stand for
        // "something was removed".
        dam += 1 + static_cast<int>(Rand_div(3));
    }
    take_hit(dam, "the strain of casting Mass Banishment");
    if (dam > 0) p_ptr->redraw |= PR_MONLIST;
    return dam > 0;
}

bool probing()
{
    bool probed = false;
    for (int i = 1; i < mon_max; i++) {
        const monster_type *mon = &mon_list[i];
        if (!mon->race_idx || !mon->visible) continue;
        if (!(cave_info[mon->grid_y][mon->grid_x] & INFO_VIEW)) continue;
        // The heading waits for the first monster that qualifies, so probing nothing prints
        // nothing.
        if (!probed) msg_print("Probing...");
        char m_name[80];
        monster_desc(m_name, sizeof(m_name), mon, MON_DESC_INDEF_HIDDEN);
        msg_format("%^s has %d hit points.", m_name, mon->hp);
        lore_do_probe(i);
        probed = true;
    }
    if (probed) msg_print("That's all.");
    return probed;
}

void destroy_area(int y1, int x1, int r, bool)
{
    if (!p_ptr->depth) {
        msg_print("The ground shakes for a moment.");
        return;
    }
    bool player_inside = false;
    for (int y = y1 - r; y <= y1 + r; y++) {
        for (int x = x1 - r; x <= x1 + r; x++) {
            if (!in_bounds_fully(y, x) || distance(y1, x1, y, x) > r) continue;
            cave_info[y][x] &= static_cast<byte>(~(INFO_VAULT | INFO_ROOM | INFO_MARK | INFO_GLOW));
            lite_spot(y, x);
            if (y == p_ptr->pos_y && x == p_ptr->pos_x) {
                // The flags of the player's grid are already cleared, but its terrain and objects
                // are kept. Tested before the centre, so a player standing there still counts as
                // inside.
                player_inside = true;
                continue;
            }
            if (y == y1 && x == x1) continue;
            // Monsters go before the terrain test, so they vanish even from grids that are
            // themselves kept, and uniques are not spared.
            delete_monster(y, x);
            if (!cave_valid_bold(y, x)) continue;
            delete_object(y, x);
            // Out of 200: granite 20, quartz 50, magma 30 and floor the other 100, so half the
            // area ends up open.
            int t = static_cast<int>(Rand_div(200));
            cave_set_feat(y, x,
                          t < 20    ? FEAT_GRANITE_FILL
                          : t < 70  ? FEAT_QUARTZ
                          : t < 100 ? FEAT_MAGMA
                                    : FEAT_FLOOR);
        }
    }
    if (player_inside) {
        // The flash is always reported, but blindness of 11 to 20 turns follows only when the
        // player resists neither blindness nor light.
        msg_print("There is a searing blast of light!");
        if (!p_ptr->state.res_blind && !p_ptr->state.res_light)
            inc_timed(TMD_BLIND, 11 + static_cast<int>(Rand_div(10)), true);
    }
    p_ptr->update |= PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW;
    p_ptr->redraw |= PR_MONLIST | PR_ITEMLIST;
}
