// Random names: the word lists, the letter counts and the words made from them.
#include "data/randname.h"

#include "core/rand.h"
#include "data/randname_local.h"
#include "support/fatal_hooks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

// Tests the random name maker from its word lists up to finished words. The lists are checked for
// form first, then build_prob is run on three tiny words whose letter counts can be worked out by
// hand. The remaining tests call randname_make with fixed seeds, so that their results repeat, and
// look at length, buffer use, vowels and independence from earlier calls. Arguments that cannot be
// met must end in check_failed_error, which the tests catch as an exception.
TEST(RandnameLists, WordsAreLowerCaseUniqueAndWithinTheirLengths)
{
    struct list {
        const char *const *words;
        int count;
        std::size_t shortest, longest;
    };
    for (const list &l :
         {list{vandrell_names, VANDRELL_NAME_COUNT, 3, 13}, list{scroll_names, SCROLL_NAME_COUNT, 2, 15}}) {
        std::set<std::string> seen;
        std::vector<int> per_length(16);
        for (int i = 0; i < l.count; i++) {
            const std::string w = l.words[i];
            SCOPED_TRACE(w);
            // The insertion reports false for a word already in the set, which is how duplicates
            // are found.
            EXPECT_TRUE(seen.insert(w).second);
            EXPECT_GE(w.size(), l.shortest);
            EXPECT_LE(w.size(), l.longest);
            EXPECT_EQ(w.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
            // A word too long for the table has already failed above, but EXPECT carries on, so
            // the index still needs this guard.
            if (w.size() < per_length.size()) per_length[w.size()]++;
        }
        // The empty string after the last word is not part of the count; build_prob is given no
        // count and relies on such an end mark.
        EXPECT_STREQ(l.words[l.count], "");
        // Every length the callers ask for is well represented.
        for (std::size_t n = l.shortest; n <= 9; n++)
            EXPECT_GE(per_length[n], 20) << n;
    }
}

TEST(Randname, CountsFollowEachPairOfLetters)
{
    static name_probs probs;
    std::memset(probs, 0, sizeof(probs));
    // "aB" must count as "ab", since letters are taken without regard to case.
    const char *const words[] = {"ab", "aB", "b", ""};
    build_prob(probs, words);

    const int a = 0, b = 1;
    EXPECT_EQ(probs[RANDNAME_START][RANDNAME_START][a], 2);
    EXPECT_EQ(probs[RANDNAME_START][RANDNAME_START][b], 1);
    // Two words start with a and one with b, so the total is 3. The first two indices are the
    // preceding letters, both RANDNAME_START at the beginning of a word, and the third is what
    // follows them.
    EXPECT_EQ(probs[RANDNAME_START][RANDNAME_START][RANDNAME_TOTAL], 3);
    EXPECT_EQ(probs[RANDNAME_START][a][b], 2);
    EXPECT_EQ(probs[a][b][RANDNAME_END], 2);
    EXPECT_EQ(probs[RANDNAME_START][b][RANDNAME_END], 1);
    EXPECT_EQ(probs[RANDNAME_START][b][RANDNAME_TOTAL], 1);
}

TEST(Randname, WordsKeepToTheirBoundsAndHoldAVowel)
{
    struct bounds {
        int type;
        // The buffer length is one more than the longest word, to leave room for the terminator.
        std::size_t min_len, max_len, buflen;
    };
    // The name prompt, random artifacts and scroll titles.
    for (const bounds &c : {bounds{RANDNAME_VANDRELL, 4, 8, 9}, bounds{RANDNAME_VANDRELL, 5, 9, 10},
                            bounds{RANDNAME_SCROLL, 2, 8, 9}}) {
        Rand_quick = true;
        Rand_value = 20261231;
        std::set<std::string> distinct;
        for (int i = 0; i < 10000; i++) {
            char buf[16];
            // The array is larger than the length passed on, so the X at buf[c.buflen] survives
            // unless something is written past the stated end.
            std::memset(buf, 'X', sizeof(buf));
            const std::size_t len = randname_make(c.type, c.min_len, c.max_len, buf, c.buflen);
            ASSERT_GE(len, c.min_len);
            ASSERT_LE(len, c.max_len);
            ASSERT_EQ(std::strlen(buf), len);
            ASSERT_EQ(buf[c.buflen], 'X') << "wrote past the buffer";
            ASSERT_NE(std::strpbrk(buf, "aeiou"), nullptr) << buf;
            distinct.insert(buf);
        }
        // Guards against a generator that keeps within the bounds but repeats a few words.
        EXPECT_GT(distinct.size(), 2000u);
    }
}

static std::string make_word(int type, u32b seed)
{
    // The seed is set on every call, so a word can depend only on its list and seed, unless
    // something is kept between calls.
    Rand_quick = true;
    Rand_value = seed;
    char buf[10];
    randname_make(type, 4, 8, buf, sizeof(buf));
    return buf;
}

TEST(Randname, SameSeedGivesTheSameWordWhateverListCameBefore)
{
    const std::string name = make_word(RANDNAME_VANDRELL, 77);
    const std::string title = make_word(RANDNAME_SCROLL, 77);
    // Both lists have been in use by now, so letter counts left over from the scroll list would
    // change this word.
    EXPECT_EQ(make_word(RANDNAME_VANDRELL, 77), name);
    EXPECT_EQ(make_word(RANDNAME_SCROLL, 77), title);
    EXPECT_NE(name, title);
}

TEST(Randname, BadListOrShortBufferFailsTheCheck)
{
    char buf[8];
    // Types 0 and 3 name neither list.
    EXPECT_THROW(randname_make(0, 2, 5, buf, sizeof(buf)), check_failed_error);
    EXPECT_THROW(randname_make(3, 2, 5, buf, sizeof(buf)), check_failed_error);
    // Eight letters need nine bytes with the terminator, one more than is offered.
    EXPECT_THROW(randname_make(RANDNAME_SCROLL, 2, 8, buf, 8), check_failed_error);
    // Bounds no word can meet fail the check instead of looping for ever.
    EXPECT_THROW(randname_make(RANDNAME_SCROLL, 6, 5, buf, sizeof(buf)), check_failed_error);
    EXPECT_THROW(randname_make(RANDNAME_SCROLL, 0, 0, buf, sizeof(buf)), check_failed_error);
    // Regression: a maximum of 1 looped for ever, since neither list has a one-letter word.
    for (int type : {RANDNAME_VANDRELL, RANDNAME_SCROLL}) {
        EXPECT_THROW(randname_make(type, 1, 1, buf, sizeof(buf)), check_failed_error) << type;
        EXPECT_THROW(randname_make(type, 0, 1, buf, sizeof(buf)), check_failed_error) << type;
    }
    char wide[80];
    // The buffer is large enough for 70 letters, so it is the length itself that is refused.
    EXPECT_THROW(randname_make(RANDNAME_VANDRELL, 64, 70, wide, sizeof(wide)), check_failed_error);
    // Bounds some word meets are still served, down to the shortest words of a list.
    EXPECT_EQ(randname_make(RANDNAME_SCROLL, 1, 2, buf, sizeof(buf)), 2u);
    EXPECT_EQ(randname_make(RANDNAME_VANDRELL, 3, 3, buf, sizeof(buf)), 3u);
}
