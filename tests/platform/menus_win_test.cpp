// The menu under Wine: its state read back after WM_INITMENU as Windows shows it, and its
// commands carried out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/front_end.h"
#include "game/game_state.h"
#include "platform/win/menu_state.h"
#include "support/content.h"
#include "ui/inkey.h"
#include "win_fixture.h"

class MenusUnderWine : public WineWindows {
protected:
    // The flags are process-wide, so each test must put them back or the next one would start in a
    // different game state.
    void TearDown() override
    {
        character_generated = false;
        inkey_flag = false;
        initialized = false;
        use_graphics = arg_graphics = 0;
        use_bigtile = false;
        // The command is a toggle that also changes the process's priority class. Sending it again
        // restores both, where clearing the flag alone would leave the process idle-class.
        if (low_priority) process_menus(MENU_LOW_PRIORITY);
        WineWindows::TearDown();
    }

    static UINT state(int id)
    {
        // Items are looked up by command id, so submenus and item order do not matter here.
        return GetMenuState(GetMenu(data[0].window), static_cast<UINT>(id), MF_BYCOMMAND);
    }
    // Either bit counts as off. For an id not in the menu GetMenuState returns all bits set, so
    // this is false as well.
    static bool on(int id) { return !(state(id) & (MF_GRAYED | MF_DISABLED)); }
    static bool marked(int id) { return (state(id) & MF_CHECKED) != 0; }
    // Windows sends this message just before a menu opens. SendMessage returns only after the
    // window has handled it, so the item states can be read straight away; after a flag changes,
    // it must be sent again.
    static void open_menu() { SendMessageA(data[0].window, WM_INITMENU, (WPARAM)GetMenu(data[0].window), 0); }
};

TEST_F(MenusUnderWine, StateAsTheMenuShowsIt)
{
    start();
    initialized = true;
    open_menu();
    EXPECT_TRUE(on(MENU_NEW) && on(MENU_OPEN) && on(MENU_EXIT));
    EXPECT_FALSE(on(MENU_SAVE));
    EXPECT_FALSE(on(MENU_GRAPHICS));
    EXPECT_TRUE(marked(MENU_VISIBLE));
    EXPECT_FALSE(marked(MENU_VISIBLE + 1));
    EXPECT_FALSE(on(MENU_FONT + 1)) << "a hidden window's font";

    character_generated = game_in_progress = inkey_flag = true;
    open_menu();
    EXPECT_FALSE(on(MENU_NEW));
    EXPECT_TRUE(on(MENU_SAVE) && on(MENU_EXIT) && on(MENU_GRAPHICS + 2) && on(MENU_BIGTILE));
    // use_graphics is still zero here, so the rest of the conditions being met is not enough.
    EXPECT_FALSE(on(MENU_MAP)) << "no map view without tiles";
    EXPECT_TRUE(marked(MENU_GRAPHICS));
    EXPECT_FALSE(on(MENU_SCREENSAVER));

    // The game is still running, but it no longer waits for a command, which alone withdraws
    // saving and leaving.
    inkey_flag = false;
    open_menu();
    EXPECT_FALSE(on(MENU_SAVE) || on(MENU_EXIT));
}

TEST_F(MenusUnderWine, CommandsAndTheirRefusals)
{
    start();
    struct refusal_case {
        int command;
        bool initialized, in_progress;
        const char *warning;
    } cases[] = {
        {MENU_NEW, false, false, "You cannot do that yet..."},
        {MENU_NEW, true, true, "You can't start a new game while you're still playing!"},
        {MENU_OPEN, true, true, "You can't open a new game while you're still playing!"},
        {MENU_VISIBLE, true, true, "You are not allowed to do that!"},
        {MENU_GRAPHICS + 1, true, true, "You may not do that right now."}, // not at the command prompt
        {MENU_MAP, true, true, "You may not do that right now."},
    };
    // The commands go straight to the handler, past the greyed items, so this covers the handler's
    // own checks. Each case must give exactly one warning, hence the clearing before it.
    for (const refusal_case &c : cases) {
        initialized = c.initialized;
        game_in_progress = c.in_progress;
        warnings.clear();
        process_menus(c.command);
        EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.command;
    }

    initialized = true;
    game_in_progress = false;
    // Cleared first so that the value found afterwards can only come from the menu command, and
    // again at the end so that no pending new game is left for later tests.
    cmd.command = CMD_NULL;
    process_menus(MENU_NEW);
    EXPECT_EQ(cmd.command, CMD_NEW_GAME);
    cmd.command = CMD_NULL;
}

TEST_F(MenusUnderWine, TilesBigTilesAndPriority)
{
    // The tile modes' pictures name the records.
    const content_load loaded = load_content({"terrain", "object", "flavor", "monster"});
    ASSERT_TRUE(loaded) << loaded.where;
    start();
    initialized = inkey_flag = game_in_progress = character_generated = true;
    // The result is thrown away: the call empties the queue, so later reads show only what the
    // menu commands add.
    events();
    process_menus(MENU_GRAPHICS); // the mode in use: nothing happens
    EXPECT_TRUE(events().empty());

    process_menus(MENU_GRAPHICS + 2);
    // The mode asked for and the mode in use must agree after a change, and the sheet must really
    // be loaded; otherwise tiles would be on with nothing to draw from.
    EXPECT_EQ(arg_graphics, 2);
    EXPECT_EQ(use_graphics, 2);
    ASSERT_NE(infGraph.bitmap, nullptr);
    std::vector<ui_event_data> ev = events();
    ASSERT_FALSE(ev.empty());
    EXPECT_EQ(ev[0].key, 18) << "a redraw first";

    process_menus(MENU_BIGTILE);
    EXPECT_TRUE(use_bigtile);
    ev = events();
    ASSERT_FALSE(ev.empty());
    EXPECT_EQ(ev[0].key, 18);

    process_menus(MENU_LOW_PRIORITY);
    // Asked of Windows itself, since the flag and the menu mark could be right while the process
    // class was not changed.
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(IDLE_PRIORITY_CLASS));
    open_menu();
    EXPECT_TRUE(marked(MENU_LOW_PRIORITY));
    process_menus(MENU_LOW_PRIORITY);
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
    open_menu();
    EXPECT_FALSE(marked(MENU_LOW_PRIORITY));
}

TEST_F(MenusUnderWine, WindowsShownHiddenAndResized)
{
    start();
    // The same command shows and hides, so it is sent twice, and IsWindowVisible confirms that the
    // real window follows the flag.
    process_menus(MENU_VISIBLE + 2);
    EXPECT_TRUE(data[2].visible);
    EXPECT_TRUE(IsWindowVisible(data[2].window));
    process_menus(MENU_VISIBLE + 2);
    EXPECT_FALSE(IsWindowVisible(data[2].window));

    // Cells never shrink below a pixel.
    for (int i = 0; i < 20; ++i)
        process_menus(MENU_NARROWER + 4);
    // Twenty steps are meant to run past the lower limit, where further commands leave the width
    // at 1.
    EXPECT_EQ(data[4].tile_wid, 1);
    process_menus(MENU_TALLER + 4);
    EXPECT_EQ(data[4].tile_hgt, 14);
    // The old value is kept and compared, so the check does not depend on how the window starts.
    const bool bizarre = data[4].bizarre;
    process_menus(MENU_BIZARRE + 4);
    EXPECT_NE(data[4].bizarre, bizarre);
}

TEST_F(MenusUnderWine, MissingHelpFileWarnsTwice)
{
    start();
    // Starting may have left warnings of its own, and the count below must cover the help command
    // alone.
    warnings.clear();
    process_menus(MENU_HELP);
    ASSERT_EQ(warnings.size(), 2u);
    // rfind with position 0 tests the start of the string only. The path in the middle depends on
    // the machine, so just the beginning and the file name are checked.
    EXPECT_EQ(warnings[0].rfind("Cannot find help file: ", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find("carnvel.hlp"), std::string::npos);
    EXPECT_EQ(warnings[1], "Use the online help files instead.");
}
