// The sixteen terminal colours by letter and by name.
#pragma once

#include "core/color.h"
#include "core/types.h"

// Full names of the colours ("Dark" ... "Light Umber"), for dumps and editors.
extern const char *const color_names[COLOR_COUNT];

// The colour of a letter (case-sensitive), or -1.
int color_char_to_attr(char c);
// The colour of a name, any case ("slate", "gray" and "grey" are one colour), or -1.
int color_text_to_attr(const char *name);
// The short name of a colour ("L.Red"), or "Icky" for any other number.
const char *attr_to_text(int attr);
