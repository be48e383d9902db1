// What the player knows of objects and their kinds: identification, awareness, feelings.
#pragma once

#include "core/types.h"

struct object_type;

// The object is known: fully identified, or of an aware kind that needs no
// identification (TR4_EASY_KNOW).
bool object_is_known(const object_type *o);

// Feelings of pseudo-identification, the values of an object's pseudo.
enum : int {
    INSCRIP_NONE = 0,
    INSCRIP_TERRIBLE = 1,
    INSCRIP_WORTHLESS = 2,
    INSCRIP_CURSED = 3,
    INSCRIP_STRANGE = 4,
    INSCRIP_AVERAGE = 5,
    INSCRIP_MAGICAL = 6,
    INSCRIP_EXCELLENT = 7,
    INSCRIP_SPECIAL = 8,
    INSCRIP_UNCURSED = 9,
    INSCRIP_INDESTRUCTIBLE = 10,
    INSCRIP_MAX = 16,
};
// The words of the feelings; empty for 0 and the unused values.
extern const char *const inscrip_text[INSCRIP_MAX];

// Fully identifies the object: its feeling, sensed and empty marks go, IDENT_KNOWN is set.
void object_known(object_type *o);
// The feeling the object gives: 1 (terrible) to 8 (special).
int object_pseudo(const object_type *o);

// The game turn of the last wield; 0 once the hook 3000 turns later has run.
extern s32b object_last_wield;

// The player learns what the kind is: a squelch pass is asked for, the object takes its
// kind's auto-inscription, and the floor objects of the kind are redrawn.
void object_aware(object_type *o);
// An object of the kind was used without learning what it is.
void object_tried(object_type *o);
// Every worn object has shown its combat bonuses.
void object_notice_on_attack();
// The player has just worn o: its obvious abilities are announced and felt.
void object_notice_on_wield(object_type *o);
// Hooks of combat, searching, traps and time: nothing is learnt from them yet.
void object_notice_slays(u32b slays);
void object_notice_flag(int word, u32b bits);
void object_notice_after_time();
// Pseudo-identification of the pack and equipment, run every ten game turns.
void sense_inventory();
