// The monster file's parser: its lines, blows, flags, spells and refusals.
#include "data/monster_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "data/info_fixture.h"
#include "world/monster_race.h"

namespace {

std::vector<std::string> shown;
void capture(const char *text)
{
    shown.emplace_back(text);
}

} // namespace

TEST(MonsterFile, MainLines)
{
    info_text t(4, sizeof(monster_race), parse_r_info);
    ASSERT_EQ(t.parse_data("N:2:cave newt\n"
                           "G:R:lightgreen\n"
                           "I:115:12:20:8:30\n"
                           "W:3:2:17:9\n"
                           "B:BITE:POISON:1d6\n"
                           "B:HIT:HURT\n"
                           "F:UNIQUE | ANIMAL|IM_POIS\n"
                           "S:1_IN_4 | BLINK | BA_ACID | SHRIEK\n"
                           "D:A small grey lizard \n"
                           "D:with a wet bite.\n"),
              0);
    const monster_race &r = t.record<monster_race>(2);
    EXPECT_EQ(t.name(r.name), "cave newt");
    EXPECT_EQ(r.d_char, 'R');
    EXPECT_EQ(r.d_attr, 13);
    EXPECT_EQ(r.speed, 115);
    EXPECT_EQ(r.hit_points, 12);
    EXPECT_EQ(r.vision, 20);
    EXPECT_EQ(r.armour, 8);
    EXPECT_EQ(r.sleep, 30);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.rarity, 2);
    EXPECT_EQ(r.power, 17);
    EXPECT_EQ(r.mexp, 9);
    EXPECT_EQ(r.blow[0].method, 6);
    EXPECT_EQ(r.blow[0].effect, 2);
    EXPECT_EQ(r.blow[0].dice, 1);
    EXPECT_EQ(r.blow[0].sides, 6);
    EXPECT_EQ(r.blow[1].method, 1);
    EXPECT_EQ(r.blow[1].effect, 1);
    EXPECT_EQ(r.blow[1].dice, 0);
    EXPECT_EQ(r.blow[2].method, 0);
    EXPECT_EQ(r.flags0, 0x1u);
    EXPECT_EQ(r.flags2, (1u << 7) | (1u << 20));
    EXPECT_EQ(r.freq_innate, 25);
    EXPECT_EQ(r.freq_spell, 25);
    EXPECT_EQ(r.spell_flags0, 0x1u);
    EXPECT_EQ(r.spell_flags1, 0x1u);
    EXPECT_EQ(r.spell_flags2, 1u << 4);
    EXPECT_EQ(t.text(r.text), "A small grey lizard with a wet bite.");
}

TEST(MonsterFile, BlowsAndFrequencies)
{
    const struct {
        const char *line;
        int method, effect, dice, sides;
    } blows[] = {
        {"B:HIT:HURT:1d8", 1, 1, 1, 8},
        {"B:BEG", 21, 0, 0, 0},
        {"B:GAZE:TERRIFY:4", 17, 15, 4, 0},
        {"B:TOUCH::2d3", 2, 0, 2, 3},
    };
    for (const auto &b : blows) {
        SCOPED_TRACE(b.line);
        info_text t(2, sizeof(monster_race), parse_r_info);
        ASSERT_EQ(t.parse_data(std::string("N:1:x\n") + b.line + "\n"), 0);
        const monster_blow &blow = t.record<monster_race>(1).blow[0];
        EXPECT_EQ(blow.method, b.method);
        EXPECT_EQ(blow.effect, b.effect);
        EXPECT_EQ(blow.dice, b.dice);
        EXPECT_EQ(blow.sides, b.sides);
    }

    const struct {
        const char *line;
        int freq;
    } freqs[] = {{"S:1_IN_3", 33}, {"S:1_IN_1", 100}, {"S:1_IN_100", 1}};
    for (const auto &f : freqs) {
        SCOPED_TRACE(f.line);
        info_text t(2, sizeof(monster_race), parse_r_info);
        ASSERT_EQ(t.parse_data(std::string("N:1:x\n") + f.line + "\n"), 0);
        EXPECT_EQ(t.record<monster_race>(1).freq_spell, f.freq);
        EXPECT_EQ(t.record<monster_race>(1).freq_innate, f.freq);
    }
}

// Regression: the spell keyword reader looked five characters into every keyword before
// checking for "1_IN_", past the end of a line that closed on a shorter keyword. The
// line is handed over in a buffer of its own exact size, so the sanitizers see any read
// beyond it; the keywords are read just the same at any length.
TEST(MonsterFile, ShortSpellKeywordsEndingTheLongestLine)
{
    info_text t(2, sizeof(monster_race), parse_r_info);
    ASSERT_EQ(t.parse_data("N:1:x\n"), 0);
    for (const char *last : {"HEAL", "SLOW", "1_IN_", "1_IN"}) {
        SCOPED_TRACE(last);
        std::string text = "S:BLINK";
        while (text.size() + 3 + std::strlen(last) < INFO_LINE_SIZE - 1)
            text += text.size() % 2 ? " " : "|";
        text += " | ";
        text += last;
        ASSERT_EQ(text.size(), INFO_LINE_SIZE - 1) << "the longest line the reader takes";
        std::vector<char> line(text.begin(), text.end());
        line.push_back('\0');
        const errr want =
            std::strcmp(last, "HEAL") && std::strcmp(last, "SLOW") ? PARSE_ERROR_INVALID_FLAG : 0;
        EXPECT_EQ(parse_r_info(line.data(), &t.head), want);
    }
}

TEST(MonsterFile, Refusals)
{
    const struct {
        const char *what;
        std::string lines;
        errr code;
        const char *message;
    } cases[] = {
        {"fifth blow", "B:HIT\nB:HIT\nB:HIT\nB:HIT\nB:HIT\n", PARSE_ERROR_TOO_MANY_ENTRIES, nullptr},
        {"unknown effect", "B:HIT:FOO:1d4\n", PARSE_ERROR_UNRECOGNISED_BLOW, nullptr},
        {"unknown method", "B:SLAP:HURT:1d4\n", PARSE_ERROR_UNRECOGNISED_BLOW, nullptr},
        // Regression: an empty method is the end of the list, not a blow.
        {"empty method", "B::HURT:1d4\n", PARSE_ERROR_UNRECOGNISED_BLOW, nullptr},
        {"method in lower case", "B:hit\n", PARSE_ERROR_UNRECOGNISED_BLOW, nullptr},
        {"blow dice beyond a byte", "B:HIT:HURT:256d1\n", PARSE_ERROR_OUT_OF_BOUNDS, nullptr},
        {"frequency 0", "S:1_IN_0\n", PARSE_ERROR_INVALID_SPELL_FREQ, nullptr},
        {"frequency 101", "S:1_IN_101\n", PARSE_ERROR_INVALID_SPELL_FREQ, nullptr},
        // Regression: a signed frequency was taken for an unknown spell.
        {"frequency -3", "S:1_IN_-3\n", PARSE_ERROR_INVALID_SPELL_FREQ, nullptr},
        {"spell in a flag line", "F:BLINK\n", PARSE_ERROR_INVALID_FLAG, "Unknown monster flag 'BLINK'."},
        {"flag in a spell line", "S:UNIQUE\n", PARSE_ERROR_INVALID_FLAG, "Unknown monster flag 'UNIQUE'."},
        {"four stats", "I:110:5:20:8\n", PARSE_ERROR_GENERIC, nullptr},
        {"speed 199 is the fastest", "I:199:5:20:8:0\n", 0, nullptr},
        // Regression: speeds index the energy table, which has no entry past 199.
        {"speed 200", "I:200:5:20:8:0\n", PARSE_ERROR_OUT_OF_BOUNDS, nullptr},
        {"level 127 is the deepest", "W:127:1:0:0\n", 0, nullptr},
        // Regression: the allocation tables have no row for deeper levels.
        {"level 128", "W:128:1:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS, nullptr},
        {"unknown colour", "G:x:nocolour\n", PARSE_ERROR_GENERIC, nullptr},
        {"unknown letter", "Q:what\n", PARSE_ERROR_UNDEFINED_DIRECTIVE, nullptr},
    };
    plog_aux = capture;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        info_text t(2, sizeof(monster_race), parse_r_info);
        EXPECT_EQ(t.parse_data("N:1:x\n" + c.lines), c.code);
        if (c.message) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0], c.message);
        }
    }

    // Any line before the first record lacks its record, whatever its letter.
    for (const char *line : {"G:x:w\n", "Q:what\n"}) {
        info_text t(2, sizeof(monster_race), parse_r_info);
        EXPECT_EQ(t.parse_data(line), PARSE_ERROR_MISSING_RECORD_HEADER);
    }
}
