// Random words that sound like the words of one of the built-in lists.
//
// The counts record, for every pair of letters in a list's words (the start of a word
// standing in for missing letters), how often each letter followed and how often the word
// ended there. A word is grown one letter at a time, each drawn in proportion to those
// counts, so it keeps the list's letter patterns without copying its words. A word that
// wants to end too early, or runs past the maximum, is thrown away and started again.
#include "data/randname.h"

#include "core/check.h"
#include "core/rand.h"
#include "data/randname_local.h"

#include <cctype>
#include <cstdint>
#include <cstring>

static name_probs lprobs;
// The list whose counts lprobs holds; 0 for none yet.
static int cached_type;
// Bit n set when the counts of that list can make a word of n letters with a vowel.
static std::uint64_t word_lengths;

void build_prob(name_probs probs, const char *const *learn)
{
    for (; **learn; learn++) {
        int before = RANDNAME_START;
        int prev = RANDNAME_START;
        for (const char *s = *learn; *s; s++) {
            const int c = std::tolower(static_cast<unsigned char>(*s)) - 'a';
            CRV_CHECK(c >= 0 && c < 26);
            probs[before][prev][c]++;
            probs[before][prev][RANDNAME_TOTAL]++;
            before = prev;
            prev = c;
        }
        probs[before][prev][RANDNAME_END]++;
        probs[before][prev][RANDNAME_TOTAL]++;
    }
}

static bool is_vowel(int c)
{
    return c == 'a' - 'a' || c == 'e' - 'a' || c == 'i' - 'a' || c == 'o' - 'a' || c == 'u' - 'a';
}

// The lengths of the words the counts can make: walks every pair of letters a word can
// reach, with or without a vowel so far, one letter at a time.
static std::uint64_t reachable_lengths()
{
    static bool reach[27][27][2];
    static bool next[27][27][2];
    std::memset(reach, 0, sizeof(reach));
    reach[RANDNAME_START][RANDNAME_START][0] = true;
    std::uint64_t lengths = 0;
    for (std::size_t len = 1; len <= RANDNAME_LONGEST; len++) {
        std::memset(next, 0, sizeof(next));
        for (int before = 0; before < 27; before++) {
            for (int prev = 0; prev < 27; prev++) {
                for (int vowel = 0; vowel < 2; vowel++) {
                    if (!reach[before][prev][vowel]) continue;
                    for (int c = 0; c < 26; c++) {
                        if (!lprobs[before][prev][c]) continue;
                        int now = vowel || is_vowel(c);
                        next[prev][c][now] = true;
                        if (now && lprobs[prev][c][RANDNAME_END]) lengths |= std::uint64_t{1} << len;
                    }
                }
            }
        }
        std::memcpy(reach, next, sizeof(reach));
    }
    return lengths;
}

static void randname_learn(int type)
{
    std::memset(lprobs, 0, sizeof(lprobs));
    build_prob(lprobs, type == RANDNAME_VANDRELL ? vandrell_names : scroll_names);
    word_lengths = reachable_lengths();
    cached_type = type;
}

// Whether some word of the cached list has a length from min_len to max_len.
static bool lengths_possible(std::size_t min_len, std::size_t max_len)
{
    for (std::size_t len = min_len; len <= max_len && len <= RANDNAME_LONGEST; len++)
        if (word_lengths & (std::uint64_t{1} << len)) return true;
    return false;
}

// The next letter code (or RANDNAME_END) after the pair before, prev.
static int randname_next(int before, int prev)
{
    const u16b *row = lprobs[before][prev];
    // Only pairs that occur in the list are ever reached, and each of those has a successor.
    CRV_CHECK(row[RANDNAME_TOTAL] > 0);
    u32b r = Rand_div(row[RANDNAME_TOTAL]);
    int k = 0;
    while (r >= row[k]) {
        r -= row[k];
        k++;
    }
    return k;
}

std::size_t randname_make(int type, std::size_t min_len, std::size_t max_len, char *buf, std::size_t buflen)
{
    CRV_CHECK(type == RANDNAME_VANDRELL || type == RANDNAME_SCROLL);
    CRV_CHECK(buflen > max_len);
    if (type != cached_type) randname_learn(type);
    // Bounds no word can meet would make the loop below run for ever.
    CRV_CHECK(lengths_possible(min_len, max_len));

    for (;;) {
        std::size_t len = 0;
        int before = RANDNAME_START;
        int prev = RANDNAME_START;
        bool vowel = false;
        int misses = 0;

        // Never more than max_len + 1 letters are written, and buflen exceeds max_len.
        while (misses <= 9 && len <= max_len) {
            const int k = randname_next(before, prev);
            if (k == RANDNAME_END) {
                if (len >= min_len && vowel) {
                    buf[len] = '\0';
                    return len;
                }
                misses++;
                continue;
            }
            buf[len++] = static_cast<char>('a' + k);
            if (is_vowel(k)) vowel = true;
            before = prev;
            prev = k;
        }
    }
}
