// Object creation: kinds drawn by depth and rarity, the magic rolled onto them, artifacts,
// ego items and gold, and the level-feeling inputs notable objects raise.
#pragma once

#include "core/types.h"

struct alloc_entry;
struct artifact_type;
struct object_kind;
struct object_type;

// Levels of the kind allocation tables: 0 to 100.
inline constexpr int OBJ_ALLOC_LEVELS = 101;
// Artifacts below this index are made only by make_artifact_special.
inline constexpr int ART_SPECIAL_MAX = 16;

// The kind tables: entry [level * k_max + kind] is the kind's chance at that level, and the
// totals the sum of each level's row; the great tables hold only the good kinds. Null until
// init_obj_alloc.
extern byte *obj_alloc;
extern u32b *obj_total;
extern byte *obj_alloc_great;
extern u32b *obj_total_great;

// The ego items that can be generated, sorted by level; null until init_ego_alloc.
extern alloc_entry *alloc_ego_table;
extern s16b alloc_ego_size;

// The level being built: its feeling rating and whether an artifact was made on it.
extern s16b rating;
extern bool good_item_flag;

// Builds the kind tables from k_info; released first when built before.
void init_obj_alloc();
void free_obj_alloc();
// Builds the ego rows from e_info: every ego of non-zero rarity, sorted by level, those of
// one level in index order; released first when built before.
void init_ego_alloc();
void free_ego_alloc();

// Whether the kind counts as good for good and great drops.
bool kind_is_good(const object_kind *k);
// A kind for the level (occasionally a deeper one), from the good kinds when good is set;
// 0 when the level has none.
s16b get_obj_num(int lev, bool good);
// A bonus from 0 to max that grows with the level, normally spread around max * lev / 128.
s16b m_bonus(int max, int lev);

// Fills o with a new object for the level; false when nothing was made.
bool make_object(object_type *o, int lev, bool good, bool great);
// Fills o with gold for the level, of the coin sval (0-10) or, with -1, by the amount.
void make_gold(object_type *o, int lev, int coin);
// Rolls the power of a prepared object and applies its magic; okay allows artifacts. A
// level of -1 is the kind's own level. A kind that exists only as artifacts becomes the
// first of its artifacts not yet made, whatever the options.
void apply_magic(object_type *o, int lev, bool okay, bool good, bool great);
// Turns o into an ego item fit for its class: 2 made, -2 made and cursed, 0 none. With good
// only egos without curses qualify.
int make_ego_item(object_type *o, int lev, bool good);
// One of the special artifacts fit for the level, into o; false when none.
bool make_artifact_special(object_type *o, int lev);
// Turns the single object o into an artifact of its kind; false when none qualifies.
bool make_artifact(object_type *o);
// Gives o the artifact's values and curses and counts it for the level's feeling.
void copy_artifact_data(object_type *o, const artifact_type *a);
// Builds the artifact's object for descriptions: no random draw, no count, no message.
bool make_fake_artifact(object_type *o, int a_idx);
// With the option cheat_peek on, names a notable object that was just made.
void object_mention(const object_type *o);
// Makes num good (or great) objects and drops each near the grid.
void acquirement(int y, int x, int lev, int num, bool great);
