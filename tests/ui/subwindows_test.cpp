// The subwindows: which content each flag bit wires, and what each content draws.
#include "ui/subwindows.h"

#include <gtest/gtest.h>

#include <string>

#include "core/color.h"
#include "core/message_log.h"
#include "core/term.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/redraw.h"
#include "support/alloc_count.h"
#include "support/golden.h"
#include "support/subwindow_world.h"
#include "ui/window_flags.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/reduced_map.h"

namespace {

// Every pending redraw at once: each content hears its event in one pass.
constexpr u32b every_redraw = PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA |
                              PR_GOLD | PR_HEALTH | PR_DEPTH | PR_SPEED | PR_STATE | PR_STATUS | PR_STUDY |
                              PR_DTRAP | PR_BUTTONS | PR_INVEN | PR_EQUIP | PR_MONLIST | PR_ITEMLIST |
                              PR_MONSTER | PR_MESSAGE | PR_MAP;

// Fixture with something for the contents to show: two pack items, three monsters in view, a
// tracked race, a marked object on the floor and a few messages. Tests open numbered windows, give
// them flags, and then signal events or run a redraw pass. Drawing is checked through the rows a
// window holds or through the log of calls its terminal received.
class Subwindows : public SubwindowWorld {
protected:
    void SetUp() override
    {
        SubwindowWorld::SetUp();
        // Set before anything is drawn, so the redraws run as they would for a character in play.
        character_generated = true;
        inventory[0] = make(K_POTION);
        inventory[0].number = 3;
        inventory[1] = make(K_ARROW);
        inventory[1].number = 24;
        // The count has to agree with the slots filled above.
        p_ptr->inven_cnt = 2;
        p_ptr->equip_cnt = 1;
        // Two rats and one troll let the monster list show both a single entry and a grouped one.
        show_monster(SW_R_RAT, SW_PLAYER_Y - 2, SW_PLAYER_X + 3);
        show_monster(SW_R_RAT, SW_PLAYER_Y + 1, SW_PLAYER_X - 4);
        show_monster(SW_R_TROLL, SW_PLAYER_Y, SW_PLAYER_X + 6);
        p_ptr->monster_race_idx = SW_R_TROLL;
        o_list[place(K_SWORD, SW_PLAYER_Y + 2, SW_PLAYER_X + 1)].marked = 1;
        message_add("You enter a maze of down staircases.", 0);
        message_add("You hear a door burst open!", 0);
        // Three equal messages in a row are shown as one line ending in <3x>, which the message
        // tests rely on.
        for (int i = 0; i < 3; i++)
            message_add("The cave rat bites you.", 0);
    }

    // Sets the pending bits and handles them at once. The bits must be set on each call, since
    // redraw_stuff acts on what is pending.
    void redraw_all()
    {
        p_ptr->redraw |= every_redraw;
        redraw_stuff();
    }

    std::string row(test_term &w, int y) { return rtrim(w.wanted_row_text(y)); }
};

// The three sizes of one content are joined into a single golden text, with a heading such as
// 80x24 above each image. The small size is there to show how a content is cut to fit.
TEST_F(Subwindows, EachContentAtEachSize)
{
    struct content {
        const char *name;
        u32b flag;
    };
    const content contents[] = {
        {"inven", PW_INVEN},
        {"equip", PW_EQUIP},
        {"player_basic", PW_PLAYER_0},
        {"player_extra", PW_PLAYER_1},
        {"player_compact", PW_PLAYER_2},
        {"map", PW_MAP},
        {"messages", PW_MESSAGE},
        {"overhead", PW_OVERHEAD},
        {"recall", PW_MONSTER},
        {"monlist", PW_MONLIST},
        {"itemlist", PW_ITEMLIST},
    };
    const int sizes[][2] = {{80, 24}, {100, 30}, {40, 12}};
    for (const content &c : contents) {
        std::string shown;
        for (const auto &size : sizes) {
            test_term &w = window(1, size[0], size[1]);
            // Map offsets are fixed before the flag is set, so that the map's first drawing
            // already uses the corner the golden expects.
            w.term_ref().offset_y = 1;
            w.term_ref().offset_x = 1;
            subwindow_set_flags(1, c.flag);
            redraw_all();
            shown += std::to_string(size[0]) + "x" + std::to_string(size[1]) + "\n" + screen_image(w);
            // The content is switched off before the window is set up again at the next size, so
            // no handler is left on it and the next content starts alone.
            subwindow_set_flags(1, 0);
        }
        SCOPED_TRACE(c.name);
        expect_golden_text(std::string("subwindow_") + c.name, shown);
    }
}

TEST_F(Subwindows, TheSameFlagsAgainChangeNothing)
{
    test_term &w = window(1, 40, 12);
    // Slot 1 gets the messages and the remaining words are zero.
    const u32b words[8] = {0, PW_MESSAGE};
    subwindows_set_flags(words, 8);
    redraw_all();
    // The log is emptied after the first drawing, so that anything in it later comes from setting
    // the same words again.
    w.clear_calls();
    subwindows_set_flags(words, 8);
    EXPECT_TRUE(w.calls().empty()) << "no clear, no refresh";
    EXPECT_EQ(row(w, 11), "The cave rat bites you. <3x>");

    // Wired once: a message draws the window once.
    message_add("Hi.", 0);
    event_signal(GE_MESSAGE);
    // Had the second call registered the handler again, one signal would refresh the window twice.
    EXPECT_EQ(w.count("xtra FRESH 0"), 1);
}

// The message bit goes while the monster list bit stays, so the test covers both the handler that
// must be gone and the one that must survive the change.
TEST_F(Subwindows, TurningABitOffRemovesItsHandlers)
{
    test_term &w = window(2, 40, 12);
    subwindow_set_flags(2, PW_MESSAGE | PW_MONLIST);
    subwindow_set_flags(2, PW_MONLIST);
    // Changing flags may itself draw, so the log is cleared before the signals that are being
    // tested.
    w.clear_calls();
    event_signal(GE_MESSAGE);
    EXPECT_TRUE(w.calls().empty());
    event_signal(GE_MONSTER_LIST);
    EXPECT_EQ(row(w, 0), "You can see 3 monsters:") << "the list from column 0";
    EXPECT_EQ(row(w, 1), "T bog troll");
    EXPECT_EQ(row(w, 2), "r cave rat (x2)");
}

TEST_F(Subwindows, ContentsThatDrawNothing)
{
    // Described bits a window may keep, though nothing draws them.
    for (const u32b flag : {PW_OBJECT, PW_STATUS, PW_VORKEL_MSG, PW_VORKEL_STATUS}) {
        test_term &w = window(3, 40, 12);
        subwindow_set_flags(3, flag);
        // The flag is kept as given, so such a setting is not lost even though the window stays
        // still.
        EXPECT_EQ(op_ptr->window_flag[3], flag);
        // Clearing comes after the flag change, since the claim is about the redraw pass and not
        // about the change.
        w.clear_calls();
        redraw_all();
        EXPECT_TRUE(w.calls().empty()) << flag;
        subwindow_set_flags(3, 0);
    }
}

// Four rows hold three lines here, because the repeated bite counts as one line; the top row is
// left blank instead of the text starting there.
TEST_F(Subwindows, MessagesNewestAtTheBottom)
{
    test_term &w = window(1, 40, 4);
    // Colours go by message type, and the fixture's messages are of type 0.
    message_color_define(0, COLOR_L_GREEN);
    subwindow_set_flags(1, PW_MESSAGE);
    event_signal(GE_MESSAGE);
    EXPECT_EQ(row(w, 0), "");
    EXPECT_EQ(row(w, 1), "You enter a maze of down staircases.");
    EXPECT_EQ(row(w, 2), "You hear a door burst open!");
    EXPECT_EQ(row(w, 3), "The cave rat bites you. <3x>");
    EXPECT_EQ(w.cell(0, 3).a, COLOR_L_GREEN);

    // A shorter message leaves nothing of the longer one that was there.
    message_add("Ouch.", 0);
    event_signal(GE_MESSAGE);
    // The new message takes the bottom row and pushes the bite up one. Ouch. is much shorter than
    // what stood there, so an exact match proves that the rest of the row was cleared.
    EXPECT_EQ(row(w, 2), "The cave rat bites you. <3x>");
    EXPECT_EQ(row(w, 3), "Ouch.");
}

TEST_F(Subwindows, OverheadDrawnOnceAfterTheGrids)
{
    // One window with the map and the overhead view shows what the overhead view alone
    // shows: the grids first, the scaled level over them at the end of the pass.
    test_term &both = window(1, 60, 20);
    test_term &alone = window(2, 60, 20);
    subwindow_set_flags(1, PW_MAP | PW_OVERHEAD);
    subwindow_set_flags(2, PW_OVERHEAD);
    redraw_all();
    EXPECT_EQ(screen_image(both), screen_image(alone));
    EXPECT_NE(row(both, 0), "") << "the overhead view's border";

    // A single grid's change is queued on the map view and shown at the pass's end,
    // with the overhead view over it again.
    both.clear_calls();
    event_signal_point(GE_MAP, SW_PLAYER_X, SW_PLAYER_Y);
    // Nothing may reach the terminal yet: drawing a grid at once would put it over the overhead
    // view until the pass ended.
    EXPECT_TRUE(both.calls().empty());
    event_signal(GE_END_OF_REDRAW);
    EXPECT_EQ(screen_image(both), screen_image(alone));
}

// An end of pass with nothing changed, or with one grid changed, redraws without clearing, which
// avoids a blank flash. A whole map change asks for one clear.
TEST_F(Subwindows, OverheadClearsOnlyAfterAWholeMapChange)
{
    test_term &w = window(1, 60, 20);
    subwindow_set_flags(1, PW_OVERHEAD);
    w.clear_calls();
    event_signal(GE_END_OF_REDRAW);
    event_signal_point(GE_MAP, SW_PLAYER_X, SW_PLAYER_Y);
    event_signal(GE_END_OF_REDRAW);
    EXPECT_EQ(w.count("xtra CLEAR 0"), 0);
    // The point -1, -1 stands for the whole map instead of a single grid.
    event_signal_point(GE_MAP, -1, -1);
    event_signal(GE_END_OF_REDRAW);
    // The second end of pass shows that the request is used up: the count would be 2 if the clear
    // stayed pending.
    event_signal(GE_END_OF_REDRAW);
    EXPECT_EQ(w.count("xtra CLEAR 0"), 1) << "once, at the next pass's end";
}

TEST_F(Subwindows, GridsOutsideAWindowAreNotDrawn)
{
    // The active terminal is larger than the map window: the window's own size bounds it.
    test_term &w = window(1, 10, 5);
    subwindow_set_flags(1, PW_MAP);
    // These offsets put the player at column 5 and row 2 of the window, inside its 10 columns and
    // 5 rows.
    w.term_ref().offset_y = SW_PLAYER_Y - 2;
    w.term_ref().offset_x = SW_PLAYER_X - 5;
    // Pairs are row first, then column. Valid places are rows 0 to 4 and columns 0 to 9, so 10 and
    // 5 are the first ones outside and -1 is the last one before the window. Column 30 is far
    // outside this window though the main terminal is wide enough for it.
    for (const auto &[dy, dx] : {std::pair{0, 10}, {5, 0}, {-1, 0}, {0, -1}, {3, 30}}) {
        // The signal takes the column before the row, the reverse of the pairs above.
        event_signal_point(GE_MAP, w.term_ref().offset_x + dx, w.term_ref().offset_y + dy);
        event_signal(GE_END_OF_REDRAW);
    }
    for (int y = 0; y < 5; y++)
        EXPECT_EQ(row(w, y), "") << y;
    // A grid inside the window is drawn by the same two signals, so the blank rows above are due
    // to the bounds and not to a map that never draws.
    event_signal_point(GE_MAP, SW_PLAYER_X, SW_PLAYER_Y);
    event_signal(GE_END_OF_REDRAW);
    EXPECT_EQ(row(w, 2), "     @");
}

TEST_F(Subwindows, CompactPlayerRows)
{
    test_term &w = window(1, 20, 20);
    Term_activate(w.get());
    Term_putstr(0, 13, -1, COLOR_WHITE, "untouched");
    tt->activate();
    subwindow_set_flags(1, PW_PLAYER_2);
    Term_activate(w.get());
    // The marker is written again because setting the flag may clear the window; what counts is
    // whether the later GE_HP leaves it alone.
    Term_putstr(0, 13, -1, COLOR_WHITE, "untouched");
    // The main terminal is active again before the signal, so the handler itself has to direct its
    // drawing to the window.
    tt->activate();
    event_signal(GE_HP);
    EXPECT_EQ(row(w, 0), "Marshfolk");
    EXPECT_EQ(row(w, 1), "Lamplighter");
    EXPECT_EQ(row(w, 13), "untouched") << "the gap is not cleared";
    EXPECT_EQ(row(w, 14).substr(0, 6), "Cur AC");
    EXPECT_EQ(row(w, 15).substr(0, 2), "HP");
}

TEST_F(Subwindows, RecallOfTheTrackedRace)
{
    test_term &w = window(1, 40, 12);
    subwindow_set_flags(1, PW_MONSTER);
    event_signal(GE_MONSTER_TARGET);
    const std::string title = "The bog troll ('T')/('T'):";
    EXPECT_EQ(row(w, 0), title);

    // With no race tracked the window keeps what it shows and is only refreshed.
    p_ptr->monster_race_idx = 0;
    w.clear_calls();
    event_signal(GE_MONSTER_TARGET);
    EXPECT_EQ(row(w, 0), title);
    EXPECT_TRUE(w.calls("text").empty());
}

TEST_F(Subwindows, FlagWordsFromASavefile)
{
    test_term &w = window(1, 40, 12);
    // Slot 2 has no terminal: its word is not taken. Word 0 is never the main screen's.
    const u32b words[8] = {PW_MESSAGE, PW_MESSAGE, PW_MONLIST};
    subwindows_set_flags(words, 8);
    EXPECT_EQ(op_ptr->window_flag[0], 0u);
    EXPECT_EQ(op_ptr->window_flag[1], PW_MESSAGE);
    EXPECT_EQ(op_ptr->window_flag[2], 0u);
    // The main terminal's log is emptied first, so text in it would have to come from the redraw.
    tt->clear_calls();
    redraw_all();
    EXPECT_EQ(row(w, 11), "The cave rat bites you. <3x>");
    EXPECT_TRUE(tt->calls("text").empty()) << "nothing drawn on the main screen";
}

// The swap is a lasting state and not a one-time drawing: a later redraw keeps it, and a second
// toggle puts both windows back.
TEST_F(Subwindows, SwappingPackAndEquipment)
{
    test_term &pack_window = window(1, 40, 12);
    test_term &equip_window = window(2, 40, 12);
    subwindow_set_flags(1, PW_INVEN);
    subwindow_set_flags(2, PW_EQUIP);
    redraw_all();
    const std::string pack_top = row(pack_window, 0), equip_top = row(equip_window, 0);
    // If the two first rows were equal the checks after the swap would prove nothing, so the test
    // stops here in that case.
    ASSERT_NE(pack_top, equip_top);
    toggle_inven_equip();
    EXPECT_EQ(row(pack_window, 0), equip_top);
    EXPECT_EQ(row(equip_window, 0), pack_top);
    // The next redraw keeps them swapped.
    redraw_all();
    EXPECT_EQ(row(pack_window, 0), equip_top);
    toggle_inven_equip();
    EXPECT_EQ(row(pack_window, 0), pack_top);
}

TEST_F(Subwindows, RedrawPassAllocatesNothing)
{
    // The benchmark's seven windows, on terminals that log nothing, as the main one.
    quiet_term quiet[8] = {{0, 80, 24}, {1, 80, 24}, {2, 80, 24}, {3, 80, 24},
                           {4, 80, 24}, {5, 80, 24}, {6, 80, 24}, {7, 80, 24}};
    Term_activate(quiet[0].get());
    // Room for 120 is made before the loop adds its 110 monsters.
    make_room_for_monsters(120);
    for (int i = 0; i < 110; i++)
        show_monster(1 + i % 3, 1 + i / SW_LEVEL_WID * 2, 1 + i % SW_LEVEL_WID);
    const u32b flags[] = {PW_MAP, PW_OVERHEAD, PW_MESSAGE, PW_MONLIST, PW_PLAYER_0, PW_INVEN, PW_MONSTER};
    for (int j = 0; j < 7; j++)
        subwindow_set_flags(j + 1, flags[j]);
    // One pass runs uncounted, so that work done on first use is finished before the baseline is
    // taken.
    redraw_all();
    install_counting_mem_hooks();
    const long before = allocation_count();
    for (int i = 0; i < 3; i++)
        redraw_all();
    EXPECT_EQ(allocation_count(), before);
    // The quiet terminals are local to this test, so their handlers must be removed before they go
    // out of scope.
    for (int j = 1; j <= 7; j++)
        subwindow_set_flags(j, 0);
}

} // namespace
