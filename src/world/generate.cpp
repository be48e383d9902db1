// The level generation driver.
//
// generate_cave makes the town or whole dungeon levels until one fits the object and monster lists, then
// fixes the feeling. cave_gen lays out a dungeon level: granite, rooms on a coarse grid of blocks, a loop of
// tunnels through the shuffled room centres, doors where tunnels crossed corridors, veins, perhaps
// destruction, then stairs, rubble, traps, the player, monsters and objects. Every random search for a grid
// is bounded; a search that runs out gives the level up, and the driver starts again.
#include "world/generate.h"

#include <cstring>

#include "core/fatal.h"
#include "core/rand.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "data/quests.h"
#include "game/disturb.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/gen_room.h"
#include "world/gen_tunnel.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/town.h"
#include "world/trap.h"

byte feeling;
s32b old_turn;
dungeon_plan *dun = nullptr;
gen_statistics gen_stats;

// Passes generate_cave makes before it declares the data unable to make a level.
static constexpr int GEN_PASSES_MAX = 100;

// Why the level being built was given up, or null.
static const char *gen_restart_reason;

void gen_stats_reset()
{
    gen_stats = gen_statistics{};
}

void gen_note_draws(int search, long draws)
{
    if (draws > gen_stats.max_draws[search]) gen_stats.max_draws[search] = draws;
}

void gen_abandon(const char *reason)
{
    if (!gen_restart_reason) gen_restart_reason = reason;
}

bool gen_abandoned()
{
    return gen_restart_reason != nullptr;
}

byte calculate_feeling(int level_rating, int depth)
{
    if (depth == 0) return 0;
    byte result;
    if (level_rating > depth + 50) {
        result = 2;
    } else if (level_rating > depth * 4 / 5 + 40) {
        result = 3;
    } else if (level_rating > depth * 3 / 5 + 30) {
        result = 4;
    } else if (level_rating > depth * 2 / 5 + 20) {
        result = 5;
    } else if (level_rating > depth / 3 + 15) {
        result = 6;
    } else if (level_rating > depth / 5 + 10) {
        result = 7;
    } else if (level_rating > depth / 10 + 5) {
        result = 8;
    } else if (level_rating > 0) {
        result = 9;
    } else {
        result = 10;
    }
    if (good_item_flag && op_ptr->opt[OPT_adult_no_preserve]) result = 1;
    return result;
}

void clear_cave()
{
    wipe_o_list();
    wipe_mon_list();
    grid_store_clear();
    p_ptr->pos_y = 0;
    p_ptr->pos_x = 0;
    // No panel yet: the first panel check moves the view.
    if (Term) {
        Term->offset_y = DUNGEON_HGT;
        Term->offset_x = DUNGEON_WID;
    }
    good_item_flag = false;
    rating = 0;
    gen_restart_reason = nullptr;
}

void generate_cave()
{
    character_dungeon = false;
    for (int pass = 0;; pass++) {
        if (pass == GEN_PASSES_MAX) quit("Level generation failed: no level could be made.");
        clear_cave();
        if (p_ptr->depth == 0) {
            town_gen();
        } else {
            cave_gen();
        }

        if (turn - old_turn < 1000 && old_turn > 1) {
            feeling = 0;
        } else {
            feeling = calculate_feeling(rating, p_ptr->depth);
        }

        if (o_max >= z_info->o_max) gen_restart_reason = "too many objects";
        if (mon_max >= z_info->m_max) gen_restart_reason = "too many monsters";
        if (!gen_restart_reason) break;
        if (op_ptr->opt[OPT_cheat_room]) msg_format("Generation restarted: %s.", gen_restart_reason);
        gen_stats.restarts++;
    }
    gen_stats.levels++;
    character_dungeon = true;
    old_turn = turn;
}

// Lays out the rooms: 50 attempts at a random block, the type chosen by depth.
static void cave_gen_rooms(bool destroyed)
{
    int depth = p_ptr->depth;
    for (int attempt = 0; attempt < 50; attempt++) {
        int by = static_cast<int>(Rand_div(dun->block_rows));
        int bx = static_cast<int>(Rand_div(dun->block_cols));
        if (destroyed) {
            room_build(by, bx, 1);
            continue;
        }
        if (static_cast<int>(Rand_div(200)) < depth) {
            u32b k = Rand_div(100);
            bool built = false;
            if (static_cast<int>(Rand_div(200)) < depth) {
                if (k < 10) built = room_build(by, bx, 8);
                if (!built && k < 25) built = room_build(by, bx, 7);
                if (!built && k < 40) built = room_build(by, bx, 6);
                if (!built && k < 50) built = room_build(by, bx, 5);
            }
            if (!built && k < 25) built = room_build(by, bx, 4);
            if (!built && k < 50) built = room_build(by, bx, 3);
            if (!built && k < 100) built = room_build(by, bx, 2);
            if (built) continue;
        }
        room_build(by, bx, 1);
    }
}

// The permanent wall around the level, over any room wall already there.
static void cave_gen_border()
{
    for (int x = 0; x < DUNGEON_WID; x++) {
        cave_set_feat(0, x, FEAT_PERM_SOLID);
        cave_set_feat(DUNGEON_HGT - 1, x, FEAT_PERM_SOLID);
    }
    for (int y = 0; y < DUNGEON_HGT; y++) {
        cave_set_feat(y, 0, FEAT_PERM_SOLID);
        cave_set_feat(y, DUNGEON_WID - 1, FEAT_PERM_SOLID);
    }
}

// One loop of tunnels through the shuffled room centres, then doors where they crossed.
static void cave_gen_tunnels()
{
    int n = dun->centre_count;
    for (int i = 0; i < n; i++) {
        int a = static_cast<int>(Rand_div(n));
        int b = static_cast<int>(Rand_div(n));
        grid_pair swap = dun->centres[a];
        dun->centres[a] = dun->centres[b];
        dun->centres[b] = swap;
    }

    dun->door_count = 0;
    if (n > 0) {
        grid_pair previous = dun->centres[n - 1];
        for (int i = 0; i < n; i++) {
            grid_pair centre = dun->centres[i];
            build_tunnel(centre.y, centre.x, previous.y, previous.x);
            previous = centre;
        }
    }

    for (int i = 0; i < dun->door_count; i++) {
        int y = dun->doors[i].y;
        int x = dun->doors[i].x;
        try_door(y, x - 1);
        try_door(y, x + 1);
        try_door(y - 1, x);
        try_door(y + 1, x);
    }
}

// The quest monsters of a quest level, each of a race not yet alive.
static void cave_gen_quest_monsters(int depth)
{
    for (int i = 1; i < z_info->r_max; i++) {
        const monster_race *race = &r_info[i];
        if (!(race->flags0 & RF0_QUESTOR) || race->level != depth || race->cur_num) continue;
        int y;
        int x;
        if (!gen_search_grid(GEN_SEARCH_QUEST, "no grid for a quest monster", gen_draw_any_grid,
                             cave_empty_floor, &y, &x)) {
            return;
        }
        place_monster_aux(y, x, i, true, true);
    }
}

void cave_gen()
{
    int depth = p_ptr->depth;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_set_feat(y, x, FEAT_GRANITE_FILL);
    }

    bool destroyed = depth > 10 && Rand_div(30) == 0 && !is_quest(depth);

    dungeon_plan plan;
    plan.centre_count = 0;
    plan.door_count = 0;
    plan.pierce_count = 0;
    plan.tunnel_count = 0;
    plan.block_rows = BLOCK_ROWS_MAX;
    plan.block_cols = BLOCK_COLS_MAX;
    std::memset(plan.block_used, 0, sizeof(plan.block_used));
    plan.pit_or_nest_built = false;
    dun = &plan;

    cave_gen_rooms(destroyed);
    cave_gen_border();
    cave_gen_tunnels();

    for (int i = 0; i < 3; i++)
        build_streamer(FEAT_MAGMA, 90);
    for (int i = 0; i < 2; i++)
        build_streamer(FEAT_QUARTZ, 40);
    if (destroyed) destroy_level();
    dun = nullptr;

    alloc_stairs(FEAT_DOWN_STAIR, rand_range(3, 4), 3);
    alloc_stairs(FEAT_UP_STAIR, rand_range(1, 2), 3);

    int k = depth / 3;
    if (k > 10) k = 10;
    if (k < 2) k = 2;
    alloc_object(ALLOC_WHERE_CORRIDOR, ALLOC_WHAT_RUBBLE, static_cast<int>(Rand_div(k)) + 1, depth);
    alloc_object(ALLOC_WHERE_ANY, ALLOC_WHAT_TRAP, static_cast<int>(Rand_div(k)) + 1, depth);
    new_player_spot();
    // A level given up is made again from the start: nothing placed after matters.
    if (gen_abandoned()) return;

    int monsters = static_cast<int>(Rand_div(8)) + 15 + k;
    for (int i = 0; i < monsters; i++)
        alloc_monster(0, true, depth);
    if (is_quest(depth)) cave_gen_quest_monsters(depth);

    alloc_object(ALLOC_WHERE_ROOM, ALLOC_WHAT_OBJECT, Rand_normal(7, 3), depth);
    alloc_object(ALLOC_WHERE_ANY, ALLOC_WHAT_OBJECT, Rand_normal(2, 3), depth);
    alloc_object(ALLOC_WHERE_ANY, ALLOC_WHAT_GOLD, Rand_normal(3, 3), depth);
}
