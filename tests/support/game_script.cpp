// Helpers for whole games played by scripted keys.
#include "support/game_script.h"

#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "ui/inkey.h"

// Searches the screens a whole game recorded, feeds it further commands from a callback, and
// compares two runs of one script. An index from screen_with goes to screen_at, where the -1 of a
// failed search becomes a test failure. play_on works through the game's on_wait callback, so it
// is called before the game is played.
int screen_with(const whole_game &game, const std::string &text, int from)
{
    for (int i = from < 0 ? 0 : from; i < static_cast<int>(game.screens.size()); i++)
        if (game.screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

const std::string &screen_at(const whole_game &game, int index)
{
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(game.screens.size())) {
        ADD_FAILURE() << "no screen " << index;
        return none;
    }
    return game.screens[static_cast<std::size_t>(index)];
}

long sidebar_number(const std::string &screen, const char *label)
{
    // The newline ties the label to the start of a row. A row "AU 1234" gives 1234; when no number
    // follows the label, n keeps its -1.
    const std::string at = std::string("\n") + label + " ";
    const std::size_t row = screen.find(at);
    long n = -1;
    if (row != std::string::npos) std::sscanf(screen.c_str() + row + at.size(), "%ld", &n);
    return n;
}

void play_on(whole_game &game, std::function<std::string()> next)
{
    game.key(0x1b);
    std::function<void(int)> before = game.on_wait;
    game.on_wait = [&game, before, next](int wait) {
        if (before) before(wait);
        // Keys are added only at the command prompt with the script used up, so they cannot answer
        // some other question.
        if (!inkey_flag || !character_dungeon || game.term().script_left()) return;
        const std::string keys = next();
        if (keys.empty()) return;
        game.keys(keys.c_str());
        game.key(0x1b);
    };
}

void twice_alike(const whole_game_setup &setup, const std::function<void(whole_game &)> &play,
                 const std::function<std::string()> &more_state)
{
    std::vector<std::string> screens;
    std::string state;
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass == 0 ? "first run" : "second run");
        whole_game game(setup);
        play(game);
        const std::string now = whole_game::state_digest() + (more_state ? " " + more_state() : "");
        if (pass == 0) {
            // The game is destroyed at the end of each pass, so its screens are copied out.
            screens = game.screens;
            state = now;
        } else {
            EXPECT_EQ(game.screens, screens);
            EXPECT_EQ(now, state);
        }
    }
}
