// What the player knows of objects and object kinds.
#pragma once

struct object_type;

// The object is known: fully identified, or of an aware kind that needs no
// identification (TR4_EASY_KNOW).
bool object_is_known(const object_type *o);
