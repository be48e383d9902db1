// The town.
#include "world/town.h"

#include "core/rand.h"
#include "game/game_state.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/terrain.h"

u32b seed_town;

// The stores, one building each.
static constexpr int TOWN_STORES = 8;
// Residents by day and by night.
static constexpr int TOWN_DAWN_RESIDENTS = 4;
static constexpr int TOWN_DUSK_RESIDENTS = 8;
// Game turns of a day; the first half is daylight.
static constexpr s32b TOWN_DAY_LENGTH = 100000;

void build_store(int n, int yy, int xx)
{
    int y0 = yy * 9 + 6;
    int x0 = xx * 14 + 12;
    // The upper row reaches further up, the lower further down, away from the street.
    int y1 = y0 - 1 - static_cast<int>(Rand_div(yy == 0 ? 3 : 2));
    int y2 = y0 + 1 + static_cast<int>(Rand_div(yy == 1 ? 3 : 2));
    int x1 = x0 - 1 - static_cast<int>(Rand_div(5));
    int x2 = x0 + 1 + static_cast<int>(Rand_div(5));
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++)
            cave_set_feat(y, x, FEAT_PERM_BUILDING);
    }

    // The entrance side: 0 bottom, 1 top, 2 right, 3 left; one redraw away from the wall.
    int side = static_cast<int>(Rand_div(4));
    bool faces_wall =
        (side == 0 && yy == 1) || (side == 1 && yy == 0) || (side == 2 && xx == 3) || (side == 3 && xx == 0);
    if (faces_wall) side = static_cast<int>(Rand_div(4));

    int y;
    int x;
    switch (side) {
    case 0:
        y = y2;
        x = rand_range(x1, x2);
        break;
    case 1:
        y = y1;
        x = rand_range(x1, x2);
        break;
    case 2:
        y = rand_range(y1, y2);
        x = x2;
        break;
    default:
        y = rand_range(y1, y2);
        x = x1;
        break;
    }
    cave_set_feat(y, x, FEAT_SHOP_FIRST + n);
}

void town_gen_hack()
{
    Rand_quick = true;
    Rand_value = seed_town;

    // Deal the stores into the slots in a seeded order.
    int rooms[TOWN_STORES];
    for (int i = 0; i < TOWN_STORES; i++)
        rooms[i] = i;
    int n = TOWN_STORES;
    for (int yy = 0; yy < 2; yy++) {
        for (int xx = 0; xx < 4; xx++) {
            int k = n < 2 ? 0 : static_cast<int>(Rand_div(n));
            build_store(rooms[k], yy, xx);
            rooms[k] = rooms[--n];
        }
    }

    // The arrival staircase, away from the wall. The street always has empty floor.
    int y;
    int x;
    do {
        y = rand_range(3, TOWN_HEIGHT - 4);
        x = rand_range(3, TOWN_WIDTH - 4);
    } while (!cave_empty_floor(y, x));
    cave_set_feat(y, x, FEAT_DOWN_STAIR);
    player_place(y, x);

    Rand_quick = false;
}

bool town_daytime()
{
    return turn % TOWN_DAY_LENGTH < TOWN_DAY_LENGTH / 2;
}

void town_gen()
{
    bool daytime = town_daytime();
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_set_feat(y, x, FEAT_PERM_SOLID);
    }
    for (int y = 1; y < TOWN_HEIGHT - 1; y++) {
        for (int x = 1; x < TOWN_WIDTH - 1; x++)
            cave_set_feat(y, x, FEAT_FLOOR);
    }
    town_gen_hack();
    town_illuminate(daytime);
    int residents = daytime ? TOWN_DAWN_RESIDENTS : TOWN_DUSK_RESIDENTS;
    for (int i = 0; i < residents; i++)
        alloc_monster(3, true, 0);
}
