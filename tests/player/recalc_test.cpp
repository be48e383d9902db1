// Learnable spells, mana, hit points and the light radius.
#include "player/recalc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/tval.h"
#include "player/bonuses.h"
#include "player/class_spells.h"
#include "player_fixture.h"

namespace {

// A class of the first realm casting from intelligence from level 5, with three spells of
// levels 1, 5 and 8; every other number is out of its reach.
class Spells : public PlayerFixture {
protected:
    maxima limits{};
    spell_type spell_rows[70] = {};
    // The names lie end to end and a row's name field is an offset into them: Spark fills 1 to 5
    // and its terminator is at 6, so Ward starts at 7. Lengthening a name shifts the offsets after
    // it.
    char names[64] = "\0Spark\0Ward\0Blink\0Hymn";

    void SetUp() override
    {
        PlayerFixture::SetUp();
        limits.s_max = 70;
        z_info = &limits;
        s_info = spell_rows;
        s_name = names;
        spell_rows[0].name = 1;       // Spark
        spell_rows[1].name = 7;       // Ward
        spell_rows[2].name = 12;      // Blink
        spell_rows[64 + 1].name = 18; // Hymn, the second realm's spell 1

        cls.book_tval = TV_BOOK;
        cls.spell_stat = A_INT;
        cls.spell_first_level = 5;
        for (spell_info &s : cls.magic.spells)
            s.level = 99;
        cls.magic.spells[0].level = 1;
        cls.magic.spells[1].level = 5;
        cls.magic.spells[2].level = 8;
        std::memset(p_ptr->spell_order, SPELL_ORDER_EMPTY, sizeof p_ptr->spell_order);
        set_level(5);
    }
    void TearDown() override
    {
        // The globals point into members of this fixture, which die with the test, so they are
        // cleared before the base class tears down.
        s_info = nullptr;
        s_name = nullptr;
        z_info = nullptr;
        PlayerFixture::TearDown();
    }
    // Refreshes only the derived state. Running calc_spells or calc_mana is left to the test, so
    // several changes can be made before either one looks at them.
    void set_level(int level)
    {
        p_ptr->level = static_cast<s16b>(level);
        calc_bonuses(inven, &p_ptr->state, false);
    }
    void set_int(int value)
    {
        set_stat(A_INT, value);
        calc_bonuses(inven, &p_ptr->state, false);
    }
    // Marks the spell learned and puts it in the first empty place of the order, so the sequence
    // of learn calls is the sequence in which spells count as learned. new_spells is left alone.
    void learn(int spell)
    {
        p_ptr->spell_flags[spell] |= PY_SPELL_LEARNED;
        for (byte &entry : p_ptr->spell_order) {
            if (entry != SPELL_ORDER_EMPTY) continue;
            entry = static_cast<byte>(spell);
            break;
        }
    }
};

TEST_F(Spells, TheAllowanceAtTheFirstCastingLevelRoundsToTheNearestSpell)
{
    struct row {
        int intelligence, new_spells;
    };
    // One level of casting: study 40, 80 and 110 per hundred.
    const row rows[] = {{8, 0}, {12, 1}, {18, 1}};
    // At level 5, with casting from level 5, there is one level to count: 40 per hundred is 0.4
    // and rounds to 0, 80 is 0.8 and rounds to 1, 110 is 1.1 and rounds to 1.
    for (const row &r : rows) {
        set_int(r.intelligence);
        p_ptr->new_spells = 0;
        calc_spells();
        EXPECT_EQ(p_ptr->new_spells, r.new_spells) << r.intelligence;
    }
    // Two rows end with one spell to learn but only one message is due: zeroing new_spells by hand
    // does not make calc_spells announce an unchanged allowance again.
    EXPECT_EQ(messages(), (std::vector<std::string>{"You can learn 1 more spell."}));
    EXPECT_EQ(p_ptr->redraw & ~PR_MESSAGE, PR_STUDY | PR_OBJECT);
}

TEST_F(Spells, ALevelDrainForgetsAndRegainingTheLevelRemembers)
{
    set_int(118); // 2 spells a level
    set_level(10);
    learn(0);
    learn(2);
    calc_spells();
    int before = p_ptr->new_spells;

    // Level 7 gives three casting levels and so room for 6 spells. Blink is lost because its own
    // level, 8, is above 7, and not for want of room; Spark, of level 1, stays.
    set_level(7);
    calc_spells();
    EXPECT_FALSE(p_ptr->spell_flags[2] & PY_SPELL_LEARNED);
    EXPECT_TRUE(p_ptr->spell_flags[2] & PY_SPELL_FORGOTTEN);
    EXPECT_TRUE(p_ptr->spell_flags[0] & PY_SPELL_LEARNED);

    set_level(10);
    calc_spells();
    EXPECT_TRUE(p_ptr->spell_flags[2] & PY_SPELL_LEARNED);
    EXPECT_FALSE(p_ptr->spell_flags[2] & PY_SPELL_FORGOTTEN);
    EXPECT_EQ(p_ptr->new_spells, before) << "the spell comes back without a new choice";
    std::vector<std::string> said = messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], "You have forgotten the spell of Blink.");
    EXPECT_EQ(said.back(), "You have remembered the spell of Blink.");
}

TEST_F(Spells, ALowerCastingStatisticForgetsTheLatestLearnedFirst)
{
    set_int(118);
    set_level(10);
    // Ward is learned before Spark, against their numbers, so the test can tell the order of
    // learning from the order of index. With the latest going first, Spark is forgotten before
    // Ward and Ward's message is the last.
    learn(1);
    learn(0);
    calc_spells();
    set_int(8); // 40 a level: 2 spells at six levels
    set_level(8);
    set_int(3); // nothing at all
    calc_spells();
    EXPECT_EQ(messages().back(), "You have forgotten the spell of Ward.");
    // Level 8 is four casting levels, and 4 * 40 = 160 per hundred rounds to 2, which is room for
    // both spells.
    set_int(8);
    calc_spells();
    EXPECT_TRUE(p_ptr->spell_flags[1] & PY_SPELL_LEARNED) << "remembered, first learned first";
    EXPECT_TRUE(p_ptr->spell_flags[0] & PY_SPELL_LEARNED);
}

TEST_F(Spells, PrayersOfTheSecondRealm)
{
    cls.book_tval = TV_PRAYER_BOOK;
    set_int(118);
    set_level(10);
    learn(1);
    set_int(3);
    calc_spells();
    EXPECT_EQ(messages(), (std::vector<std::string>{"You have forgotten the prayer of Hymn."}));
    EXPECT_STREQ(get_spell_name(TV_PRAYER_BOOK, 1), "Hymn");
    EXPECT_STREQ(get_spell_name(TV_PRAYER_BOOK, 6), "") << "row 70 is past the spells";
    EXPECT_STREQ(get_spell_name(TV_BOOK, -1), "");
}

TEST_F(Spells, DamagedSpellOrdersReadNothingOutsideTheArrays)
{
    set_int(118);
    set_level(10);
    // An entry of 70 reads as empty; a learned spell that the order lacks cannot be forgotten
    // by the allowance and must not keep it walking.
    p_ptr->spell_order[0] = 70;
    // Spell 0 sits behind the damaged entry and is already forgotten. Intelligence 3 leaves no
    // room, so it must not be remembered and its flags stay exactly as set.
    p_ptr->spell_order[1] = 0;
    p_ptr->spell_flags[0] = PY_SPELL_FORGOTTEN;
    p_ptr->spell_flags[1] = PY_SPELL_LEARNED;
    p_ptr->spell_flags[2] = PY_SPELL_LEARNED;
    set_int(3);
    calc_spells();
    EXPECT_EQ(p_ptr->spell_flags[0], PY_SPELL_FORGOTTEN);
    EXPECT_TRUE(p_ptr->spell_flags[1] & PY_SPELL_LEARNED);
    EXPECT_LE(p_ptr->new_spells, 0);
}

TEST_F(Spells, NothingForANonCasterOrWhileALevelIsSetUp)
{
    set_int(18);
    character_xtra = true;
    calc_spells();
    character_xtra = false;
    cls.book_tval = 0;
    calc_spells();
    EXPECT_EQ(p_ptr->new_spells, 0);
}

class Mana : public Spells {};

TEST_F(Mana, BelowTheFirstCastingLevelThereIsNone)
{
    set_int(118);
    set_level(3);
    p_ptr->max_sp = 4;
    p_ptr->sp = 4;
    calc_mana();
    EXPECT_EQ(p_ptr->max_sp, 0);
    EXPECT_EQ(p_ptr->sp, 0);
    EXPECT_EQ(p_ptr->redraw, PR_MANA);
}

TEST_F(Mana, GlovesAndHeavyArmour)
{
    cls.flags = CF_CUMBER_GLOVE;
    cls.spell_weight_limit = 300;
    set_int(118); // 400 a level
    // Level 14 is ten casting levels from level 5, so the full mana is 1 + 400 * 10 / 100 = 41,
    // the figure the penalties below start from.
    set_level(14);
    calc_mana();
    EXPECT_EQ(p_ptr->max_sp, 1 + 400 * 10 / 100);

    wear(INVEN_HANDS, TV_GLOVES, 1, 10);
    calc_mana();
    calc_mana();
    EXPECT_TRUE(p_ptr->cumber_glove);
    EXPECT_EQ(p_ptr->max_sp, 3 * 41 / 4);

    object_type &free_gloves = wear(INVEN_HANDS, TV_GLOVES, 2, 10, TR4_FREE_ACT);
    calc_mana();
    EXPECT_FALSE(p_ptr->cumber_glove);
    object_type &dex_gloves = wear(INVEN_HANDS, TV_GLOVES, 3, 10);
    // A positive dexterity modifier excuses gloves just as free action does. The flag goes on the
    // kind, the amount in the object's p2val. cumber_glove was already false, so no message
    // follows.
    kinds[dex_gloves.k_idx].flags1 = TR1_DEX2;
    dex_gloves.p2val = 2;
    calc_mana();
    EXPECT_FALSE(p_ptr->cumber_glove);
    (void)free_gloves;

    wear(INVEN_BODY, TV_HARD_ARMOR, 1, 400); // 110 over the limit with the gloves
    calc_mana();
    EXPECT_TRUE(p_ptr->cumber_armor);
    // Armour of 400 and gloves of 10 pass the limit of 300 by 110, and each 10 over takes one
    // point: 41 - 11 = 30.
    EXPECT_EQ(p_ptr->max_sp, 41 - 11);

    // Six calls of calc_mana give three messages, since only a change of either burden is told.
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "Your covered hands feel unsuitable for spellcasting.",
                              "Your hands feel more suitable for spellcasting.",
                              "The weight of your armor encumbers your movement.",
                          }));
}

TEST_F(PlayerFixture, HitPoints)
{
    calc_bonuses(inven, &p_ptr->state, false);
    p_ptr->level = 10;
    // hp_table is indexed by level - 1, so level 10 reads entry 9. Its 3 is below the floor and
    // gives way to level + 1 = 11.
    p_ptr->hp_table[9] = 3;
    calc_hitpoints();
    EXPECT_EQ(p_ptr->max_hp, 11) << "at least level + 1";

    p_ptr->hp_table[9] = 100;
    set_stat(A_CON, 118); // 5 a level
    calc_bonuses(inven, &p_ptr->state, false);
    calc_hitpoints();
    EXPECT_EQ(p_ptr->max_hp, 150);
    p_ptr->hp = 150;
    p_ptr->hp_frac = 999;
    set_stat(A_CON, 10);
    calc_bonuses(inven, &p_ptr->state, false);
    p_ptr->redraw = 0;
    calc_hitpoints();
    EXPECT_EQ(p_ptr->max_hp, 100);
    EXPECT_EQ(p_ptr->hp, 100);
    EXPECT_EQ(p_ptr->hp_frac, 0);
    EXPECT_EQ(p_ptr->redraw, PR_HP);
}

TEST_F(PlayerFixture, LightRadius)
{
    struct item {
        int slot;
        byte tval, sval;
        s16b timeout;
        u32b flags4;
        bool artifact;
        bool cursed = false; // a curse is the object's own
    };
    struct row {
        const char *what;
        int depth;
        s32b turn;
        std::vector<item> items;
        int radius;
    };
    // This torch and the next are one turn of fuel apart: 1249 gives radius 1 and 1250 gives 2,
    // which pins the limit below which a torch burns low.
    const item torch_low = {INVEN_LIGHT, TV_LIGHT, 0, 1249, 0, false};
    const item torch = {INVEN_LIGHT, TV_LIGHT, 0, 1250, 0, false};
    const item lantern = {INVEN_LIGHT, TV_LIGHT, 1, 7000, 0, false};
    const item empty = {INVEN_LIGHT, TV_LIGHT, 1, 0, 0, false};
    const item star = {INVEN_LIGHT, TV_LIGHT, 3, 0, 0, true};
    const item miners_lamp = {INVEN_LIGHT, TV_LIGHT, 2, 7000, 0, false};
    const item empty_lamp = {INVEN_LIGHT, TV_LIGHT, 2, 0, 0, false};
    const item everburning = {INVEN_LIGHT, TV_LIGHT, 6, 0, 0, false};
    const item glowing_ring = {INVEN_LEFT, TV_RING, 1, 0, TR4_SOMELITE, false};
    const item glowing_amulet = {INVEN_NECK, TV_AMULET, 1, 0, TR4_SOMELITE, false};
    const item cursed_glow = {INVEN_RIGHT, TV_RING, 2, 0, TR4_SOMELITE, false, true};
    const item cursed_lantern = {INVEN_LIGHT, TV_LIGHT, 1, 7000, 0, false, true};
    // A lantern's 2 and its own glow make 3. Three more glowing items in the last row bring the
    // sum to 6, which is cut to 5.
    const item bright_lantern = {INVEN_LIGHT, TV_LIGHT, 1, 7000, TR4_SOMELITE, false};
    // Depth 0 is the town, where turn 10 is day and turn 60000 is night. The rows at depth 1 keep
    // turn 0 and their lights shine all the same.
    const row rows[] = {
        {"torch burning low", 1, 0, {torch_low}, 1},
        {"torch", 1, 0, {torch}, 2},
        {"lantern", 1, 0, {lantern}, 2},
        {"no fuel", 1, 0, {empty}, 0},
        {"miner's lamp", 1, 0, {miners_lamp}, 2},
        {"miner's lamp without fuel", 1, 0, {empty_lamp}, 0},
        {"a light that burns no fuel", 1, 0, {everburning}, 2},
        {"a light that burns no fuel by day", 0, 10, {everburning}, 0},
        {"town by day", 0, 10, {lantern}, 0},
        {"town by night", 0, 60000, {lantern}, 2},
        {"artifact by day", 0, 10, {star}, 3},
        {"two glowing items", 1, 0, {lantern, glowing_ring, glowing_amulet}, 4},
        {"a lightly cursed glow", 1, 0, {lantern, cursed_glow}, 2},
        {"a lightly cursed lantern", 1, 0, {cursed_lantern}, 0},
        {"never above 5",
         1,
         0,
         {bright_lantern, glowing_ring, glowing_amulet, {INVEN_FEET, TV_BOOTS, 1, 0, TR4_SOMELITE, false}},
         5},
    };
    for (const row &r : rows) {
        for (object_type &o : inven)
            o = object_type{};
        for (const item &it : r.items) {
            object_type &o = wear(it.slot, it.tval, it.sval, 10, it.flags4);
            o.timeout = it.timeout;
            if (it.artifact) o.name1 = 1;
            if (it.cursed) o.flags4 = TR4_LIGHT_CURSE;
        }
        p_ptr->depth = static_cast<s16b>(r.depth);
        turn = r.turn;
        // No row expects -1, so the first call is a change even where the radius is 0, and it must
        // raise both update bits. The second call finds the same radius and must raise none.
        p_ptr->cur_light = -1;
        calc_torch();
        EXPECT_EQ(p_ptr->cur_light, r.radius) << r.what;
        EXPECT_EQ(p_ptr->update, PU_UPDATE_VIEW | PU_MONSTERS) << r.what;
        p_ptr->update = 0;
        calc_torch();
        EXPECT_EQ(p_ptr->update, 0u) << "no change, no update: " << r.what;
    }
}

TEST_F(PlayerFixture, LightModifiersOfTheLightSourceAdd)
{
    object_type &lantern = wear(INVEN_LIGHT, TV_LIGHT, 1, 10);
    kinds[lantern.k_idx].flags1 = TR1_LITE1;
    lantern.pval = 1;
    lantern.timeout = 100;
    p_ptr->depth = 0;
    turn = 10; // by day the lantern itself gives nothing, its modifier still counts
    calc_torch();
    EXPECT_EQ(p_ptr->cur_light, 1);
}

} // namespace
