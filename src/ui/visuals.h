// The colours and glyphs the screens draw with beyond the info records' own: per object
// class, and for the miscellaneous pictures. Preference files set them.
#pragma once

#include "core/types.h"

#include <array>

// Entries of the tables.
inline constexpr int TVAL_ATTR_MAX = 128;
inline constexpr int MISC_VISUAL_MAX = 256;

// The colour item lists give each object class, indexed by tval & 127; white until a
// preference file sets it.
extern std::array<byte, TVAL_ATTR_MAX> tval_to_attr;
// The colour and glyph of each miscellaneous picture.
extern byte misc_to_attr[MISC_VISUAL_MAX];
extern char misc_to_char[MISC_VISUAL_MAX];

// The colour of an object class in the item lists.
byte tval_attr(int tval);

// Puts every display colour and glyph back to its default (features, object kinds,
// monster races and flavours from their data-file values, object classes to white),
// then reads "graf.prf" while tiles are in use, else "font.prf".
void reset_visuals();
