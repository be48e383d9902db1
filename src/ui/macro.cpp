// The macro table and its four searches.
#include "ui/macro.h"

#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "core/strings.h"
#include "ui/keymap.h"

// Keeps key patterns and their actions in two parallel arrays, filled from 0 to macro_num - 1.
// macro_use marks the first byte of each stored pattern, and the searches consult it before
// scanning, so a new way of adding must set it too. The searches return an index, or -1 for no
// match.
char *macro_pat[MACRO_MAX];
char *macro_act[MACRO_MAX];
s16b macro_num;
bool macro_use[256];

// An empty sequence fails here, since macro_add refuses empty patterns and so never marks byte 0.
static bool sequence_may_match(const char *seq)
{
    return seq && macro_use[static_cast<unsigned char>(seq[0])];
}

// Releases every macro and empties the table.
static void macro_clear()
{
    for (int i = 0; i < macro_num; ++i) {
        string_free(macro_pat[i]);
        string_free(macro_act[i]);
    }
    std::memset(macro_pat, 0, sizeof(macro_pat));
    std::memset(macro_act, 0, sizeof(macro_act));
    std::memset(macro_use, 0, sizeof(macro_use));
    macro_num = 0;
}

void macro_init()
{
    macro_clear();
}

errr macro_add(const char *pattern, const char *action)
{
    // An empty pattern would be a prefix of every sequence and expand endlessly.
    if (!pattern || !action || !*pattern) return -1;

    // A known pattern keeps its index and only its action is replaced, so patterns stay unique.
    int n = macro_find_exact(pattern);
    if (n >= 0) {
        string_free(macro_act[n]);
        macro_act[n] = string_make(action);
        return 0;
    }
    if (macro_num >= MACRO_MAX - 1) {
        plog("Too many macros!");
        return -1;
    }
    macro_pat[macro_num] = string_make(pattern);
    macro_act[macro_num] = string_make(action);
    ++macro_num;
    macro_use[static_cast<unsigned char>(pattern[0])] = true;
    return 0;
}

int macro_find_exact(const char *seq)
{
    if (!sequence_may_match(seq)) return -1;
    for (int i = 0; i < macro_num; ++i)
        if (streq(macro_pat[i], seq)) return i;
    return -1;
}

// Also accepts a pattern equal to the sequence, which macro_find_maybe leaves out.
int macro_find_check(const char *seq)
{
    if (!sequence_may_match(seq)) return -1;
    for (int i = 0; i < macro_num; ++i)
        if (prefix(macro_pat[i], seq)) return i;
    return -1;
}

int macro_find_maybe(const char *seq)
{
    if (!sequence_may_match(seq)) return -1;
    for (int i = 0; i < macro_num; ++i)
        if (prefix(macro_pat[i], seq) && !streq(macro_pat[i], seq)) return i;
    return -1;
}

// Finds the longest pattern that begins the sequence: with "a" and "ab" stored, "abc" gives "ab".
int macro_find_ready(const char *seq)
{
    if (!sequence_may_match(seq)) return -1;
    int best = -1;
    std::size_t best_len = 0;
    for (int i = 0; i < macro_num; ++i) {
        if (!prefix(seq, macro_pat[i])) continue;
        std::size_t len = std::strlen(macro_pat[i]);
        if (best < 0 || len >= best_len) {
            best = i;
            best_len = len;
        }
    }
    return best;
}

void macro_free()
{
    macro_clear();
    for (auto &mode : keymap_act) {
        for (char *&action : mode) {
            string_free(action);
            // Leaves no keymap entry pointing at released text.
            action = nullptr;
        }
    }
}
