// Whole games of the commands that show the player what there is, by scripted keys: the
// pack and equipment lists, looking and targeting, monster recall, the message log, the
// map and the locate command, and the knowledge menus.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/message_log.h"
#include "core/strings.h"
#include "data/limits.h"
#include "game/game_state.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/game_script.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "world/mon_recall.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/target.h"

namespace {

constexpr const char *FOE = "kobold scrounger";

// At the first command the foe sleeps on the grid south of the player.
void foe_south(whole_game &game)
{
    game.on_wait = [](int wait) {
        if (wait == 0) {
            ASSERT_TRUE(place_monster_one(p_ptr->pos_y + 1, p_ptr->pos_x, lookup_monster(FOE), true));
        }
    };
}

// The map rows of a screen, without the message line and the sidebar.
std::string map_part(const std::string &screen)
{
    std::string out;
    std::size_t at = screen.find('\n');
    while (at != std::string::npos && at + 1 < screen.size()) {
        const std::size_t end = screen.find('\n', at + 1);
        const std::string row = screen.substr(at + 1, end - at - 1);
        out += (row.size() > 13 ? row.substr(13) : "") + "\n";
        at = end;
    }
    return out;
}

TEST(InfoGames, PackAndEquipmentLists)
{
    // The pack list; 'e' there opens the equipment list; Escape puts the map back.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.keys("ie");
        game.key(0x1b);
        s32b first_turn = -1;
        game.on_wait = [&](int wait) {
            if (wait == 0) first_turn = turn;
        };
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int pack = screen_with(game, "(Inventory) Burden ");
        ASSERT_GE(pack, 0);
        char burden[40];
        std::snprintf(burden, sizeof burden, "Burden %d.%dlb", p_ptr->total_weight / 10,
                      p_ptr->total_weight % 10);
        EXPECT_NE(screen_at(game, pack).find(burden), std::string::npos) << screen_at(game, pack);
        for (int i = 0; i < INVEN_PACK && inventory[i].k_idx; i++) {
            char name[80];
            object_desc(name, sizeof name, &inventory[i], true, ODESC_FULL);
            const std::string row = std::string(1, index_to_label(i)) + ") " + name;
            EXPECT_NE(screen_at(game, pack).find(row), std::string::npos) << row;
        }

        const int worn = screen_with(game, "(Equipment) Command:", pack);
        ASSERT_GE(worn, 0) << "the key pressed in the pack list opened the equipment";
        char weapon[80];
        object_desc(weapon, sizeof weapon, &inventory[INVEN_WIELD], true, ODESC_FULL);
        EXPECT_NE(screen_at(game, worn).find(std::string("a) Wielding      : ") + weapon), std::string::npos)
            << screen_at(game, worn);
        EXPECT_NE(screen_at(game, worn).find("b) Shooting      : (nothing)"), std::string::npos);

        const std::string &last = game.screens.back();
        EXPECT_EQ(last.find("(Equipment)"), std::string::npos);
        EXPECT_EQ(map_part(last), map_part(game.screens.front())) << "the map is back as it was";
        EXPECT_EQ(turn, first_turn) << "looking at the lists takes no time";
    });
}

TEST(InfoGames, LookTargetAndRecall)
{
    // The target command cancelled; looking from the player's own grid on to the monster,
    // its recall and back, and it targeted from there; then the symbol query's recall.
    twice_alike({.seed = 5}, [](whole_game &game) {
        foe_south(game);
        game.key('*');
        game.key(0x1b);
        game.keys("l rrt");
        game.keys("/ky");
        game.key('r');
        game.key(0x1b);
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const std::string seen =
            std::string("You see a ") + FOE + " (unhurt, asleep) [r,g,q,t,p,o,+,-,<dir>, <click>]";
        const int targeting = screen_with(game, seen);
        ASSERT_GE(targeting, 0) << "the target command starts at the monster";
        EXPECT_GE(screen_with(game, "Target Aborted.", targeting), 0);

        const int own_grid =
            screen_with(game, "You are on a descending stair [g,q,p,o,+,-,<dir>, <click>]", targeting);
        ASSERT_GE(own_grid, 0) << "looking starts on the player's own grid";
        const int looked = screen_with(game, seen, own_grid);
        ASSERT_GE(looked, 0) << "space goes on to the monster";
        const int recalled = screen_with(game, "A small dog-faced humanoid", looked);
        ASSERT_GE(recalled, 0) << "'r' recalls the race";
        EXPECT_NE(screen_at(game, recalled).find("[r,g,q,t,p,o,+,-,<dir>, <click>]"), std::string::npos);
        const int back = screen_with(game, seen, recalled);
        ASSERT_GE(back, 0) << "'r' again returns to the look line";
        const int selected = screen_with(game, "Target Selected.", back);
        ASSERT_GE(selected, 0);
        EXPECT_NE(screen_at(game, selected).find("[**********]"), std::string::npos) << "its health is shown";
        ASSERT_GT(target_who, 0);
        EXPECT_EQ(mon_list[target_who].race_idx, lookup_monster(FOE));

        // The symbol query names the symbol, asks, and shows the race's line, then its
        // whole recall.
        const int query = screen_with(game, "k - Kobold.", selected);
        ASSERT_GE(query, 0);
        EXPECT_NE(screen_at(game, query).find("Recall details? (y/k/n):"), std::string::npos);
        const int line =
            screen_with(game, std::string("The ") + FOE + " ('k')/('k'): [(r)ecall, ESC]", query);
        ASSERT_GE(line, 0);
        EXPECT_GE(screen_with(game, "This creature is normally found at depths of 50 feet (level 1)", line),
                  0);
        EXPECT_EQ(map_part(game.screens.back()), map_part(screen_at(game, targeting))) << "the map is back";
    });
}

// Row y of a screen.
std::string row_of(const std::string &screen, int y)
{
    std::size_t at = 0;
    for (int i = 0; i < y && at != std::string::npos; i++) {
        at = screen.find('\n', at);
        if (at != std::string::npos) at++;
    }
    return at == std::string::npos ? "" : screen.substr(at, screen.find('\n', at) - at);
}

TEST(InfoGames, MessageLogMapAndLocate)
{
    for (const whole_game_setup &setup :
         {whole_game_setup{.seed = 5}, whole_game_setup{.seed = 5, .width = 100, .height = 30}}) {
        SCOPED_TRACE(setup.width);
        whole_game game(setup);
        // The version message; the log browser scrolled one message older and back; the
        // town's map; down the stairs, the level's map, and the locate command moving the
        // view east twice, south and west.
        game.key('V');
        game.key(ctrl('P'));
        game.keys("82");
        game.key(0x1b);
        game.keys("M ");
        game.keys(">M ");
        game.keys("L6624");
        game.key(0x1b);
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;
        const int newest_row = setup.height - 3;

        const int told = screen_with(game, "You are playing Carnvel/");
        ASSERT_GE(told, 0);
        const std::string version = rtrim(row_of(screen_at(game, told), 0));
        const int log = screen_with(game, "Message recall (0-", told);
        ASSERT_GE(log, 0);
        EXPECT_EQ(row_of(screen_at(game, log), newest_row), version) << "the newest message is the lowest";
        EXPECT_NE(screen_at(game, log).find("[Movement keys to navigate, '=' to find, or ESCAPE to exit]"),
                  std::string::npos);
        const std::string &older = screen_at(game, log + 1);
        EXPECT_EQ(older.rfind("Message recall (1-", 0), 0u) << older;
        EXPECT_EQ(older.find(version), std::string::npos);
        EXPECT_EQ(row_of(screen_at(game, log + 2), newest_row), version);

        // The town fits the map whole; the dungeon's level is shrunk to fit, the player on it.
        const int town_map = screen_with(game, "Hit any key to continue", log);
        ASSERT_GE(town_map, 0);
        EXPECT_NE(screen_at(game, town_map)
                      .find("|##################################################################|"),
                  std::string::npos);
        const int level_map = screen_with(game, "Hit any key to continue", town_map + 1);
        ASSERT_GE(level_map, 0);
        EXPECT_EQ(row_of(screen_at(game, level_map), 0).rfind("+---", 0), 0u);
        EXPECT_NE(screen_at(game, level_map).find('@'), std::string::npos);
        EXPECT_GE(p_ptr->depth, 1);

        const int home = screen_with(game, "which is your sector.  Direction?", level_map);
        ASSERT_GE(home, 0);
        const int east = screen_with(game, "which is east of your sector.  Direction?", home);
        ASSERT_EQ(east, home + 1);
        EXPECT_NE(map_part(screen_at(game, east)), map_part(screen_at(game, home))) << "the view moved";
        EXPECT_GE(screen_with(game, "which is south east of your sector.  Direction?", east), 0);
        EXPECT_NE(map_part(game.screens.back()).find('@'), std::string::npos)
            << "the view is back on the player";
        EXPECT_EQ(row_of(game.screens.back(), 0), "");
    }
}

TEST(InfoGames, KnowledgeMenus)
{
    // The menu; the objects known, among them the kit's food; the monsters seen, the
    // monster recalled from there; the character's history.
    twice_alike({.seed = 5}, [](whole_game &game) {
        foe_south(game);
        game.keys(",~a");
        game.key(0x1b);
        game.keys("d6\r ");
        game.key(0x1b);
        game.keys("h");
        game.key(0x1b);
        game.key(0x1b);
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int menu = screen_with(game, "Display current knowledge");
        ASSERT_GE(menu, 0);
        for (const char *row :
             {"a) Display object knowledge", "d) Display monster knowledge", "h) Display character history"})
            EXPECT_NE(screen_at(game, menu).find(row), std::string::npos) << row;
        const int objects = screen_with(game, "Knowledge - known objects", menu);
        ASSERT_GE(objects, 0);
        EXPECT_NE(screen_at(game, objects).find("Food"), std::string::npos);
        const int monsters = screen_with(game, "Knowledge - monsters", objects);
        ASSERT_GE(monsters, 0);
        EXPECT_NE(screen_at(game, monsters).find(FOE), std::string::npos) << "the monster seen at the start";
        const int recall = screen_with(game, "A small dog-faced humanoid", monsters);
        ASSERT_GE(recall, 0);
        const int history = screen_with(game, "Began the quest to destroy", recall);
        ASSERT_GE(history, 0);
        EXPECT_NE(screen_at(game, history).find("Tester the Lowlander Sellsword"), std::string::npos);
        EXPECT_EQ(map_part(game.screens.back()), map_part(screen_at(game, 1)));
    });
}

} // namespace
