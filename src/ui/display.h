// Which screen handlers listen to the game's events, and when: the splash screen during
// start-up, and the sidebar, status line and main map while a game is shown.
#pragma once

#include "ui/game_event.h"

// Registers the phase handlers (and the birth screens'); called once before play.
void init_display();

// The start-up phase: the splash screen and its progress notes.
void ui_enter_init(game_event_type type, event_payload *data, void *user);
void ui_leave_init(game_event_type type, event_payload *data, void *user);
// The game view: each removes exactly what the other registers.
void ui_enter_game(game_event_type type, event_payload *data, void *user);
void ui_leave_game(game_event_type type, event_payload *data, void *user);

// Keeps the map panel around the player after a move.
void check_panel(game_event_type type, event_payload *data, void *user);

// Shows "news.txt" of the file directory; ends the program when it is missing.
void show_splashscreen();
// A progress note of the data loader, on the bottom row.
void splashscreen_note(game_event_type type, event_payload *data, void *user);
// Ends the program with the message and what a broken install looks like.
[[noreturn]] void init_carnvel_aux(const char *why);
