// Debug object work: making one object of a chosen kind, an artifact, or every kind of a
// class, and the object editor that shows every field and flag of an object and lets the
// tester reroll it, tweak its numbers, curses and quantity, and measure how often random
// generation makes one like it. Whatever is made here has the origin ORIGIN_CHEAT.
#pragma once

#include "core/types.h"

struct object_type;

// A class the kind chooser offers.
struct wiz_tval {
    int tval; // 0 ends the table
    const char *name;
};
// The chooser's classes in their order, then the end row.
extern const wiz_tval tvals[];
// The letters that label the entries of a choice list; a list holds at most 60.
extern const char choice_name[];

// Clears the screen and shows the object: name, numbers, and the first three flag words
// as rows of bits under their legends.
void wiz_display_item(const object_type *o);
// 32 cells from (row, col) rightwards, bit 0 first: a blue "*" for a set bit, a white "-"
// for a clear one.
void prt_binary(u32b flags, int row, int col);

// Asks for a class, then for a kind of it; the kind index, or 0 when cancelled.
int wiz_create_itemtype();

// The editor's steps, each on the editor's scratch copy. Artifacts refuse the tweak, the
// reroll and the quantity silently.
void wiz_tweak_item(object_type *o);
void wiz_reroll_item(object_type *o);
void wiz_statistics(object_type *o, int level);
void wiz_quantity_item(object_type *o, bool carried);
void wiz_tweak_curse(object_type *o);

// How a generated object compares with the one measured by the statistics step.
enum wiz_roll_result { ROLL_OTHER_KIND, ROLL_MATCH, ROLL_BETTER, ROLL_WORSE, ROLL_OTHER };
// An object of another class and subclass is ROLL_OTHER_KIND; otherwise the modifiers and
// bonuses all equal, all at least, all at most the measured object's, or mixed.
wiz_roll_result wiz_compare_roll(const object_type *rolled, const object_type *measured);

// The object editor on an object of the equipment, the pack or the floor.
void do_cmd_wiz_play();

// Makes one object of a chosen kind at the player's feet.
void wiz_create_item();
// Makes the artifact at the player's feet, whether or not it already exists; nothing for
// an index outside 1 to a_max - 1 or an empty record.
void wiz_create_artifact(int a_idx);
// Makes one object of every kind of the class at the player's feet.
void wiz_test_kind(int tval);
