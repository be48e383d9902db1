// The sidebar down the main screen's left edge and the status line on its bottom row,
// redrawn field by field as the player's redraw events arrive.
#pragma once

#include <cstddef>

#include "core/types.h"
#include "ui/game_event.h"

// A field printer: draws its field at (row, col) on the active terminal and returns the
// columns it used (the status line packs by it, the sidebar ignores it).
using status_printer = int (*)(int row, int col);

// The events of the sidebar (and the character subwindows), and of the status line.
inline constexpr int PLAYER_EVENT_COUNT = 13;
inline constexpr int STATUSLINE_EVENT_COUNT = 5;
extern const game_event_type player_events[PLAYER_EVENT_COUNT];
extern const game_event_type statusline_events[STATUSLINE_EVENT_COUNT];

// Redraw the sidebar rows bound to the event, or the whole status line.
void update_sidebar(game_event_type type, event_payload *data, void *user);
void update_statusline(game_event_type type, event_payload *data, void *user);
// Redraws the player's own grid when its colour follows the hit points.
void hp_colour_change(game_event_type type, event_payload *data, void *user);

// A statistic as six characters: "    17", " 18/05", "18/100", "18/***".
void cnv_stat(int value, char *buf, std::size_t size);

// 13 blanks, then the text in light blue.
void prt_field(const char *text, int row, int col);
// The statistic's label and value.
void prt_stat(int stat, int row, int col);

// The sidebar fields.
int prt_race(int row, int col);
int prt_title(int row, int col);
int prt_class(int row, int col);
int prt_level(int row, int col);
int prt_exp(int row, int col);
int prt_gold(int row, int col);
int prt_equippy(int row, int col);
int prt_str(int row, int col);
int prt_int(int row, int col);
int prt_wis(int row, int col);
int prt_dex(int row, int col);
int prt_con(int row, int col);
int prt_chr(int row, int col);
int prt_ac(int row, int col);
int prt_hp(int row, int col);
int prt_sp(int row, int col);
int prt_health(int row, int col);
int prt_speed(int row, int col);
int prt_depth(int row, int col);

// The status line fields.
int prt_recall(int row, int col);
int prt_state(int row, int col);
int prt_cut(int row, int col);
int prt_stun(int row, int col);
int prt_hunger(int row, int col);
int prt_study(int row, int col);
int prt_tmd(int row, int col);
int prt_dtrap(int row, int col);
int prt_buttons(int row, int col);

// The colours of the hit and spell points, and of the tracked monster's health bar.
byte player_hp_attr();
byte player_sp_attr();
byte monster_health_attr();

// The character's title: the debug mark, the winner's mark, or the class title of its level.
const char *player_title();
