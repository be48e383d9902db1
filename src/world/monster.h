// The live monsters of the level: the monster record, the monster list with its slots,
// compaction and the objects monsters carry, and the exchange of two grids' occupants.
//
// Every operation keeps these true: a live record (race_idx non-zero) is the only one on
// its grid and cave_m_idx of that grid holds its index, the player's grid holds -1 and
// every other grid 0; each race's cur_num counts its live records, num_repro the live
// breeders and mon_cnt all live records; every live record lies below mon_max; and a
// monster's carried objects form one chain from held_o_idx, each held by it and with no
// grid of its own.
#pragma once

#include "core/types.h"

struct object_type;

// One live monster (a record of mon_list).
struct monster_type {
    s16b race_idx; // index into r_info; 0 marks a free slot
    byte grid_y;
    byte grid_x;
    s16b hp; // below 0 once killed
    s16b max_hp;
    s16b sleep_count; // asleep while above 0
    byte speed;       // 110 is normal; an index of extract_energy
    byte energy;      // a turn costs 100
    byte stun_count;
    byte confusion_count;
    byte fear_count;  // afraid while above 0
    byte player_dist; // distance to the player, at most 255
    byte mflag;       // MFLAG_* bits
    byte visible;     // the player perceives the monster
    s16b held_o_idx;  // first object the monster carries, 0 none
    u32b smart;       // the player's protections the monster has learned
};

// Bits of monster_type::mflag.
enum : byte {
    MFLAG_VIEW = 0x01, // in the player's direct view
    MFLAG_NICE = 0x20, // made by a FORCE_SLEEP race since the player last acted: casts nothing
    MFLAG_SHOW = 0x40, // detected during this player turn
    MFLAG_MARK = 0x80, // detected: perceived until the mark is removed
};

// The level's monsters: z_info->m_max records, slot 0 never used; null until allocated.
extern monster_type *mon_list;
// One past the highest slot handed out since the list was wiped or compacted; 1 when empty.
extern s16b mon_max;
// Live monsters, and those of them whose race breeds.
extern s16b mon_cnt;
extern s16b num_repro;
// A monster of a race whose colour shimmers is on the level: redraw such monsters.
extern bool shimmer_monsters;
// Some monster has the NICE, SHOW or MARK bit for the player turn to clear.
extern bool repair_mflag_nice;
extern bool repair_mflag_show;
extern bool repair_mflag_mark;

// Allocates the monster list (z_info->m_max zeroed records); once at start-up.
void mon_list_init();
// Releases it.
void mon_list_free();

// A free slot, counted as live but not filled; 0 when the list is full ("Too many
// monsters!" while a level is in play).
s16b mon_pop();
// Copies the prepared record onto the empty grid and makes it live there: its new index,
// or 0 when the grid is occupied or the list is full.
s16b monster_place(int y, int x, const monster_type *mon);
// Removes live monster i, with the objects it carries; the target and the health bar let go
// of it.
void delete_monster_idx(int i);
// Removes the monster on the grid, if any; a grid outside the level, without a monster or
// with the player is left alone.
void delete_monster(int y, int x);
// Deletes at least size monsters by saving throws (fewer when fewer live), then closes the
// holes so the live monsters fill slots 1 to mon_max - 1; size 0 only closes holes.
void compact_monsters(int size);
// The rules of compaction pass `pass` (1, 2, ...): whether the monster may be deleted in it
// at all (its level within 5 x pass, and no nearer than 5 x (20 - pass)), and the chance in
// 100 of its saving throw.
bool compaction_eligible(const monster_type *mon, int pass);
int compaction_saving_throw(const monster_type *mon, int pass);
// Removes every monster of the level and resets the counters; carried objects are the
// object list's to wipe.
void wipe_mon_list();
// Gives a copy of the object to the monster, stacked with one it carries when they merge:
// the index of the record that holds it, or 0 when the object list is full.
s16b monster_carry(int m_idx, const object_type *obj);

// Exchanges the occupants (a monster, the player or nobody) of two grids.
void monster_swap(int y1, int x1, int y2, int x2);
// Puts the player on the grid when no monster stands there; false otherwise.
bool player_place(int y, int x);
