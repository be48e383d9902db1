// Level generation: the driver that makes the level the player enters, the working plan
// of one dungeon level, and the placers that rooms and the driver share.
#pragma once

#include "core/types.h"

// The level feeling of the current level (0 none, 1 special, 2 to 10 from the rating).
extern byte feeling;
// The game turn at which the previous level was finished.
extern s32b old_turn;

// Builds the level for the player's depth, the town at depth 0; afterwards
// character_dungeon is set, feeling is fixed and old_turn equals turn. Levels that fill
// the object or monster list, or on which a random search finds no grid, are made again.
void generate_cave();
// Wipes the level: objects, monsters, every grid, the rating; a new level begins.
void clear_cave();
// Builds a dungeon level into the cleared grid.
void cave_gen();
// The feeling for a level rating at a depth: 0 for the town, 2 (best) to 10 (dull), or 1
// when something special was made and adult_no_preserve is on.
byte calculate_feeling(int level_rating, int depth);

// Rooms lie on a coarse grid of blocks of 11 x 11 grids, 6 rows by 18 columns of them.
inline constexpr int ROOM_BLOCK_SIZE = 11;
inline constexpr int BLOCK_ROWS_MAX = 6;
inline constexpr int BLOCK_COLS_MAX = 18;
// Capacities of the plan's lists; a full list silently stops recording.
inline constexpr int CENTRE_MAX = 100;
inline constexpr int DOOR_MAX = 200;
inline constexpr int PIERCE_MAX = 500;
inline constexpr int TUNNEL_GRID_MAX = 900;

// A grid of the plan: row then column.
struct grid_pair {
    byte y;
    byte x;
};

// The working record of one dungeon level, alive only while cave_gen runs.
struct dungeon_plan {
    int centre_count;
    grid_pair centres[CENTRE_MAX]; // room centres in building order, later shuffled
    int door_count;
    grid_pair doors[DOOR_MAX]; // corridor grids where a tunnel met an existing corridor
    int pierce_count;
    grid_pair pierces[PIERCE_MAX]; // outer room walls one tunnel broke through
    int tunnel_count;
    grid_pair tunnel_grids[TUNNEL_GRID_MAX]; // granite one tunnel turns into floor
    int block_rows;
    int block_cols;
    bool block_used[BLOCK_ROWS_MAX][BLOCK_COLS_MAX];
    bool pit_or_nest_built; // only one nest or pit per level
};

// The plan of the level being built; null outside cave_gen (tests point it at their own).
extern dungeon_plan *dun;

// Where a room of each type lies on the blocks, relative to the chosen block, and the
// shallowest depth it is built at.
struct room_type_info {
    s16b dy1, dy2, dx1, dx2;
    s16b level;
};
inline constexpr int ROOM_TYPE_MAX = 9;
extern const room_type_info room[ROOM_TYPE_MAX];

// Builds a room of the type anchored on the block, when the depth allows it and its
// blocks are free and on the grid: true when built. Vault rooms need a template of
// their kind.
bool room_build(int by0, int bx0, int type);

// Where and what alloc_object places.
enum : int {
    ALLOC_WHERE_CORRIDOR = 1, // grids outside rooms
    ALLOC_WHERE_ROOM = 2,     // grids in rooms
    ALLOC_WHERE_ANY = 3,
};
enum : int {
    ALLOC_WHAT_RUBBLE = 1,
    ALLOC_WHAT_TRAP = 3,
    ALLOC_WHAT_GOLD = 4,
    ALLOC_WHAT_OBJECT = 5, // neither good nor great
};

// Every random search for a grid gives up after this many draws; the level is then made
// again.
inline constexpr int GEN_SEARCH_DRAWS = 10000;

// True for an empty floor grid: floor, no object, no monster or player.
bool cave_empty_floor(int y, int x);
// Orthogonal neighbours that are granite or permanent wall (0-4).
int next_to_walls(int y, int x);
// Places num staircases of the feature on empty floor with at least walls walls beside,
// asking fewer walls when a pass of draws finds none. Quest levels and depth 127 and
// beyond get up staircases only, the town down staircases.
void alloc_stairs(int feat, int num, int walls);
// Places num things of the kind on random empty floor grids of the set; returns num.
int alloc_object(int set, int typ, int num, int depth);
// Chooses the player's starting grid: empty floor outside vaults, a staircase when the
// player took one, unless adult_no_stairs.
void new_player_spot();
// One object (or one pile of gold) made for the level on a floor grid without objects.
void place_object(int y, int x, int level, bool good, bool great);
void place_gold(int y, int x, int level);
void place_rubble(int y, int x);
void place_up_stairs(int y, int x);
void place_down_stairs(int y, int x);
// A staircase on a floor grid without objects: down in the town, up on quest levels and at
// depth 127 and beyond, otherwise either.
void place_random_stairs(int y, int x);

// What generation has done since gen_stats_reset, for the benchmark and the tests.
enum : int {
    GEN_SEARCH_OBJECT, // alloc_object
    GEN_SEARCH_PLAYER, // new_player_spot
    GEN_SEARCH_QUEST,  // the quest monsters' grids
    GEN_SEARCH_STAIRS, // alloc_stairs, counted across its passes
    GEN_SEARCH_MAX
};
struct gen_statistics {
    long levels;                    // levels finished
    long restarts;                  // passes thrown away
    long tunnels;                   // tunnels dug
    long tunnels_at_cap;            // tunnels that gave up after 2001 steps
    long rooms[ROOM_TYPE_MAX];      // rooms built, by type
    long max_draws[GEN_SEARCH_MAX]; // the most draws one search took
};
extern gen_statistics gen_stats;
void gen_stats_reset();

// Records how many draws one random search of the kind (GEN_SEARCH_*) took.
void gen_note_draws(int search, long draws);
// Gives up the level being built, for the reason: the driver makes it again, naming the
// reason under the option cheat_room.
void gen_abandon(const char *reason);
// True once the level being built was given up.
bool gen_abandoned();

// One bounded search of random grids: draw(&y, &x) picks a grid and fits(y, x) accepts
// it. The draws are noted under the search kind; when GEN_SEARCH_DRAWS pass without a fit,
// the level is given up for the reason and the result is false.
template <typename Draw, typename Fits>
bool gen_search_grid(int search, const char *reason, Draw draw, Fits fits, int *yp, int *xp)
{
    for (long draws = 1; draws <= GEN_SEARCH_DRAWS; draws++) {
        draw(yp, xp);
        if (!fits(*yp, *xp)) continue;
        gen_note_draws(search, draws);
        return true;
    }
    gen_note_draws(search, GEN_SEARCH_DRAWS);
    gen_abandon(reason);
    return false;
}
// The draw of most searches: any grid of the level.
void gen_draw_any_grid(int *yp, int *xp);

// A grid within dy rows and dx columns of (y, x), drawn again until it lies in the level.
void gen_grid_near(int y, int x, int dy, int dx, int *yp, int *xp);
