// The savefile blocks of the world: the pack and equipment, the stores, the level's grids,
// its objects and monsters, a placeholder ghost and the character history; and the object
// record they share.
//
// Each writer appends its block to the block buffer; each reader takes the block's stored
// version (none uses it) and returns 0, or non-zero after a note saying what is wrong.
#pragma once

#include "core/types.h"

struct object_type;

// While the older single-stream format is read (on), an object's stored feeling of 100
// or more is the feeling plus 100, and the feeling 9 is kept.
void set_older_format(bool on);

// Appends the object's record.
void wr_item(const object_type *o);
// Reads one record into the cleared object, taking its kind again from its type and the
// fields its kind, artifact or ego item decide from them. 0 on success (a kind that no
// longer exists leaves k_idx 0 for the caller to drop), -1 for an impossible record.
// Notes nothing.
int rd_item(object_type *o);

void wr_inventory();
int rd_inventory(u32b version);
void wr_stores();
int rd_stores(u32b version);
// Also closes the holes of the object and monster lists, so that the lists written next
// are dense.
void wr_dungeon();
int rd_dungeon(u32b version);
void wr_objects();
int rd_objects(u32b version);
void wr_monsters();
int rd_monsters(u32b version);
void wr_ghost();
int rd_ghost(u32b version);
void wr_history();
int rd_history(u32b version);
