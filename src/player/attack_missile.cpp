// Firing and throwing: one piece leaves the pack or the floor, flies along a projection
// path drawn grid by grid where the player sees it, ends at the first monster it meets,
// hit or miss, and drops where it stopped; only a piece that met a monster may break.
#include <algorithm>

#include "core/message_log.h"
#include "core/rand.h"
#include "core/term.h"
#include "game/disturb.h"
#include "objects/flavor.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/stack.h"
#include "player/attack.h"
#include "player/combat.h"
#include "player/player.h"
#include "player/redraw.h"
#include "player/stat_tables.h"
#include "player/update.h"
#include "ui/direction_prompt.h"
#include "ui/inkey.h"
#include "ui/item_prompt.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/mon_damage.h"
#include "world/mon_desc.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/project_path.h"
#include "world/sight.h"
#include "world/target.h"
#include "world/terrain.h"

static constexpr int SOUND_SHOOT = 10;
static constexpr u16b MSG_FLEE = 3;
static constexpr u16b MSG_SHOOT_HIT = 83;

// How far in a direction a missile is aimed; the path ends far sooner.
static constexpr int AIM_DISTANCE = 99;
// The longest flight: no path across the level is longer.
static constexpr int FLIGHT_MAX = 256;
// The longest throw.
static constexpr int THROW_RANGE_MAX = 10;

// One piece in flight and what its flight needs.
struct missile {
    object_type obj; // the single piece
    char name[80];   // without article, with its combat bonuses
    byte attr;       // its picture on the map
    char glyph;
    int chance; // to hit, before the distance flown
    int range;
    bool fired;        // from the launcher: its multiplier, the feelings and the shooting texts
    object_type *rest; // what is left of its stack, null when nothing is
};

// Takes one piece of the chosen object out of the pack or the floor into m.
static void missile_take(missile *m, int item, bool share_charges)
{
    object_type *o = item_object(item);
    object_copy(&m->obj, o);
    m->obj.number = 1;
    if (share_charges) distribute_charges(o, &m->obj, 1);
    const bool left = o->number > 1;

    if (item >= 0) {
        inven_item_increase(item, -1);
        inven_item_describe(item);
        inven_item_optimize(item);
    } else {
        floor_item_increase(-item, -1);
        floor_item_optimize(-item);
    }
    // A slot that is not emptied keeps its place until the pack is next put in order.
    m->rest = left ? o : nullptr;

    object_desc(m->name, sizeof m->name, &m->obj, false, ODESC_COMBAT | ODESC_EXTRA);
    kind_picture(&k_info[m->obj.k_idx], &m->attr, &m->glyph);
}

// The missile's glyph on a grid the player sees, for one frame; an unseen grid only waits.
static void missile_frame(const missile *m, int y, int x)
{
    const int msec = op_ptr->delay_factor * op_ptr->delay_factor;
    if (!(cave_info[y][x] & INFO_SEEN)) {
        Term_xtra(TERM_XTRA_DELAY, msec);
        return;
    }
    print_rel(m->glyph, m->attr, y, x);
    move_cursor_relative(y, x);
    Term_fresh();
    if (p_ptr->redraw) redraw_stuff();
    Term_xtra(TERM_XTRA_DELAY, msec);
    lite_spot(y, x);
    Term_fresh();
    if (p_ptr->redraw) redraw_stuff();
}

// A slay or brand that showed itself: the object feels excellent, if it is not known.
static void feel_excellent(object_type *o)
{
    if (object_is_known(o)) return;
    o->pseudo = INSCRIP_EXCELLENT;
    o->ident |= IDENT_SENSED;
}

// What a monster that dies of a missile does.
static const char *missile_death_note(const monster_race *race)
{
    const bool lifeless = (race->flags2 & (RF2_DEMON | RF2_UNDEAD)) || (race->flags1 & RF1_STUPID) ||
                          race->d_char == 'E' || race->d_char == 'v' || race->d_char == 'g';
    return lifeless ? " is destroyed." : " dies.";
}

// The missile has reached the monster on (y, x): the roll to hit and the damage.
static void missile_meets(missile *m, int y, int x)
{
    const int m_idx = cave_m_idx[y][x];
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    const object_type *bow = &inventory[INVEN_BOW];

    const int chance = m->chance - distance(p_ptr->pos_y, p_ptr->pos_x, y, x);
    const char *verb = "hits";
    u32b slays = 0;
    int mult = get_brand_mult(&m->obj, mon, &verb, &slays, true);
    if (m->fired) {
        const int bow_mult = get_brand_mult(bow, mon, &verb, &slays, true);
        if (mult > 1) {
            feel_excellent(&m->obj);
            if (m->rest) feel_excellent(m->rest);
        }
        if (bow_mult > 1) feel_excellent(&inventory[INVEN_BOW]);
        mult = std::max(mult, bow_mult);
    }

    if (!test_hit(chance, race->armour, mon->visible)) return;

    char m_name[80];
    monster_desc(m_name, sizeof m_name, mon, 0);
    const u16b type = m->fired ? MSG_SHOOT_HIT : MSG_GENERIC;
    if (!mon->visible) {
        message_format(type, 0, "The %s finds a mark.", m->name);
    } else {
        message_format(type, 0, "The %s %s %s.", m->name, verb, m_name);
        monster_race_track(mon->race_idx);
        health_track(m_idx);
    }

    int dam;
    if (m->fired) {
        dam = damroll(m->obj.dice_num, m->obj.dice_sides) + m->obj.to_dam + bow->to_dam;
        dam *= p_ptr->state.ammo_mult * mult;
    } else {
        dam = std::max(damroll(m->obj.dice_num, m->obj.dice_sides), 1) + m->obj.to_dam;
        dam *= mult;
    }
    dam = std::max(critical_shot(m->obj.weight, m->obj.to_hit, dam), 0);
    if (p_ptr->wizard) msg_format("You do %d (out of %d) damage.", dam, mon->hp);

    bool fear = false;
    if (mon_take_hit(m_idx, dam, &fear, missile_death_note(race))) return;
    message_pain(m_idx, dam);
    if (fear && mon->visible) message_format(MSG_FLEE, 0, "%^s flees in terror!", m_name);
}

// The flight toward the direction or the target, and the fall where it ends.
static void missile_fly(missile *m, int dir)
{
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    int ty = py + AIM_DISTANCE * ddy[dir], tx = px + AIM_DISTANCE * ddx[dir];
    if (dir == 5 && target_okay()) {
        s16b col, row;
        target_get(&col, &row);
        ty = row;
        tx = col;
    }
    grid_code path[FLIGHT_MAX];
    const int n = project_path(path, std::min(m->range, FLIGHT_MAX), py, px, ty, tx, 0);
    handle_stuff();

    int y = py, x = px;
    bool met = false;
    for (int i = 0; i < n && !met; i++) {
        const int ny = grid_y(path[i]), nx = grid_x(path[i]);
        if (cave_info[ny][nx] & INFO_WALL) break;
        y = ny;
        x = nx;
        missile_frame(m, y, x);
        if (cave_m_idx[y][x] > 0) {
            met = true;
            missile_meets(m, y, x);
        }
    }
    drop_near(&m->obj, met ? breakage_chance(&m->obj) : 0, y, x);
}

void do_cmd_fire()
{
    const object_type *bow = &inventory[INVEN_BOW];
    if (!bow->k_idx || !p_ptr->state.ammo_tval) {
        msg_print("You have nothing to fire with.");
        return;
    }

    int item, dir;
    item_tester_tval = p_ptr->state.ammo_tval;
    if (!get_item(&item, "Fire which item? ", "You have nothing to fire.", GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    if (!get_aim_dir(&dir)) return;

    missile m{};
    missile_take(&m, item, false);
    sound(SOUND_SHOOT);
    m.fired = true;
    const int bonus = p_ptr->state.to_h + m.obj.to_hit + bow->to_hit;
    m.chance = p_ptr->state.skills[SKILL_TO_HIT_BOW] + 3 * bonus;
    m.range = 6 + 2 * p_ptr->state.ammo_mult;
    p_ptr->energy_use = static_cast<s16b>(100 / std::max<int>(p_ptr->state.num_shots, 1));
    missile_fly(&m, dir);
}

void do_cmd_throw()
{
    int item, dir;
    if (!get_item(&item, "Throw which item? ", "You have nothing to throw.", GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    if (!get_aim_dir(&dir)) return;

    missile m{};
    missile_take(&m, item, true);
    m.chance = p_ptr->state.skills[SKILL_TO_HIT_THROW] + 3 * p_ptr->state.to_h;
    const int strength = adj_str_blow[p_ptr->state.stat_ind[A_STR]] * 10 + 200;
    m.range = std::min(strength / std::max<int>(m.obj.weight, 10), THROW_RANGE_MAX);
    p_ptr->energy_use = 100;
    missile_fly(&m, dir);
}
