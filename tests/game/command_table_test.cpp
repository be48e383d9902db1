// The command table by key, the dispatch of one command, the command menu driven by keys,
// and the small commands: wizard and debug mode, quitting, resizing and map clicks.
#include "game/command_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color.h"
#include "core/front_end.h"
#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/cmd_misc.h"
#include "game/game_state.h"
#include "player/history.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/object_world.h"
#include "ui/message_line.h"

namespace {

// Keeps the low five bits of the letter, which is how ASCII forms control keys: 'F' is 0x46 and
// becomes 0x06, 'X' is 0x58 and becomes 0x18.
constexpr byte ctrl(char c)
{
    return static_cast<byte>(c & 0x1f);
}

// Every command of the game: its group and its description, in menu order.
struct full_row {
    int group;
    byte key;
    const char *desc;
};
// The order of the rows matters, since the test below takes a row's index as its place in the
// menus. A key or a description may each occur with different partners, as "Check knowledge" does
// with '~' and '|', so a row is matched on both.
const full_row every_command[] = {
    {0, 'G', "Gain new spells or prayers"},
    {0, 'b', "Browse a book"},
    {0, 'm', "Cast a spell"},
    {0, 'p', "Pray a prayer"},
    {1, 's', "Search for traps/doors"},
    {1, 'D', "Disarm a trap or chest"},
    {1, 'R', "Rest for a while"},
    {1, 'l', "Look around"},
    {1, '*', "Target monster or location"},
    {1, 'T', "Dig a tunnel"},
    {1, '<', "Go up staircase"},
    {1, '>', "Go down staircase"},
    {1, 'S', "Toggle search mode"},
    {1, 'o', "Open a door or a chest"},
    {1, 'c', "Close a door"},
    {1, 'j', "Jam a door shut"},
    {1, 'B', "Bash a door open"},
    {2, 'r', "Read a scroll"},
    {2, 'q', "Quaff a potion"},
    {2, 'u', "Use a staff"},
    {2, 'a', "Aim a wand"},
    {2, 'z', "Zap a rod"},
    {2, 'A', "Activate an object"},
    {2, 'E', "Eat some food"},
    {2, 'F', "Fuel your light source"},
    {2, 'f', "Fire your missile weapon"},
    {2, 'v', "Throw an item"},
    {3, 'e', "Display equipment listing"},
    {3, 'i', "Display inventory listing"},
    {3, 'g', "Pick up objects"},
    {3, 'w', "Wear/wield an item"},
    {3, 't', "Take/unwield off an item"},
    {3, 'd', "Drop an item"},
    {3, 'k', "Destroy an item"},
    {3, 'I', "Examine an item"},
    {3, '{', "Inscribe an object"},
    {3, '}', "Uninscribe an object"},
    {4, 'M', "Full dungeon map"},
    {4, ']', "Display visible item list"},
    {4, '[', "Display visible monster list"},
    {4, 'L', "Locate player on map"},
    {4, '?', "Help"},
    {4, '/', "Identify symbol"},
    {4, 'C', "Character description"},
    {4, '~', "Check knowledge"},
    {4, ctrl('F'), "Repeat level feeling"},
    {4, ctrl('O'), "Show previous message"},
    {4, ctrl('P'), "Show previous messages"},
    {5, '=', "Interact with options"},
    {5, '!', "Port-specific preferences"},
    {5, ctrl('S'), "Save and don't quit"},
    {5, ctrl('X'), "Save and quit"},
    {5, 'Q', "Quit (commit suicide)"},
    {5, ctrl('R'), "Redraw the screen"},
    {5, '(', "Load \"screen dump\""},
    {5, ')', "Save \"screen dump\""},
    {6, ':', "Take notes"},
    {6, 'V', "Version info"},
    {6, '"', "Load a single pref line"},
    {6, 255, "Mouse click"},
    {6, '_', "Enter a store"},
    {6, ctrl('E'), "Toggle windows"},
    {6, '+', "Alter a grid"},
    {6, ';', "Walk"},
    {6, '-', "Jump into a trap"},
    {6, '.', "Start running"},
    {6, ',', "Stand still"},
    {6, '|', "Check knowledge"},
    {6, '\n', "Display menu of actions"},
    {6, '\r', "Display menu of actions"},
    {6, ctrl('W'), "Toggle wizard mode"},
    {6, ctrl('A'), "Debug mode commands"},
};
// A row added or dropped by accident stops the build; change the number together with the table.
static_assert(std::size(every_command) == 72);

const char *const group_names[CMD_GROUP_COUNT] = {
    "Use magic/Pray", "Action commands", "Use item", "Manage items", "Information", "Utility", "Hidden"};

TEST(CommandTable, RowsSitAtTheirKeyGroupAndPlace)
{
    cmd_init();
    bool has_row[256] = {};
    for (int g = 0; g < CMD_GROUP_COUNT; g++) {
        const cmd_group &group = cmds_all[g];
        EXPECT_STREQ(group.name, group_names[g]);
        // Restarts for each group. Places must rise strictly, so a swapped or doubled row fails,
        // while a gap between them is allowed.
        int last_place = -1;
        for (std::size_t i = 0; i < group.len; i++) {
            const cmd_entry &row = group.list[i];
            SCOPED_TRACE(row.desc);
            int place = -1;
            for (int p = 0; p < static_cast<int>(std::size(every_command)); p++)
                if (every_command[p].key == row.key && std::string(every_command[p].desc) == row.desc)
                    place = p;
            // An ASSERT and not an EXPECT: with no match the place is -1, and going on would read
            // before the start of the table.
            ASSERT_GE(place, 0) << "a row the game does not list";
            EXPECT_EQ(every_command[place].group, g);
            EXPECT_GT(place, last_place) << "out of its place in the group";
            last_place = place;
            // The menu row and the key lookup must lead to the same function, or a command would
            // do one thing from the menu and another from its key.
            EXPECT_EQ(converted_list[row.key], row.hook);
            has_row[row.key] = true;
        }
    }
    for (int key = 0; key < 256; key++) {
        if (has_row[key]) continue;
        // Key 7, escape (27) and space have no handler at all, so pressing them is silent. The
        // other keys without a row go to do_cmd_unknown, which prints a hint.
        if (key == 7 || key == 27 || key == ' ')
            EXPECT_EQ(converted_list[key], nullptr) << key;
        else
            EXPECT_EQ(converted_list[key], do_cmd_unknown) << key;
    }
    EXPECT_EQ(converted_list['\n'], do_cmd_menu);
    EXPECT_EQ(converted_list['\r'], do_cmd_menu);
}

// Fixture for typed commands. It fills the key table and sets playing, so that a command that ends
// the game can be seen to clear it.
class Commands : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        cmd_init();
        p_ptr->playing = true;
    }
    // Types the keys and runs one command.
    void command(const char *keys)
    {
        tt->keys(keys);
        p_ptr->energy_use = 0;
        // Handles one command, so keys beyond what that command reads stay in the script, where
        // script_left() shows them.
        process_command(false);
    }
};

TEST_F(Commands, KeysWithoutACommand)
{
    command("\x1b");
    command(" ");
    // Row 0 is still blank after both keys, which shows that they were passed over without even
    // the hint that 'Z' gets.
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)), "");
    command("Z");
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)), "Type '?' for help.");
    EXPECT_EQ(p_ptr->energy_use, 0);
}

TEST_F(Commands, CommandMenu)
{
    // A row that the menu draws over, kept to check afterwards that the screen was put back.
    const std::string before = tt->wanted_row_text(6);
    // Return opens the groups; down to "Utility", Return opens its rows.
    tt->keys("\r22222\r");
    tt->keys("\x1b"); // back to the groups
    tt->keys("\x1b"); // and out: nothing runs
    process_command(false);
    EXPECT_TRUE(p_ptr->playing);
    EXPECT_EQ(tt->wanted_row_text(6), before);
    EXPECT_EQ(tt->script_left(), 0u);

    // The rows show their keys; a row chosen runs once the screen is back.
    tt->keys("\r22222\r");
    tt->gap();
    // Three steps down the Utility rows and Return pick one that quits, seen below as playing
    // cleared and leaving set.
    tt->keys("222\r");
    std::vector<std::string> shown;
    // Looks at the screen while the menu is still up, since it is gone once process_command
    // returns. Only the first sight of the rows is kept. They are saved from screen row 3 on, so
    // shown[3] is row 6.
    tt->on_xtra = [&](int, int) {
        if (shown.empty() && tt->wanted_row_text(9).find("Redraw") != std::string::npos)
            for (int row = 3; row <= 17; row++)
                shown.push_back(rtrim(tt->wanted_row_text(row)));
    };
    process_command(false);
    // The hook refers to locals of this test and must not outlive them.
    tt->on_xtra = nullptr;
    // Has to stop the test when no rows were caught, as the lines below index into the vector.
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown[3].find("Save and don't quit (^S)"), std::string::npos) << shown[3];
    EXPECT_NE(shown[4].find("Save and quit (^X)"), std::string::npos) << shown[4];
    EXPECT_NE(shown[5].find("Quit (commit suicide) (Q)"), std::string::npos) << shown[5];
    EXPECT_NE(shown[6].find("Redraw the screen (^R)"), std::string::npos) << shown[6];
    EXPECT_FALSE(p_ptr->playing);
    EXPECT_TRUE(p_ptr->leaving);
    EXPECT_EQ(character_icky, 0);
    // The screen must be restored even though the chosen command ended the game.
    EXPECT_EQ(tt->wanted_row_text(6), before);
}

TEST_F(Commands, WizardAndDebugModeAskOnce)
{
    // 0x17 is Ctrl-W. The 'n' turns the question down, which must leave both the mode and the
    // score mark untouched.
    command("\x17n");
    EXPECT_FALSE(p_ptr->wizard);
    EXPECT_EQ(p_ptr->noscore, 0);

    command("\x17y");
    EXPECT_TRUE(p_ptr->wizard);
    // The mark is set on entering the mode and stays after leaving it, as the debug check further
    // down finds it still there.
    EXPECT_EQ(p_ptr->noscore, NOSCORE_WIZARD);
    EXPECT_TRUE(p_ptr->update & PU_MONSTERS);
    EXPECT_TRUE(p_ptr->redraw & PR_TITLE);
    EXPECT_EQ(message(), "Wizard mode on.");

    command("\x17"); // no question the second time
    EXPECT_FALSE(p_ptr->wizard);
    EXPECT_EQ(message(), "Wizard mode off.");
    EXPECT_EQ(tt->script_left(), 0u);

    // 0x01 is Ctrl-A. Refusing it adds no debug mark and keeps the wizard one.
    command("\x01n");
    EXPECT_EQ(p_ptr->noscore, NOSCORE_WIZARD);
    command("\x01y\x1b"); // yes, then no debug command
    // The marks are separate bits that add up, so accepting debug mode must not wipe out the
    // wizard mark.
    EXPECT_EQ(p_ptr->noscore, NOSCORE_WIZARD | NOSCORE_DEBUG);
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(Commands, ResizeRedrawsWithoutEnergy)
{
    tt->resize(90, 30);
    p_ptr->energy_use = 0;
    // No key is typed: the resize itself is the input that the command reads.
    process_command(false);
    EXPECT_EQ(p_ptr->command_cmd_ex.type, static_cast<u32b>(UE_RESIZE));
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_TRUE(p_ptr->notice & PN_COMBINE) << "the full redraw asks for everything";
}

TEST_F(Commands, ClicksOnTheMap)
{
    struct click_case {
        const char *what;
        bool movement;
        bool confused;
        // Each grid then takes two columns, so column 25 gives (25 - 13) / 2 = 6, the player's own
        // column.
        bool bigtile;
        // The panel's scroll is added to the clicked cell: y is offset_y + row - 1 and x is
        // offset_x + col - 13. With offsets 2 and 4, a click at column 15, row 2 gives y = 3 and x
        // = 6, the player's grid. By the same sums the message line case, 4 + 0 - 1 = 3, and the
        // sidebar case, 10 + 9 - 13 = 6, would hit it too, so those areas must be ruled out first.
        int offset_y, offset_x;
        int col, row;
        const char *keys; // answers to what the click leads to
        s16b resting;
        s16b energy;
    };
    // The player stands on grid (3, 6), shown at column 13 + 6 and row 3 + 1 unscrolled.
    const click_case cases[] = {
        {"without mouse_movement nothing", false, false, false, 0, 0, 19, 4, "", 0, 0},
        {"on the player's grid a rest", true, false, false, 0, 0, 19, 4, "5\r", 5, 100},
        {"confused, a walk", true, true, false, 0, 0, 21, 4, "6", 0, 100},
        {"elsewhere, travel: the first step", true, false, false, 0, 0, 21, 4, "", 0, 100},
        {"the level's row 0 is ignored", true, false, false, 0, 0, 19, 1, "", 0, 0},
        // Both would land on the player's grid if the cell were taken for a map cell.
        {"the message line is ignored", true, false, false, 4, 0, 19, 0, "", 0, 0},
        {"the sidebar of a scrolled panel is ignored", true, false, false, 2, 10, 9, 2, "", 0, 0},
        {"a scrolled panel: the player's grid", true, false, false, 2, 4, 15, 2, "5\r", 5, 100},
        {"big tiles halve the column", true, false, true, 0, 0, 25, 4, "5\r", 5, 100},
    };
    for (const click_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each case, because a walk or a travel step moves the player off (3, 6).
        build_ascii_level({"###########", "#.........#", "#....@....#", "#.........#", "###########"});
        op_ptr->opt[OPT_mouse_movement] = c.movement;
        p_ptr->timed[TMD_CONFUSED] = c.confused ? 10 : 0;
        use_bigtile = c.bigtile;
        Term->offset_y = static_cast<s16b>(c.offset_y);
        Term->offset_x = static_cast<s16b>(c.offset_x);
        // Cleared so that the 5 turns of one rest case can't be taken for the result of the next.
        p_ptr->resting = 0;
        p_ptr->command_dir = 0;
        // The click is queued ahead of the keys, which answer whatever it leads to.
        tt->click(c.col, c.row);
        tt->keys(c.keys);
        p_ptr->energy_use = 0;
        process_command(false);
        EXPECT_EQ(p_ptr->resting, c.resting);
        EXPECT_EQ(p_ptr->energy_use, c.energy);
        // Each answer was asked for and read: the rest count, or the direction when confused.
        EXPECT_EQ(tt->script_left(), 0u);
    }
    // This is a global, and the last case leaves it on.
    use_bigtile = false;
}

TEST_F(Commands, NotesMessagesVersionAndAPrefLine)
{
    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        // The old terminal must be gone before the new one is made. Assigning alone would build
        // the new one first and then destroy the old.
        tt.reset();
        tt = std::make_unique<test_term>(test_term_setup{.width = size.first, .height = size.second});
        // The second size would otherwise find the first one's note and count two entries.
        history_clear();
        // Row 21 on a 24-line screen and row 27 on a 30-line one.
        const int bottom = size.second - 3; // the newest message's row in the browser

        command(":Met a wandering merchant\r");
        EXPECT_EQ(message(), "Note: Met a wandering merchant");
        ASSERT_EQ(history_get_num(), 1u);
        EXPECT_EQ(history_list[0].type, HISTORY_PLAYER_NOTE);

        // The browser finds the note by a word of it and shows it highlighted.
        message_add("Something else happened.", MSG_GENERIC);
        bool highlighted = false;
        // Checks at each screen refresh whether the found note has reached the bottom row, and
        // reads the colour there. The result is kept once true, since later refreshes may show the
        // row differently.
        tt->on_xtra = [&](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            if (rtrim(tt->wanted_row_text(bottom)) != "Note: Met a wandering merchant") return;
            byte a = 0;
            char c = 0;
            // "Note: Met a wandering " is 22 characters long, so the word starts at column 22,
            // counting from 0.
            Term_what(22, bottom, &a, &c); // the "m" of "merchant"
            highlighted = highlighted || a == COLOR_YELLOW;
        };
        // Ctrl-P opens the browser, '=' takes the text to find, Return searches and escape leaves.
        // The word is typed in capitals although the note has it in small letters, so the search
        // must ignore case.
        for (char k : std::string("\x10=MERCHANT\r\x1b")) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
        process_command(false);
        tt->on_xtra = nullptr;
        EXPECT_TRUE(highlighted) << size.first;

        command("\x0f");
        // The message added last comes first, ahead of the older note.
        EXPECT_EQ(rtrim(tt->wanted_row_text(0)), "> Something else happened.");
        command("V");
        EXPECT_EQ(message(), "You are playing Carnvel/65 0.0.1 dev.  Type '?' for more info.");
        // Turned off first, so that only the typed pref line can account for its being on.
        op_ptr->opt[OPT_show_lists] = false;
        command("\"Y:show_lists\r");
        EXPECT_TRUE(op_ptr->opt[OPT_show_lists]);
        EXPECT_EQ(tt->script_left(), 0u);
        EXPECT_EQ(p_ptr->energy_use, 0);
    }
    history_clear();
}

} // namespace
