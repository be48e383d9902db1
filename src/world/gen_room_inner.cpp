// The large room with an inner room, in its five kinds.
#include "world/gen_room.h"

#include <initializer_list>

#include "core/rand.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/gen_tunnel.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/terrain.h"

// A secret door in the inner room's wall.
static void inner_door(int yval, int xval)
{
    // generate_hole picks one of four side midpoints, such as row yval - 3 at column xval. The
    // rectangle must match the inner wall build_type4 draws, or the door would stand off that
    // wall.
    generate_hole(yval - 3, xval - 10, yval + 3, xval + 10, FEAT_SECRET_DOOR);
}

// A locked chamber in the middle, with monsters, traps and an object or a staircase.
static void inner_treasure(int yval, int xval, int depth)
{
    inner_door(yval, xval);
    // The border of a three by three square leaves just (yval, xval) as floor, for the object or
    // staircase. It has to be drawn before the door, which it would otherwise overwrite.
    generate_draw(yval - 1, xval - 1, yval + 1, xval + 1, FEAT_GRANITE_INNER);
    int lock = FEAT_LOCKED_DOOR_FIRST + static_cast<int>(Rand_div(7));
    generate_hole(yval - 1, xval - 1, yval + 1, xval + 1, lock);
    int monsters = static_cast<int>(Rand_div(3)) + 3;
    vault_monsters(yval, xval, depth + 2, monsters);
    if (Rand_div(100) < 80) {
        place_object(yval, xval, depth, false, false);
    } else {
        place_random_stairs(yval, xval);
    }
    // Each trap gets up to 6 tries at finding empty floor, so fewer than the 3 to 5 asked for may
    // appear. A reach of 4 rows passes the inner wall at row 3, so some can land in the
    // surrounding passage.
    int traps = static_cast<int>(Rand_div(3)) + 3;
    vault_traps(yval, xval, 4, 10, traps);
}

// Pillars, and now and then a small vault across them.
static void inner_pillars(int yval, int xval, int depth)
{
    inner_door(yval, xval);
    generate_fill(yval - 1, xval - 1, yval + 1, xval + 1, FEAT_GRANITE_INNER);
    if (Rand_div(2) == 0) {
        // With near at 5 the west pillar covers xval - 7 to xval - 5, leaving 3 clear columns
        // beside the middle pillar; with 4 it leaves 2.
        int near = Rand_div(2) == 0 ? 5 : 4;
        generate_fill(yval - 1, xval - near - 2, yval + 1, xval - near, FEAT_GRANITE_INNER);
        generate_fill(yval - 1, xval + near, yval + 1, xval + near + 2, FEAT_GRANITE_INNER);
    }
    if (Rand_div(3) != 0) return;

    // The outline shuts the middle row into two cells, split by the middle pillar. Columns 2 and 3
    // on either side of xval are floor whichever side pillars were drawn, so the contents go at 2
    // and the doors at 3.
    generate_draw(yval - 1, xval - 5, yval + 1, xval + 5, FEAT_GRANITE_INNER);
    int left = yval - 1 + 2 * static_cast<int>(Rand_div(2));
    place_secret_door(left, xval - 3);
    int right = yval - 1 + 2 * static_cast<int>(Rand_div(2));
    place_secret_door(right, xval + 3);
    int west = static_cast<int>(Rand_div(2)) + 1;
    vault_monsters(yval, xval - 2, depth + 2, west);
    int east = static_cast<int>(Rand_div(2)) + 1;
    vault_monsters(yval, xval + 2, depth + 2, east);
    if (Rand_div(3) == 0) place_object(yval, xval - 2, depth, false, false);
    if (Rand_div(3) == 0) place_object(yval, xval + 2, depth, false, false);
}

// A checkerboard maze: the grids whose row plus column is odd are walls.
static void inner_maze(int yval, int xval, int depth)
{
    inner_door(yval, xval);
    for (int y = yval - 2; y <= yval + 2; y++) {
        for (int x = xval - 9; x <= xval + 9; x++) {
            // Around a centre of (10, 20) the sum is 30, so the centre is floor and (10, 21) is
            // wall. Floor grids of the maze touch only at their corners.
            if ((x + y) & 1) cave_set_feat(y, x, FEAT_GRANITE_INNER);
        }
    }
    for (int side : {-1, 1}) {
        int count = static_cast<int>(Rand_div(3)) + 1;
        vault_monsters(yval, xval + 5 * side, depth + 2, count);
    }
    for (int side : {-1, 1}) {
        int count = static_cast<int>(Rand_div(3)) + 1;
        vault_traps(yval, xval + 3 * side, 2, 8, count);
    }
    vault_objects(yval, xval, depth, 3);
}

// Four small rooms behind a cross of walls.
static void inner_four_rooms(int yval, int xval, int depth)
{
    generate_plus(yval - 2, xval - 9, yval + 2, xval + 9, FEAT_GRANITE_INNER);
    if (Rand_div(100) < 50) {
        // The offset starts at 1 because the cross meets the top and bottom walls at xval itself,
        // where a door would open onto granite.
        int i = static_cast<int>(Rand_div(10)) + 1;
        place_secret_door(yval - 3, xval - i);
        place_secret_door(yval - 3, xval + i);
        place_secret_door(yval + 3, xval - i);
        place_secret_door(yval + 3, xval + i);
    } else {
        int i = static_cast<int>(Rand_div(3)) + 1;
        place_secret_door(yval + i, xval - 10);
        place_secret_door(yval - i, xval - 10);
        place_secret_door(yval + i, xval + 10);
        place_secret_door(yval - i, xval + 10);
    }
    int objects = static_cast<int>(Rand_div(2)) + 3;
    vault_objects(yval, xval, depth, objects);
    // One spot in each quarter, clear of the cross on row yval and column xval.
    const int spots[4][2] = {{1, -4}, {1, 4}, {-1, -4}, {-1, 4}};
    for (const auto &s : spots) {
        int count = static_cast<int>(Rand_div(4)) + 1;
        vault_monsters(yval + s[0], xval + s[1], depth + 2, count);
    }
}

void build_type4(int yval, int xval)
{
    int depth = p_ptr->depth;
    bool light = room_lit();
    generate_room(yval - 5, xval - 12, yval + 5, xval + 12, light);
    generate_draw(yval - 5, xval - 12, yval + 5, xval + 12, FEAT_GRANITE_OUTER);
    generate_fill(yval - 4, xval - 11, yval + 4, xval + 11, FEAT_FLOOR);
    // This leaves a passage one grid wide inside the outer wall and a floor of 5 by 19 within.
    // Tunnels cross inner granite as ordinary room grids and leave it standing.
    generate_draw(yval - 3, xval - 10, yval + 3, xval + 10, FEAT_GRANITE_INNER);

    switch (Rand_div(5)) {
    case 0:
        inner_door(yval, xval);
        vault_monsters(yval, xval, depth + 2, 1);
        break;
    case 1: inner_treasure(yval, xval, depth); break;
    case 2: inner_pillars(yval, xval, depth); break;
    case 3: inner_maze(yval, xval, depth); break;
    case 4: inner_four_rooms(yval, xval, depth); break;
    }
}
