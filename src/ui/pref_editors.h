// The editors of the options menu: macros and keymaps, the visuals, and the sixteen
// screen colours, with the two prompts they share for preference files.
#pragma once

#include <cstddef>

#include "ui/pref_dump.h"

struct menu_type;

// The editors' menus, built once by editor_menus_init (through init_cmd4_c).
extern menu_type macro_menu;
extern menu_type visual_menu;
extern menu_type color_menu;
void editor_menus_init();

// The colour the colour editor shows; kept from one use to the next.
extern int color_being_edited;

// Asks at the row for a file of the user directory ("<base>.prf" offered) and replaces
// the titled section of it with the writer's output, reporting "Dumped ..." or "Failed".
void dump_pref_file(pref_writer writer, const char *title, int row);
// Asks at the row for a preference file ("<base>.prf" offered) and reads it.
void do_cmd_pref_file_hack(int row);

// Reads a macro trigger into buf (of size len): the first key waits, then every key
// already pending joins it, until the buffer is full. Echoed as key text.
void do_cmd_macro_aux(char *buf, std::size_t len);
// Reads one key into buf (of size at least 2), echoed as key text.
void do_cmd_macro_aux_keymap(char *buf);

// The editors themselves, each over a saved screen until Escape.
void do_cmd_macros();
void do_cmd_visuals();
void do_cmd_colors();
