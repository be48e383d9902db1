// The birth screens: what each stage draws and the command each key gives.
#include <gtest/gtest.h>

#include <string>

#include "core/memory.h"
#include "core/message_log.h"
#include "game/game_command.h"
#include "game/game_state.h"
#include "player/birth.h"
#include "player/player.h"
#include "support/character_world.h"
#include "support/golden.h"
#include "ui/birth_screens.h"
#include "ui/game_event.h"

// Announces birth stages as game events, scripts keys into the test terminal, and checks the
// command that get_game_command returns or the screen left behind. A stage has to be announced
// before its keys are read, since the same key means different things at different stages: Enter
// chooses in a menu but accepts the stats at the roller. The fixture enters the birth after the
// world is set up and leaves it before the world is torn down. The current stage and the menu
// cursor live on the screens' side between calls, so some checks depend on the keys given before
// them.
class BirthScreensTest : public CharacterWorld {
public:
    void SetUp() override
    {
        CharacterWorld::SetUp();
        // The handlers go in before GE_ENTER_BIRTH is signalled, so that they are there to receive
        // it.
        ui_init_birthstate_handlers();
        event_signal(GE_ENTER_BIRTH);
    }
    void TearDown() override
    {
        event_signal(GE_LEAVE_BIRTH);
        CharacterWorld::TearDown();
    }
    // Announces a menu stage as the birth does.
    void question(int stage, int initial = 0)
    {
        // These tables are static because get_game_command runs after question() has returned, and
        // the menu may still read the pointers then.
        static const char *sexes[] = {"Female", "Male"};
        static const char *race_names[] = {"Marshfolk", "Hillkin", "Stonewright"};
        static const char *race_help[] = {"Patient and sure-footed.", "Quick to anger.", "Slow but tough."};
        static const char *classes[] = {"Lamplighter", "Wayfarer"};
        static const char *methods[] = {"Point-based", "Standard roller"};
        switch (stage) {
        case BIRTH_SEX:
            event_signal_birthstage_question(stage, "Your sex decides little.", 2, initial, sexes, nullptr);
            break;
        case BIRTH_RACE:
            // Only this menu passes help texts, one per entry; the others give nullptr. The count
            // must match the length of the arrays.
            event_signal_birthstage_question(stage, "Your race decides much.", 3, initial, race_names,
                                             race_help);
            break;
        case BIRTH_CLASS:
            event_signal_birthstage_question(stage, "Your class decides more.", 2, initial, classes, nullptr);
            break;
        // Serves BIRTH_METHOD; callers keep to the four menu stages, as any other number would
        // land here too.
        default:
            event_signal_birthstage_question(stage, "Choose how to roll.", 2, initial, methods, nullptr);
            break;
        }
    }
    // The command the keys give at the current stage.
    game_command answer(const char *keys)
    {
        tt->keys(keys);
        return get_game_command();
    }
};

TEST_F(BirthScreensTest, KeysToCommandsByStage)
{
    struct key_case {
        int stage;
        const char *keys;
        game_command_code code;
        int choice;
    };
    // Order matters: neighbouring rows of one stage share a single announcement, so the cursor
    // carries over. In "86" the 8 moves from strength up to charisma and the 6 buys; the "24" row
    // then starts on charisma, where 2 wraps down to strength and 4 sells.
    const key_case cases[] = {
        {BIRTH_RESET, "y", CMD_CHOOSE, 1},
        {BIRTH_RESET, "N", CMD_CHOOSE, 0},
        {BIRTH_RESET, "\r", CMD_CHOOSE, 0},
        {BIRTH_RESET, "\x18", CMD_QUIT, 0},
        {BIRTH_SEX, "\r", CMD_CHOOSE, 1},
        {BIRTH_SEX, "a\r", CMD_CHOOSE, 0},
        {BIRTH_SEX, "\x1b", CMD_STEP_BACK, 0},
        {BIRTH_RACE, "=", CMD_OPTIONS, 0},
        {BIRTH_RACE, "?", CMD_HELP, 0},
        {BIRTH_CLASS, "\x18", CMD_QUIT, 0},
        {BIRTH_METHOD, "*\x1b", CMD_STEP_BACK, 0}, // no random choice of the method
        {BIRTH_POINTBASED, "\r", CMD_ACCEPT_STATS, 0},
        {BIRTH_POINTBASED, "86", CMD_BUY_STAT, A_CHR},  // up from strength wraps to charisma
        {BIRTH_POINTBASED, "24", CMD_SELL_STAT, A_STR}, // and down from charisma to strength
        {BIRTH_POINTBASED, "\x1b", CMD_STEP_BACK, 0},
        {BIRTH_ROLLER, "r", CMD_REROLL, 0},
        {BIRTH_ROLLER, " ", CMD_REROLL, 0},
        {BIRTH_ROLLER, "\r", CMD_ACCEPT_STATS, 0},
        {BIRTH_ROLLER, "\x1b", CMD_STEP_BACK, 0},
        {BIRTH_NAME, "\x1b", CMD_STEP_BACK, 0},
        {BIRTH_CONFIRM, "S", CMD_START_OVER, 0},
        {BIRTH_CONFIRM, "\x1b", CMD_STEP_BACK, 0},
        {BIRTH_CONFIRM, "x", CMD_ACCEPT_CHARACTER, 0},
    };
    int stage = -1;
    for (const key_case &c : cases) {
        // Announcing again for each row would reset the cursor that the next row relies on.
        if (c.stage != stage) {
            stage = c.stage;
            // Relies on sex, race, class and method being numbered consecutively. They start on
            // entry 1, so a bare Enter at BIRTH_SEX answers 1.
            if (stage >= BIRTH_SEX && stage <= BIRTH_METHOD)
                question(stage, 1);
            else
                event_signal_birthstage(stage, 0);
        }
        const game_command cmd = answer(c.keys);
        EXPECT_EQ(cmd.command, c.code) << "stage " << c.stage << " keys " << c.keys;
        // The 0 in the other rows is a filler, as those commands are not checked for a choice.
        if (c.code == CMD_CHOOSE || c.code == CMD_BUY_STAT || c.code == CMD_SELL_STAT) {
            EXPECT_EQ(cmd.argument.choice, c.choice) << "stage " << c.stage << " keys " << c.keys;
        }
    }
}

TEST_F(BirthScreensTest, RefusalsRingTheBell)
{
    messages_init();
    character_generated = true;
    op_ptr->opt[OPT_auto_more] = true;
    event_signal_birthstage(BIRTH_RESET, 0);
    tt->keys("\x1b");
    // The pause keeps "n" out of the queue while Escape is being refused, because the bell can
    // flush waiting keys.
    tt->gap();
    tt->keys("n");
    EXPECT_EQ(get_game_command().command, CMD_CHOOSE);
    EXPECT_EQ(message(), "Illegal answer!");

    event_signal_birthstage(BIRTH_ROLLER, 0);
    tt->keys("p"); // no previous roll yet: nothing decided, the birth asks again
    EXPECT_EQ(get_game_command().command, CMD_NULL);
    tt->gap();
    tt->keys("r");
    // The stage is not announced again: the roller is still current after the undecided CMD_NULL.
    EXPECT_EQ(get_game_command().command, CMD_REROLL);
    EXPECT_EQ(message(), "Illegal roller command!");
}

TEST_F(BirthScreensTest, NameIsACopyTheBirthFrees)
{
    event_signal_birthstage(BIRTH_NAME, 0);
    const game_command cmd = answer("Wren\r");
    // Must stop the test on another command, because the string below is read and freed only on
    // the strength of this one.
    ASSERT_EQ(cmd.command, CMD_SET_NAME);
    EXPECT_STREQ(cmd.argument.string, "Wren");
    string_free(cmd.argument.string);
}

TEST_F(BirthScreensTest, MenuStagesAsGoldens)
{
    for (const auto &[w, h] : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(w, h);
        event_signal_birthstage(BIRTH_RESET, 0);
        // Each stage's menu is drawn as it asks.
        for (const auto &[stage, initial] : {std::pair{BIRTH_SEX, 1}, std::pair{BIRTH_RACE, 0},
                                             std::pair{BIRTH_CLASS, 1}, std::pair{BIRTH_METHOD, 0}}) {
            question(stage, initial);
            // Enter accepts the first three menus at their initial entries, and their columns stay
            // up beside the next one. Escape ends the last, so the golden holds the four menus
            // together.
            answer(stage == BIRTH_METHOD ? "\x1b" : "\r");
        }
        expect_screen(*tt, "birth_menus_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

TEST_F(BirthScreensTest, QuickStartAsGoldens)
{
    for (const auto &[w, h] : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(w, h);
        event_signal_birthstage(BIRTH_RESET, 0);
        EXPECT_EQ(answer("n").command, CMD_CHOOSE);
        expect_screen(*tt, "birth_quickstart_" + std::to_string(w) + "x" + std::to_string(h));
    }
}

TEST_F(BirthScreensTest, SteppingBackErasesOnlyTheLaterColumn)
{
    event_signal_birthstage(BIRTH_RESET, 0);
    question(BIRTH_SEX, 1);
    tt->keys("\r");
    get_game_command();
    // Entry 2 is Stonewright, on row 12. The sex menu has only two entries, on rows 10 and 11, so
    // text on row 12 can only come from the race column.
    question(BIRTH_RACE, 2);
    tt->keys("\x1b");
    get_game_command();
    // Without this the later check for its absence could pass on a name that was never drawn.
    ASSERT_NE(row(12).find("Stonewright"), std::string::npos);
    // No key is read after this: the announcement alone has to erase the column.
    question(BIRTH_SEX, 1);
    EXPECT_EQ(row(12).find("Stonewright"), std::string::npos); // the race column went
    EXPECT_NE(row(11).find("Male"), std::string::npos);        // the sex column stayed
    EXPECT_NE(row(1).find("Please select your character"), std::string::npos);
}
