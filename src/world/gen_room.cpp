// Rooms: the rectangle primitives, the scatterers and the room builders.
#include "world/gen_room.h"

#include "core/rand.h"
#include "data/limits.h"
#include "player/player.h"
#include "world/generate.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/project_path.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/trap.h"
#include "world/vault.h"

// Where each room type lies on the blocks around the chosen one, and its shallowest depth.
const room_type_info room[ROOM_TYPE_MAX] = {
    // dy1 dy2 dx1 dx2 level
    {0, 0, 0, 0, 0},    // none
    {0, 0, -1, 1, 1},   // simple room
    {0, 0, -1, 1, 1},   // overlapping rooms
    {0, 0, -1, 1, 3},   // cross room
    {0, 0, -1, 1, 3},   // large room with an inner room
    {0, 0, -1, 1, 5},   // monster nest
    {0, 0, -1, 1, 5},   // monster pit
    {0, 1, -1, 1, 5},   // lesser vault
    {-1, 2, -2, 3, 10}, // greater vault
};

// Whether the vault templates hold one of the type.
static bool vault_kind_exists(int type)
{
    // With no templates loaded, no kind exists and room_build refuses both vault types.
    if (!v_info) return false;
    for (int i = 0; i < z_info->v_max; i++) {
        if (v_info[i].type == type) return true;
    }
    return false;
}

// Every test comes before the first change, so after false the level is untouched and another type
// or block can be tried. Once a builder has run the answer is true, even if a nest or pit found no
// races and stayed empty.
bool room_build(int by0, int bx0, int type)
{
    if (type < 1 || type >= ROOM_TYPE_MAX) return false;
    if (p_ptr->depth < room[type].level) return false;
    bool nest_or_pit = type == 5 || type == 6;
    if (nest_or_pit && dun->pit_or_nest_built) return false;
    // Without a template of the kind the vault builders would search forever.
    if (type == 7 && !vault_kind_exists(VAULT_LESSER)) return false;
    if (type == 8 && !vault_kind_exists(VAULT_GREATER)) return false;

    int by1 = by0 + room[type].dy1;
    int by2 = by0 + room[type].dy2;
    int bx1 = bx0 + room[type].dx1;
    int bx2 = bx0 + room[type].dx2;
    // Must come before the loop below, which uses these numbers as indices. A greater vault chosen
    // at row 1, column 2 covers rows 0 to 3 and columns 0 to 5.
    if (by1 < 0 || by2 >= dun->block_rows || bx1 < 0 || bx2 >= dun->block_cols) return false;
    for (int by = by1; by <= by2; by++) {
        for (int bx = bx1; bx <= bx2; bx++) {
            if (dun->block_used[by][bx]) return false;
        }
    }

    // The middle of the covered blocks, in grids. Columns 3 to 5 give 9 * ROOM_BLOCK_SIZE / 2,
    // which is four and a half blocks, the middle of block 4; dividing before multiplying would
    // lose the half.
    int yval = ((by1 + by2 + 1) * ROOM_BLOCK_SIZE) / 2;
    int xval = ((bx1 + bx2 + 1) * ROOM_BLOCK_SIZE) / 2;
    switch (type) {
    case 1: build_type1(yval, xval); break;
    case 2: build_type2(yval, xval); break;
    case 3: build_type3(yval, xval); break;
    case 4: build_type4(yval, xval); break;
    case 5: build_type5(yval, xval); break;
    case 6: build_type6(yval, xval); break;
    case 7: build_type7(yval, xval); break;
    case 8: build_type8(yval, xval); break;
    }

    // When the list is full the room still stands and counts; only its centre goes unrecorded.
    if (dun->centre_count < CENTRE_MAX) {
        dun->centres[dun->centre_count].y = static_cast<byte>(yval);
        dun->centres[dun->centre_count].x = static_cast<byte>(xval);
        dun->centre_count++;
    }
    for (int by = by1; by <= by2; by++) {
        for (int bx = bx1; bx <= bx2; bx++)
            dun->block_used[by][bx] = true;
    }
    if (nest_or_pit) dun->pit_or_nest_built = true;
    gen_stats.rooms[type]++;
    return true;
}

// Both corners belong to the rectangle, as in the other primitives here. Bits are only added, so a
// dark room laid over a lit one leaves the shared grids lit, and the features stay as they were.
void generate_room(int y1, int x1, int y2, int x2, bool light)
{
    byte mark = light ? (INFO_ROOM | INFO_GLOW) : INFO_ROOM;
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++)
            cave_info[y][x] |= mark;
    }
}

void generate_fill(int y1, int x1, int y2, int x2, int feat)
{
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++)
            cave_set_feat(y, x, feat);
    }
}

void generate_draw(int y1, int x1, int y2, int x2, int feat)
{
    for (int y = y1; y <= y2; y++) {
        cave_set_feat(y, x1, feat);
        cave_set_feat(y, x2, feat);
    }
    for (int x = x1; x <= x2; x++) {
        cave_set_feat(y1, x, feat);
        cave_set_feat(y2, x, feat);
    }
}

void generate_plus(int y1, int x1, int y2, int x2, int feat)
{
    int y0 = (y1 + y2) / 2;
    int x0 = (x1 + x2) / 2;
    for (int y = y1; y <= y2; y++)
        cave_set_feat(y, x0, feat);
    for (int x = x1; x <= x2; x++)
        cave_set_feat(y0, x, feat);
}

// Changes the middle grid of all four sides, where generate_hole picks one side at random. Neither
// touches the rest of the outline, so the walls must be drawn first.
void generate_open(int y1, int x1, int y2, int x2, int feat)
{
    int y0 = (y1 + y2) / 2;
    int x0 = (x1 + x2) / 2;
    cave_set_feat(y1, x0, feat);
    cave_set_feat(y0, x1, feat);
    cave_set_feat(y2, x0, feat);
    cave_set_feat(y0, x2, feat);
}

void generate_hole(int y1, int x1, int y2, int x2, int feat)
{
    int y0 = (y1 + y2) / 2;
    int x0 = (x1 + x2) / 2;
    switch (Rand_div(4)) {
    case 0: cave_set_feat(y1, x0, feat); break;
    case 1: cave_set_feat(y0, x1, feat); break;
    case 2: cave_set_feat(y2, x0, feat); break;
    case 3: cave_set_feat(y0, x2, feat); break;
    }
}

void vault_objects(int y, int x, int level, int num)
{
    for (; num > 0; num--) {
        // Each item gets up to 11 tries within two rows and three columns of the centre. On
        // crowded ground fewer than num items appear, but the loop is sure to end.
        for (int i = 0; i < 11; i++) {
            int ty;
            int tx;
            gen_grid_near(y, x, 2, 3, &ty, &tx);
            if (cave_feat[ty][tx] != FEAT_FLOOR || cave_o_idx[ty][tx]) continue;
            if (Rand_div(100) < 75) {
                place_object(ty, tx, level, false, false);
            } else {
                place_gold(ty, tx, level);
            }
            break;
        }
    }
}

void vault_trap_aux(int y, int x, int yd, int xd)
{
    // Six tries, then the trap is given up.
    for (int count = 0; count < 6; count++) {
        int ty;
        int tx;
        gen_grid_near(y, x, yd, xd, &ty, &tx);
        if (!cave_empty_floor(ty, tx)) continue;
        place_trap(ty, tx);
        break;
    }
}

void vault_traps(int y, int x, int yd, int xd, int num)
{
    for (int i = 0; i < num; i++)
        vault_trap_aux(y, x, yd, xd);
}

void vault_monsters(int y1, int x1, int level, int num)
{
    for (int k = 0; k < num; k++) {
        // Nine tries for each monster around the given grid; a wall or an occupied grid uses one
        // up.
        for (int i = 0; i < 9; i++) {
            int y;
            int x;
            scatter(&y, &x, y1, x1, 1);
            if ((cave_info[y][x] & INFO_WALL) || cave_m_idx[y][x]) continue;
            place_monster(y, x, level, true, true);
            break;
        }
    }
}

bool room_lit()
{
    // The draw is 1 to 25, so rooms down to depth 1 are always lit, those at depth 10 in 16 cases
    // of 25, and those below 25 never.
    return p_ptr->depth <= static_cast<int>(Rand_div(25)) + 1;
}

void build_type1(int yval, int xval)
{
    bool light = room_lit();
    // The floor reaches 1 to 4 rows up, 1 to 3 down and 1 to 11 columns to each side, so it
    // measures from 3 by 3 to 8 by 23 grids and always holds the centre.
    int y1 = yval - 1 - static_cast<int>(Rand_div(4));
    int x1 = xval - 1 - static_cast<int>(Rand_div(11));
    int y2 = yval + 1 + static_cast<int>(Rand_div(3));
    int x2 = xval + 1 + static_cast<int>(Rand_div(11));

    generate_room(y1 - 1, x1 - 1, y2 + 1, x2 + 1, light);
    generate_draw(y1 - 1, x1 - 1, y2 + 1, x2 + 1, FEAT_GRANITE_OUTER);
    generate_fill(y1, x1, y2, x2, FEAT_FLOOR);

    if (Rand_div(20) == 0) {
        // Pillars on every other grid.
        for (int y = y1; y <= y2; y += 2) {
            // Steps of two in both directions keep any two pillars from touching along a side, so
            // the floor between them stays connected.
            for (int x = x1; x <= x2; x += 2)
                cave_set_feat(y, x, FEAT_GRANITE_INNER);
        }
    } else if (Rand_div(50) == 0) {
        // A ragged edge.
        for (int y = y1 + 2; y <= y2 - 2; y += 2) {
            // Starting two grids from the corners and skipping every other one leaves gaps of
            // floor along the walls.
            cave_set_feat(y, x1, FEAT_GRANITE_INNER);
            cave_set_feat(y, x2, FEAT_GRANITE_INNER);
        }
        for (int x = x1 + 2; x <= x2 - 2; x += 2) {
            cave_set_feat(y1, x, FEAT_GRANITE_INNER);
            cave_set_feat(y2, x, FEAT_GRANITE_INNER);
        }
    }
}

// A rectangle of floor with its outer wall, marked as room.
static void room_rect(int y1, int x1, int y2, int x2, bool light)
{
    // Sets only the room mark and the wall. The caller lays the floor afterwards, which lets it
    // draw the walls of two crossing rectangles before opening either.
    generate_room(y1 - 1, x1 - 1, y2 + 1, x2 + 1, light);
    generate_draw(y1 - 1, x1 - 1, y2 + 1, x2 + 1, FEAT_GRANITE_OUTER);
}

void build_type2(int yval, int xval)
{
    bool light = room_lit();
    // Both rectangles reach at least one grid from the centre in each direction, so they share a 3
    // by 3 area and form one connected room.
    int y1a = yval - 1 - static_cast<int>(Rand_div(4));
    int x1a = xval - 1 - static_cast<int>(Rand_div(11));
    int y2a = yval + 1 + static_cast<int>(Rand_div(3));
    int x2a = xval + 1 + static_cast<int>(Rand_div(10));
    int y1b = yval - 1 - static_cast<int>(Rand_div(3));
    int x1b = xval - 1 - static_cast<int>(Rand_div(10));
    int y2b = yval + 1 + static_cast<int>(Rand_div(4));
    int x2b = xval + 1 + static_cast<int>(Rand_div(11));

    // Both walls first, then both floors, so no wall is left inside the union.
    room_rect(y1a, x1a, y2a, x2a, light);
    room_rect(y1b, x1b, y2b, x2b, light);
    generate_fill(y1a, x1a, y2a, x2a, FEAT_FLOOR);
    generate_fill(y1b, x1b, y2b, x2b, FEAT_FLOOR);
}

// The centre of a cross room: nothing, a block, a sealed chamber or a pinch.
static void build_type3_centre(int yval, int xval)
{
    int depth = p_ptr->depth;
    switch (Rand_div(4) + 1) {
    case 1: break;
    case 2: generate_fill(yval - 1, xval - 1, yval + 1, xval + 1, FEAT_GRANITE_INNER); break;
    case 3: {
        // The ring leaves a single floor grid, the centre, which takes the object; the secret door
        // is the middle of one of the four sides.
        generate_draw(yval - 1, xval - 1, yval + 1, xval + 1, FEAT_GRANITE_INNER);
        generate_hole(yval - 1, xval - 1, yval + 1, xval + 1, FEAT_SECRET_DOOR);
        place_object(yval, xval, depth, false, false);
        int monsters = static_cast<int>(Rand_div(2)) + 3;
        vault_monsters(yval, xval, depth + 2, monsters);
        int traps = static_cast<int>(Rand_div(3)) + 2;
        // The traps may land up to four rows or columns away, so they also guard the arms outside
        // the chamber.
        vault_traps(yval, xval, 4, 4, traps);
        break;
    }
    case 4:
        // Each test is reached only if the one before failed: the pinch comes up in 1/3 of these
        // cases, the plus in 2/9, the single pillar in 4/27 and nothing in 8/27.
        if (Rand_div(3) == 0) {
            // Two blocks on each arm, two grids from the centre, narrow its three-grid width to
            // the middle one.
            const int pinch[8][2] = {{-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {-2, 1}, {2, -1}, {2, 1}};
            for (const auto &p : pinch)
                cave_set_feat(yval + p[0], xval + p[1], FEAT_GRANITE_INNER);
            // The doors fall exactly into the four gaps the pinch left, closing off the middle.
            if (Rand_div(3) == 0) generate_open(yval - 2, xval - 2, yval + 2, xval + 2, FEAT_SECRET_DOOR);
        } else if (Rand_div(3) == 0) {
            generate_plus(yval - 1, xval - 1, yval + 1, xval + 1, FEAT_GRANITE_INNER);
        } else if (Rand_div(3) == 0) {
            cave_set_feat(yval, xval, FEAT_GRANITE_INNER);
        }
        break;
    }
}

void build_type3(int yval, int xval)
{
    bool light = room_lit();
    // At least 3, so the pinch and its doors, two grids out, still lie inside the arms.
    int dy = rand_range(3, 4);
    int dx = rand_range(3, 11);

    room_rect(yval - dy, xval - 1, yval + dy, xval + 1, light);
    room_rect(yval - 1, xval - dx, yval + 1, xval + dx, light);
    // Floor goes in after both walls, or the wall of one arm would cut across the other.
    generate_fill(yval - dy, xval - 1, yval + dy, xval + 1, FEAT_FLOOR);
    generate_fill(yval - 1, xval - dx, yval + 1, xval + dx, FEAT_FLOOR);
    // Comes last, because laying the floors would wipe out what it builds.
    build_type3_centre(yval, xval);
}
