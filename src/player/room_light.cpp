// Lighting and darkening a room: a flood fill from one grid over the grids marked as room,
// its walls included but not spread through, then the change made to every grid found.
#include "player/level_effects.h"

#include "core/rand.h"
#include "player/player.h"
#include "player/projection.h"
#include "player/timed.h"
#include "player/update.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_damage.h"
#include "world/mon_desc.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/terrain.h"

// Chances in 100 that a sleeper in a room suddenly lit wakes up, by its wits.
static constexpr int WAKE_CHANCE = 25;
static constexpr int WAKE_CHANCE_STUPID = 10;
static constexpr int WAKE_CHANCE_SMART = 100;

// The neighbours the fill tries from each grid, in order.
static constexpr int fill_dy[8] = {1, -1, 0, 0, 1, -1, -1, 1};
static constexpr int fill_dx[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// Adds a room grid not yet listed to the scratch list, while it has room.
static void cave_temp_room_aux(int y, int x)
{
    byte info = cave_info[y][x];
    if (info & INFO_TEMP) return;
    if (!(info & INFO_ROOM)) return;
    if (temp_n >= TEMP_MAX) return;
    cave_info[y][x] |= INFO_TEMP;
    temp_g[temp_n++] = grid_of(y, x);
}

// Lists the room around (y1, x1); walls are listed but do not spread the fill.
static void cave_temp_room_fill(int y1, int x1)
{
    cave_temp_room_aux(y1, x1);
    for (int i = 0; i < temp_n; i++) {
        int y = grid_y(temp_g[i]), x = grid_x(temp_g[i]);
        if (cave_info[y][x] & INFO_WALL) continue;
        for (int k = 0; k < 8; k++)
            cave_temp_room_aux(y + fill_dy[k], x + fill_dx[k]);
    }
}

static void room_view_changed()
{
    p_ptr->update |= PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS;
    update_stuff();
}

static void cave_temp_room_lite()
{
    for (int i = 0; i < temp_n; i++)
        cave_info[temp_g[i]] = static_cast<byte>((cave_info[temp_g[i]] & ~INFO_TEMP) | INFO_GLOW);
    room_view_changed();
    for (int i = 0; i < temp_n; i++) {
        int y = grid_y(temp_g[i]), x = grid_x(temp_g[i]);
        lite_spot(y, x);
        int m_idx = cave_m_idx[y][x];
        if (m_idx <= 0) continue;
        monster_type *mon = &mon_list[m_idx];
        if (!mon->sleep_count) continue;
        const monster_race *race = &r_info[mon->race_idx];
        int chance = WAKE_CHANCE;
        if (race->flags1 & RF1_STUPID) chance = WAKE_CHANCE_STUPID;
        if (race->flags1 & RF1_SMART) chance = WAKE_CHANCE_SMART;
        if (static_cast<int>(Rand_div(100)) >= chance) continue;
        wake_monster(mon);
        if (mon->visible) {
            char m_name[80];
            monster_desc(m_name, sizeof(m_name), mon, 0);
            msg_format("%^s wakes up.", m_name);
        }
    }
    temp_n = 0;
}

static void cave_temp_room_unlite()
{
    for (int i = 0; i < temp_n; i++) {
        byte &info = cave_info[temp_g[i]];
        info = static_cast<byte>(info & ~(INFO_TEMP | INFO_GLOW));
        int y = grid_y(temp_g[i]), x = grid_x(temp_g[i]);
        if (feat_is_floor_like(cave_feat[y][x])) info = static_cast<byte>(info & ~INFO_MARK);
    }
    room_view_changed();
    for (int i = 0; i < temp_n; i++)
        lite_spot(grid_y(temp_g[i]), grid_x(temp_g[i]));
    temp_n = 0;
}

void lite_room(int y1, int x1)
{
    cave_temp_room_fill(y1, x1);
    cave_temp_room_lite();
}

void unlite_room(int y1, int x1)
{
    cave_temp_room_fill(y1, x1);
    cave_temp_room_unlite();
}

bool lite_area(int dam, int rad)
{
    if (!p_ptr->timed[TMD_BLIND]) msg_print("You are surrounded by a white light.");
    project(-1, rad, p_ptr->pos_y, p_ptr->pos_x, dam, GF_LIGHT_WEAK, PROJECT_GRIDS | PROJECT_CREATURES);
    lite_room(p_ptr->pos_y, p_ptr->pos_x);
    return true;
}

bool unlite_area(int dam, int rad)
{
    if (!p_ptr->timed[TMD_BLIND]) msg_print("Darkness surrounds you.");
    project(-1, rad, p_ptr->pos_y, p_ptr->pos_x, dam, GF_DARK_WEAK, PROJECT_GRIDS | PROJECT_CREATURES);
    unlite_room(p_ptr->pos_y, p_ptr->pos_x);
    return true;
}
