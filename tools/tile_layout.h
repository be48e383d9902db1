// The layout of the game's tile sheets, shared by the tool that draws them and the one that
// writes the preference file mapping the game's pictures onto them.
//
// Tile (column c, row r) is character c's glyph in colour r. Terrain that the map lights
// and darkens in the tile modes sits in the columns below 32, four to a glyph: its lit form,
// its plain form, its dark form and its lit form again, since one tile mode finds the lit
// form two columns after the plain one and the other one column before it, and both find
// the dark form one column after.
#pragma once

struct lit_tile_slot {
    char glyph;
    int column; // of the plain form
};

inline constexpr lit_tile_slot lit_tile_slots[] = {{'.', 2}, {'^', 6}, {'#', 10}, {'%', 14}};

inline constexpr int TILE_SHEET_COLUMNS = 128;
inline constexpr int TILE_SHEET_ROWS = 16;
inline constexpr int TILE_LIT_COLOUR = 11; // yellow
inline constexpr int TILE_DARK_COLOUR = 8; // light dark

// The plain column of a glyph's lit forms, or 0 when it has none.
constexpr int lit_tile_column(char glyph)
{
    for (const lit_tile_slot &slot : lit_tile_slots)
        if (slot.glyph == glyph) return slot.column;
    return 0;
}
