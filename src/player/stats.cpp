// Statistic arithmetic and the stat index of a value.
#include "player/stats.h"

#include "core/check.h"
#include "player/player.h"
#include "ui/message_line.h"

s16b modify_stat_value(int value, int amount)
{
    // The size of the step is chosen afresh each time, so a rise can cross 18: 16 by 3 goes 17,
    // 18, 28.
    for (int i = 0; i < amount; i++)
        value += (value < 18) ? 1 : 10;
    for (int i = 0; i > amount; i--) {
        // Falling does not always undo rising: 20 drops to 18, and a step up from there gives 28.
        if (value >= 28)
            value -= 10;
        else if (value > 18)
            value = 18;
        else if (value > 3)
            value--;
    }
    return static_cast<s16b>(value);
}

int stat_index(int value)
{
    if (value < 3) return 0;
    if (value <= 18) return value - 3;
    // Integer division puts 19 to 27 in row 15 together with 18; 118 gives 25 and 237 gives 36.
    if (value <= 237) return (value - 18) / 10 + 15;
    return STAT_RANGE - 1;
}

// The message type of a drain.
static constexpr u16b MSG_DRAIN_STAT = 148;

// Both word lists follow the A_ statistic order, as does the array in stat_sustained.
const char *const desc_stat_pos[A_MAX] = {"strong", "smart", "wise", "dextrous", "healthy", "cute"};
const char *const desc_stat_neg[A_MAX] = {"weak", "stupid", "naive", "clumsy", "sickly", "ugly"};

// The highest natural statistic, 18/100.
static constexpr int STAT_TOP = 118;

bool inc_stat(int stat)
{
    CRV_CHECK(stat >= 0 && stat < A_MAX);
    int value = p_ptr->stat_cur[stat];
    if (value >= STAT_TOP) return false;
    // From 108 up a full step could overshoot the top, so 112 goes straight to 118.
    if (value < 18)
        value++;
    else if (value < 108)
        value += 10;
    else
        value = STAT_TOP;
    p_ptr->stat_cur[stat] = static_cast<s16b>(value);
    // A drained statistic can rise without touching its maximum, which moves only when the current
    // value passes it.
    if (value > p_ptr->stat_max[stat]) p_ptr->stat_max[stat] = static_cast<s16b>(value);
    p_ptr->update |= PU_BONUS;
    return true;
}

bool dec_stat(int stat, bool permanent)
{
    CRV_CHECK(stat >= 0 && stat < A_MAX);
    int cur = p_ptr->stat_cur[stat];
    int max = p_ptr->stat_max[stat];
    int new_cur = modify_stat_value(cur, -1);
    int new_max = max;
    // When the two differ, each takes its own step: current 16 with maximum 118 becomes 15 and
    // 108.
    if (permanent) new_max = (cur == max) ? new_cur : modify_stat_value(max, -1);
    // At 3 the current value cannot fall, yet a permanent drain may still lower the maximum and
    // count as a change.
    if (new_cur == cur && new_max == max) return false;
    p_ptr->stat_cur[stat] = static_cast<s16b>(new_cur);
    p_ptr->stat_max[stat] = static_cast<s16b>(new_max);
    p_ptr->update |= PU_BONUS;
    return true;
}

bool res_stat(int stat)
{
    CRV_CHECK(stat >= 0 && stat < A_MAX);
    if (p_ptr->stat_cur[stat] == p_ptr->stat_max[stat]) return false;
    p_ptr->stat_cur[stat] = p_ptr->stat_max[stat];
    p_ptr->update |= PU_BONUS;
    return true;
}

// Whether the derived state sustains the statistic.
static bool stat_sustained(int stat)
{
    const player_state &s = p_ptr->state;
    const bool sustains[A_MAX] = {s.sust_str, s.sust_int, s.sust_wis, s.sust_dex, s.sust_con, s.sust_chr};
    return sustains[stat];
}

bool do_dec_stat(int stat, bool permanent)
{
    CRV_CHECK(stat >= 0 && stat < A_MAX);
    // A resisted drain returns true although nothing was lowered, because the player got a
    // message.
    if (stat_sustained(stat) && !permanent) {
        msg_format("You feel very %s for a moment, but the feeling passes.", desc_stat_neg[stat]);
        return true;
    }
    if (!dec_stat(stat, permanent)) return false;
    message_format(MSG_DRAIN_STAT, 0, "You feel very %s.", desc_stat_neg[stat]);
    return true;
}

bool do_res_stat(int stat)
{
    if (!res_stat(stat)) return false;
    msg_format("You feel less %s.", desc_stat_neg[stat]);
    return true;
}

bool do_res_all_stats()
{
    bool restored = false;
    // Each statistic is tried even after one succeeds, so several messages may appear.
    for (int s = A_STR; s <= A_CHR; s++)
        if (do_res_stat(s)) restored = true;
    return restored;
}

bool do_inc_stat(int stat)
{
    // Restoring first makes the gain start from the maximum. At 18/100 or above inc_stat refuses,
    // and only the restoration is reported.
    bool restored = res_stat(stat);
    if (inc_stat(stat)) {
        msg_format("You feel very %s!", desc_stat_pos[stat]);
        return true;
    }
    if (restored) {
        msg_format("You feel less %s.", desc_stat_neg[stat]);
        return true;
    }
    return false;
}
