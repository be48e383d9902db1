// Whole games of fighting by scripted keys: a monster summoned by the debug commands fought
// hand to hand, one shot at through the target command, and throws at one chosen in the
// aim prompt.
#include <gtest/gtest.h>

#include <string>

#include "core/strings.h"
#include "data/limits.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/game_script.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "world/mon_recall.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/target.h"

namespace {

// The class that starts with a bow and arrows.
constexpr int WARDEN = 4;

// The monster shot and thrown at, and the one fought hand to hand: it neither moves nor
// flees.
constexpr const char *FOE = "kobold scrounger";
constexpr const char *MOLD = "ashen fuzz-mold";

// The monster of the race on the level; 0 for none.
int monster_named(const char *name = FOE)
{
    const int race = lookup_monster(name);
    for (int i = 1; i < mon_max; i++)
        if (mon_list[i].race_idx == race) return i;
    return 0;
}

// The direction from the player to the monster next to it, 0 when it is not next to it.
int dir_to(int m_idx)
{
    const monster_type &m = mon_list[m_idx];
    for (int dir = 1; dir <= 9; dir++)
        if (dir != 5 && p_ptr->pos_y + ddy[dir] == m.grid_y && p_ptr->pos_x + ddx[dir] == m.grid_x)
            return dir;
    return 0;
}

// The pack's letter of the first object of the class, 0 for none.
char letter_of(int tval)
{
    for (int i = 0; i < INVEN_PACK; i++)
        if (inventory[i].k_idx && inventory[i].tval == tval) return index_to_label(i);
    return 0;
}

int number_of(int tval)
{
    const char letter = letter_of(tval);
    return letter ? inventory[label_to_inven(letter)].number : 0;
}

// Objects of the class lying on the level's floor.
int on_floor(int tval)
{
    int n = 0;
    for (int i = 1; i < o_max; i++)
        if (o_list[i].k_idx && !o_list[i].held_by_monster && o_list[i].tval == tval) n += o_list[i].number;
    return n;
}

// Puts the foe, asleep, that far from the player at the end of a clear line of floor; the
// direction of the line, 0 when no line is clear.
int place_foe_at(int distance)
{
    for (int dir = 1; dir <= 9; dir++) {
        bool clear = dir != 5;
        for (int d = 1; d <= distance + 1 && clear; d++) {
            const int y = p_ptr->pos_y + d * ddy[dir], x = p_ptr->pos_x + d * ddx[dir];
            clear = cave_feat[y][x] == FEAT_FLOOR && !cave_m_idx[y][x];
        }
        const int y = p_ptr->pos_y + distance * ddy[dir], x = p_ptr->pos_x + distance * ddx[dir];
        if (clear && place_monster_one(y, x, lookup_monster(FOE), true)) return dir;
    }
    return 0;
}

TEST(FightGames, MeleeUntilTheSummonedMonsterDies)
{
    twice_alike({.seed = 5}, [](whole_game &game) {
        const std::string summon = std::string(1, static_cast<char>(ctrl('A'))) + "yn" + MOLD + "\r";
        game.keys(summon.c_str());
        int attacks = 0;
        long exp_before = -1;
        play_on(game, [&]() -> std::string {
            const int m = monster_named(MOLD);
            if (!m) return "";
            if (exp_before < 0) exp_before = p_ptr->exp;
            // Kept alive for as many blows as it takes.
            p_ptr->hp = p_ptr->max_hp;
            const int dir = dir_to(m);
            if (!dir || attacks++ > 40) return "";
            return std::string(";") + static_cast<char>('0' + dir);
        });
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const std::string slain = std::string("You have destroyed the ") + MOLD + ".";
        EXPECT_EQ(monster_named(MOLD), 0) << "the monster fell";
        EXPECT_GT(attacks, 1);
        EXPECT_GE(times_logged(std::string("You hit the ") + MOLD + "."), 1);
        EXPECT_EQ(times_logged(slain), 1);
        EXPECT_GT(p_ptr->exp, exp_before) << "the kill paid";
        EXPECT_EQ(l_list[lookup_monster(MOLD)].kills_this_life, 1);
        // The first blow put the monster's health bar up; the kill shows its worth at once.
        const int first_blow = screen_with(game, "[*");
        ASSERT_GE(first_blow, 0);
        const int shown = screen_with(game, slain, first_blow);
        ASSERT_GE(shown, 0);
        EXPECT_LT(sidebar_number(screen_at(game, shown), "NXT"), sidebar_number(game.screens.front(), "NXT"));
    });
}

TEST(FightGames, ArrowsAtTheTargetedMonster)
{
    // A bowman targets the monster with the target command and shoots at the target until
    // it dies.
    twice_alike({.seed = 5, .cls = WARDEN}, [](whole_game &game) {
        game.keys("*t");
        int shots = 0, arrows_before = 0;
        char arrows = 0;
        game.on_wait = [&](int wait) {
            if (wait != 0) return;
            ASSERT_NE(place_foe_at(3), 0);
            arrows = letter_of(TV_ARROW);
            ASSERT_NE(arrows, 0);
            arrows_before = number_of(TV_ARROW);
        };
        play_on(game, [&]() -> std::string {
            if (!monster_named() || shots++ > 40) return "";
            p_ptr->hp = p_ptr->max_hp;
            return std::string("f") + arrows + "5";
        });
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int chosen = screen_with(game, std::string("You see a ") + FOE + " (unhurt, asleep)");
        ASSERT_GE(chosen, 0) << "the target command starts at the monster";
        EXPECT_GE(screen_with(game, "Target Selected.", chosen), 0);
        EXPECT_GE(screen_with(game, "Fire which item?", chosen), 0);
        EXPECT_GE(
            screen_with(game, "Direction ('5' for target, '*' or <click> to re-target, Escape to cancel)?"),
            0)
            << "the aim prompt offers the target";
        EXPECT_EQ(monster_named(), 0) << "the monster fell to the arrows";
        EXPECT_EQ(times_logged(std::string("The ") + FOE + " dies."), 1);
        EXPECT_GE(times_logged(std::string("The Arrow (1d4) (+0,+0) hits the ") + FOE + "."), 1);
        // Each shot took one arrow from the pack; those not broken lie on the street.
        EXPECT_EQ(arrows_before - number_of(TV_ARROW), shots);
        EXPECT_EQ(on_floor(TV_ARROW) + times_logged("The Arrow breaks."), shots);
    });
}

TEST(FightGames, ThrowsAtAMonsterChosenInTheAimPrompt)
{
    // No bow to fire; a ration thrown at the monster picked with '*' in the aim prompt,
    // then a torch at the target that choice left.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.key('f');
        game.key('v');
        int rations = 0, torches = 0;
        game.on_wait = [&](int wait) {
            if (wait != 0) return;
            ASSERT_NE(place_foe_at(2), 0);
            rations = number_of(TV_FOOD);
            torches = number_of(TV_LIGHT);
            game.key(letter_of(TV_FOOD));
            game.keys("*t");
            game.key('v');
            game.key(letter_of(TV_LIGHT));
            game.key('5');
        };
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        EXPECT_EQ(screen_with(game, "You have nothing to fire with."), 1);
        EXPECT_GE(screen_with(game, "Throw which item?"), 0);
        const int chose = screen_with(game, std::string("You see a ") + FOE);
        ASSERT_GE(chose, 0) << "the prompt's targeting showed the monster";
        EXPECT_NE(screen_at(game, chose).find("[**********]"), std::string::npos) << "with its health";
        EXPECT_GE(screen_with(game,
                              "Direction ('5' for target, '*' or <click> to re-target, Escape to cancel)?",
                              chose),
                  0);
        EXPECT_EQ(target_who, monster_named()) << "the choice in the prompt is the target";
        EXPECT_EQ(number_of(TV_FOOD), rations - 1);
        EXPECT_EQ(number_of(TV_LIGHT), torches - 1);
        // Food that meets a monster always breaks; a torch now and then.
        EXPECT_EQ(times_logged("The Travel Ration breaks."), 1);
        EXPECT_EQ(on_floor(TV_FOOD), 0);
        EXPECT_EQ(on_floor(TV_LIGHT) + times_logged("The Wooden Torch breaks."), 1);
    });
}

} // namespace
