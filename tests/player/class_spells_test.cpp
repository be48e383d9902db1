// The class spells: which spell a book's slot holds, the information texts, the chance of
// a beam and what casting does, on a small level with kobolds to aim at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/class_spells.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/projection_world.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/target.h"

namespace {

class ClassSpellsTest : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        Rand_state_init(11);
        cls.book_tval = TV_BOOK;
    }

    // A kobold that no spell here kills, so its lost hit points are the damage dealt.
    static int sturdy(int m)
    {
        mon_list[m].hp = mon_list[m].max_hp = 30000;
        return m;
    }
    static int lost(int m) { return mon_list[m].max_hp - mon_list[m].hp; }

    static std::string info(int tval, int spell)
    {
        char buf[80];
        get_spell_info(tval, spell, buf, sizeof(buf));
        return buf;
    }
};

TEST_F(ClassSpellsTest, InformationTextsFollowTheLevelAndClass)
{
    const struct {
        int tval, spell, level;
        u32b flags;
        const char *text;
    } cases[] = {
        {TV_BOOK, 0, 1, 0, " dam 3d4"},
        {TV_BOOK, 0, 50, 0, " dam 12d4"},
        {TV_BOOK, 12, 4, 0, " dam 3d6"}, // (4 - 5) / 6 is 0, not -1
        {TV_BOOK, 16, 1, 0, " dam 5d8"},
        {TV_BOOK, 17, 1, 0, " dam 8d8"},
        {TV_BOOK, 18, 9, 0, " dam 7d8"},
        {TV_BOOK, 2, 30, 0, " range 10"},
        {TV_PRAYER_BOOK, 2, 30, 0, " dur 12+d12"},
        {TV_BOOK, 3, 21, 0, " dam 2d10"},
        {TV_BOOK, 29, 33, 0, " dur 33+d20"},
        {TV_BOOK, 60, 45, 0, " dam 52x4"},
        {TV_PRAYER_BOOK, 17, 40, CF_BLESS_WEAPON, " 60+3d6"},
        {TV_PRAYER_BOOK, 17, 40, 0, " 50+3d6"},
        {TV_PRAYER_BOOK, 20, 10, 0, " dur 30+d25"},
        {TV_PRAYER_BOOK, 41, 10, 0, " dam d40"},
        {TV_BOOK, 1, 10, 0, ""},             // a spell without a text
        {TV_BOOK, 7, 10, 0, ""},             // a number without a spell
        {TV_PRAYER_BOOK, 58, 10, 0, ""},     // past the realm's last spell
        {TV_BOOK, PY_MAX_SPELLS, 10, 0, ""}, // past the table
        {TV_BOOK, -1, 10, 0, ""},
    };
    for (const auto &c : cases) {
        p_ptr->level = static_cast<s16b>(c.level);
        cls.flags = c.flags;
        EXPECT_EQ(info(c.tval, c.spell), c.text) << c.tval << " " << c.spell << " at " << c.level;
    }
    // A short buffer keeps what fits, terminated.
    char small[5] = {'x', 'x', 'x', 'x', 'x'};
    p_ptr->level = 1;
    get_spell_info(TV_BOOK, 0, small, sizeof(small));
    EXPECT_STREQ(small, " dam");
}

TEST_F(ClassSpellsTest, BeamChanceByLevelAndClass)
{
    p_ptr->level = 25;
    EXPECT_EQ(beam_chance(), 12);
    cls.flags = CF_BEAM;
    EXPECT_EQ(beam_chance(), 25);
}

TEST_F(ClassSpellsTest, LowLevelBoltsKeepTheirDiceAndNeverBeam)
{
    // Both bolts at level 1 beam at beam_chance() - 10, which is below zero.
    const struct {
        int spell, least, most;
        double mean;
    } cases[] = {
        {0, 3, 12, 7.5},   // 3d4
        {16, 5, 40, 22.5}, // 5d8: no dice lost below level 5
    };
    cls.flags = CF_BEAM;
    for (const auto &c : cases) {
        build({"##########", "#@..k..k.#", "##########"});
        int py = p_ptr->pos_y, px = p_ptr->pos_x;
        int first = sturdy(cave_m_idx[py][px + 3]), second = sturdy(cave_m_idx[py][px + 6]);
        int least = 1000, most = 0, casts = 60;
        for (int i = 0; i < casts; i++) {
            int before = lost(first);
            p_ptr->command_dir = 6;
            ASSERT_TRUE(cast_spell(TV_BOOK, c.spell));
            least = std::min(least, lost(first) - before);
            most = std::max(most, lost(first) - before);
        }
        EXPECT_GE(least, c.least) << c.spell;
        EXPECT_LE(most, c.most) << c.spell;
        EXPECT_NEAR(static_cast<double>(lost(first)) / casts, c.mean, 1.5) << c.spell << ": other dice";
        EXPECT_EQ(lost(second), 0) << c.spell << ": a bolt went on as a beam";
    }
}

TEST_F(ClassSpellsTest, TheHolyOrbWidensAtLevelThirty)
{
    const struct {
        int level;
        bool reaches;
    } cases[] = {{29, false}, {30, true}};
    cls.book_tval = TV_PRAYER_BOOK;
    for (const auto &c : cases) {
        build({
            "###########",
            "#.......k.#",
            "#.........#",
            "#.........#",
            "#@......T.#",
            "#.........#",
            "###########",
        });
        int aside = sturdy(cave_m_idx[ty - 3][tx]);
        int m = sturdy(put_monster(R_KOBOLD, ty, tx));
        mon_list[m].visible = true;
        target_set_monster(m);
        ASSERT_TRUE(target_okay());
        p_ptr->level = static_cast<s16b>(c.level);
        p_ptr->command_dir = 5;
        ASSERT_TRUE(cast_spell(TV_PRAYER_BOOK, 17));
        EXPECT_GT(lost(m), 0) << c.level;
        EXPECT_EQ(lost(aside) > 0, c.reaches) << c.level;
    }
}

TEST_F(ClassSpellsTest, SpellsOnThePlayer)
{
    // Every resistance of the five-fold ward lasts one drawn time.
    ASSERT_TRUE(cast_mage_spell(47));
    int t = p_ptr->timed[TMD_RESIST_ACID];
    EXPECT_GE(t, 21);
    EXPECT_LE(t, 40);
    for (int idx : {TMD_RESIST_ELEC, TMD_RESIST_FIRE, TMD_RESIST_COLD, TMD_RESIST_POIS})
        EXPECT_EQ(p_ptr->timed[idx], t) << idx;

    // Haste starts from the level, and only adds a little to a haste already running.
    p_ptr->level = 20;
    ASSERT_TRUE(cast_mage_spell(29));
    int fast = p_ptr->timed[TMD_FAST];
    EXPECT_GE(fast, 21);
    EXPECT_LE(fast, 40);
    ASSERT_TRUE(cast_mage_spell(29));
    EXPECT_GE(p_ptr->timed[TMD_FAST], fast + 1);
    EXPECT_LE(p_ptr->timed[TMD_FAST], fast + 5);

    // Halving poison, then curing it.
    p_ptr->timed[TMD_POISONED] = 21;
    ASSERT_TRUE(cast_priest_spell(7));
    EXPECT_EQ(p_ptr->timed[TMD_POISONED], 10);
    ASSERT_TRUE(cast_priest_spell(16));
    EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0);

    // Healing with its cure: half a cut of 30, less 20, is below nothing and ends it.
    const struct {
        int tval, spell, cut, cut_after, least, most;
    } heals[] = {
        {TV_PRAYER_BOOK, 10, 30, 0, 4, 40},
        {TV_PRAYER_BOOK, 10, 100, 30, 4, 40},
        {TV_BOOK, 5, 30, 15, 2, 16},
        {TV_PRAYER_BOOK, 27, 30, 0, 300, 300},
    };
    for (const auto &h : heals) {
        p_ptr->hp = 100;
        set_timed(TMD_CUT, h.cut, false);
        ASSERT_TRUE(cast_spell(h.tval, h.spell));
        EXPECT_EQ(p_ptr->timed[TMD_CUT], h.cut_after) << h.spell;
        EXPECT_GE(p_ptr->hp - 100, h.least) << h.spell;
        EXPECT_LE(p_ptr->hp - 100, h.most) << h.spell;
    }

    // The world changes: the level is left.
    messages_init();
    ASSERT_TRUE(cast_priest_spell(57));
    EXPECT_TRUE(p_ptr->leaving);
    EXPECT_EQ(messages(), std::vector<std::string>{"The world changes!"});
}

TEST_F(ClassSpellsTest, ALineOfLightSaysSoAndReachesFar)
{
    build({"##############", "#@...........#", "##############"});
    messages_init();
    p_ptr->command_dir = 6;
    ASSERT_TRUE(cast_mage_spell(20));
    EXPECT_EQ(messages().front(), "A line of blue shimmering light appears.");
    EXPECT_TRUE(cave_info[p_ptr->pos_y][p_ptr->pos_x + 11] & INFO_GLOW);
}

TEST_F(ClassSpellsTest, CancelledOrEmptyCastsChangeNothing)
{
    build({"##########", "#@..k....#", "##########"});
    int m = sturdy(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x + 3]);
    std::array<s16b, TMD_MAX> timed{};
    messages_init();

    // Escape at the direction prompt of an aimed spell, in either realm.
    p_ptr->command_dir = 0;
    tt->keys("\x1b\x1b");
    EXPECT_FALSE(cast_spell(TV_BOOK, 0));
    EXPECT_FALSE(cast_spell(TV_PRAYER_BOOK, 45));
    EXPECT_EQ(lost(m), 0);

    // Escape at the item prompt of identify, with something unknown to identify.
    object_type dagger;
    object_prep(&dagger, MW_K_DAGGER);
    const int slot = inven_carry(&dagger);
    ASSERT_GE(slot, 0);
    tt->keys("\x1b\x1b");
    EXPECT_FALSE(cast_spell(TV_BOOK, 8));
    EXPECT_FALSE(cast_spell(TV_PRAYER_BOOK, 33));
    EXPECT_FALSE(object_is_known(&inventory[slot]));

    // Numbers without a spell, in either realm and past the tables, are cast for nothing.
    const struct {
        int tval, spell;
    } idle[] = {{TV_BOOK, 7},         {TV_BOOK, 59},        {TV_BOOK, 63},         {TV_BOOK, 64},
                {TV_PRAYER_BOOK, 15}, {TV_PRAYER_BOOK, 58}, {TV_PRAYER_BOOK, 200}, {TV_BOOK, -3}};
    for (const auto &c : idle) {
        EXPECT_TRUE(cast_spell(c.tval, c.spell)) << c.spell;
        EXPECT_FALSE(spell_has_action(c.tval, c.spell)) << c.spell;
    }
    EXPECT_EQ(lost(m), 0);
    EXPECT_TRUE(std::equal(timed.begin(), timed.end(), p_ptr->timed));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(ClassSpellsTest, BookSlotsNameTheClassRealmsSpells)
{
    std::vector<spell_type> spells(2 * PY_MAX_SPELLS);
    spells[3] = {1, 0, 0, TV_BOOK, 0, 1, 3};
    spells[PY_MAX_SPELLS + 5] = {1, 0, 1, TV_PRAYER_BOOK, 0, 0, 5};
    s_info = spells.data();
    limits.s_max = static_cast<u16b>(spells.size());
    for (auto &realm : spell_list)
        for (auto &book : realm)
            std::fill(std::begin(book), std::end(book), -1);
    spell_list[0][0][1] = 3;
    spell_list[1][0][0] = PY_MAX_SPELLS + 5;

    object_type book{};
    book.tval = TV_BOOK;
    const struct {
        byte class_tval, sval;
        int slot, spell;
    } cases[] = {
        {TV_BOOK, 0, 1, 3},
        {TV_BOOK, 0, 0, -1}, // an empty slot
        {TV_BOOK, 0, 9, -1},
        {TV_BOOK, 0, -1, -1},
        {TV_BOOK, 9, 1, -1},
        // The class, not the book, says which realm's slots they are.
        {TV_PRAYER_BOOK, 0, 0, 5},
        {TV_PRAYER_BOOK, 0, 1, -1},
    };
    for (const auto &c : cases) {
        cls.book_tval = c.class_tval;
        book.sval = c.sval;
        EXPECT_EQ(get_spell_index(&book, c.slot), c.spell)
            << int(c.class_tval) << " sval " << int(c.sval) << " slot " << c.slot;
    }
    s_info = nullptr;
}

} // namespace
