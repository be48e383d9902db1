// The subwindows, terminals 1 to 7: what each flag bit of a window shows, and the
// handlers that draw it when the game announces a change.
#pragma once

#include "core/front_end.h"
#include "core/types.h"
#include "ui/game_event.h"

// The pack and equipment windows show each other's list.
extern bool flip_inven;

// What the overhead view of one terminal keeps between a change and the redraw that
// shows it; the handler's user pointer is the window's record.
struct minimap_flags {
    int win_idx;      // the terminal to draw in
    bool needs_clear; // the whole map changed since the last draw
};
extern minimap_flags minimap_data[CARNVEL_TERM_MAX];

// Swaps what the pack and equipment windows show and redraws them at once.
void toggle_inven_equip();

// Wires the window's content to the new flag word: each described bit that changes adds
// or removes its handlers. Then stores the word, clears the window and refreshes it; the
// window stays blank until its handlers next hear an event. The window must have a
// terminal; the main window, terminal 0, keeps a word of 0 whatever it is given.
void subwindow_set_flags(int win_idx, u32b new_flags);
// Takes n flag words (n at most 8) for the windows whose terminal exists and whose word
// differs; a window whose word is already that one is left as it is.
void subwindows_set_flags(const u32b *words, int n);
// Adds (on) or removes (off) the handlers of one content bit for one window. A bit that
// shows nothing does nothing.
void subwindow_flag_changed(int win_idx, u32b flag, bool on);

// Content handlers: user is the window's terminal. Each draws on that terminal, shows
// it, and goes back to the terminal that was active.
void update_inven_subwindow(game_event_type type, event_payload *data, void *user);
void update_equip_subwindow(game_event_type type, event_payload *data, void *user);
void update_itemlist_subwindow(game_event_type type, event_payload *data, void *user);
void update_monlist_subwindow(game_event_type type, event_payload *data, void *user);
void update_monster_subwindow(game_event_type type, event_payload *data, void *user);
void update_player0_subwindow(game_event_type type, event_payload *data, void *user);
void update_player1_subwindow(game_event_type type, event_payload *data, void *user);
void update_player_compact_subwindow(game_event_type type, event_payload *data, void *user);
void update_messages_subwindow(game_event_type type, event_payload *data, void *user);
// Shows the map grids the redraw pass queued on a map window, once per pass.
void flush_subwindow(game_event_type type, event_payload *data, void *user);
// The overhead view; user is the window's minimap_data record. A whole-map change marks
// the window for clearing; the end of a redraw pass draws the scaled level.
void update_minimap_subwindow(game_event_type type, event_payload *data, void *user);
