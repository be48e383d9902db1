// The recall text of the small races of the monster world, through a string sink, and the
// recall on the screen.
#include "world/mon_recall.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "data/monster_keywords.h"
#include "objects/object.h"
#include "objects/obj_flags.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/timed.h"
#include "support/golden.h"
#include "support/monster_world.h"
#include "support/test_term.h"
#include "ui/text_out.h"
#include "world/monster_lore.h"

namespace {

// What the sink was given: the whole text, and each piece with its colour.
std::string recalled;
// Each call of the sink adds one entry, so the split follows how the recall code breaks up its
// output. The captures are globals because the hook is a plain function with no fixture to write
// to.
std::vector<std::pair<byte, std::string>> pieces;

void to_string(byte attr, const char *text)
{
    recalled += text;
    pieces.emplace_back(attr, text);
}

const char *const witch_text =
    "A bent old woman who mutters over a pot of something that smells of marsh gas.";

// Captures recall text instead of printing it. A test changes races, what a monster is, or lore,
// what the player remembers, calls recall(), then checks the string or asks colour_of() about the
// same call. Many facts appear only when the lore holds the matching flag or count, or in spoiler
// mode.
class MonRecall : public MonsterWorld {
protected:
    void SetUp() override
    {
        // The base goes first, since the lines below write to the player and the races it
        // prepares.
        MonsterWorld::SetUp();
        recalled.clear();
        pieces.clear();
        text_out_hook = to_string;
        // The expected texts rest on these two: a kill is valued for a 1st level character, and a
        // race of level 30 lies deeper than the player has been.
        p_ptr->level = 1;
        p_ptr->max_depth = 5;
        // Descriptions are found by offset: 0 holds an empty string and the witch's text starts at
        // 1, the offset stored in her race. The zero byte needs the count form of the constructor,
        // because a plain literal would end at it. r_text points into this member, so texts must
        // not change while recalls run.
        texts = std::string(1, '\0') + witch_text;
        r_text = texts.data();
        races[R_WITCH].text = 1;
    }
    void TearDown() override
    {
        // The hook would go on feeding the globals here, and r_text would point into a buffer that
        // goes away with the fixture.
        text_out_reset();
        r_text = nullptr;
    }

    // Clears both captures first, so the result and a later colour_of() speak of this call alone.
    // Tests that call a lower-level writer directly clear them by hand.
    static std::string recall(int r_idx, bool spoilers = false)
    {
        recalled.clear();
        pieces.clear();
        describe_monster(r_idx, spoilers);
        return recalled;
    }

    // The colour the phrase was written in, or -1 when it was not written alone.
    static int colour_of(const std::string &phrase)
    {
        for (const auto &p : pieces)
            if (p.second == phrase) return p.first;
        return -1;
    }

    // The witch as a caster that knows a little of everything.
    void make_caster()
    {
        monster_race &r = races[R_WITCH];
        r.flags0 |= RF0_DROP_1 | RF0_DROP_40 | RF0_ONLY_ITEM | RF0_DROP_GOOD;
        r.flags1 |= RF1_OPEN_DOOR | RF1_TAKE_ITEM | RF1_INVISIBLE;
        r.flags2 |= RF2_HURT_LITE | RF2_IM_FIRE | RF2_NO_SLEEP;
        r.spell_flags0 = RSF0_SHRIEK | RSF0_ARROW_1 | RSF0_BR_FIRE | RSF0_BR_POIS;
        r.spell_flags1 = RSF1_BO_FIRE | RSF1_CONF;
        r.spell_flags2 = RSF2_BLINK | RSF2_S_HI_DEMON | RSF2_S_DRAGON;
        r.freq_innate = r.freq_spell = 10;
        r.blow[0] = {RBM_HIT, RBE_HURT, 1, 6};
        r.blow[1] = {RBM_TOUCH, RBE_POISON, 2, 4};
        r.blow[2] = {RBM_GAZE, 0, 0, 0};
    }

    std::string texts;
};

} // namespace

TEST_F(MonRecall, ARaceNeverMetIsAlmostUnknown)
{
    // With empty lore the recall still gives depth, speed and worth; 500 feet is level 10 at 50
    // feet a level. Kills and attacks are reported as unknown.
    EXPECT_EQ(recall(R_GOLEM),
              "No battles to the death are recalled.  \n\n"
              "This creature is normally found at depths of 500 feet (level 10), and moves at "
              "normal speed.  A kill of this creature is worth 0 points for a 1st level "
              "character.  Nothing is known about its attack.  \n");
}

TEST_F(MonRecall, TheKillsParagraph)
{
    // alive goes into max_num, where 0 marks a unique as dead and turns "unavenged" into
    // "revenge". For a common race the kills of this life go before the total: 4 and 9 give "You
    // have killed at least 4", while 0 and 9 credit the ancestors with 9. A living unique with no
    // deaths gets no kills paragraph, so its text opens with a line break.
    const struct {
        int race, deaths, alive, this_life, total;
        const char *start;
    } cases[] = {
        {R_GRIP, 1, 1, 0, 0, "He has slain 1 of your ancestors, who remains unavenged.  \n"},
        {R_GRIP, 2, 1, 0, 0, "He has slain 2 of your ancestors, who remain unavenged.  \n"},
        {R_GRIP, 2, 0, 0, 0, "He has slain 2 of your ancestors, but you have taken revenge!  \n"},
        {R_GRIP, 0, 0, 0, 0, "You have slain this foe.  \n"},
        {R_GRIP, 0, 1, 0, 0, "\nThis creature"},
        {R_KOBOLD, 1, 100, 3, 7,
         "1 of your ancestors has been killed by this creature, and you have exterminated at least 3 "
         "of the creatures.  \n"},
        {R_KOBOLD, 2, 100, 0, 7,
         "2 of your ancestors have been killed by this creature, and your ancestors have exterminated "
         "at least 7 of the creatures.  \n"},
        {R_KOBOLD, 2, 100, 0, 0,
         "2 of your ancestors have been killed by this creature, and he is not ever known to have been "
         "defeated.  \n"},
        {R_KOBOLD, 0, 100, 4, 9, "You have killed at least 4 of these creatures.  \n"},
        {R_KOBOLD, 0, 100, 0, 9, "Your ancestors have killed at least 9 of these creatures.  \n"},
    };
    for (const auto &c : cases) {
        // All four fields are set in each round, so nothing carries over from an earlier row of
        // the same race.
        lore[c.race].player_deaths = static_cast<s16b>(c.deaths);
        lore[c.race].kills_this_life = static_cast<s16b>(c.this_life);
        lore[c.race].kills_total = static_cast<s16b>(c.total);
        races[c.race].max_num = static_cast<byte>(c.alive);
        const std::string text = recall(c.race);
        // rfind with position 0 can match only at the very start, which makes this a starts-with
        // test.
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
    }
    // The pieces still hold the last row, which has kills and no deaths, so the phrase is missing.
    // The reset that follows drops the 9 kills of that row, which would otherwise take the place
    // of the phrase.
    EXPECT_EQ(colour_of("and he is not ever known to have been defeated.  "), -1);
    lore[R_KOBOLD] = monster_lore{};
    lore[R_KOBOLD].player_deaths = 1;
    recall(R_KOBOLD);
    EXPECT_EQ(colour_of("and he is not ever known to have been defeated.  "), COLOR_RED);
}

TEST_F(MonRecall, AKillTeachesTheKindAndTheDepthIsColouredByTheDeepestVisit)
{
    lore[R_DRAKE].kills_total = 1;
    std::string text = recall(R_DRAKE);
    EXPECT_NE(text.find("This dragon is found at depths of 1500 feet (level 30)"), std::string::npos) << text;
    EXPECT_EQ(colour_of("1500"), COLOR_RED);
    // A deepest visit equal to the race's level is enough for green; it need not be deeper.
    p_ptr->max_depth = 30;
    recall(R_DRAKE);
    EXPECT_EQ(colour_of("1500"), COLOR_L_GREEN);

    // The wording goes back to "creature": what a kill teaches is worked out for each recall and
    // not stored in the lore, or the dragon would still be named.
    lore[R_DRAKE].kills_total = 0;
    text = recall(R_DRAKE);
    EXPECT_NE(text.find("This creature is normally found at"), std::string::npos) << text;
    EXPECT_NE(recall(R_URCHIN).find("This creature lives in the town, and moves at normal speed.  "),
              std::string::npos);
}

TEST_F(MonRecall, MovementAndSpeed)
{
    // Several rows sit at the edges of the speed bands: 120 is "quickly" but 121 "very quickly",
    // 100 "slowly" but 99 "very slowly". Both RAND flags together give "extremely", RF0_RAND_50
    // alone "somewhat" and RF0_RAND_25 alone "a bit". Normal speed follows an erratic phrase
    // without the "and" that joins the other speeds.
    const struct {
        u32b rand;
        int speed;
        const char *text;
    } cases[] = {
        {0, 110, " moves at normal speed.  "},
        {RF0_RAND_25 | RF0_RAND_50, 110, " moves extremely erratically at normal speed.  "},
        {RF0_RAND_50, 120, " moves somewhat erratically, and quickly.  "},
        {RF0_RAND_25, 121, " moves a bit erratically, and very quickly.  "},
        {0, 131, " moves incredibly quickly.  "},
        {0, 100, " moves slowly.  "},
        {0, 99, " moves very slowly.  "},
        {0, 89, " moves incredibly slowly.  "},
    };
    for (const auto &c : cases) {
        lore[R_GOLEM].known_flags[0] = c.rand;
        races[R_GOLEM].flags0 = c.rand;
        races[R_GOLEM].speed = static_cast<byte>(c.speed);
        const std::string text = recall(R_GOLEM);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
    lore[R_EYE].known_flags[0] = RF0_NEVER_MOVE;
    EXPECT_NE(recall(R_EYE).find(" moves at normal speed, but does not deign to chase intruders.  "),
              std::string::npos);
}

TEST_F(MonRecall, ExperienceByCharacterLevel)
{
    // The worth is mexp x monster level / character level, here 15 over the character's level,
    // rounded to two decimals: 15 / 8 = 1.875 shows as 1.88. Exactly 1 takes the singular "point".
    // The rows also cover the ordinals, 11th to 13th against 21st and 22nd, and "an" before 8th
    // and 11th.
    races[R_KOBOLD].level = 5;
    races[R_KOBOLD].mexp = 3;
    // Blank lore is enough here, since the worth of a kill is told even when there has been none.
    const monster_lore lore_copy{};
    const struct {
        int level;
        const char *text;
    } cases[] = {
        {1, "A kill of this creature is worth 15 points for a 1st level character.  "},
        {8, "A kill of this creature is worth 1.88 points for an 8th level character.  "},
        {11, "A kill of this creature is worth 1.36 points for an 11th level character.  "},
        {12, "A kill of this creature is worth 1.25 points for a 12th level character.  "},
        {13, "A kill of this creature is worth 1.15 points for a 13th level character.  "},
        {15, "A kill of this creature is worth 1 point for a 15th level character.  "},
        {21, "A kill of this creature is worth 0.71 points for a 21st level character.  "},
        {22, "A kill of this creature is worth 0.68 points for a 22nd level character.  "},
    };
    for (const auto &c : cases) {
        p_ptr->level = static_cast<s16b>(c.level);
        recalled.clear();
        pieces.clear();
        describe_monster_exp(R_KOBOLD, &lore_copy);
        EXPECT_EQ(recalled, c.text);
    }
    // The pieces now hold the level 22 row, where the number was written as a piece of its own.
    EXPECT_EQ(colour_of("0.68"), COLOR_ORANGE);
}

TEST_F(MonRecall, ListsJoinTheirPhrases)
{
    const char *const list[] = {"a", "b", "c"};
    // The sign of n picks the joining word and its size the number of entries: 3 gives "a, b, and
    // c", -3 gives "a, b, or c". A comma stands before the joining word with three entries but not
    // with two.
    const struct {
        int n;
        const char *text;
    } cases[] = {{0, ""}, {1, "a"}, {2, "a and b"}, {3, "a, b, and c"}, {-2, "a or b"}, {-3, "a, b, or c"}};
    for (const auto &c : cases) {
        recalled.clear();
        output_list(list, c.n, 1);
        EXPECT_EQ(recalled, c.text);
    }
    recalled.clear();
    // An empty list must drop the subject and verb as well, or a bare "She can" would be left. The
    // first argument, 2, selects "She". As nothing was written, the next call needs no clearing.
    output_desc_list(2, "can", list, 0, 1);
    EXPECT_EQ(recalled, "");
    output_desc_list(2, "can", list, 2, 1);
    EXPECT_EQ(recalled, "She can a and b.  ");
}

TEST_F(MonRecall, ArmourAndDamageAreKnownAfterEnoughKillsAndBlows)
{
    // Level 10: 304 / 14 = 21 kills for a race, 304 / 50 = 6 for a unique; a 2d5 blow of a
    // level 6 race needs 80 blows seen, or more than 40 of a unique.
    const struct {
        int level;
        bool unique;
        int kills;
        bool known;
    } armour[] = {{10, false, 21, false}, {10, false, 22, true}, {10, true, 6, false},
                  {10, true, 7, true},    {0, false, 76, false}, {0, false, 77, true}};
    // The count must be above the limit, not equal to it, so each limit is tried from both sides.
    // For a common race the divisor is the level plus 4; at level 0 that makes 304 / 4 = 76, so 77
    // kills are needed.
    for (const auto &c : armour) {
        races[R_GOLEM].level = static_cast<byte>(c.level);
        races[R_GOLEM].flags0 = c.unique ? RF0_UNIQUE : 0;
        // A local lore is passed in, so the fixture's own stays empty for the recalls at the end.
        monster_lore l{};
        l.kills_total = static_cast<s16b>(c.kills);
        EXPECT_EQ(know_armor(R_GOLEM, &l), c.known) << c.level << " " << c.unique << " " << c.kills;
    }
    const struct {
        bool unique;
        int seen;
        bool known;
    } damage[] = {{false, 79, false}, {false, 80, true}, {true, 40, false}, {true, 41, true}};
    // The work needed is 80 x dice x sides, and each blow seen counts for the level plus 4. For
    // 2d5 at level 6 that is 800: 79 x 10 = 790 falls short and 80 x 10 reaches it.
    for (const auto &c : damage) {
        races[R_GOLEM].level = 6;
        races[R_GOLEM].flags0 = c.unique ? RF0_UNIQUE : 0;
        races[R_GOLEM].blow[1] = {RBM_HIT, RBE_HURT, 2, 5};
        monster_lore l{};
        l.blows_seen[1] = static_cast<byte>(c.seen);
        EXPECT_EQ(know_damage(R_GOLEM, &l, 1), c.known) << c.unique << " " << c.seen;
    }

    // The last damage row left RF0_UNIQUE set. Without it the text says "an average life rating";
    // for the unique below it drops "average". Level 6 stays from the loop and fixes the kills
    // needed.
    races[R_GOLEM].flags0 = 0;
    lore[R_GOLEM].kills_total = 31; // level 6: more than 304 / 10
    EXPECT_NE(recall(R_GOLEM).find("It has an armor rating of 0, and an average life rating of 40.  "),
              std::string::npos);
    races[R_GOLEM].flags0 = RF0_UNIQUE;
    EXPECT_NE(recall(R_GOLEM).find("It has an armor rating of 0, and a life rating of 40.  "),
              std::string::npos);
}

TEST_F(MonRecall, AlertnessBySleepValue)
{
    const struct {
        int sleep;
        const char *phrase;
    } cases[] = {
        {201, "prefers to ignore"},         {96, "pays very little attention to"},
        {76, "pays little attention to"},   {46, "tends to overlook"},
        {26, "takes quite a while to see"}, {11, "takes a while to see"},
        {6, "is fairly observant of"},      {4, "is observant of"},
        {2, "is very observant of"},        {1, "is vigilant for"},
        {0, "is ever vigilant for"},
    };
    // With 255 ignored times the alertness is known for every sleep value in the table, so only
    // the phrase depends on the row. A higher value means a less watchful monster.
    lore[R_GOLEM].times_ignored = 255;
    for (const auto &c : cases) {
        races[R_GOLEM].sleep = static_cast<s16b>(c.sleep);
        const std::string text = recall(R_GOLEM);
        const std::string want =
            std::string("It ") + c.phrase + " intruders, which it may notice from 200 feet.  ";
        EXPECT_NE(text.find(want), std::string::npos) << text;
    }

    // Without the ignoring, the wakings must outnumber the sleep's square root.
    lore[R_GOLEM].times_ignored = 0;
    // The square root of 9 is 3, so three wakings only equal it and tell nothing, while a fourth
    // reveals the sentence.
    races[R_GOLEM].sleep = 9;
    lore[R_GOLEM].times_woken = 3;
    EXPECT_EQ(recall(R_GOLEM).find("intruders"), std::string::npos);
    lore[R_GOLEM].times_woken = 4;
    EXPECT_NE(recall(R_GOLEM).find("intruders"), std::string::npos);
}

TEST_F(MonRecall, ACasterInSpoilerModeIsWhollyKnown)
{
    make_caster();
    // Neither count shows in the expected text: spoiler mode leaves out the kills paragraph, the
    // worth of a kill and the armour, and tells what the race is.
    lore[R_WITCH].kills_total = 50;
    lore[R_WITCH].player_deaths = 3;
    EXPECT_EQ(
        recall(R_WITCH, true),
        std::string(witch_text) +
            "\n"
            "This evil creature is normally found at depths of 600 feet (level 12), and moves at normal "
            "speed.  She may shriek for help or fire an arrow.  She may breathe fire or poison, and is "
            "also magical, casting spells intelligently which produce fire bolts, confuse, blink-self, "
            "summon a dragon, or summon greater demons; 1 time in 10.  She can open doors and pick up "
            "objects.  She is invisible.  She is hurt by bright light, but resists fire, and cannot be "
            "slept.  She is observant of intruders, which she may notice from 200 feet.  She may "
            "carry up to 4 good objects.  She can hit to attack with damage 1d6, touch to poison with "
            "damage 2d4, and gaze.  \n");
    EXPECT_EQ(colour_of("breathe "), COLOR_L_RED);
    EXPECT_EQ(colour_of("magical"), COLOR_L_RED);
    EXPECT_EQ(colour_of("bright light"), COLOR_YELLOW);
    EXPECT_EQ(colour_of("slept"), COLOR_ORANGE);
    EXPECT_EQ(colour_of("2d4"), COLOR_L_GREEN);

    // The player's own memory, unchanged by the spoilers.
    EXPECT_EQ(lore[R_WITCH].known_spell_flags[0], 0u);
}

TEST_F(MonRecall, SpellFrequency)
{
    make_caster();
    // 101 casts give the exact rate, 100 / 25 = 4. With only 20 the rate is rounded up to a
    // multiple of ten, so 25 becomes 30 and 100 / 30 gives "about 1 time in 3". No casts, or a
    // frequency of 0, leave the rate out, and the zero never becomes a divisor.
    const struct {
        int casts, freq;
        const char *ending;
    } cases[] = {
        {101, 25, "summon greater demons; 1 time in 4.  "},
        {20, 25, "summon greater demons; about 1 time in 3.  "},
        {1, 10, "summon greater demons; about 1 time in 10.  "},
        {0, 25, "summon greater demons.  "},
        {200, 0, "summon greater demons.  "},
    };
    // One known spell is enough for the sentence. The breaths and other spells from make_caster
    // stay hidden, because the lore lacks their flags.
    lore[R_WITCH].known_spell_flags[2] = RSF2_S_HI_DEMON;
    for (const auto &c : cases) {
        races[R_WITCH].freq_innate = races[R_WITCH].freq_spell = static_cast<byte>(c.freq);
        // Splits the total over two byte counters, 101 into 100 and 1. The exact rate in the first
        // row therefore shows that both kinds of cast are added together.
        lore[R_WITCH].spell_casts = static_cast<byte>(c.casts > 100 ? 100 : c.casts);
        lore[R_WITCH].innate_casts = static_cast<byte>(c.casts > 100 ? c.casts - 100 : 0);
        const std::string text = recall(R_WITCH);
        EXPECT_NE(text.find(std::string("She is magical, casting spells which ") + c.ending),
                  std::string::npos)
            << text;
    }
}

TEST_F(MonRecall, DropsGroupsAndQuests)
{
    // The number told is the larger of the two drops, not their sum: 3 items and 1 gold give "up
    // to 3". Gold alone is called treasures, both kinds "objects or treasures", and RF0_DROP_GREAT
    // outranks RF0_DROP_GOOD when both are known.
    const struct {
        int items, gold;
        u32b flags;
        const char *text;
    } drops[] = {
        {1, 0, 0, "It may carry a single object.  "},
        {0, 2, 0, "It may carry one or two treasures.  "},
        {3, 1, RF0_DROP_GREAT | RF0_DROP_GOOD, "It may carry up to 3 exceptional objects or treasures.  "},
    };
    for (const auto &c : drops) {
        lore[R_GOLEM].max_item_drop = static_cast<byte>(c.items);
        lore[R_GOLEM].max_gold_drop = static_cast<byte>(c.gold);
        lore[R_GOLEM].known_flags[0] = c.flags;
        const std::string text = recall(R_GOLEM);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }

    EXPECT_NE(recall(R_ORC).find("He usually appears in groups.  "), std::string::npos);
    EXPECT_NE(recall(R_CAPTAIN).find("He usually appears with escorts.  "), std::string::npos);
    const std::string warden = recall(R_WARDEN);
    const std::string ending = "You feel an intense desire to kill this monster...  \n";
    // Compares the tail of the text, since the quest line has to come last.
    EXPECT_EQ(warden.substr(warden.size() - ending.size()), ending);
}

TEST_F(MonRecall, BlowsSeenAndTheirColours)
{
    plain_character();
    races[R_KOBOLD].blow[0] = {RBM_BITE, RBE_POISON, 1, 4};
    races[R_KOBOLD].blow[1] = {RBM_TOUCH, RBE_EAT_GOLD, 0, 0};
    races[R_KOBOLD].blow[2] = {RBM_INSULT, 0, 0, 0};
    races[R_KOBOLD].blow[3] = {RBM_CLAW, RBE_HURT, 1, 1};

    // One blow seen names the method and the effect, but not the damage. Unseen slots are skipped
    // and do not end the list, so blow 1 is told while blow 0 is still unknown.
    lore[R_KOBOLD].blows_seen[1] = 1;
    EXPECT_NE(recall(R_KOBOLD).find("He can touch to steal gold.  "), std::string::npos);
    lore[R_KOBOLD].blows_seen[2] = 1;
    EXPECT_NE(recall(R_KOBOLD).find("He can touch to steal gold, and insult.  "), std::string::npos);
    lore[R_KOBOLD].blows_seen[0] = 1;
    lore[R_KOBOLD].blows_seen[3] = 14; // 14 x (2 + 4) reaches 80 x 1 x 1
    const std::string text = recall(R_KOBOLD);
    EXPECT_NE(text.find("He can bite to poison, touch to steal gold, insult, and claw to attack with damage "
                        "1d1.  "),
              std::string::npos)
        << text;
    // The race flag alone changes nothing for the player: the attack stays unknown until the lore
    // holds the flag too.
    races[R_KOBOLD].flags0 |= RF0_NEVER_BLOW;
    lore[R_KOBOLD] = monster_lore{};
    EXPECT_NE(recall(R_KOBOLD).find("Nothing is known about his attack.  "), std::string::npos);
    lore[R_KOBOLD].known_flags[0] = RF0_NEVER_BLOW;
    EXPECT_NE(recall(R_KOBOLD).find("He has no physical attacks.  "), std::string::npos);
    // RF0_NEVER_BLOW is still in the lore, yet the colours below need these two blows to be
    // listed, so blows seen take precedence over the flag.
    lore[R_KOBOLD].blows_seen[0] = lore[R_KOBOLD].blows_seen[1] = 1;

    // A ring of poison resistance counts once the player knows it; gold can be stolen only
    // from a player who has some and is not too nimble.
    object_type &ring = inventory[INVEN_LEFT];
    // The resistance comes from flags3, not from the potion kind borrowed here to fill the slot.
    ring = object_type{};
    ring.k_idx = MW_K_POTION;
    ring.number = 1;
    ring.flags3 = TR3_RES_POIS;
    // Yellow marks a threat, light green one the player is covered against. Either the known ring
    // or the timed resistance turns poison green. Theft is yellow only in the third row, with 50
    // gold and dexterity 10; the fourth has the same gold, but 18 + 220 fends the thief off.
    const struct {
        bool ring_known, resisting;
        int gold, dex;
        int poison, steal;
    } cases[] = {
        {false, false, 0, 10, COLOR_YELLOW, COLOR_L_GREEN},
        {true, false, 0, 10, COLOR_L_GREEN, COLOR_L_GREEN},
        {false, true, 50, 10, COLOR_L_GREEN, COLOR_YELLOW},
        {false, false, 50, 18 + 220, COLOR_YELLOW, COLOR_L_GREEN},
    };
    for (const auto &c : cases) {
        ring.ident = c.ring_known ? IDENT_KNOWN : 0;
        p_ptr->timed[TMD_RESIST_POIS] = static_cast<s16b>(c.resisting ? 10 : 0);
        p_ptr->gold = c.gold;
        p_ptr->stat_cur[A_DEX] = p_ptr->stat_max[A_DEX] = static_cast<s16b>(c.dex);
        recall(R_KOBOLD);
        EXPECT_EQ(colour_of("poison"), c.poison) << c.ring_known << c.resisting << c.gold << c.dex;
        EXPECT_EQ(colour_of("steal gold"), c.steal) << c.ring_known << c.resisting << c.gold << c.dex;
    }
    p_ptr->timed[TMD_RESIST_POIS] = 0;
    p_ptr->gold = 0;
}

TEST_F(MonRecall, AProbeTeachesEverythingButTheCounts)
{
    make_caster();
    const int m = 1;
    // The probe takes a monster index and reaches the race through race_idx, so the slot must be
    // filled first.
    monsters[m].race_idx = R_WITCH;
    lore[R_WITCH].kills_total = 4;
    // Tracking this race and starting from an empty redraw let the PR_MONSTER check prove that the
    // probe itself asked for the redraw.
    p_ptr->monster_race_idx = R_WITCH;
    p_ptr->redraw = 0;
    lore_do_probe(m);
    const monster_lore &l = lore[R_WITCH];
    EXPECT_EQ(l.known_flags[1], races[R_WITCH].flags1);
    EXPECT_EQ(l.known_spell_flags[2], races[R_WITCH].spell_flags2);
    // The counter goes to the top of its byte even for slot 3, which make_caster does not fill.
    EXPECT_EQ(l.blows_seen[3], 255);
    EXPECT_EQ(l.kills_total, 4);
    EXPECT_EQ(l.spell_casts, 0);
    EXPECT_TRUE(p_ptr->redraw & PR_MONSTER);
    EXPECT_EQ(lookup_monster("hedge witch"), R_WITCH);
    // Letter case matters in the name, and a failed lookup gives -1.
    EXPECT_EQ(lookup_monster("Hedge witch"), -1);
    p_ptr->monster_race_idx = 0;
}

TEST_F(MonRecall, OnTheScreen)
{
    make_caster();
    // 30 kills pass the armour limit of this level 12 race, 304 / 16 = 19. 100 sightings are
    // plenty for the 1d6 of the first blow, while the other two stay unseen, and 12 casts allow
    // only an approximate rate.
    lore[R_WITCH].kills_total = 30;
    lore[R_WITCH].blows_seen[0] = 100;
    lore[R_WITCH].known_spell_flags[1] = RSF1_CONF;
    lore[R_WITCH].spell_casts = 12;
    races[R_WITCH].x_attr = COLOR_VIOLET;
    races[R_WITCH].x_char = 'P';
    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        // The tag becomes part of the golden names, such as recall_screen_80x24, so a new size
        // needs its own pictures.
        const std::string tag = std::to_string(size.first) + "x" + std::to_string(size.second);
        test_term tt({.width = size.first, .height = size.second});
        // Fills the screen with marks first, so the picture shows which cells the recall clears or
        // overwrites and which it leaves alone.
        for (int y = 0; y < size.second; y++)
            Term_putstr(0, y, -1, COLOR_SLATE, std::string(size.first, '#').c_str());
        screen_roff(R_WITCH);
        expect_screen(tt, "recall_screen_" + tag);
        // Drawn without a new fill, on whatever screen_roff left behind, so the order of the two
        // calls matters to the second picture.
        display_roff(R_WITCH);
        expect_screen(tt, "recall_window_" + tag);
    }
}
