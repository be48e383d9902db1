// Hurting and killing monsters: fear, death messages, experience, drops and the quests.
#include "world/mon_damage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/quests.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/level.h"
#include "support/monster_world.h"
#include "support/message_catcher.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

namespace {

// The room of every case; the player at (3, 5), a monster usually beside at (3, 6).
const std::vector<std::string> room = {
    "#########", "#.......#", "#...@...#", "#.......#", "#########",
};
// build_ascii_level puts the first character of a map at grid (1, 1), so the '@' at row 2, column
// 4 of the room, counted from 0, stands at (3, 5). These constants follow the same count and have
// to move with the map.
constexpr int MY = 3, MX = 6;

// Fixture on the small race table of MonsterWorld, whose SetUp fills the table again, so a case
// may change a race as it likes. Cases that loop over rows or seeds call MonsterWorld::SetUp
// themselves and must then draw the map again.
class MonsterDamage : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        Rand_quick = false;
        Rand_state_init(1);
        build_ascii_level(room);
        plain_character();
        p_ptr->level = 1;
        // The catcher is made last, so that it holds the messages of the case and not those of the
        // preparation.
        catcher = std::make_unique<message_catcher>();
    }
    // A monster of the race beside the player, perceived or not, with the hit points given.
    s16b beside(int race, bool visible, int hp = 0)
    {
        s16b m = put_monster(race, MY, MX);
        mon_list[m].visible = visible;
        // With hp 0 the monster keeps what put_monster gave it. Otherwise current and maximum are
        // set together, so it starts at full health; the value has to fit 16 bits.
        if (hp) mon_list[m].hp = mon_list[m].max_hp = static_cast<s16b>(hp);
        return m;
    }
    std::unique_ptr<message_catcher> catcher;
};

// Runs each row with 20 seeds, testing the rolled fear counts as ranges and the rest as fixed
// results. Death needs hit points below 0: 10 less 10 leaves 0 and the monster lives, 10 less 11
// leaves -1 and it dies. The 40000 row guards the width of the subtraction: 10 less 40000 is
// -39990, which cut to 16 bits would wrap to 25546 and look like a healthy monster.
TEST_F(MonsterDamage, HitPointsFearAndPanic)
{
    struct hit_case {
        const char *what;
        u32b flags2;
        int fear_before;
        int damage;
        bool dies;
        // Both ends belong to the range. A fear of 5 hit for 3 falls by 1 to 3 and so ends at 2 to
        // 4; that row uses a fearless race, so that no fresh panic can raise the count again.
        int fear_low, fear_high; // the fear count afterwards
        bool fear_flag;          // *fear afterwards (it starts false unless the monster was afraid)
    } cases[] = {
        {"exactly its hit points: alive at 0 and panics", 0, 0, 10, false, 56, 65, true},
        {"exactly its hit points, fearless", RF2_NO_FEAR, 0, 10, false, 0, 0, false},
        {"one more than its hit points", 0, 0, 11, true, 0, 0, false},
        {"afraid, a small hit lessens the fear", RF2_NO_FEAR, 5, 3, false, 2, 4, true},
        {"afraid, a killing hit", 0, 5, 100, true, 0, 0, false},
        {"a blow past 16 bits", 0, 0, 40000, true, 0, 0, false},
    };
    for (const hit_case &c : cases) {
        for (u32b seed = 1; seed <= 20; seed++) {
            // Naming the base class runs only its part of the set-up. It has to come before the
            // race is changed, since it restores the race table, and it clears away what the last
            // seed left.
            MonsterWorld::SetUp();
            build_ascii_level(room);
            Rand_state_init(seed);
            races[R_KOBOLD].flags2 = c.flags2;
            s16b m = beside(R_KOBOLD, true, 10);
            // Asleep at first, so that the zero expected further down shows that the blow woke it.
            mon_list[m].sleep_count = 30;
            mon_list[m].fear_count = static_cast<byte>(c.fear_before);
            // The flag starts in step with the fear count, so the row of the frightened monster
            // that dies also shows that death clears it.
            bool fear = c.fear_before > 0;
            EXPECT_EQ(mon_take_hit(m, c.damage, &fear, nullptr), c.dies) << c.what;
            EXPECT_EQ(fear, c.fear_flag) << c.what;
            EXPECT_EQ(check_monster_invariants(), "") << c.what;
            if (c.dies) {
                // Death wipes the record and frees the grid. The checks after the continue read
                // the record of a living monster, so a dead one must not reach them.
                EXPECT_EQ(mon_list[m].race_idx, 0) << c.what;
                EXPECT_EQ(cave_m_idx[MY][MX], 0) << c.what;
                continue;
            }
            EXPECT_EQ(mon_list[m].sleep_count, 0) << c.what << ": a blow wakes";
            EXPECT_EQ(mon_list[m].hp, 10 - c.damage) << c.what;
            EXPECT_GE(mon_list[m].fear_count, c.fear_low) << c.what;
            EXPECT_LE(mon_list[m].fear_count, c.fear_high) << c.what;
        }
    }
}

// The damage of 9 exceeds the fear of 5, so one blow can use the fear up. If the lessening is
// spread evenly over 1 to 9, five rolls in nine do so, about 22 of the 40 seeds; the limits of 10
// and 40 leave wide room around that.
TEST_F(MonsterDamage, PainCanCureFear)
{
    // A big hit on a frightened monster cures its fear as often as not; it never panics again
    // in the same blow when it is fearless by race.
    int cured = 0;
    for (u32b seed = 1; seed <= 40; seed++) {
        MonsterWorld::SetUp();
        build_ascii_level(room);
        Rand_state_init(seed);
        races[R_KOBOLD].flags2 = RF2_NO_FEAR;
        // A hundred hit points let the monster survive the blow, so its fear count can still be
        // read.
        s16b m = beside(R_KOBOLD, true, 100);
        mon_list[m].fear_count = 5;
        bool fear = true;
        mon_take_hit(m, 9, &fear, nullptr);
        // Flag and count have to agree: false once the count is 0, still true while some fear is
        // left.
        if (mon_list[m].fear_count == 0) {
            EXPECT_FALSE(fear);
            cured++;
        } else {
            EXPECT_TRUE(fear);
        }
    }
    EXPECT_GT(cured, 10);
    EXPECT_LT(cured, 40);
}

// Each row kills one monster and compares the first message and its type. A given note replaces
// the usual wording, an unseen victim is "it" and "killed", and the undead, demons, stupid races
// and some glyphs are "destroyed" rather than "slain". The type changes only for uniques, and the
// chosen drop matters to it only together with uniqueness, as the last row shows.
TEST_F(MonsterDamage, DeathMessagesAndTheirTypes)
{
    struct death_case {
        const char *what;
        int race;
        bool visible;
        const char *note;
        u32b add0, add1, add2;
        char glyph; // 0 keeps the race's
        const char *text;
        u16b type;
    } cases[] = {
        {"a note", R_KOBOLD, true, " dissolves!", 0, 0, 0, 0, "The kobold dissolves!", 5},
        {"unseen", R_KOBOLD, false, nullptr, 0, 0, 0, 0, "You have killed it.", 5},
        {"seen", R_KOBOLD, true, nullptr, 0, 0, 0, 0, "You have slain the kobold.", 5},
        {"a demon", R_KOBOLD, true, nullptr, 0, 0, RF2_DEMON, 0, "You have destroyed the kobold.", 5},
        {"undead", R_GHOST, true, nullptr, 0, 0, 0, 0, "You have destroyed the ghost.", 5},
        {"stupid", R_EYE, true, nullptr, 0, 0, 0, 0, "You have destroyed the floating eye.", 5},
        {"glyph g", R_GOLEM, true, nullptr, 0, 0, 0, 0, "You have destroyed the clay golem.", 5},
        {"glyph E", R_KOBOLD, true, nullptr, 0, 0, 0, 'E', "You have destroyed the kobold.", 5},
        {"glyph v", R_KOBOLD, true, nullptr, 0, 0, 0, 'v', "You have destroyed the kobold.", 5},
        {"a unique", R_GRIP, true, nullptr, 0, 0, 0, 0, "You have slain Grip, Farmer's Dog.", 146},
        {"a unique with the chosen drop", R_GRIP, true, nullptr, RF0_DROP_CHOSEN, 0, 0, 0,
         "You have slain Grip, Farmer's Dog.", 147},
        {"the chosen drop, not unique", R_KOBOLD, true, nullptr, RF0_DROP_CHOSEN, 0, 0, 0,
         "You have slain the kobold.", 5},
    };
    for (const death_case &c : cases) {
        MonsterWorld::SetUp();
        build_ascii_level(room);
        // A new catcher for each row makes shown[0] the first message of this row's kill.
        catcher = std::make_unique<message_catcher>();
        monster_race *race = &races[static_cast<std::size_t>(c.race)];
        // The flags are added to those the race has, so that Grip stays a unique when the chosen
        // drop is added.
        race->flags0 |= c.add0;
        race->flags1 |= c.add1;
        race->flags2 |= c.add2;
        if (c.glyph) race->d_char = static_cast<byte>(c.glyph);
        s16b m = beside(c.race, c.visible, 5);
        // Starts true although the monster is not afraid, so that the false expected after the
        // kill proves the flag was written.
        bool fear = true;
        ASSERT_TRUE(mon_take_hit(m, 6, &fear, c.note)) << c.what;
        EXPECT_FALSE(fear) << c.what;
        // The chosen drops of this small world have no kinds, which only adds their notes.
        std::vector<std::string> shown = catcher->all();
        ASSERT_FALSE(shown.empty()) << c.what;
        EXPECT_EQ(shown[0], c.text) << c.what;
        // The chosen drop adds two notes to the death message, hence three messages instead of
        // one.
        EXPECT_EQ(shown.size(), (c.add0 & RF0_DROP_CHOSEN) ? 3u : 1u) << c.what;
        // message_type counts back from the newest message, which is 0. The death message is the
        // oldest of those shown, so with three of them its index is 2.
        EXPECT_EQ(message_type(static_cast<u16b>(shown.size() - 1)), c.type) << c.what;
    }
}

// A kill is worth the race's experience times its level, divided by the player's level: 30 x 10 /
// 7 is 42 and 6/7. The rest is kept in units of 1/65536, and 6 x 65536 / 7 rounds down to 56173.
TEST_F(MonsterDamage, ExperienceCarriesItsFraction)
{
    races[R_KOBOLD].level = 10;
    races[R_KOBOLD].mexp = 30;
    // Level 7 from 140 points to 199.
    p_ptr->level = p_ptr->max_level = 7;
    // Current and highest experience start equal, so that the gain has to raise both.
    p_ptr->exp = p_ptr->max_exp = 150;
    bool fear = false;
    mon_take_hit(beside(R_KOBOLD, true, 5), 6, &fear, nullptr);
    EXPECT_EQ(p_ptr->exp, 150 + 42);
    EXPECT_EQ(p_ptr->exp_frac, 56173);
    EXPECT_EQ(p_ptr->max_exp, 150 + 42);
    // The second award must also be divided by 7; at level 8 it would be 37 and a half, and the
    // sums below would not hold.
    ASSERT_EQ(p_ptr->level, 7);
    mon_take_hit(beside(R_KOBOLD, true, 5), 6, &fear, nullptr);
    EXPECT_EQ(p_ptr->exp, 150 + 85) << "two fractions make one point more";
    // The two fractions add up to 112346. Taking off 65536 for the whole point leaves 46810.
    EXPECT_EQ(p_ptr->exp_frac, 56173 * 2 - 65536);
}

// The three parts share one world and build on each other: the race tracked after the unique's
// death must still be tracked after the unseen kobold's, and the single history entry must still
// be alone at the end.
TEST_F(MonsterDamage, KillsTeachTheLoreOnlyWhenPerceived)
{
    bool fear = false;
    // A unique counts even unseen, is gone for good and enters the history.
    history_clear();
    mon_take_hit(beside(R_GRIP, false, 5), 6, &fear, nullptr);
    // A maximum of 0 keeps the race from being placed again.
    EXPECT_EQ(races[R_GRIP].max_num, 0);
    EXPECT_EQ(lore[R_GRIP].kills_this_life, 1);
    EXPECT_EQ(lore[R_GRIP].kills_total, 1);
    EXPECT_EQ(p_ptr->monster_race_idx, R_GRIP);
    // Asserted rather than expected, because the next lines read the first entry.
    ASSERT_EQ(history_ctr, 1u);
    EXPECT_STREQ(history_list[0].event, "Killed Grip, Farmer's Dog");
    EXPECT_EQ(history_list[0].type, HISTORY_UNIQUE_KILLED);

    // An ordinary monster the player never perceived teaches nothing.
    mon_take_hit(beside(R_KOBOLD, false, 5), 6, &fear, nullptr);
    EXPECT_EQ(lore[R_KOBOLD].kills_this_life, 0);
    EXPECT_EQ(p_ptr->monster_race_idx, R_GRIP);

    // The counts stop at their limit.
    lore[R_KOBOLD].kills_this_life = 32767;
    // One count starts at the limit of 16 bits and must stay there; the other starts one below and
    // must still reach it. Without the stop, 32767 plus 1 would wrap to a negative count.
    lore[R_KOBOLD].kills_total = 32766;
    mon_take_hit(beside(R_KOBOLD, true, 5), 6, &fear, nullptr);
    EXPECT_EQ(lore[R_KOBOLD].kills_this_life, 32767);
    EXPECT_EQ(lore[R_KOBOLD].kills_total, 32767);
    EXPECT_EQ(p_ptr->monster_race_idx, R_KOBOLD);
    EXPECT_EQ(history_ctr, 1u);
}

// message_pain is called directly, with the hit points already lowered and the damage passed
// beside them. Wherever there is damage the two add up to 100, so hp_after is also the percentage
// left. Rows on both sides of a boundary, such as 96 and 95, pin the tiers, and equal shares under
// different glyphs pin the wording. Damage of 0 gives "unharmed" even at 80 of 100.
TEST_F(MonsterDamage, PainMessagesByGlyphAndShare)
{
    struct pain_case {
        char glyph;
        int hp_after, damage;
        const char *text;
    } cases[] = {
        {'j', 96, 4, "The kobold barely notices."},        {'m', 95, 5, "The kobold flinches."},
        {'C', 80, 20, "The kobold snarls with pain."},     {'F', 60, 40, "The kobold squeals in pain."},
        {'k', 51, 49, "The kobold cries out in pain."},    {'Z', 40, 60, "The kobold howls in pain."},
        {'Q', 25, 75, "The kobold writhes about."},        {'t', 21, 79, "The kobold shrieks in agony."},
        {'C', 15, 85, "The kobold writhes in agony."},     {'v', 10, 90, "The kobold jerks limply."},
        {'Z', 5, 95, "The kobold yelps feebly."},          {'s', 0, 100, "The kobold cries out feebly."},
        {'k', 96, 4, "The kobold shrugs off the attack."}, {'k', 80, 0, "The kobold is unharmed."},
    };
    for (const pain_case &c : cases) {
        MonsterWorld::SetUp();
        build_ascii_level(room);
        catcher = std::make_unique<message_catcher>();
        races[R_KOBOLD].d_char = static_cast<byte>(c.glyph);
        s16b m = beside(R_KOBOLD, true, 100);
        mon_list[m].hp = static_cast<s16b>(c.hp_after);
        message_pain(m, c.damage);
        // Comparing the whole list also proves that exactly one message was shown.
        EXPECT_EQ(catcher->all(), std::vector<std::string>{c.text}) << c.glyph << " " << c.hp_after;
    }
}

// Needs no world: get_coin_type works from the race's flags and from its name, found through
// r_name. Case does not matter, as "Silver" and "GOLD" show, and -1 stands for no coin kind.
TEST(CoinType, ByTheMetalInTheName)
{
    struct coin_case {
        const char *name;
        u32b flags2;
        int sval;
    } cases[] = {
        {"copper coins", RF2_METAL, 0},
        {"Silver coins", RF2_METAL, 1},
        {"GOLD coins", RF2_METAL, 3},
        {"lunarite coins", RF2_METAL, 9},
        {"adamantite coins", RF2_METAL, 10},
        {"creeping silver coins", RF2_METAL, 1}, // the first word found decides
        {"iron coins", RF2_METAL, -1},
        {"goldcoins", RF2_METAL, -1}, // the word needs its blank
        {"copper coins", 0, -1},      // not a metal race
    };
    for (const coin_case &c : cases) {
        // The name sits at offset 1 behind a zero byte, as in the real name table, where races
        // refer to their names by offset. The string is built anew for each row, so r_name has to
        // be set again each time.
        std::string names = std::string(1, '\0') + c.name;
        monster_race race{};
        race.name = 1;
        race.flags2 = c.flags2;
        r_name = names.data();
        EXPECT_EQ(get_coin_type(&race), c.sval) << c.name;
    }
}

// A quest ends when a questor of the same level dies: its level becomes 0, and the game is won
// once no quest is left. Two quests at different levels show that the first death closes only its
// own and does not win.
TEST_F(MonsterDamage, QuestMonstersLeaveStairsAndTheLastWins)
{
    q_list[0].level = 30;
    q_list[1].level = 31;
    // The warden has to match the second quest's level, or its death would leave that quest open.
    races[R_WARDEN].level = 31;
    bool fear = false;

    mon_take_hit(beside(R_KEEPER, true, 5), 6, &fear, nullptr);
    EXPECT_EQ(cave_feat[MY][MX], FEAT_DOWN_STAIR);
    EXPECT_EQ(q_list[0].level, 0);
    EXPECT_EQ(q_list[1].level, 31);
    EXPECT_EQ(p_ptr->total_winner, 0);
    EXPECT_EQ(catcher->all(), (std::vector<std::string>{"You have slain Keeper of the Gate.",
                                                        "A magical staircase appears..."}));

    catcher = std::make_unique<message_catcher>();
    // Placed on the other side of the player, at (3, 3), because (3, 6) now holds the first
    // staircase. The monster is not marked visible, so its death reads "You have killed it."
    mon_take_hit(put_monster(R_WARDEN, MY, MX - 3), 200, &fear, nullptr);
    EXPECT_EQ(cave_feat[MY][MX - 3], FEAT_DOWN_STAIR);
    EXPECT_EQ(p_ptr->total_winner, 1);
    EXPECT_TRUE(p_ptr->redraw & PR_TITLE);
    EXPECT_EQ(catcher->all(), (std::vector<std::string>{
                                  "You have killed it.",
                                  "A magical staircase appears...",
                                  "*** CONGRATULATIONS ***",
                                  "You have won the game!",
                                  "You may retire (commit suicide) when you are ready.",
                              }));
}

// Stairs are first sought by wandering from the death grid, which cannot succeed here, and then by
// a search in growing rings. The case fails by hanging if either search has no end.
TEST_F(MonsterDamage, QuestStairsWalledInStillEnd)
{
    q_list[0].level = 30;
    // Every grid around the death grid is a staircase or permanent rock; the nearest grid
    // that may take stairs lies far beyond them, out of reach of the wandering.
    std::string rock(80, 'X');
    // The single '.' follows 5 stairs and 80 rocks, which puts it at column 86 of row 3, while the
    // monster dies at (3, 3).
    build_ascii_level({
        ">>>>>" + rock,
        ">>>>>" + rock,
        ">>>>>" + rock + ".XXXXXXXX@",
        ">>>>>" + rock,
        ">>>>>" + rock,
    });
    bool fear = false;
    mon_take_hit(put_monster(R_KEEPER, 3, 3), 500, &fear, nullptr);
    EXPECT_EQ(cave_feat[3][86], FEAT_DOWN_STAIR) << "the nearest valid grid, ring by ring";

    // With no such grid on the level at all nothing is built.
    build_ascii_level({
        ">>>",
        ">>>",
        ">>>",
    });
    // The first kill set this quest to 0, so it has to be opened again for the second.
    q_list[0].level = 30;
    mon_take_hit(put_monster(R_KEEPER, 2, 2), 500, &fear, nullptr);
    EXPECT_EQ(q_list[0].level, 0);
}

// Drops need the real object kinds, artifacts and egos.
class MonsterDrops : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The result is kept and asserted a little later. A failed assertion in SetUp keeps the
        // test body from running on half-loaded tables.
        content_load loaded = level_setup(20);
        Rand_quick = false;
        Rand_state_init(1);
        ASSERT_TRUE(loaded) << loaded.where;
        build_ascii_level(room);
        catcher = std::make_unique<message_catcher>();
        plain_character();
        p_ptr->level = p_ptr->max_level = 20;
        // Takes the first named race that is neither unique nor a questor, so that the cases can
        // kill it repeatedly. Record 0 is passed over.
        for (int i = 1; i < z_info->r_max; i++) {
            if (r_info[i].name && !(r_info[i].flags0 & (RF0_UNIQUE | RF0_QUESTOR))) {
                race_idx = i;
                break;
            }
        }
        ASSERT_GT(race_idx, 0);
    }
    // Kills a monster of the test race with these drop flags beside the player.
    void kill(u32b flags0, bool visible)
    {
        // Replaces all the flags of this word, so that nothing but the given flags decides the
        // drop.
        r_info[race_idx].flags0 = flags0;
        s16b m = put_monster(race_idx, MY, MX);
        mon_list[m].visible = visible;
        bool fear = false;
        // A failed assertion here leaves only this helper; the calling case goes on.
        ASSERT_TRUE(mon_take_hit(m, 30000, &fear, nullptr));
    }
    // The objects lying on the level.
    std::vector<const object_type *> floor()
    {
        std::vector<const object_type *> out;
        // Slot 0 is skipped and a kind of 0 marks a free slot. Objects held by monsters would be
        // listed too, and the pointers lead into o_list, so they are good only until the objects
        // are deleted.
        for (int i = 1; i < o_max; i++)
            if (o_list[i].k_idx) out.push_back(&o_list[i]);
        return out;
    }
    void clear_floor()
    {
        // Drops may scatter, so every grid of the level is emptied and not just the one where the
        // monster died.
        for (int y = 0; y < DUNGEON_HGT; y++)
            for (int x = 0; x < DUNGEON_WID; x++)
                delete_object(y, x);
    }
    int race_idx = 0;
    std::unique_ptr<message_catcher> catcher;
};

TEST_F(MonsterDrops, GoldOnlyAndItemsOnly)
{
    int items = 0;
    for (u32b seed = 1; seed <= 30; seed++) {
        Rand_state_init(seed);
        clear_floor();
        kill(RF0_ONLY_GOLD | RF0_DROP_2, true);
        std::vector<const object_type *> gold = floor();
        EXPECT_GE(gold.size(), 1u);
        EXPECT_LE(gold.size(), 3u);
        for (const object_type *o : gold)
            EXPECT_EQ(o->tval, TV_GOLD);

        // The gold of the first kill must go before the second, or it would be taken for part of
        // that drop.
        clear_floor();
        kill(RF0_ONLY_GOLD | RF0_ONLY_ITEM | RF0_DROP_2, true);
        for (const object_type *o : floor()) {
            EXPECT_NE(o->tval, TV_GOLD) << "both flags leave objects only";
            EXPECT_EQ(o->origin, ORIGIN_DROP);
            EXPECT_EQ(o->origin_race, race_idx);
            items++;
        }
    }
    // Without this the loop over the items would also pass if nothing had been dropped.
    EXPECT_GT(items, 30);
    EXPECT_GE(l_list[race_idx].max_item_drop, 1);
    EXPECT_LE(l_list[race_idx].max_item_drop, 3);
    EXPECT_GE(l_list[race_idx].max_gold_drop, 1);
}

// With two drops asserted and both a hafted weapon and a crown found, there is exactly one of
// each, in whatever order they lie.
TEST_F(MonsterDrops, ChosenDropsAreTheArtifactsOfTheirKinds)
{
    kill(RF0_DROP_CHOSEN, true);
    std::vector<const object_type *> drops = floor();
    ASSERT_EQ(drops.size(), 2u);
    bool weapon = false, crown = false;
    for (const object_type *o : drops) {
        // The braces turn the fields into int, so that a one-byte value prints as a number and not
        // as a character.
        EXPECT_NE(o->name1, 0) << int{o->tval} << ":" << int{o->sval};
        EXPECT_EQ(o->sval, 50);
        weapon |= o->tval == TV_HAFTED;
        crown |= o->tval == TV_CROWN;
        EXPECT_EQ(o->origin, ORIGIN_DROP);
    }
    EXPECT_TRUE(weapon);
    EXPECT_TRUE(crown);
}

TEST_F(MonsterDrops, CarriedObjectsAllComeDown)
{
    // With no drop flags the race leaves nothing of its own, so whatever lies there afterwards was
    // carried.
    r_info[race_idx].flags0 = 0;
    s16b m = put_monster(race_idx, MY, MX);
    // Offers swords, potions and food in table order until three have been taken. An object the
    // monster does not accept is not counted, and the assertion on o_cnt catches a table that runs
    // out first.
    for (int k = 1, given = 0; given < 3 && k < z_info->k_max; k++) {
        if (k_info[k].tval != TV_SWORD && k_info[k].tval != TV_POTION && k_info[k].tval != TV_FOOD) continue;
        object_type o;
        object_prep(&o, k);
        if (monster_carry(m, &o)) given++;
    }
    ASSERT_EQ(o_cnt, 3);
    bool fear = false;
    mon_take_hit(m, 30000, &fear, nullptr);
    EXPECT_EQ(floor().size(), 3u);
    for (const object_type *o : floor())
        EXPECT_EQ(o->held_by_monster, 0);
}

TEST_F(MonsterDrops, AQuestMonstersDropsLieBesideItsStairs)
{
    // Level 99 matches the first of the two quests, so the second stays open at 100 and the game
    // is not yet won.
    r_info[race_idx].level = 99;
    kill(RF0_QUESTOR | RF0_ONLY_GOLD | RF0_DROP_4, true);
    EXPECT_EQ(cave_feat[MY][MX], FEAT_DOWN_STAIR);
    EXPECT_EQ(cave_o_idx[MY][MX], 0);
    EXPECT_GE(floor().size(), 2u) << "the staircase wipes none of them";
    EXPECT_EQ(q_list[0].level, 0);
    EXPECT_EQ(q_list[1].level, 100);
    EXPECT_EQ(p_ptr->total_winner, 0);
}

TEST_F(MonsterDrops, AnUnseenDeathLeavesUnknownDrops)
{
    // Remembered before the kill, since an unseen death must leave the tracked race as it was.
    s16b tracked = p_ptr->monster_race_idx;
    kill(RF0_DROP_4 | RF0_ONLY_GOLD, false);
    ASSERT_FALSE(floor().empty());
    for (const object_type *o : floor())
        EXPECT_EQ(o->origin, ORIGIN_DROP_UNKNOWN);
    EXPECT_EQ(l_list[race_idx].max_gold_drop, 0);
    EXPECT_EQ(l_list[race_idx].kills_total, 0);
    EXPECT_EQ(p_ptr->monster_race_idx, tracked);
    // The monster list is redrawn even for a death that teaches nothing.
    EXPECT_TRUE(p_ptr->redraw & PR_MONLIST);
}

} // namespace
