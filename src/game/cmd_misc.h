// Small player commands: clicks on the map, wizard and debug mode, quitting, the front
// end's and the game's options, the visible lists and the reply to an unknown key.
#pragma once

// A click on the map: a rest on the player's grid, a step when confused, else travel
// there. Only with option mouse_movement, and only for the map's own cells.
void do_cmd_mouseclick();
// Toggles wizard mode, asking the first time.
void do_cmd_wizard();
// Runs one debug command, asking the first time.
void do_cmd_try_debug();
// Leaves the game, which is then saved.
void do_cmd_quit();
// The front end's own preferences.
void do_cmd_port();
// The options menu, then a full redraw.
void do_cmd_xxx_options();
// The visible monster list, or object list, until a key is pressed.
void do_cmd_monlist();
void do_cmd_itemlist();
// "Type '?' for help."
void do_cmd_unknown();
