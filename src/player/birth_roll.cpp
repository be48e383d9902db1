// The rolling steps of a new character: statistics, hit points, background, body and gold,
// and the records that keep a roll to come back to.
#include <algorithm>
#include <cstring>

#include "core/check.h"
#include "core/rand.h"
#include "core/strings.h"
#include "data/limits.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/stats.h"
#include "player/update.h"

// The background text's room in the player record.
static constexpr std::size_t HISTORY_SIZE = sizeof(player_type::history);

static int stat_adjustment(int stat)
{
    return rp_ptr->stat_adj[stat] + cp_ptr->stat_adj[stat];
}

void get_stats(int out[A_MAX])
{
    // Eighteen dice of 3, 4 and 5 sides in turn, rolled again until their total is
    // average enough: each statistic is 5 plus three of them, 8 to 17.
    int dice[3 * A_MAX];
    int total;
    do {
        total = 0;
        for (int i = 0; i < 3 * A_MAX; i++) {
            dice[i] = 1 + static_cast<int>(Rand_div(static_cast<u32b>(3 + i % 3)));
            total += dice[i];
        }
    } while (total < 43 || total > 53);

    for (int i = 0; i < A_MAX; i++) {
        const int value = 5 + dice[3 * i] + dice[3 * i + 1] + dice[3 * i + 2];
        p_ptr->stat_max[i] = static_cast<s16b>(value);
        const int adj = stat_adjustment(i);
        if (op_ptr->opt[OPT_adult_maximize]) {
            p_ptr->stat_cur[i] = p_ptr->stat_max[i];
            out[i] = modify_stat_value(value, adj);
        } else {
            out[i] = adjust_stat(value, adj);
            p_ptr->stat_max[i] = p_ptr->stat_cur[i] = static_cast<s16b>(out[i]);
        }
        p_ptr->stat_birth[i] = p_ptr->stat_max[i];
    }
}

s16b adjust_stat(int value, int amount)
{
    if (amount < 0 || op_ptr->opt[OPT_adult_maximize]) return modify_stat_value(value, amount);
    for (int i = 0; i < amount; i++) {
        if (value < 18)
            value++;
        else if (value < 88)
            value += 6 + static_cast<int>(Rand_div(15));
        else if (value < 108)
            value += 3 + static_cast<int>(Rand_div(6));
        else if (value < 118)
            value++;
    }
    return static_cast<s16b>(value);
}

void get_extra()
{
    p_ptr->level = p_ptr->max_level = 1;
    p_ptr->exp_factor = static_cast<byte>(rp_ptr->exp_factor + cp_ptr->exp_factor);
    // A die of at least one side: with none the bounds below could never be met.
    const int die = std::max(1, rp_ptr->hit_die + cp_ptr->hit_die);
    p_ptr->hit_die = static_cast<byte>(die);
    p_ptr->max_hp = static_cast<s16b>(die);

    // Reroll the whole table until its last level lies in the middle band of what the
    // die could give.
    const int low = (150 * die - 150) / 8 + 50;
    const int high = (250 * die - 250) / 8 + 50;
    p_ptr->hp_table[0] = static_cast<s16b>(die);
    do {
        for (int i = 1; i < PY_MAX_LEVEL; i++)
            p_ptr->hp_table[i] = static_cast<s16b>(p_ptr->hp_table[i - 1] + 1 +
                                                   static_cast<int>(Rand_div(static_cast<u32b>(die))));
    } while (p_ptr->hp_table[PY_MAX_LEVEL - 1] < low || p_ptr->hp_table[PY_MAX_LEVEL - 1] > high);
}

void get_bonuses()
{
    p_ptr->update |= PU_BONUS | PU_HP;
    update_stuff();
    p_ptr->hp = p_ptr->max_hp;
    p_ptr->sp = p_ptr->max_sp;
}

// The first line of the chart whose roll covers the roll drawn. Start-up checks that every
// chart ends with a line of roll 100, so one always exists.
static const hist_type *history_line(int chart, int roll)
{
    for (int i = 0; i < z_info->h_max; i++)
        if (h_info[i].chart == chart && h_info[i].roll >= roll) return &h_info[i];
    CRV_CHECK(!"a history chart has a line for every roll");
    return nullptr;
}

void get_history(bool poor)
{
    p_ptr->history[0] = '\0';
    int social_class = 1 + static_cast<int>(Rand_div(4));
    // Charts link forward to 0; start-up checks that every chain ends, so the walk is
    // bounded by the number of lines.
    int chart = rp_ptr->history_chart;
    for (int steps = 0; chart; steps++) {
        CRV_CHECK(steps <= z_info->h_max);
        const int roll = poor ? 31 + static_cast<int>(Rand_div(70)) : 1 + static_cast<int>(Rand_div(100));
        const hist_type *line = history_line(chart, roll);
        my_strcat(p_ptr->history, h_text + line->text, HISTORY_SIZE);
        social_class += line->bonus - 50;
        chart = line->next_chart;
    }
    social_class = std::clamp(social_class, 1, 75);
    p_ptr->social_class = p_ptr->social_class_birth = static_cast<s16b>(social_class);
    if (poor) my_strcat(p_ptr->history, " Your family is poor but well-connected.", HISTORY_SIZE);
}

void get_ahw()
{
    p_ptr->age = static_cast<s16b>(rp_ptr->base_age + 1 + static_cast<int>(Rand_div(rp_ptr->age_range)));
    if (p_ptr->sex == SEX_MALE) {
        p_ptr->height = Rand_normal(rp_ptr->male_height, rp_ptr->male_height_range);
        p_ptr->weight = Rand_normal(rp_ptr->male_weight, rp_ptr->male_weight_range);
    } else {
        p_ptr->height = Rand_normal(rp_ptr->female_height, rp_ptr->female_height_range);
        p_ptr->weight = Rand_normal(rp_ptr->female_weight, rp_ptr->female_weight_range);
    }
    p_ptr->height_birth = p_ptr->height;
    p_ptr->weight_birth = p_ptr->weight;
}

void get_money(const int stats[A_MAX], bool poor)
{
    (void)stats; // the purse depends on the family alone
    s32b gold = poor ? 4 * p_ptr->social_class + 101 + static_cast<s32b>(Rand_div(50))
                     : 6 * p_ptr->social_class + 301 + static_cast<s32b>(Rand_div(100));
    if (op_ptr->opt[OPT_birth_money]) gold += 300;
    p_ptr->gold = gold;
    p_ptr->gold_birth = static_cast<u32b>(gold);
}

void save_roller_data(birther *record)
{
    record->sex = p_ptr->sex;
    record->race = p_ptr->race;
    record->class_idx = p_ptr->class_idx;
    record->age = p_ptr->age;
    record->weight = p_ptr->weight_birth;
    record->height = p_ptr->height_birth;
    record->social_class = p_ptr->social_class_birth;
    record->gold = static_cast<s32b>(p_ptr->gold_birth);
    for (int i = 0; i < A_MAX; i++)
        record->stat[i] = p_ptr->stat_birth[i];
    my_strcpy(record->history, p_ptr->history, sizeof(record->history));
}

void load_roller_data(birther *record, birther *previous)
{
    // Through a copy, so that saving into the same record swaps.
    const birther loaded = *record;
    if (previous) save_roller_data(previous);

    p_ptr->sex = loaded.sex;
    p_ptr->race = loaded.race;
    p_ptr->class_idx = loaded.class_idx;
    p_ptr->age = loaded.age;
    p_ptr->weight = p_ptr->weight_birth = loaded.weight;
    p_ptr->height = p_ptr->height_birth = loaded.height;
    p_ptr->social_class = p_ptr->social_class_birth = loaded.social_class;
    p_ptr->gold = loaded.gold;
    p_ptr->gold_birth = static_cast<u32b>(loaded.gold);
    for (int i = 0; i < A_MAX; i++) {
        // A wiped record has statistics of 0; no character starts below 3.
        const s16b value = std::max<s16b>(loaded.stat[i], 3);
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = p_ptr->stat_birth[i] = value;
    }
    my_strcpy(p_ptr->history, loaded.history, HISTORY_SIZE);

    // The rows the roll was made with; every record holds indices the menus offered.
    if (p_ptr->sex < MAX_SEXES) sp_ptr = &sex_info[p_ptr->sex];
    if (z_info && p_ptr->race < z_info->p_max) rp_ptr = &p_info[p_ptr->race];
    if (z_info && p_ptr->class_idx < z_info->c_max) {
        cp_ptr = &c_info[p_ptr->class_idx];
        mp_ptr = &cp_ptr->magic;
    }
}
