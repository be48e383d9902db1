// Helpers for whole games played by scripted keys: finding what a screen showed, playing
// on command by command, and a game run twice from its seed.
//
//     whole_game game({.seed = 5});
//     game.key('i');
//     play_on(game, [] { return std::string(); });
//     game.play();
//     EXPECT_GE(screen_with(game, "(Inventory)"), 0);
#pragma once

#include <functional>
#include <string>

#include "support/whole_game.h"

// The first of the game's screens at or after from that shows the text; -1 when none does.
int screen_with(const whole_game &game, const std::string &text, int from = 0);
// That screen; fails the test and gives "" when it does not exist.
const std::string &screen_at(const whole_game &game, int index);

// The number after the label at the start of a sidebar row ("AU", "NXT"); -1 when no row
// begins with it.
long sidebar_number(const std::string &screen, const char *label);

// Plays on while the game asks for commands: the script gets an Escape, which the command
// prompt ignores, and each time the prompt has taken the script's last key, next gives the
// keys of the next command (and another Escape follows them). An empty answer leaves the
// game waiting there with its script used up. Wraps the game's on_wait set so far.
void play_on(whole_game &game, std::function<std::string()> next);

// Plays a game from the setup twice through play, which scripts and checks it, and expects
// both runs to show and leave the same: the screens, the state digest and, when given, the
// test's own digest of more state.
void twice_alike(const whole_game_setup &setup, const std::function<void(whole_game &)> &play,
                 const std::function<std::string()> &more_state = {});
