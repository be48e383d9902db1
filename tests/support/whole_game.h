// Whole games from scripted keys: play_game over a copy of the shipped lib, on an 80x24
// test terminal that hands the game one key each time it blocks for input.
//
//     whole_game game({.seed = 7});
//     game.keys(";6;6;6");          // three steps east
//     game.key(ctrl('X'));          // save and quit
//     EXPECT_EQ(game.play(), whole_game::GAME_ENDED);
//     EXPECT_EQ(p_ptr->depth, 0);   // the game's own state stays for the test to read
//
// The game's screens are those of the program (init_display). The first command seeds the
// generator with the seed and asks for a new game; the birth is answered by commands (sex,
// race, class, the roller's first roll, the name), the birth screens taken out, unless
// birth_screens leaves them in charge, which then read keys. Each key waits
// for a blocking read, so the polls of rests and runs find nothing and no flush drops a
// key; poll_key is the key a player presses during a rest or a run.
//
// A run ends when the game waits with the script used up, when quit is called, or when
// play_game returns. Start-up state is global: one whole_game at a time; its destructor
// shuts the game down and resets every shared global, so the next one starts fresh.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/types.h"
#include "support/temp_dir.h"
#include "support/test_term.h"

struct whole_game_setup {
    u32b seed = 1;
    int sex = 1;
    int race = 0;
    int cls = 0;
    const char *name = "Tester";
    bool birth_screens = false;
    // Lines of the lib's user.prf, read once the character exists; the default spares
    // scripts the "-more-" prompts.
    const char *user_prefs = "Y:auto_more\n";
    int width = 80;
    int height = 24;
};

// The key of the letter typed with Control held.
constexpr int ctrl(char c)
{
    return c & 0x1f;
}

class whole_game {
public:
    explicit whole_game(const whole_game_setup &setup = {});
    ~whole_game();
    whole_game(const whole_game &) = delete;
    whole_game &operator=(const whole_game &) = delete;

    test_term &term() { return *tt_; }
    const std::string &lib() const { return lib_; }

    void keys(const char *text) { tt_->keys(text); }
    void key(int k) { tt_->key(k); }
    void poll_key(int k) { tt_->poll_key(k); }

    enum ending {
        SCRIPT_DONE, // the game waits for a key the script no longer holds
        QUIT,        // quit was called; quit_text says why ("" for a clean quit)
        GAME_ENDED,  // play_game returned: the game is over
    };
    // Plays the game from start-up with the keys scripted so far; once per whole_game.
    ending play();
    std::string quit_text;

    // Called at every wait for a key, after the key is handed over, with the count of the
    // waits before it: a test's way to change the game at a chosen moment.
    std::function<void(int wait)> on_wait;

    // The screen at every wait for a key, and at the end of the run; one string of rows.
    std::vector<std::string> screens;
    std::string screen() const;
    // The player, the level's terrain and memory, and the monsters, in one line.
    static std::string state_digest();

    // After a run: a new level at the depth holding exactly that many monsters of random
    // races (none that breed), the player walled in by permanent rock among them, and a
    // terminal that neither waits nor finds a key, for game turns run one by one with
    // rest_turn.
    void level_for_turns(int depth, int monsters);
    // One game turn with the player resting; false when the level ended.
    static bool rest_turn();

private:
    whole_game_setup setup_;
    temp_dir dir_;
    std::string lib_;
    std::unique_ptr<test_term> tt_;
    bool started_ = false;
};
