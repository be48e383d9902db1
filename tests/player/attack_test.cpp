// The player's attacks: the hit roll, the criticals, slays and brands, melee blows with the
// confusing touch, and firing and throwing by keys.
#include "player/attack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "game/player_move.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/combat.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/combat_world.h"
#include "support/message_catcher.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

// Hits out of n rolls of test_hit.
int hits(int n, int chance, int ac, bool visible)
{
    int count = 0;
    for (int i = 0; i < n; i++)
        count += test_hit(chance, ac, visible);
    return count;
}

TEST(HitRoll, FlatChancesComeFirstAndAnUnseenTargetHalvesTheChance)
{
    // The fixed seed makes the counts the same on every run. With n = 20000 the margin n / 100 is
    // 200 hits, over three times the standard deviation of the 27.5% case (about 63).
    Rand_state_init(11);
    const int n = 20000;
    // Chance 0 still hits on the flat 5%.
    EXPECT_NEAR(hits(n, 0, 0, true), n / 20, n / 100);
    // 100 against armour 100 needs a roll of 75 or more: 5% + 90% of a quarter.
    EXPECT_NEAR(hits(n, 100, 100, true), n * 275 / 1000, n / 100);
    // Unseen, the chance of 50 never reaches 75: only the flat 5%.
    EXPECT_NEAR(hits(n, 100, 100, false), n / 20, n / 100);
}

class Attack : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        Rand_state_init(5);
    }

    // A visible monster of the race beside the player, to the east.
    monster_type *neighbour(int race_idx)
    {
        const int m = put_monster(race_idx, p_ptr->pos_y, p_ptr->pos_x + 1);
        EXPECT_GT(m, 0);
        mon_list[m].visible = 1;
        return &mon_list[m];
    }

    // Melee with fixed blows and no criticals: a weapon plus that no roll reaches.
    void plain_melee(int blows)
    {
        // These values go straight into the derived state that calc_bonuses fills, so a
        // recalculation between this call and the blows would undo them. The huge skill outweighs
        // the plus of -1000, so blows still land.
        p_ptr->state.num_blows = static_cast<s16b>(blows);
        p_ptr->state.to_h = -1000;
        p_ptr->state.skills[SKILL_TO_HIT_MELEE] = 10000;
        p_ptr->state.to_d = 0;
    }
};

TEST_F(Attack, CriticalHitsAtTheirBoundaries)
{
    p_ptr->level = 50;
    p_ptr->state.to_h = 0;
    const struct {
        bool melee;
        int weight, plus, dam, want;
        const char *text; // null: no critical
    } cases[] = {
        {true, 1300, 800, 10, 60, "It was a *SUPERB* hit!"},
        {false, 1000, 1000, 10, 45, "It was a superb hit!"},
        {true, 0, -2000, 10, 10, nullptr},
        {false, 0, -2000, 10, 10, nullptr},
    };
    for (const auto &c : cases) {
        // Criticals depend on a random roll, so a row is tried twenty times: the heavy rows must
        // reach the same grade on each try, and the weightless ones must keep the plain 10 damage.
        for (int i = 0; i < 20; i++) {
            const int before = messages_num();
            const int dam =
                c.melee ? critical_norm(c.weight, c.plus, c.dam) : critical_shot(c.weight, c.plus, c.dam);
            EXPECT_EQ(dam, c.want) << c.weight;
            if (c.text)
                EXPECT_EQ(messages().back(), c.text);
            else
                EXPECT_EQ(messages_num(), before);
        }
    }
}

TEST_F(Attack, SlaysAndBrandsAgainstRaces)
{
    races[R_GHOST].flags2 |= RF2_IM_FIRE | RF2_EVIL;
    // mult is the best multiplier among the slays and brands that apply, while verb comes from the
    // last of them: on the ghost both TR2_SLAY_UNDEAD and TR2_BRAND_COLD count, and the brand
    // names the blow. learnt is the whole flag word expected in the lore.
    const struct {
        const char *what;
        u32b flags2;
        int race;
        bool visible, ranged;
        int mult;
        const char *verb;
        u32b learnt;
    } cases[] = {
        {"a brand a resisting race turns aside", TR2_BRAND_FIRE, R_GHOST, true, false, 1, "hit", RF2_IM_FIRE},
        {"an unseen resistance stays unknown", TR2_BRAND_FIRE, R_GHOST, false, false, 1, "hit", 0},
        {"a brand on another race", TR2_BRAND_FIRE, R_KOBOLD, true, true, 3, "burns", 0},
        {"a kill beats its slay", TR2_SLAY_EVIL | TR2_KILL_EVIL, R_KOBOLD, true, false, 4, "fiercely smite",
         RF2_EVIL},
        {"a slay of another race", TR2_SLAY_ORC, R_KOBOLD, true, false, 1, "hit", 0},
        {"the last row that applies names it", TR2_SLAY_UNDEAD | TR2_BRAND_COLD, R_GHOST, true, true, 3,
         "freezes", RF2_UNDEAD},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Lore is kept per race, so it must be emptied between rows: the first row teaches
        // RF2_IM_FIRE of the ghost, and the second expects nothing known of the same race.
        std::fill(lore.begin(), lore.end(), monster_lore{});
        monster_type mon{};
        mon.race_idx = static_cast<s16b>(c.race);
        mon.visible = c.visible;
        object_type o = make(CK_SWORD);
        o.flags2 = c.flags2;
        const char *verb = "hit";
        u32b seen = 0;
        EXPECT_EQ(get_brand_mult(&o, &mon, &verb, &seen, c.ranged), c.mult);
        EXPECT_STREQ(verb, c.ranged && c.mult == 1 ? "hit" : c.verb);
        EXPECT_EQ(seen != 0, c.mult > 1);
        EXPECT_EQ(lore[c.race].known_flags[2], c.learnt);
    }
}

TEST_F(Attack, AnAfraidPlayerDealsNoBlows)
{
    monster_type *mon = neighbour(R_KOBOLD);
    mon->sleep_count = 10;
    p_ptr->state.afraid = true;
    py_attack(mon->grid_y, mon->grid_x);
    EXPECT_EQ(messages(), std::vector<std::string>{"You are too afraid to attack the kobold!"});
    EXPECT_EQ(mon->hp, races[R_KOBOLD].hit_points);
    EXPECT_EQ(mon->sleep_count, 10) << "nor wakes it";
}

TEST_F(Attack, TwoRingsMultiplyAPlainWeaponsDice)
{
    object_type sword = make(CK_SWORD);
    sword.dice_num = sword.dice_sides = 1;
    inventory[INVEN_WIELD] = sword;
    inventory[INVEN_LEFT] = make(CK_RING);
    inventory[INVEN_LEFT].flags2 = TR2_BRAND_FIRE;
    inventory[INVEN_RIGHT] = make(CK_RING);
    inventory[INVEN_RIGHT].flags2 = TR2_SLAY_EVIL;
    monster_type *mon = neighbour(R_KOBOLD);
    mon->hp = mon->max_hp = 100;
    plain_melee(1);

    // Walking into the monster attacks it.
    move_player(6);
    ASSERT_GT(times_logged("You smite the kobold."), 0) << "the right ring's row comes last";
    // The two multipliers are not combined: the larger one, 3, decides the damage, although the
    // verb comes from the other ring. The loss equals the multiplier because plain_melee sets one
    // blow and no damage bonus.
    EXPECT_EQ(mon->hp, 100 - 3) << "the fire brand's 3 times the 1d1";
    EXPECT_EQ(p_ptr->health_who, cave_m_idx[mon->grid_y][mon->grid_x]);
    EXPECT_EQ(inventory[INVEN_WIELD].pseudo, 0) << "the weapon itself showed nothing";

    // The weapon's own slay, unknown, makes it feel excellent.
    inventory[INVEN_WIELD].flags2 = TR2_SLAY_EVIL;
    // With ident at 0 the slay is not yet known, so seeing it work leaves a feeling on the weapon.
    // The first blow could not do this, since its slay and brand lay on the rings.
    inventory[INVEN_WIELD].ident = 0;
    py_attack(mon->grid_y, mon->grid_x);
    EXPECT_EQ(inventory[INVEN_WIELD].pseudo, INSCRIP_EXCELLENT);
    EXPECT_TRUE(inventory[INVEN_WIELD].ident & IDENT_SENSED);
}

TEST_F(Attack, ImpactShakesTheLevelAfterAHardBlow)
{
    // 1d1 dice: the blow's damage is the dice, past 50 a weapon of impact shakes the level.
    for (const auto &[dice, quake] : std::vector<std::pair<int, bool>>{{50, false}, {51, true}}) {
        // Calling the fixture's own TearDown and SetUp gives each row a new world and the same
        // seed. The pairs stay balanced, since googletest's SetUp ran before the loop and its
        // TearDown follows it.
        TearDown();
        SetUp();
        p_ptr->depth = 5;
        build_ascii_level({
            "###############",
            "#.............#",
            "#.@...........#",
            "#.............#",
            "###############",
        });
        object_type hammer = make(CK_SWORD);
        hammer.dice_num = static_cast<byte>(dice);
        hammer.dice_sides = 1;
        inventory[INVEN_WIELD] = hammer;
        monster_type *mon = neighbour(R_KOBOLD);
        mon->hp = mon->max_hp = 30000;
        plain_melee(1);
        p_ptr->state.impact = true;
        const std::vector<std::string> before = ascii_info_rows(5, 15, INFO_WALL);
        // One call deals one blow, which may miss, so this repeats until the hit points first
        // change. Exactly one blow then does damage: 50d1 gives 50 and 51d1 gives 51, on either
        // side of the limit.
        while (mon->hp == 30000)
            py_attack(mon->grid_y, mon->grid_x);
        EXPECT_EQ(ascii_info_rows(5, 15, INFO_WALL) != before, quake) << dice;
    }
}

TEST_F(Attack, AKillEndsTheBlowsAndKeepsTheGlow)
{
    monster_type *mon = neighbour(R_KOBOLD);
    mon->hp = 0;
    plain_melee(4);
    p_ptr->confusing = 1;
    const int y = mon->grid_y, x = mon->grid_x;
    py_attack(y, x);
    EXPECT_EQ(cave_m_idx[y][x], 0);
    EXPECT_EQ(p_ptr->confusing, 1);
    EXPECT_EQ(times_logged("Your hands stop glowing."), 0);
    int punches = 0;
    for (const std::string &m : messages())
        punches += m == "You punch the kobold.";
    // plain_melee allowed four blows; a single punch in the log shows that the rest were dropped
    // once the target was gone.
    EXPECT_EQ(punches, 1);
}

TEST_F(Attack, TheConfusingTouch)
{
    // A race of level 0 is never unaffected by chance.
    races[R_URCHIN].hit_points = 1000;
    // The race's hit points are raised before this call because a placed monster takes its hit
    // points from the race, and the urchin has to outlive three blows.
    monster_type *mon = neighbour(R_URCHIN);
    mon->confusion_count = 250;
    plain_melee(3);
    p_ptr->confusing = 1;
    py_attack(mon->grid_y, mon->grid_x);
    EXPECT_EQ(p_ptr->confusing, 0);
    EXPECT_GT(times_logged("Your hands stop glowing."), 0);
    EXPECT_GT(times_logged("The street urchin appears confused."), 0);
    EXPECT_EQ(mon->confusion_count, 255) << "a long confusion is not cut short";

    races[R_KOBOLD].flags2 |= RF2_NO_CONF;
    // The urchin still stands to the east, so the kobold is placed to the south by hand instead of
    // through neighbour().
    monster_type *kobold = &mon_list[put_monster(R_KOBOLD, p_ptr->pos_y + 1, p_ptr->pos_x)];
    kobold->visible = 1;
    kobold->hp = 1000;
    p_ptr->confusing = 1;
    py_attack(kobold->grid_y, kobold->grid_x);
    EXPECT_GT(times_logged("The kobold is unaffected."), 0);
    EXPECT_EQ(kobold->confusion_count, 0);
    EXPECT_TRUE(lore[R_KOBOLD].known_flags[2] & RF2_NO_CONF);
}

// Firing and throwing east of the player, along corridors drawn for each test.
class Missiles : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        Rand_state_init(7);
        corridor("#@.....#");
        equip(INVEN_BOW, make(CK_BOW));
    }

    // The player at the west end of the row, every grid of it seen.
    void corridor(const char *row)
    {
        // build_ascii_level puts the first character at x 1 and the first row at y 1, so the
        // corridor is y 2. In "#@.....#" the player stands at x 2, the last open grid is x 7 and
        // the wall is x 8; the positions in the tests rest on this.
        build_ascii_level({std::string(std::strlen(row), '#'), row, std::string(std::strlen(row), '#')});
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_info[2][x] |= INFO_SEEN;
    }

    // Objects in the pile on the grid of the corridor.
    int pile(int x)
    {
        int n = 0;
        for (const object_type *o = get_first_object(2, x); o; o = get_next_object(o))
            n += o->number;
        return n;
    }

    void carry(int k_idx, int number)
    {
        object_type o = make(k_idx, number);
        inven_carry(&o);
    }

    // Runs the command with the keys typed, as a new command.
    void run(void (*cmd)(), const char *keys)
    {
        // Clearing energy_use makes a test read the cost of this command alone, and clearing
        // command_dir keeps an old direction from answering the prompt in place of the typed key.
        p_ptr->energy_use = 0;
        p_ptr->command_dir = 0;
        tt->keys(keys);
        cmd();
    }
};

TEST_F(Missiles, ThreeShotsCostAThirdOfATurn)
{
    object_type bow = make(CK_BOW);
    bow.flags1 = TR1_SHOTS1;
    bow.pval = 2;
    inventory[INVEN_BOW] = bow;
    // Writing to inventory directly leaves the derived state as it was, so recalc() must run
    // before num_shots becomes 3, the normal shot plus the pval of 2. A shot then costs 100 / 3,
    // rounded down to 33.
    recalc();
    ASSERT_EQ(p_ptr->state.num_shots, 3);
    carry(CK_ARROW, 5);
    run(do_cmd_fire, "a6");
    EXPECT_EQ(p_ptr->energy_use, 33);
    EXPECT_EQ(inventory[0].number, 4);
}

TEST_F(Missiles, CancelledPromptsCostNothing)
{
    carry(CK_ARROW, 5);
    // Escape is typed at the item prompt in the first case, and at the direction prompt, after
    // item a, in the second.
    for (const char *keys : {"\x1b", "a\x1b"}) {
        run(do_cmd_fire, keys);
        run(do_cmd_throw, keys);
        EXPECT_EQ(p_ptr->energy_use, 0) << keys;
        EXPECT_EQ(inventory[0].number, 5);
    }
    inventory[INVEN_BOW] = object_type{};
    recalc();
    run(do_cmd_fire, "");
    EXPECT_EQ(messages().back(), "You have nothing to fire with.");
}

TEST_F(Missiles, AMissileThatMeetsNoMonsterLandsUnbroken)
{
    carry(CK_ARROW, 20);
    for (int i = 0; i < 20; i++)
        run(do_cmd_fire, "a6");
    EXPECT_EQ(pile(7), 20) << "every arrow before the wall, none broken";

    // With a wall beside the player the arrow falls at the player's feet.
    corridor("#@#");
    carry(CK_ARROW, 1);
    run(do_cmd_fire, "a6");
    EXPECT_EQ(pile(2), 1);
}

TEST_F(Missiles, AThrowGoesAsFarAsStrengthAndWeightAllow)
{
    // Strength 18 gives 20 to the blows table: (200 + 200) / 30 is 13, cut to 10.
    corridor("#@..................#");
    // Index 15 is strength 18 and pins the number the range is worked out from. Ten grids from x 2
    // lead to x 12, well short of the wall at x 21, so the range and not the wall ends the throw.
    ASSERT_EQ(p_ptr->state.stat_ind[A_STR], 15);
    carry(CK_STONE, 1);
    run(do_cmd_throw, "a6");
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(pile(12), 1);
}

TEST_F(Missiles, TheFlightIsDrawnOnlyWhereSeen)
{
    corridor("#@.....#");
    // This must follow corridor(), which marks the row as seen. The arrow passes x 3 to 7, and
    // with 5 to 7 hidden it can be drawn on 3 and 4.
    for (int x = 5; x < 8; x++)
        cave_info[2][x] &= static_cast<byte>(~INFO_SEEN);
    op_ptr->delay_factor = 3;
    carry(CK_ARROW, 1);
    tt->clear_calls();
    const long clock = tt->clock_ms();
    run(do_cmd_fire, "a6");
    EXPECT_EQ(tt->count("xtra DELAY 9"), 5) << "a pause on each of the five grids";
    // A delay factor of 3 gives 9 ms a grid, unseen grids included, so five grids take 45.
    EXPECT_EQ(tt->clock_ms() - clock, 45);
    int drawn = 0;
    for (const std::string &call : tt->calls("text"))
        drawn += call.find('{') != std::string::npos;
    EXPECT_EQ(drawn, 2) << "the arrow is shown on the two seen grids";
}

TEST_F(Missiles, TheFirstMonsterEndsTheFlight)
{
    corridor("#@.......#");
    const int m = put_monster(R_KOBOLD, 2, 5);
    mon_list[m].visible = 1;
    mon_list[m].hp = mon_list[m].max_hp = 1000;
    put_monster(R_ORC, 2, 7);
    carry(CK_ARROW, 10);
    for (int i = 0; i < 10; i++)
        run(do_cmd_fire, "a6");
    int hit = 0;
    for (const std::string &text : messages())
        hit += text == "The Arrow (1d4) (+0,+0) hits the kobold.";
    EXPECT_GT(hit, 0);
    EXPECT_LT(mon_list[m].hp, 1000);
    EXPECT_EQ(mon_list[cave_m_idx[2][7]].hp, races[R_ORC].hit_points) << "nothing flies past the first";
    EXPECT_EQ(p_ptr->health_who, m);

    // A flask meets the monster, hits or misses, and always breaks.
    races[R_KOBOLD].armour = 30000;
    carry(CK_FLASK, 5);
    // The letter is taken from where the flasks lie, not assumed, and the 0 ends the array as a C
    // string.
    const int flask = inventory[0].tval == TV_FLASK ? 'a' : 'b';
    const char keys[] = {static_cast<char>(flask), '6', 0};
    const int before = o_cnt;
    for (int i = 0; i < 5; i++)
        run(do_cmd_throw, keys);
    EXPECT_EQ(o_cnt, before);
}

TEST_F(Missiles, AThrownDeviceTakesItsShareOfCharges)
{
    // The two wands share 10 charges. The one thrown takes 10 / 2 = 5 along and leaves 5, so none
    // are lost or gained.
    object_type wands = make(CK_WAND, 2);
    wands.pval = 10;
    inven_carry(&wands);
    run(do_cmd_throw, "a6");
    EXPECT_EQ(inventory[0].pval, 5);
    const object_type *thrown = get_first_object(2, 7);
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->pval, 5);
}

} // namespace
