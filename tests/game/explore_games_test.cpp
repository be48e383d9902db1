// Whole games of getting about by scripted keys: a run down the street, a command chosen
// from the command menu, the lists of what is in view, a pickup, the previous message, a
// note for the character's history, wizard mode turned on and off, and the keys changed by
// a pref line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/message_log.h"
#include "core/strings.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "objects/floor.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "support/game_script.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "world/mon_recall.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster_race.h"

namespace {

// The direction of the longest stretch of open street from the player, and its length.
struct street {
    int dir = 0, length = 0;
};
street longest_street()
{
    street best;
    for (int dir : {2, 4, 6, 8}) {
        int n = 0;
        while (cave_feat[p_ptr->pos_y + (n + 1) * ddy[dir]][p_ptr->pos_x + (n + 1) * ddx[dir]] == FEAT_FLOOR)
            n++;
        if (n > best.length) best = {dir, n};
    }
    return best;
}

// Where the screen shows the player.
struct cell {
    int row = -1, col = -1;
};
cell player_cell(const std::string &screen)
{
    cell c{0, 0};
    for (std::size_t at = 0; at < screen.size(); at++) {
        if (screen[at] == '@') return c;
        if (screen[at] == '\n') {
            c.row++;
            c.col = 0;
        } else {
            c.col++;
        }
    }
    return {};
}

TEST(ExploreGames, ARunStopsWhereTheStreetEnds)
{
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.key('.');
        street way;
        int start_y = 0, start_x = 0;
        s32b start_turn = 0;
        game.on_wait = [&](int wait) {
            if (wait != 0) return;
            way = longest_street();
            ASSERT_GT(way.length, 2);
            start_y = p_ptr->pos_y;
            start_x = p_ptr->pos_x;
            start_turn = turn;
            game.key('0' + way.dir);
        };
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        // One key took the player along the street, a step a turn, to a stop short of its end
        // or at it, with nothing in the way said.
        const int steps = std::max(std::abs(p_ptr->pos_y - start_y), std::abs(p_ptr->pos_x - start_x));
        EXPECT_GT(steps, 1);
        EXPECT_LE(steps, way.length);
        EXPECT_EQ(p_ptr->pos_y - start_y, steps * ddy[way.dir]);
        EXPECT_EQ(p_ptr->pos_x - start_x, steps * ddx[way.dir]);
        EXPECT_EQ(turn - start_turn, steps * 10);
        EXPECT_EQ(p_ptr->running, 0);
        EXPECT_EQ(game.screens.size(), 3u) << "the run asked for nothing on its way";
        const cell before = player_cell(game.screens.front()), after = player_cell(game.screens.back());
        EXPECT_EQ(after.row - before.row, steps * ddy[way.dir]) << "the map shows where the run ended";
        EXPECT_EQ(after.col - before.col, steps * ddx[way.dir]);
    });
}

TEST(ExploreGames, TheCommandMenuRunsWhatIsChosen)
{
    // The menu, out with Escape; again, down to its information group and its first
    // command, the map.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.key('\r');
        game.key(0x1b);
        game.key('\r');
        game.keys("2222\r");
        game.keys("\r ");
        s32b start_turn = 0;
        game.on_wait = [&](int wait) {
            if (wait == 0) start_turn = turn;
        };
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int menu = screen_with(game, "| Use magic/Pray ");
        ASSERT_GE(menu, 0);
        for (const char *group :
             {"| Action commands ", "| Use item ", "| Manage items ", "| Information ", "| Utility "})
            EXPECT_NE(screen_at(game, menu).find(group), std::string::npos) << group;
        EXPECT_EQ(screen_at(game, menu).find("Hidden"), std::string::npos);
        const int closed = menu + 1;
        EXPECT_EQ(screen_at(game, closed).find("| Use magic/Pray "), std::string::npos) << "Escape closed it";
        const int group = screen_with(game, "| Full dungeon map (M) ", closed);
        ASSERT_GE(group, 0);
        EXPECT_NE(screen_at(game, group).find("| Show previous messages (^P) "), std::string::npos);
        const int map = screen_with(game, "Hit any key to continue", group);
        ASSERT_GE(map, 0) << "the chosen command ran";
        EXPECT_EQ(game.screens.back().find("Hit any key"), std::string::npos);
        EXPECT_EQ(turn, start_turn) << "the menu and the map take no time";
    });
}

TEST(ExploreGames, WhatIsInViewPickedUpAndNoted)
{
    // A monster and a flask in view: their lists; two steps onto the flask and a pickup;
    // the previous message again; the flask destroyed, its kind not ignored; a note, found
    // in the character's history.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.key('[');
        game.key(' ');
        game.key(']');
        game.key(' ');
        game.keys(";4;4g");
        game.key(ctrl('O'));
        game.keys("kbyn");
        game.keys(":Oil by the stairs\r");
        game.on_wait = [](int wait) {
            if (wait != 0) return;
            ASSERT_TRUE(
                place_monster_one(p_ptr->pos_y + 2, p_ptr->pos_x, lookup_monster("kobold scrounger"), true));
            object_type flask;
            object_prep(&flask, lookup_name(TV_FLASK, "Flask~ of Lamp Oil"));
            ASSERT_GT(floor_carry(p_ptr->pos_y, p_ptr->pos_x - 2, &flask), 0);
        };
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int monsters = screen_with(game, "You can see 1 monster:");
        ASSERT_GE(monsters, 0);
        EXPECT_NE(screen_at(game, monsters).find("k kobold scrounger"), std::string::npos);
        EXPECT_NE(screen_at(game, monsters).find("(Press any key to continue.)"), std::string::npos);
        const int items = screen_with(game, "You can see 1 item:", monsters);
        ASSERT_GE(items, 0);
        EXPECT_NE(screen_at(game, items).find("! Flask of Lamp Oil"), std::string::npos);

        const std::string picked = "You have a Flask of Lamp Oil (b).";
        const int taken = screen_with(game, picked, items);
        ASSERT_GE(taken, 0);
        const int again = screen_with(game, "> " + picked, taken + 1);
        EXPECT_GE(again, 0) << "^O shows the newest message again";
        const int asked = screen_with(game, "Really destroy a Flask of Lamp Oil? [y/n]", again);
        ASSERT_GE(asked, 0);
        EXPECT_GE(screen_with(game, "Ignore Flasks of Lamp Oil in future? [y/n]", asked), 0);
        EXPECT_EQ(times_logged("You destroy a Flask of Lamp Oil."), 1);
        for (int i = 0; i < INVEN_PACK; i++)
            EXPECT_NE(inventory[i].tval, TV_FLASK) << "the flask is gone";
        EXPECT_FALSE(k_info[lookup_name(TV_FLASK, "Flask~ of Lamp Oil")].squelch);

        EXPECT_EQ(times_logged("Note: Oil by the stairs"), 1);
        bool noted = false;
        for (u32b i = 0; i < history_get_num(); i++)
            noted = noted || streq(history_list[i].event, "Oil by the stairs");
        EXPECT_TRUE(noted);
    });
}

TEST(ExploreGames, WizardModeOnAndOff)
{
    // Declined at the first asking; taken at the second, where looking names the grid;
    // off and on again without another question.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.key(ctrl('W'));
        game.key('n');
        game.key(ctrl('W'));
        game.key('y');
        game.key('l');
        game.key(0x1b);
        game.key(ctrl('W'));
        game.key(ctrl('W'));
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const std::string asked = "Are you sure you want to enter wizard mode? [y/n]";
        const int declined = screen_with(game, asked);
        ASSERT_GE(declined, 0);
        EXPECT_EQ(screen_at(game, declined + 1).find("Wizard mode"), std::string::npos)
            << "'n' changed nothing";
        const int accepted = screen_with(game, asked, declined + 1);
        ASSERT_GE(accepted, 0) << "asked again after the refusal";
        const int on = screen_with(game, "Wizard mode on.", accepted);
        ASSERT_GE(on, 0);
        EXPECT_NE(screen_at(game, on).find("[=-WIZARD-=]"), std::string::npos)
            << "the sidebar's title says so";
        const std::string grid =
            "(" + std::to_string(p_ptr->pos_y) + ":" + std::to_string(p_ptr->pos_x) + ")";
        const int looked = screen_with(game, "You are on a descending stair", on);
        ASSERT_GE(looked, 0);
        EXPECT_NE(screen_at(game, looked).find(grid), std::string::npos) << "looking names the grid";
        const int off = screen_with(game, "Wizard mode off.", looked);
        ASSERT_GE(off, 0);
        EXPECT_EQ(screen_at(game, off).find("[=-WIZARD-=]"), std::string::npos);
        EXPECT_EQ(screen_with(game, asked, accepted + 1), -1) << "asked once per character";
        EXPECT_NE(game.screens.back().find("[=-WIZARD-=]"), std::string::npos);
        EXPECT_TRUE(p_ptr->wizard);
        EXPECT_TRUE(p_ptr->noscore & NOSCORE_WIZARD);
    });
}

TEST(ExploreGames, APrefLineChangesTheKeys)
{
    // The roguelike keys by a pref line, where 'x' looks; the original keys again, where
    // 'x' is no command.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.keys("\"Y:rogue_like_commands\r");
        game.key('x');
        game.key(0x1b);
        game.keys("\"X:rogue_like_commands\r");
        game.key('x');
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int typed = screen_with(game, "Pref: Y:rogue_like_commands");
        ASSERT_GE(typed, 0);
        const int looked = screen_with(game, "You are on a descending stair [", typed);
        ASSERT_GE(looked, 0) << "'x' looks with the roguelike keys";
        const int back = screen_with(game, "Pref: X:rogue_like_commands", looked);
        ASSERT_GE(back, 0);
        EXPECT_EQ(screen_with(game, "You are on a descending stair [", back), -1);
        EXPECT_NE(game.screens.back().find("Type '?' for help."), std::string::npos);
        EXPECT_FALSE(op_ptr->opt[OPT_rogue_like_commands]);
    });
}

} // namespace
