// Experience and character levels.
#include "player/experience.h"

#include "core/rand.h"
#include "core/formatter.h"
#include "player/history.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/message_line.h"

// Turns experience into character levels and keeps both in step. Gains and losses alter exp and
// then hand over to check_experience, which clamps the totals and walks the level down or up
// against this table. The table's bounds must rise from entry to entry, since both walks stop at
// the first one that fails the test.
const s32b player_exp[PLAYER_EXP_COUNT] = {
    10,      25,      45,      70,      100,     140,     200,     280,     380,     500,
    650,     850,     1100,    1400,    1800,    2300,    2900,    3600,    4400,    5400,
    6800,    8400,    10200,   12500,   17500,   25000,   35000,   50000,   75000,   100000,
    150000,  200000,  275000,  350000,  450000,  550000,  700000,  850000,  1000000, 1250000,
    1500000, 1800000, 2100000, 2400000, 2700000, 3000000, 3500000, 4000000, 4500000, 5000000,
};

// The message type of a new level, which plays its sound.
static constexpr u16b MSG_LEVEL = 6;
static constexpr s16b SOCIAL_CLASS_MAX = 150;

// The experience needed to hold the level (2-50).
static s32b exp_for_level(int level)
{
    // Level 5 at a factor of 150 needs 70 * 150 / 100 = 105, fractions dropped. Level 1 has no
    // entry and would index before the table, so callers test for level > 1 or pass the next level
    // up.
    return player_exp[level - 2] * p_ptr->exp_factor / 100;
}

// A level step: everything that depends on the level is recalculated and shown.
static void level_changed()
{
    p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SPELLS;
    p_ptr->redraw |= PR_LEV | PR_TITLE | PR_EXP;
    handle_stuff();
}

void check_experience()
{
    if (p_ptr->exp < 0) p_ptr->exp = 0;
    if (p_ptr->max_exp < 0) p_ptr->max_exp = 0;
    if (p_ptr->exp > PY_MAX_EXP) p_ptr->exp = PY_MAX_EXP;
    if (p_ptr->max_exp > PY_MAX_EXP) p_ptr->max_exp = PY_MAX_EXP;
    // Done after the clamps, so from here on 0 <= exp <= max_exp <= PY_MAX_EXP holds for the loops
    // below.
    if (p_ptr->exp > p_ptr->max_exp) p_ptr->max_exp = p_ptr->exp;

    p_ptr->redraw |= PR_EXP;
    handle_stuff();

    // Only level falls here; max_level keeps the highest level reached.
    while (p_ptr->level > 1 && p_ptr->exp < exp_for_level(p_ptr->level)) {
        p_ptr->level--;
        level_changed();
    }

    while (p_ptr->level < PY_MAX_LEVEL && p_ptr->exp >= exp_for_level(p_ptr->level + 1)) {
        p_ptr->level++;
        // A level regained after a drain is welcomed again but enters the history only the first
        // time.
        if (p_ptr->level > p_ptr->max_level) {
            p_ptr->max_level = p_ptr->level;
            char text[HISTORY_TEXT_SIZE];
            strnfmt(text, sizeof(text), "Reached level %d", p_ptr->level);
            history_add(text, HISTORY_LEVEL_REACHED, 0);
        }
        message_format(MSG_LEVEL, 0, "Welcome to level %d.", p_ptr->level);
        // The gain is 1 or 2. It is summed as an int and capped before narrowing: 149 + 2 gives
        // 150.
        int social = p_ptr->social_class + 1 + static_cast<int>(Rand_div(2));
        p_ptr->social_class = static_cast<s16b>(social > SOCIAL_CLASS_MAX ? SOCIAL_CLASS_MAX : social);
        level_changed();
    }

    // Drained experience regained in max_exp raises the highest level quietly.
    while (p_ptr->max_level < PY_MAX_LEVEL && p_ptr->max_exp >= exp_for_level(p_ptr->max_level + 1)) {
        p_ptr->max_level++;
        level_changed();
    }
}

// A sum kept within the experience scale, so no gain can overflow.
static s32b exp_sum(s32b a, s32b b)
{
    long long sum = static_cast<long long>(a) + b;
    if (sum > PY_MAX_EXP) return PY_MAX_EXP;
    if (sum < 0) return 0;
    return static_cast<s32b>(sum);
}

void gain_exp(s32b amount)
{
    p_ptr->exp = exp_sum(p_ptr->exp, amount);
    // Tested after the gain. With exp 100 and max_exp 1000, a gain of 50 gives 150 and 1005; from
    // 990 it gives 1040, no tenth is added, and check_experience lifts max_exp to 1040.
    if (p_ptr->exp < p_ptr->max_exp) p_ptr->max_exp = exp_sum(p_ptr->max_exp, amount / 10);
    check_experience();
}

void lose_exp(s32b amount)
{
    if (amount > p_ptr->exp) amount = p_ptr->exp;
    p_ptr->exp -= amount;
    check_experience();
}
