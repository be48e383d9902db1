// The preference file that maps every picture of the game onto the tile sheets: each
// record's text picture, at the tile of its glyph in its colour, with bit 7 set on both.
#pragma once

#include <string>

// The file's text, from the records loaded now with their text-mode visuals (features,
// object kinds, flavours, monster races and the miscellaneous pictures).
std::string graf_tiles_prf();
