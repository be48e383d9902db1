// Saving, suicide, the end of play and the emergency save.
#include "ui/save_game.h"

#include "core/fatal.h"
#include "core/strings.h"
#include "core/term.h"
#include "game/disturb.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/update.h"
#include "save/savefile.h"
#include "ui/death_screen.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/scores.h"

static void set_cause(const char *text)
{
    my_strcpy(p_ptr->died_from, text, sizeof p_ptr->died_from);
}

// The save command's work; true when the savefile now holds the game.
static bool save_game()
{
    disturb(1, 0);
    message_flush();
    handle_stuff();
    prt("Saving game...", 0, 0);
    Term_fresh();

    set_cause("(saved)");
    const bool saved = old_save();
    prt(saved ? "Saving game... done." : "Saving game... failed!", 0, 0);
    Term_fresh();
    set_cause("(alive and well)");
    return saved;
}

void do_cmd_save_game()
{
    save_game();
}

void do_cmd_suicide()
{
    flush();
    if (p_ptr->total_winner) {
        if (!get_check("Do you want to retire? ")) return;
    } else {
        if (!get_check("Do you really want to commit suicide? ")) return;
        flush();
        prt("Please verify SUICIDE by typing the '@' sign: ", 0, 0);
        const char key = inkey();
        prt("", 0, 0);
        if (key != '@') return;
    }
    p_ptr->is_dead = true;
    p_ptr->playing = false;
    p_ptr->leaving = true;
    set_cause("Quitting");
}

bool close_game()
{
    handle_stuff();
    message_flush();
    flush();
    character_icky++;

    bool saved = true;
    if (p_ptr->is_dead) {
        death_screen();
    } else {
        saved = save_game();
        if (!saved) {
            // Play goes on, and the level's redraw clears the top row: the failure waits in
            // the message line until the player has seen it.
            msg_flag = false;
            msg_print("Saving game... failed!");
        } else if (Term->mapped) {
            prt("Press Return (or Escape).", 0, 40);
            if (inkey() != KEY_ESCAPE) predict_score();
        }
    }

    character_icky--;
    return saved;
}

void exit_game_panic()
{
    if (!character_generated || character_saved) quit("panic");
    msg_flag = false;
    prt("", 0, 0);
    disturb(1, 0);
    // A character saved dead could never be played again.
    if (p_ptr->hp < 0) p_ptr->is_dead = false;
    p_ptr->panic_save = 1;
    set_cause("(panic save)");
    quit(old_save() ? "panic save succeeded!" : "panic save failed!");
}
