// Statistics bought with points: every statistic starts at 10 and 24 points buy it up to
// 18, the last steps dearer.
#include <array>

#include "core/rand.h"
#include "game/game_command.h"
#include "player/birth.h"
#include "player/birth_local.h"
#include "player/player.h"
#include "player/stats.h"
#include "ui/game_event.h"

constexpr s32b birth_stat_costs[BIRTH_STAT_MAX + 1] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 1, 1, 1, 1, 1, 1, 2, 4};

// The last purchase, bought back when the player returns from the name stage.
static std::array<int, A_MAX> last_purchase;

void point_based_forget()
{
    last_purchase.fill(BIRTH_STAT_MIN);
}

// One step up, when the statistic is below 18 and the points cover it.
static bool buy_stat(int stat, int stats[A_MAX], int costs[A_MAX], int *points)
{
    if (stats[stat] >= BIRTH_STAT_MAX) return false;
    const int cost = birth_stat_costs[stats[stat] + 1];
    if (cost > *points) return false;
    stats[stat]++;
    costs[stat] += cost;
    *points -= cost;
    return true;
}

static bool sell_stat(int stat, int stats[A_MAX], int costs[A_MAX], int *points)
{
    if (stats[stat] <= BIRTH_STAT_MIN) return false;
    const int refund = birth_stat_costs[stats[stat]];
    stats[stat]--;
    costs[stat] -= refund;
    *points += refund;
    return true;
}

static bool stat_argument_ok(const game_command &cmd)
{
    return cmd.argument.choice >= 0 && cmd.argument.choice < A_MAX;
}

void recalculate_stats(const int stats[A_MAX], int points_left)
{
    for (int i = 0; i < A_MAX; i++) {
        if (op_ptr->opt[OPT_adult_maximize]) {
            p_ptr->stat_max[i] = p_ptr->stat_cur[i] = static_cast<s16b>(stats[i]);
        } else {
            const int adj = rp_ptr->stat_adj[i] + cp_ptr->stat_adj[i];
            p_ptr->stat_max[i] = p_ptr->stat_cur[i] = modify_stat_value(stats[i], adj);
        }
        // What a later quick start restores: the statistics as they came out.
        p_ptr->stat_birth[i] = p_ptr->stat_max[i];
        last_purchase[static_cast<std::size_t>(i)] = stats[i];
    }
    p_ptr->gold = op_ptr->opt[OPT_birth_money] ? 500 : 200 + 50 * points_left;
    p_ptr->gold_birth = static_cast<u32b>(p_ptr->gold);
    get_bonuses();
    event_signal(GE_GOLD);
    event_signal(GE_AC);
    event_signal(GE_HP);
    event_signal(GE_STATS);
}

int do_point_based(bool reset)
{
    int result = BIRTH_METHOD;
    int stats[A_MAX];
    int costs[A_MAX] = {};
    int points = BIRTH_POINTS;
    for (int &s : stats)
        s = BIRTH_STAT_MIN;
    const std::array<int, A_MAX> wanted = last_purchase;

    if (reset) {
        get_extra();
        get_ahw();
        get_history(Rand_div(4) == 0);
    }
    event_signal_birthstage(BIRTH_POINTBASED, 0);

    // Back from the name stage: the same purchase again, step by step within the points.
    if (!reset) {
        for (int i = 0; i < A_MAX; i++)
            while (stats[i] < wanted[static_cast<std::size_t>(i)] && buy_stat(i, stats, costs, &points)) {
            }
    }
    recalculate_stats(stats, points);
    event_signal_birthstats(costs, points);

    game_command cmd = {};
    while (cmd.command != CMD_ACCEPT_STATS && cmd.command != CMD_STEP_BACK) {
        cmd = get_birth_command();
        if (cmd.command != CMD_STEP_BACK || !reset) result = BIRTH_POINTBASED;

        bool changed = false;
        if (cmd.command == CMD_BUY_STAT && stat_argument_ok(cmd))
            changed = buy_stat(cmd.argument.choice, stats, costs, &points);
        else if (cmd.command == CMD_SELL_STAT && stat_argument_ok(cmd))
            changed = sell_stat(cmd.argument.choice, stats, costs, &points);
        else if (cmd.command == CMD_ACCEPT_STATS)
            result = BIRTH_NAME;
        else if (cmd.command == CMD_SET_NAME)
            birth_command_discard(&cmd);

        if (changed) {
            event_signal_birthstats(costs, points);
            recalculate_stats(stats, points);
        }
    }
    return result;
}
