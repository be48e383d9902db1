// The character sheet: the statistics with five panels of facts and the background (mode
// 0), or the identity panel with the grids of sustains, resistances and abilities over
// the equipment (mode 1).
#pragma once

#include "core/formatter.h"
#include "core/types.h"

struct object_type;

// Clears the active terminal and draws the sheet in mode 0 or 1.
void display_player(int mode);
// Parts of the sheet, also drawn alone by the birth screens.
void display_player_stat_info();
void display_player_xtra_info();
// The glyphs of the worn objects in 12 columns, nothing for an empty slot.
void display_player_equippy(int row, int col);

// A skill in words by its value per divisor, with the word's colour.
const char *likert(int value, int divisor, byte *colour);
// The weapon's bonuses as the player knows them, added to the character's.
const char *show_melee_weapon(const object_type *o);
const char *show_missile_weapon(const object_type *o);
// Yellow while the current value is below its maximum, else light green.
byte max_color(int current, int maximum);

// One line of a panel: a label (none: the row stays empty) and a value formatted from
// the format and two typed values.
struct panel_line {
    byte colour;
    const char *label;
    const char *format;
    typed_value value[2];
};

struct region;
// Draws the lines in the region, erased first: labels at its left, values after the
// longest label when left-adjusted, else ending at its right edge; a value too long is
// cut to leave one column free.
void display_panel(const panel_line *lines, int count, bool left_adjust, const region *bounds);

// The lines of one panel (1 to 5): their number; 0 for another panel. Asking with less
// room than the panel has lines is an internal error.
int get_panel(int panel, panel_line *lines, int room);
