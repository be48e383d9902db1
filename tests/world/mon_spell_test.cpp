// Monster spells: whether a monster casts and which spell it picks, the spells it drops for
// what it believes the player resists, each family's messages and damage, what the lore
// records, and a monster's turn that casts.
#include "world/mon_spell.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/combat_world.h"
#include "support/message_catcher.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/mon_learn.h"
#include "world/mon_turn.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/sight.h"
#include "world/terrain.h"

namespace {

// The set of the spells listed.
spell_set spells_of(std::initializer_list<int> list)
{
    // The set starts with every word zero because the loop only ORs bits in. A spell listed twice
    // changes nothing, and an empty list gives the empty set.
    spell_set s{};
    for (int spell : list)
        s.w[spell_word(spell)] |= spell_bit(spell);
    return s;
}

// Each test starts with the three monster AI options off and a saving skill of 0, so spells are
// picked at random and curses can land. A test turns on whatever else it needs after SetUp has
// run.
class MonsterSpells : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        // Several tests compare random counts with a tolerance, so the seed is fixed to give the
        // same counts on each run.
        Rand_state_init(13);
        for (int opt : {OPT_adult_ai_learn, OPT_adult_ai_cheat, OPT_adult_ai_smart})
            op_ptr->opt[opt] = false;
        init_race_alloc();
        p_ptr->state.skills[SKILL_SAVE] = 0;
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, while the base world still stands.
        free_race_alloc();
        CombatWorld::TearDown();
    }

    // A visible monster of the race, three grids east of the player unless placed, casting
    // only the spells given, every turn.
    int caster(int race_idx, std::initializer_list<int> spells, int level = -1, int y = 0, int x = 0)
    {
        monster_race &r = races[static_cast<std::size_t>(race_idx)];
        const spell_set s = spells_of(spells);
        // The spells belong to the race, so this replaces them for its other monsters too,
        // including any placed earlier in the same test.
        r.spell_flags0 = s.w[0];
        r.spell_flags1 = s.w[1];
        r.spell_flags2 = s.w[2];
        r.freq_innate = r.freq_spell = 100;
        // The default of -1 keeps the race's own level, while 0 counts as a real level and is
        // stored.
        if (level >= 0) r.level = static_cast<byte>(level);
        // A row of 0 stands for "not placed", so y decides between the given grid and the usual
        // one to the east.
        const int m = y ? put_monster(race_idx, y, x) : source(race_idx);
        EXPECT_GT(m, 0);
        mon_list[m].visible = 1;
        // Casting goes by this stored distance, so it has to match where the monster stands.
        // Unplaced, the monster shares the player's row three columns east, which gives 3.
        mon_list[m].player_dist = static_cast<byte>(
            distance(p_ptr->pos_y, p_ptr->pos_x, y ? y : p_ptr->pos_y, x ? x : p_ptr->pos_x + 3));
        return m;
    }

    // Whether the call logged the text, in a log cleared first.
    template <typename Fn> bool says(Fn call, const char *text)
    {
        // Clearing the log ties the count to this one call, but it also discards earlier messages,
        // so a test cannot count across calls of says.
        messages_init();
        call();
        return times_logged(text) > 0;
    }

    // Starts over on a new level, for one case of a table.
    void fresh()
    {
        // SetUp also seeds the generator with 13 and clears the options again, so a case must set
        // its own seed, options and monsters after this call. Monster indexes from before it are
        // stale.
        TearDown();
        SetUp();
    }

    // An empty log gives an empty string, so a missing message shows as a failed comparison
    // instead of a read from an empty vector.
    std::string first_message()
    {
        const std::vector<std::string> all = messages();
        return all.empty() ? "" : all.front();
    }
};

TEST_F(MonsterSpells, WhenNoSpellIsCast)
{
    // Each row spoils one condition for a caster that would otherwise cast on every turn. Haste
    // acts on the caster itself, yet the wall row expects it to be refused too, so the line of
    // fire is needed for more than aimed spells.
    const struct {
        const char *what;
        void (*set)(int m);
    } cases[] = {
        {"confused", [](int m) { mon_list[m].confusion_count = 5; }},
        {"made nice", [](int m) { mon_list[m].mflag |= MFLAG_NICE; }},
        {"beyond 18", [](int m) { mon_list[m].player_dist = 19; }},
        {"out of the line of fire",
         [](int m) { cave_set_feat(mon_list[m].grid_y, mon_list[m].grid_x - 1, FEAT_GRANITE_FILL); }},
        {"no frequency",
         [](int m) {
             r_info[mon_list[m].race_idx].freq_innate = r_info[mon_list[m].race_idx].freq_spell = 0;
         }},
        {"the player leaving", [](int) { p_ptr->leaving = true; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The rows change the monster, the map and the player, so without a new level one row's
        // obstacle could be what stops the next.
        fresh();
        const int m = caster(R_KOBOLD, {RSF_HASTE});
        c.set(m);
        for (int i = 0; i < 20; i++)
            EXPECT_FALSE(make_attack_spell(m));
        // The last row leaves this flag set, and it would also refuse the casts expected after the
        // loop.
        p_ptr->leaving = false;
    }
    fresh();

    // Frequencies of 100 cast every turn.
    const int m = caster(R_KOBOLD, {RSF_HASTE});
    // This is the control: the same caster with nothing in its way must cast, or the refusals
    // above would prove nothing.
    for (int i = 0; i < 50; i++)
        EXPECT_TRUE(make_attack_spell(m));
}

TEST_F(MonsterSpells, SummonsNeedRoomAndBoltsAClearLine)
{
    // A summoner at the end of a dead end beside the player has no free grid in sight.
    build_ascii_level({"#####", "#@.##", "#####"});
    races[R_WITCH].flags1 = 0;
    // The map is stored from row 1, column 1, so the player is at (2, 2) and the witch at (2, 3),
    // which are the two open grids of the level.
    int m = caster(R_WITCH, {RSF_S_MONSTER}, -1, 2, 3);
    for (int i = 0; i < 50; i++)
        EXPECT_FALSE(make_attack_spell(m));
    // The question is asked about the player's grid, around which the summoned monsters would have
    // to appear.
    EXPECT_FALSE(summon_possible(2, 2));
    delete_monster_idx(m);
    EXPECT_TRUE(summon_possible(2, 2)) << "the grid it stood on is free";

    // A bolt behind another monster is dropped, a breath is kept.
    fresh();
    m = caster(R_KOBOLD, {RSF_MISSILE, RSF_BR_PLAS});
    // The orc stands one grid east of the player and the kobold three, so it blocks the bolt's
    // path. Its 30000 hit points keep it there as an obstacle should anything hit it during the 30
    // turns.
    mon_list[put_monster(R_ORC, p_ptr->pos_y, p_ptr->pos_x + 1)].hp = 30000;
    for (int i = 0; i < 30; i++)
        EXPECT_TRUE(make_attack_spell(m));
    // With the missile dropped from the set the breath is the one spell left, so all 30 casts must
    // be breaths. An even pick from both would give about 15 of each.
    EXPECT_EQ(times_logged("The kobold casts a magic missile."), 0);
    EXPECT_EQ(times_logged("The kobold breathes plasma."), 30);
}

TEST_F(MonsterSpells, TheDumbPickIsUniformAndNeverFails)
{
    const int m = caster(R_KOBOLD, {RSF_BLINK, RSF_HASTE, RSF_HEAL, RSF_CAUSE_1});
    std::map<int, int> picks;
    // The set is handed straight to the chooser, so the checks that come before a pick play no
    // part in the counts.
    for (int i = 0; i < 4000; i++)
        picks[choose_attack_spell(m, spells_of({RSF_BLINK, RSF_HASTE, RSF_HEAL, RSF_CAUSE_1}))]++;
    ASSERT_EQ(picks.size(), 4u);
    // Four spells share 4000 picks, 1000 each. The standard deviation is about 27, so a margin of
    // 100 leaves room for chance but not for a lopsided pick.
    for (const auto &[spell, count] : picks)
        EXPECT_NEAR(count, 1000, 100) << spell;
    // 0 means that no spell was chosen; spell numbers start at 1.
    EXPECT_EQ(choose_attack_spell(m, spell_set{}), 0);

    // The orc is placed one row below the kobold, so the two do not share a line to the player.
    // Level 1 is where failures are most frequent in the smart test below, yet here none may
    // occur.
    const int orc = caster(R_ORC, {RSF_CAUSE_1}, 1, p_ptr->pos_y + 1, p_ptr->pos_x + 3);
    for (int i = 0; i < 200; i++)
        make_attack_spell(orc);
    EXPECT_EQ(times_logged("The orc soldier tries to cast a spell, but fails."), 0);
}

TEST_F(MonsterSpells, TheSmartFailureRateByLevel)
{
    for (const auto &[level, percent] : std::vector<std::pair<int, int>>{{1, 24}, {50, 12}}) {
        fresh();
        op_ptr->opt[OPT_adult_ai_smart] = true;
        // With a saving skill of 100 the curses do no harm, so the player outlasts 3000 of them.
        p_ptr->state.skills[SKILL_SAVE] = 100;
        const int m = caster(R_KOBOLD, {RSF_CAUSE_1}, level);
        int casts = 0, failed = 0;
        for (int i = 0; i < 3000; i++) {
            bool cast = false;
            // The result is kept apart from the message because a failed try still counts as a
            // cast. If it did not, a rate of 24 in 100 would be measured as 24 / 76, or about 32
            // percent.
            failed +=
                says([&] { cast = make_attack_spell(m); }, "The kobold tries to cast a spell, but fails.");
            casts += cast;
        }
        // Over 3000 tries the standard deviation is under one point at either rate, so 2.5 points
        // of margin cannot blur 24 into 12.
        EXPECT_NEAR(failed * 100.0 / casts, percent, 2.5) << level;
    }
}

TEST_F(MonsterSpells, BadSpellsGoByWhatTheMonsterBelieves)
{
    // When cheating, the monster judges by the player's real state, so a row sets that state
    // directly and nothing has to be learned first.
    op_ptr->opt[OPT_adult_ai_cheat] = true;
    const struct {
        const char *what;
        void (*protect)();
        std::initializer_list<int> in, out;
    } cases[] = {
        {"acid immunity",
         [] { p_ptr->state.im_acid = true; },
         {RSF_BR_ACID, RSF_BA_ACID, RSF_BO_ACID, RSF_BO_FIRE},
         {RSF_BO_FIRE}},
        {"cold immunity takes the ice bolt",
         [] { p_ptr->state.im_cold = true; },
         {RSF_BR_COLD, RSF_BO_COLD, RSF_BO_ICEE, RSF_BA_COLD},
         {}},
        {"fear", [] { p_ptr->state.res_fear = true; }, {RSF_SCARE, RSF_BLIND}, {RSF_BLIND}},
        {"blindness", [] { p_ptr->state.res_blind = true; }, {RSF_BLIND}, {}},
        {"confusion", [] { p_ptr->state.res_confu = true; }, {RSF_CONF, RSF_HOLD}, {RSF_HOLD}},
        {"disenchantment", [] { p_ptr->state.res_disen = true; }, {RSF_BR_DISE}, {}},
        {"free action", [] { p_ptr->state.free_act = true; }, {RSF_HOLD, RSF_SLOW, RSF_HASTE}, {RSF_HASTE}},
        {"no spell points", [] { p_ptr->max_sp = 0; }, {RSF_DRAIN_MANA, RSF_FORGET}, {RSF_FORGET}},
        {"nothing to believe", [] {}, {RSF_BR_ACID, RSF_DRAIN_MANA}, {RSF_BR_ACID, RSF_DRAIN_MANA}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The spell points are not part of the state, so they are restored separately. Otherwise
        // the row with none would still cost the last row its mana drain.
        p_ptr->state = player_state{};
        p_ptr->max_sp = 10;
        c.protect();
        const int m = caster(R_WITCH, {});
        spell_set s = spells_of(c.in);
        // The set is trimmed in place, which is why it is a copy made for this row.
        remove_bad_spells(m, &s);
        const spell_set want = spells_of(c.out);
        // All three words are compared, so a spell wrongly added or removed in another word is
        // caught as well.
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(s.w[i], want.w[i]) << "word " << i;
        delete_monster_idx(m);
    }

    // A stupid race, or neither learning nor cheating, keeps everything.
    p_ptr->state.im_acid = true;
    // The first pass gives a stupid race with cheating on, the second a clever one with cheating
    // off. In each, one reason alone has to save the acid breath from the player's immunity.
    for (bool stupid : {true, false}) {
        op_ptr->opt[OPT_adult_ai_cheat] = stupid;
        const int m = caster(stupid ? R_EYE : R_WITCH, {});
        spell_set s = spells_of({RSF_BR_ACID});
        remove_bad_spells(m, &s);
        EXPECT_EQ(s.w[0], spell_bit(RSF_BR_ACID));
        delete_monster_idx(m);
    }
}

TEST_F(MonsterSpells, EffectsByFamily)
{
    // Losses are bounds on the damage. Plasma breath takes a sixth of the breather's hit points,
    // so 600 gives 100, 2 rounds down to 0, and 6000 would give 1000 but stops at 150. Level
    // shifts other ranges: the missile goes from 2-12 to 18-28, the mana storm from 15-105 to
    // 260-350.
    const struct {
        int spell, level, hp;
        bool blind;
        const char *message; // the first
        int loss_min, loss_max;
    } cases[] = {
        {RSF_BOULDER, 1, 10, false, "The kobold hurls a boulder at you!", 1, 12},
        {RSF_BOULDER, 50, 10, true, "You hear something grunt with exertion.", 8, 96},
        {RSF_BR_PLAS, 1, 600, false, "The kobold breathes plasma.", 100, 100},
        {RSF_BR_PLAS, 1, 6000, true, "It breathes.", 150, 150},
        {RSF_BR_PLAS, 1, 2, false, "The kobold breathes plasma.", 0, 0},
        {RSF_MISSILE, 1, 10, false, "The kobold casts a magic missile.", 2, 12},
        {RSF_MISSILE, 50, 10, true, "It mumbles.", 18, 28},
        {RSF_BO_MANA, 1, 10, false, "The kobold casts a mana bolt.", 51, 53},
        {RSF_BO_MANA, 50, 10, false, "The kobold casts a mana bolt.", 51, 225},
        {RSF_BA_MANA, 1, 10, false, "The kobold invokes a mana storm.", 15, 105},
        {RSF_BA_MANA, 50, 10, true, "It mumbles powerfully.", 260, 350},
        {RSF_CAUSE_1, 1, 10, false, "The kobold points at you and curses.", 3, 24},
        {RSF_CAUSE_4, 50, 10, true, "It screams the word 'DIE!'", 15, 225},
        {RSF_MIND_BLAST, 1, 10, false, "The kobold gazes deep into your eyes.", 8, 64},
        {RSF_BRAIN_SMASH, 50, 10, true, "You feel something focusing on your mind.", 12, 180},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        for (int seed = 0; seed < 20; seed++) {
            fresh();
            // Seeded after fresh, which would put the seed back to 13 and make all 20 rounds
            // alike.
            Rand_state_init(static_cast<u32b>(seed));
            const int m = caster(R_KOBOLD, {c.spell}, c.level);
            mon_list[m].hp = mon_list[m].max_hp = static_cast<s16b>(c.hp);
            // In the blind rows the monster is unseen and the player blind, so the message must
            // not name the kobold.
            mon_list[m].visible = !c.blind;
            p_ptr->timed[TMD_BLIND] = c.blind;
            cast_monster_spell(m, c.spell);
            // The player starts with 5000 hit points, so an unchanged total means that the boulder
            // missed. The spell is checked too because the breath of a monster with 2 hit points
            // also costs nothing without being a miss.
            if (c.spell == RSF_BOULDER && p_ptr->hp == 5000) {
                // The boulder missed.
                EXPECT_EQ(first_message(),
                          c.blind ? c.message : "The kobold hurls a boulder at you, but misses.");
            } else {
                EXPECT_EQ(first_message(), c.message);
                EXPECT_GE(5000 - p_ptr->hp, c.loss_min);
                EXPECT_LE(5000 - p_ptr->hp, c.loss_max);
            }
        }
    }
}

TEST_F(MonsterSpells, ASavingThrowOf100ResistsEveryCurse)
{
    p_ptr->state.skills[SKILL_SAVE] = 100;
    const int m = caster(R_KOBOLD, {}, 50);
    // The player is not reset between these spells, so harm from one would also show in the checks
    // after the next. The curses are cast at level 50 to show that a high level does not beat the
    // save.
    for (int spell : {RSF_MIND_BLAST, RSF_BRAIN_SMASH, RSF_CAUSE_1, RSF_CAUSE_2, RSF_CAUSE_3, RSF_CAUSE_4,
                      RSF_SCARE, RSF_BLIND, RSF_CONF, RSF_SLOW, RSF_HOLD, RSF_FORGET, RSF_TELE_LEVEL}) {
        cast_monster_spell(m, spell);
        EXPECT_EQ(p_ptr->hp, 5000) << spell;
        for (int t = 0; t < TMD_MAX; t++)
            EXPECT_EQ(p_ptr->timed[t], 0) << spell << " timed " << t;
        // Being moved to another level would show as this flag.
        EXPECT_FALSE(p_ptr->leaving);
    }
}

TEST_F(MonsterSpells, DrainingAPlayerWithoutManaShowsNothingButIsLearned)
{
    op_ptr->opt[OPT_adult_ai_learn] = true;
    p_ptr->max_sp = p_ptr->sp = 0;
    const int m = caster(R_WITCH, {RSF_DRAIN_MANA});
    // At 1 hit point, healing by the drain would be easy to see.
    mon_list[m].hp = 1;
    cast_monster_spell(m, RSF_DRAIN_MANA);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(mon_list[m].hp, 1);
    // The whole field is compared, so the monster may learn that the player has no mana and
    // nothing besides.
    EXPECT_EQ(mon_list[m].smart, SMART_NO_MANA);
    EXPECT_EQ(lore[R_WITCH].spell_casts, 1);

    // With points to take, a caster near its 16-bit limit heals without wrapping.
    p_ptr->max_sp = p_ptr->sp = 20;
    // The caster is 7 below the largest 16-bit value. Adding 10, for example, would make 32770,
    // which wraps to a negative number if stored unchecked.
    mon_list[m].max_hp = 32767;
    mon_list[m].hp = 32760;
    cast_monster_spell(m, RSF_DRAIN_MANA);
    EXPECT_LT(p_ptr->sp, 20);
    EXPECT_EQ(mon_list[m].hp, 32767);
    EXPECT_EQ(messages().front(), "The hedge witch draws psychic energy from you!");
}

TEST_F(MonsterSpells, HasteAndHealing)
{
    // Set before the monster is placed, so that it starts at 195 and has just 4 points of speed
    // left to gain.
    races[R_KOBOLD].speed = 195;
    const int m = caster(R_KOBOLD, {RSF_HASTE});
    cast_monster_spell(m, RSF_HASTE);
    EXPECT_EQ(mon_list[m].speed, 199) << "the end of the energy table";
    EXPECT_EQ(times_logged("The kobold starts moving faster."), 1);

    races[R_KOBOLD].speed = 110;
    // The monster has its own speed, so it can be put exactly 20 above the race's 110, where a
    // further haste must do nothing.
    mon_list[m].speed = 130;
    cast_monster_spell(m, RSF_HASTE);
    EXPECT_EQ(mon_list[m].speed, 130);
    // The log has not been cleared since the first haste, so a count still at 1 means the second
    // one was silent.
    EXPECT_EQ(times_logged("The kobold starts moving faster."), 1) << "already 20 above its race";

    mon_list[m].max_hp = 32767;
    mon_list[m].hp = 32760;
    // Fear is added so that one cast shows both effects, the healing and the return of courage.
    mon_list[m].fear_count = 5;
    cast_monster_spell(m, RSF_HEAL);
    EXPECT_EQ(mon_list[m].hp, 32767);
    EXPECT_EQ(mon_list[m].fear_count, 0);
    EXPECT_EQ(times_logged("The kobold looks REALLY healthy!"), 1);
    EXPECT_EQ(times_logged("The kobold recovers his courage."), 1);
}

TEST_F(MonsterSpells, ABlindPlayerHearsOnlyWhatCame)
{
    p_ptr->timed[TMD_BLIND] = 10;
    const int kobold = caster(R_KOBOLD, {RSF_S_KIN});
    mon_list[kobold].visible = 0;
    cast_monster_spell(kobold, RSF_S_KIN);
    EXPECT_EQ(times_logged("You hear many things appear nearby."), 1);
    // The caster itself counts as one, so more than 1 proves that something came.
    EXPECT_GT(mon_cnt, 1);

    // Nothing else is drawn with Grip's glyph.
    messages_init();
    const int grip = put_monster(R_GRIP, 1, 1);
    cast_monster_spell(grip, RSF_S_KIN);
    EXPECT_EQ(times_logged("You hear many things appear nearby."), 0);
    // The full log is compared: the failed summons leaves the mumbling and no word of arrivals.
    EXPECT_EQ(messages(), std::vector<std::string>{"It mumbles."});
}

TEST_F(MonsterSpells, EverySeenSpellReachesTheLore)
{
    // The save and the nexus resistance keep spells from sending the player off while the loop
    // runs through them all.
    p_ptr->state.skills[SKILL_SAVE] = 100;
    p_ptr->state.res_nexus = true;
    const int m = caster(R_WITCH, {}, 10);
    for (int spell = 1; spell <= RSF_MAX; spell++) {
        cast_monster_spell(m, spell);
        // What the spell did to either of them does not hide the next.
        mon_list[m].visible = 1;
        for (s16b &t : p_ptr->timed)
            t = 0;
        EXPECT_TRUE(lore[R_WITCH].known_spell_flags[spell_word(spell)] & spell_bit(spell)) << spell;
    }
    // The loop casts 96 spells, each once: 32 count as innate and the other 64 as spells.
    EXPECT_EQ(lore[R_WITCH].innate_casts, 32);
    EXPECT_EQ(lore[R_WITCH].spell_casts, 64);

    // Unseen, nothing is recorded.
    lore[R_WITCH] = monster_lore{};
    mon_list[m].visible = 0;
    cast_monster_spell(m, RSF_HASTE);
    EXPECT_EQ(lore[R_WITCH].spell_casts, 0);
}

TEST_F(MonsterSpells, ThroughTheMonsterTurn)
{
    // A caster that cannot move: under adult_ai_smart it tries again after its failed move.
    const int m = caster(R_KOBOLD, {RSF_MISSILE});
    races[R_KOBOLD].flags0 |= RF0_NEVER_MOVE;
    // Being stupid spares it the failures that smart play brings, which would otherwise pull the
    // second count below 750.
    races[R_KOBOLD].flags1 |= RF1_STUPID;
    races[R_KOBOLD].freq_innate = races[R_KOBOLD].freq_spell = 50;
    for (bool smart : {false, true}) {
        op_ptr->opt[OPT_adult_ai_smart] = smart;
        int casts = 0;
        for (int i = 0; i < 1000; i++) {
            // Refilled every turn so that a thousand turns of missiles cannot kill the player.
            p_ptr->hp = 5000;
            casts += says([m] { process_monster(m); }, "The kobold casts a magic missile.");
        }
        // One try at 50 percent gives 500 casts in 1000 turns. A second try after a miss gives 1 -
        // 0.5 * 0.5, or 750.
        EXPECT_NEAR(casts, smart ? 750 : 500, 50) << smart;
    }

    // A turn that ends with nothing cast allocates nothing.
    races[R_KOBOLD].flags1 &= ~RF1_STUPID;
    // Dropping the missile leaves summoning as the kobold's one spell, and the dead end built
    // below has no room for it, so each turn runs through the choice and ends with nothing.
    races[R_KOBOLD].spell_flags1 = 0;
    races[R_KOBOLD].spell_flags2 = spell_bit(RSF_S_MONSTER);
    races[R_KOBOLD].freq_innate = races[R_KOBOLD].freq_spell = 100;
    build_ascii_level({"#####", "#@.##", "#####"});
    const int shut = put_monster(R_KOBOLD, 2, 3);
    install_counting_mem_hooks();
    // Read after the level and monster are in place, so that their setup does not count.
    const long before = allocation_count();
    for (int i = 0; i < 20; i++)
        EXPECT_FALSE(make_attack_spell(shut));
    EXPECT_EQ(allocation_count(), before);
}

} // namespace
