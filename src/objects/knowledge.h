// What the player knows of objects and their kinds: identification, awareness, feelings.
#pragma once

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
