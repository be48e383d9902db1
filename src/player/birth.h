// Character birth: the stage machine that turns the interface's commands into a new
// character, with its rolling steps and its starting kit.
//
// Stages: 0 the quick-start question, 1 sex, 2 race, 3 class, 4 the rolling method,
// 5 statistics bought with points, 6 the standard roller, 7 the name, 8 confirmation,
// 9 done. Each stage announces itself with a birth-stage event and asks the
// get_game_command hook for its decision.
#pragma once

#include "core/types.h"
#include "game/game_command.h"
#include "player/player_info.h"

enum birth_stage : int {
    BIRTH_RESET = 0,
    BIRTH_SEX = 1,
    BIRTH_RACE = 2,
    BIRTH_CLASS = 3,
    BIRTH_METHOD = 4,
    BIRTH_POINTBASED = 5,
    BIRTH_ROLLER = 6,
    BIRTH_NAME = 7,
    BIRTH_CONFIRM = 8,
    BIRTH_DONE = 9,
};

// The longest history a saved roll keeps, and the most of it copied back.
inline constexpr int BIRTHER_HISTORY_SIZE = 420;

// One rolled character: what the quick start and the roller's previous roll restore.
// A record whose age is 0 holds no roll.
struct birther {
    byte sex;
    byte race;
    byte class_idx;
    s16b age;
    s16b weight;
    s16b height;
    s16b social_class;
    s32b gold;
    s16b stat[A_MAX];
    char history[BIRTHER_HISTORY_SIZE];
};

// The cost of raising a bought statistic to each value 0-18.
inline constexpr int BIRTH_STAT_MAX = 18;
inline constexpr int BIRTH_STAT_MIN = 10;
inline constexpr int BIRTH_POINTS = 24;
extern const s32b birth_stat_costs[BIRTH_STAT_MAX + 1];

// Makes a new character. quick_start allows repeating the previous character, which the
// player record holds on entry.
void player_birth(bool quick_start);

// The next command for the birth: quitting, the options and the help are dealt with here.
game_command get_birth_command();

// Resets the player and what the game knows for a new character.
void player_wipe();

// Rolls the six statistics into stat_max (out: what the roll shows).
void get_stats(int out[A_MAX]);
// Level 1, the experience factor, the hit die and the table of hit points per level.
void get_extra();
// Recomputes the derived state and fills hit points and mana.
void get_bonuses();
// Rolls the background from the race's chart; poor starts every roll from 31.
void get_history(bool poor);
// Rolls age, height and weight.
void get_ahw();
// Rolls the starting gold.
void get_money(const int stats[A_MAX], bool poor);
// A statistic raised or lowered by amount at birth: above 18 in random steps.
s16b adjust_stat(int value, int amount);

// Copies the player's roll into the record.
void save_roller_data(birther *record);
// Restores the roll from the record; with previous given, the current roll is saved
// there first (a swap when both are the same record).
void load_roller_data(birther *record, birther *previous);

// The point-based stage; reset starts from nothing, otherwise the last purchase is bought
// back. Returns the next stage.
int do_point_based(bool reset);
// Applies bought statistics and the points left to the player.
void recalculate_stats(const int stats[A_MAX], int points_left);

// Gives the class's starting kit, food and torches, and wields what fits.
void player_outfit();
// Moves one of each wearable pack object into its empty equipment slot.
void wield_all();
