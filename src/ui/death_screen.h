// The death screen: the winner's crown, the final save, the tombstone, full knowledge of
// what the character owned, the score entry and the menu of last looks.
#pragma once

#include <ctime>

#include "ui/menu.h"

// The moment of death, set when the death screen starts.
extern std::time_t death_time;

// The death menu's rows and the menu itself.
inline constexpr int DEATH_MENU_ROWS = 8;
extern menu_action_row death_actions[DEATH_MENU_ROWS];
extern menu_type death_menu;
extern const menu_iter death_iter;

// The whole sequence for a dead or retired character, until the player chooses to quit.
void death_screen();

// The text formatted and written in white, centred between the two columns.
void put_str_centred(int row, int left, int right, const char *fmt, ...);
// The tombstone with the character's name, class, level, experience, gold, depth and
// cause of death and the date.
void print_tomb();
// The crown and the hail of a winner, then a pause.
void display_winner();
// Every object carried, worn or kept at home becomes known, and the character is
// recomputed to show it.
void death_knowledge();

// The menu's actions.
void death_info(void *data, const char *label);
void death_messages(void *data, const char *label);
void death_file(void *data, const char *label);
void death_scores(void *data, const char *label);
void death_examine(void *data, const char *label);
void death_history(void *data, const char *label);
void death_spoilers(void *data, const char *label);
