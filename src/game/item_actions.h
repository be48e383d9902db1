// The commands that act on one chosen object: one table of rows, each naming what must
// hold first, which objects the item prompt offers and from where, and the action run on
// the object chosen.
#pragma once

#include "core/types.h"

struct object_type;

// One row of the item action table.
struct item_command {
    void (*action)(object_type *o, int item); // item: pack or equipment slot, or floor index negated
    const char *desc;                         // the row's verb
    const char *prompt;                       // the item prompt
    const char *noop;                         // shown when nothing qualifies
    bool (*filter)(const object_type *o);     // what the prompt offers, null for all
    int sources;                              // get_item's mode bits
    bool (*prereq)();                         // must hold before the prompt, or null
};

// The rows by their do_item number.
enum : int {
    ITEM_UNINSCRIBE,
    ITEM_INSCRIBE,
    ITEM_EXAMINE,
    ITEM_TAKEOFF,
    ITEM_WIELD,
    ITEM_DROP,
    ITEM_BROWSE,
    ITEM_STUDY,
    ITEM_CAST,
    ITEM_USE_STAFF,
    ITEM_AIM_WAND,
    ITEM_ZAP_ROD,
    ITEM_ACTIVATE,
    ITEM_EAT_FOOD,
    ITEM_QUAFF_POTION,
    ITEM_READ_SCROLL,
    ITEM_REFILL,
    ITEM_ACTION_COUNT,
};
extern const item_command item_actions[ITEM_ACTION_COUNT];

// Runs one row: its prerequisite, the item prompt, then its action on the chosen object.
void do_item(int index);

// What the prompts offer.
bool obj_has_inscrip(const object_type *o);
// A worn object free of curses.
bool obj_can_takeoff(const object_type *o);
// An object with a slot of its own among the equipment.
bool obj_can_wear(const object_type *o);
// A book of the class's own realm.
bool obj_can_browse(const object_type *o);
bool obj_is_staff(const object_type *o);
bool obj_is_wand(const object_type *o);
bool obj_is_potion(const object_type *o);
bool obj_is_scroll(const object_type *o);
bool obj_is_food(const object_type *o);
// A rod stack with a rod not charging.
bool obj_can_zap(const object_type *o);
// A known object that activates and is not recharging.
bool obj_can_activate(const object_type *o);
// Fuel for the wielded light: a flask or a lantern with oil for a lantern, a torch for a
// torch.
bool obj_can_refill(const object_type *o);

// What must hold before the prompt; each says why not.
bool obj_cast_pre();
bool obj_study_pre();
bool obj_read_pre();
bool obj_refill_pre();

// The commands. Casting and praying share one row. Taking off and dropping cost half a
// turn, wielding a whole one; inscribing and examining are free.
void do_cmd_uninscribe();
void do_cmd_inscribe();
void do_cmd_observe();
void do_cmd_takeoff();
void do_cmd_wield();
void do_cmd_drop();
void do_cmd_browse();
void do_cmd_study();
void do_cmd_cast();
void do_cmd_pray();
void do_cmd_use_staff();
void do_cmd_aim_wand();
void do_cmd_zap_rod();
void do_cmd_activate();
void do_cmd_eat_food();
void do_cmd_quaff_potion();
void do_cmd_read_scroll();
void do_cmd_refill();
