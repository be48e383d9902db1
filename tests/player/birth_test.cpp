// Character birth driven by a scripted command hook over races, classes and a background
// chart made in code, and once over the real data.
#include "player/birth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/rand.h"
#include "data/limits.h"
#include "data/quests.h"
#include "objects/squelch.h"
#include "objects/obj_power.h"
#include "objects/store.h"
#include "player/history.h"
#include "player/player.h"
#include "player/stats.h"
#include "support/content.h"
#include "support/fatal_hooks.h"
#include "player_fixture.h"
#include "ui/game_event.h"

namespace {

std::deque<game_command> script;

game_command scripted_command()
{
    // The quit is turned into the exception quit_called, so a script that is too short fails the
    // test instead of looping. Commands left over are caught by the check at the end of run().
    if (script.empty()) return {CMD_QUIT, {0}}; // the test's script ran out: ends the birth
    const game_command cmd = script.front();
    script.pop_front();
    return cmd;
}

game_command cmd(game_command_code code, s32b argument = 0)
{
    game_command c = {code, {0}};
    c.argument.choice = argument;
    return c;
}
game_command choose(int n)
{
    return cmd(CMD_CHOOSE, n);
}
game_command named(const char *name)
{
    game_command c = {CMD_SET_NAME, {0}};
    // The name is a copy made by string_make, and copying a command copies just the pointer, so
    // finish() makes a new name for each script.
    c.argument.string = string_make(name);
    return c;
}

class Birth : public PlayerFixture {
protected:
    maxima limits = {};
    player_race races[2] = {};
    player_class classes[2] = {};
    hist_type chart[3] = {};
    // Names are found by offset: Human at 1, Dwarf at 7, Fighter at 13 and Mage at 21, the values
    // SetUp gives the races and classes. Changing the length of a name moves the offsets after it.
    char names[64] = "\0Human\0Dwarf\0Fighter\0Mage\0";
    char chart_text[64] = "\0Low born.\0High born.\0";

    std::vector<int> stages;                   // every stage announced, in order
    std::vector<std::array<int, A_MAX>> shown; // the values of each birth-points signal
    std::vector<int> remaining;
    std::vector<std::array<s16b, A_MAX>> rolled; // the player's stat_max at each signal

    void SetUp() override
    {
        PlayerFixture::SetUp();
        character_generated = false;
        limits.p_max = 2;
        limits.c_max = 2;
        limits.h_max = 2;
        limits.k_max = KIND_COUNT;
        z_info = &limits;
        p_info = races;
        c_info = classes;
        p_name = c_name = names;
        h_info = chart;
        h_text = chart_text;
        races[0].name = 1;
        races[1].name = 7;
        classes[0].name = 13;
        classes[1].name = 21;
        for (player_race &r : races) {
            r.hit_die = 10;
            r.history_chart = 1;
            r.base_age = 14;
            r.age_range = 6;
            r.male_height = r.female_height = 60;
            r.male_weight = r.female_weight = 150;
        }
        for (player_class &c : classes) {
            c.max_blows = 6;
            c.blow_min_weight = 30;
            c.blow_multiplier = 5;
        }
        rp_ptr = &races[0];
        cp_ptr = &classes[0];
        mp_ptr = &classes[0].magic;
        // The first number is the offset of the text in chart_text: 1 for "Low born." and 11 for
        // "High born.". The third is chart 1, where both races start through history_chart.
        chart[0] = {1, 30, 1, 0, 50};
        chart[1] = {11, 100, 1, 0, 50};
        script.clear();
        get_game_command = scripted_command;
        event_add_handler(GE_BIRTH_STAGE, on_stage, this);
        event_add_handler(GE_BIRTH_POINTS, on_points, this);
    }

    void TearDown() override
    {
        get_game_command = nullptr;
        // These globals point into members of the fixture, which googletest destroys after each
        // test, so they must not outlive it.
        z_info = nullptr;
        p_info = nullptr;
        c_info = nullptr;
        h_info = nullptr;
        PlayerFixture::TearDown();
    }

    static void on_stage(game_event_type, event_payload *data, void *user)
    {
        static_cast<Birth *>(user)->stages.push_back(data->birthstage.stage);
    }
    static void on_points(game_event_type, event_payload *data, void *user)
    {
        auto *self = static_cast<Birth *>(user);
        std::array<int, A_MAX> values{};
        std::copy_n(data->birthstats.points, A_MAX, values.begin());
        self->shown.push_back(values);
        self->remaining.push_back(data->birthstats.remaining);
        std::array<s16b, A_MAX> stats{};
        // stat_max is copied at the time of the signal because the next roll overwrites it.
        std::copy_n(p_ptr->stat_max, A_MAX, stats.begin());
        self->rolled.push_back(stats);
    }

    // Runs a birth to the end: sex, race, class, then the given commands.
    void run(std::vector<game_command> commands, bool quick_start = false)
    {
        script.assign(commands.begin(), commands.end());
        player_birth(quick_start);
        EXPECT_TRUE(script.empty());
    }
    static std::vector<game_command> then(std::vector<game_command> a, const std::vector<game_command> &b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Choice 0 for sex, race and class, which stops at the method menu. There 0 buys statistics
    // with points and 1 rolls them.
    const std::vector<game_command> to_method = {choose(0), choose(0), choose(0)};
    std::vector<game_command> finish() const { return {named("Ann"), cmd(CMD_ACCEPT_CHARACTER)}; }
    std::vector<game_command> point_based(const std::vector<game_command> &buys) const
    {
        return then(then(then(to_method, {choose(0)}), buys), then({cmd(CMD_ACCEPT_STATS)}, finish()));
    }
};

TEST_F(Birth, PointBasedPurchases)
{
    struct purchase_case {
        const char *what;
        std::vector<game_command> buys;
        s16b strength;
        int points;
    };
    const std::vector<game_command> to_18(8, cmd(CMD_BUY_STAT, A_STR));
    const purchase_case cases[] = {
        {"nothing bought", {}, 10, 24},
        {"10 to 11 costs 1", {cmd(CMD_BUY_STAT, A_STR)}, 11, 23},
        {"up to 18: six of 1, then 2 and 4", to_18, 18, 12},
        {"18 cannot rise", then(to_18, {cmd(CMD_BUY_STAT, A_STR)}), 18, 12},
        {"10 cannot fall", {cmd(CMD_SELL_STAT, A_STR)}, 10, 24},
        {"a sale refunds the step", {cmd(CMD_BUY_STAT, A_STR), cmd(CMD_SELL_STAT, A_STR)}, 10, 24},
        {"a statistic outside 0-5 is refused", {cmd(CMD_BUY_STAT, 6), cmd(CMD_BUY_STAT, -1)}, 10, 24},
    };
    for (const purchase_case &c : cases) {
        SCOPED_TRACE(c.what);
        remaining.clear();
        run(point_based(c.buys));
        EXPECT_EQ(p_ptr->stat_max[A_STR], c.strength);
        EXPECT_EQ(p_ptr->stat_max[A_INT], 10);
        EXPECT_EQ(remaining.back(), c.points);
        // Unspent points become gold: the 12 left after buying up to 18 give 200 + 50 * 12 = 800,
        // and the full 24 give 1400.
        EXPECT_EQ(p_ptr->gold, 200 + 50 * c.points);
    }
    // 17 to 18 alone costs 4.
    std::vector<game_command> to_17(7, cmd(CMD_BUY_STAT, A_DEX));
    remaining.clear();
    run(point_based(to_17));
    // Seven purchases end at 17 with 24 - 8 = 16 points left, and an eighth leaves 12, so the
    // difference isolates the last step.
    const int at_17 = remaining.back();
    remaining.clear();
    run(point_based(then(to_17, {cmd(CMD_BUY_STAT, A_DEX)})));
    EXPECT_EQ(at_17 - remaining.back(), 4);
}

TEST_F(Birth, ReturnFromTheNameKeepsThePurchase)
{
    // The race takes 2 from strength: what a later quick start restores is the result.
    races[0].stat_adj[A_STR] = -2;
    run(then(then(to_method,
                  {choose(0), cmd(CMD_BUY_STAT, A_STR), cmd(CMD_BUY_STAT, A_STR), cmd(CMD_BUY_STAT, A_STR),
                   cmd(CMD_ACCEPT_STATS), cmd(CMD_STEP_BACK), cmd(CMD_ACCEPT_STATS)}),
             finish()));
    // The stages are 1 sex, 2 race, 3 class, 4 method, 5 points, 7 name, 8 confirmation and 9 the
    // end. Stepping back from 7 returns to 5 with the purchases kept: three steps from 10 cost 3
    // of the 24 points, and 13 less the race's 2 is 11.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 7, 5, 7, 8, 9}));
    EXPECT_EQ(remaining.back(), 21);
    EXPECT_EQ(p_ptr->stat_max[A_STR], 11);
    EXPECT_EQ(p_ptr->stat_birth[A_STR], 11);

    // A step back from the statistics themselves goes to the method, bought or not.
    stages.clear();
    run(then(then(to_method, {choose(0), cmd(CMD_STEP_BACK), choose(0), cmd(CMD_BUY_STAT, A_STR),
                              cmd(CMD_STEP_BACK), cmd(CMD_STEP_BACK), choose(0), cmd(CMD_ACCEPT_STATS)}),
             finish()));
    // With nothing bought, one step back leads from 5 to 4 at once. After a purchase the first
    // step back announces 5 again, and it takes a second one to reach 4.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 4, 5, 5, 4, 5, 7, 8, 9}));
}

TEST_F(Birth, QuickStart)
{
    // A character bought with points, then a quick start from it.
    races[0].stat_adj[A_CON] = -9;
    run(point_based({}));
    const s16b con = p_ptr->stat_max[A_CON];
    EXPECT_EQ(con, 3);

    stages.clear();
    // Stage 0 is the quick start menu. Choice 1 accepts it and goes straight to the name at 7, so
    // sex, race, class and method are not asked, and a step back from the name returns to 0.
    run({choose(1), cmd(CMD_STEP_BACK), choose(1), named("Bo"), cmd(CMD_ACCEPT_CHARACTER)}, true);
    EXPECT_EQ(stages, (std::vector<int>{0, 7, 0, 7, 8, 9}));
    for (int i = 0; i < A_MAX; i++)
        EXPECT_GE(p_ptr->stat_max[i], 3);
    EXPECT_EQ(p_ptr->stat_max[A_CON], con);
    EXPECT_EQ(p_ptr->stat_max[A_STR], 10); // the bought value, not a wiped 0
    EXPECT_EQ(p_ptr->stat_cur[A_CON], con);
    EXPECT_STREQ(op_ptr->full_name, "Bo");
    EXPECT_STREQ(op_ptr->base_name, "Bo");
}

TEST_F(Birth, MenuChoicesOutsideTheMenuAreAskedAgain)
{
    run(then(
        {choose(2), choose(1), choose(2), choose(-1), choose(1), choose(7), choose(1), choose(2), choose(0)},
        then({cmd(CMD_ACCEPT_STATS)}, finish())));
    // A refused choice announces its stage again. The refused ones are 2 for the sex, 2 and -1 for
    // the race, 7 for the class and 2 for the method, so stage 2 appears three times and 1, 3 and
    // 4 twice.
    EXPECT_EQ(stages, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 7, 8, 9}));
    EXPECT_EQ(p_ptr->sex, SEX_MALE);
    EXPECT_EQ(rp_ptr, &races[1]);
    EXPECT_EQ(cp_ptr, &classes[1]);
    EXPECT_EQ(mp_ptr, &classes[1].magic);
}

TEST_F(Birth, NameWithAControlCharacterIsAskedAgain)
{
    run(then(then(to_method, {choose(0), cmd(CMD_ACCEPT_STATS), named("A\tb")}), finish()));
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 7, 7, 8, 9}));
    EXPECT_STREQ(op_ptr->full_name, "Ann");
}

TEST_F(Birth, RolledStatisticsAndHitPoints)
{
    // Race and class give +3 strength, -2 wisdom.
    races[0].stat_adj[A_STR] = 2;
    classes[0].stat_adj[A_STR] = 1;
    races[0].stat_adj[A_WIS] = -2;
    for (u32b seed = 0; seed < 1000; seed++) {
        Rand_state_init(seed);
        int out[A_MAX];
        // This is set on each pass because the second half switches it off. With maximize on,
        // stat_max keeps the bare roll and out holds the value with race and class added; with it
        // off, the adjustments go into the stored statistics.
        op_ptr->opt[OPT_adult_maximize] = true;
        get_stats(out);
        int total = 0;
        for (int i = 0; i < A_MAX; i++) {
            ASSERT_GE(p_ptr->stat_max[i], 8);
            ASSERT_LE(p_ptr->stat_max[i], 17);
            // Taking 5 from a statistic of 8 to 17 leaves 3 to 12. Six of those could total 18 to
            // 72, so staying within 43 to 53 on every seed takes a rule on the sum, not just on
            // the single values.
            total += p_ptr->stat_max[i] - 5;
        }
        ASSERT_GE(total, 43);
        ASSERT_LE(total, 53);
        ASSERT_EQ(out[A_STR], modify_stat_value(p_ptr->stat_max[A_STR], 3));
        EXPECT_EQ(p_ptr->stat_birth[A_WIS], p_ptr->stat_max[A_WIS]);

        op_ptr->opt[OPT_adult_maximize] = false;
        get_stats(out);
        EXPECT_EQ(p_ptr->stat_cur[A_WIS], out[A_WIS]);
        EXPECT_EQ(p_ptr->stat_birth[A_STR], out[A_STR]);

        const int from_18 = adjust_stat(18, 1);
        const int from_88 = adjust_stat(88, 1);
        ASSERT_TRUE(from_18 >= 24 && from_18 <= 38) << from_18;
        ASSERT_TRUE(from_88 >= 91 && from_88 <= 96) << from_88;

        get_extra();
        const int die = 10;
        // Entry 49 is level 50. With a die of 10 the bounds are 1350 / 8 + 50 = 218 and 2250 / 8 +
        // 50 = 331, both rounded down.
        ASSERT_GE(p_ptr->hp_table[49], (150 * die - 150) / 8 + 50);
        ASSERT_LE(p_ptr->hp_table[49], (250 * die - 250) / 8 + 50);
    }
    EXPECT_EQ(adjust_stat(17, 1), 18);
    EXPECT_EQ(adjust_stat(108, 1), 109);
    EXPECT_EQ(adjust_stat(118, 3), 118);
    EXPECT_EQ(adjust_stat(28, -1), 18);

    // A hit die of 0 would never meet its bounds: it counts as 1.
    races[0].hit_die = 0;
    get_extra();
    EXPECT_EQ(p_ptr->hit_die, 1);
    // With a die of 1 both bounds used above come to 50, one point a level.
    EXPECT_EQ(p_ptr->hp_table[49], 50);
}

TEST_F(Birth, PreviousRoll)
{
    run(then(then(to_method, {choose(1), cmd(CMD_PREVIOUS_ROLL), cmd(CMD_REROLL), cmd(CMD_PREVIOUS_ROLL),
                              cmd(CMD_ACCEPT_STATS)}),
             finish()));
    // The four signals are the first roll, the return that finds no earlier roll, the reroll, and
    // the return that swaps the two rolls.
    ASSERT_EQ(rolled.size(), 4u);
    EXPECT_EQ(rolled[1], rolled[0]); // nothing to go back to yet
    EXPECT_NE(rolled[2], rolled[0]);
    EXPECT_EQ(rolled[3], rolled[0]); // swapped back
    // For rolled statistics this field is 0 while there is no earlier roll to return to, and not 0
    // once there is one.
    EXPECT_EQ(remaining[1], 0);
    EXPECT_NE(remaining[2], 0);
}

TEST_F(Birth, PoorHistory)
{
    bool saw_low = false;
    for (u32b seed = 0; seed < 200; seed++) {
        Rand_state_init(seed);
        get_history(true);
        ASSERT_STREQ(p_ptr->history, "High born. Your family is poor but well-connected.");
        get_history(false);
        // The ordinary history must give the low text at least once in these seeds; otherwise the
        // poor one, which has to give the high text each time, would prove nothing.
        saw_low |= std::strcmp(p_ptr->history, "Low born.") == 0;
    }
    EXPECT_TRUE(saw_low);
    // A bonus far below 50 cannot take the social class below 1.
    chart[0].bonus = chart[1].bonus = 0;
    get_history(false);
    EXPECT_EQ(p_ptr->social_class, 1);
}

TEST_F(Birth, FinishAndOutfit)
{
    const s16b sword = new_kind(TV_SWORD, 1);
    kinds[sword].weight = 120;
    // The outfit adds food and torches beyond start_items, so these two kinds must exist although
    // the class lists neither.
    const s16b food = new_kind(TV_FOOD, 35);
    kinds[food].weight = 8;
    const s16b torch = new_kind(TV_LIGHT, 0);
    kinds[torch].weight = 30;
    classes[0].start_items[0] = {TV_SWORD, 1, 1, 1};
    classes[0].start_items[1] = {TV_SWORD, 1, 0, 0}; // a count of none gives nothing
    // The squelch settings and the home's stock stand for those of an earlier character. They
    // start non-zero so that the checks after the birth can see them cleared.
    kinds[food].squelch = 1;
    squelch_level[2] = 3;
    stores_make();
    init_obj_power(); // stocking the stores values their stock
    store[STORE_IDX_HOME].stock_num = 5;
    // A birth option is copied to the adult option of the same number, and a cheat option to its
    // score option. Option 4 is left off to show that the value is copied, not simply switched on.
    op_ptr->opt[OPT_BIRTH + 3] = true;
    op_ptr->opt[OPT_CHEAT + 31] = true;

    run(point_based({}));

    EXPECT_TRUE(op_ptr->opt[OPT_ADULT + 3]);
    EXPECT_TRUE(op_ptr->opt[OPT_SCORE + 31]);
    EXPECT_FALSE(op_ptr->opt[OPT_ADULT + 4]);
    EXPECT_EQ(kinds[food].squelch, 0);
    EXPECT_EQ(squelch_level[2], 0);
    EXPECT_EQ(store[STORE_IDX_HOME].stock_num, 0); // a new game empties the home
    ASSERT_EQ(history_ctr, 1u);
    EXPECT_STREQ(history_list[0].event, "Began the quest to destroy Zhargul.");
    EXPECT_EQ(history_list[0].type, HISTORY_BIRTH);
    const std::vector<std::string> log = messages();
    // The separator comes after the history's start; stocking the stores may speak after it.
    const auto rule = std::find(log.begin(), log.end(), "====================");
    // The distances are checked first because rule - 2 and rule + 3 must stay inside the log. This
    // also covers a separator that was not found, where rule equals the end.
    ASSERT_TRUE(rule - log.begin() >= 2 && log.end() - rule >= 3);
    EXPECT_EQ(std::vector<std::string>(rule - 2, rule + 3),
              (std::vector<std::string>{" ", "  ", "====================", "  ", " "}));
    EXPECT_EQ(q_list[0].level, 99);
    EXPECT_EQ(q_list[1].level, 100);

    EXPECT_EQ(inven[INVEN_WIELD].k_idx, sword);
    EXPECT_EQ(inven[INVEN_LIGHT].k_idx, torch);
    EXPECT_EQ(inven[INVEN_LIGHT].timeout, 5000);
    EXPECT_EQ(inven[INVEN_LIGHT].origin, ORIGIN_BIRTH);
    s32b weight = 0;
    int food_count = 0, torch_count = 1;
    for (int i = 0; i < INVEN_TOTAL; i++) {
        weight += inven[i].number * inven[i].weight;
        if (i < INVEN_PACK && inven[i].k_idx == food) food_count += inven[i].number;
        if (i < INVEN_PACK && inven[i].k_idx == torch) {
            torch_count += inven[i].number;
            EXPECT_EQ(inven[i].timeout, 5000);
        }
        if (i < INVEN_PACK) {
            // The start items give one sword and it is wielded, so a sword in the pack would mean
            // that the entry with counts of 0 gave one too.
            EXPECT_NE(inven[i].k_idx, sword);
        }
    }
    EXPECT_EQ(p_ptr->total_weight, weight);
    EXPECT_EQ(p_ptr->equip_cnt, 2);
    EXPECT_TRUE(food_count >= 3 && food_count <= 7);
    EXPECT_TRUE(torch_count >= 3 && torch_count <= 7);
    EXPECT_TRUE(kinds[sword].seen && kinds[sword].aware);
}

TEST_F(Birth, QuitEndsTheProgram)
{
    script = {cmd(CMD_QUIT)};
    // The script is set directly and not through run() because player_birth does not return here:
    // the quit throws.
    EXPECT_THROW(player_birth(false), quit_called);
}

// Every race with every class of the real data rolls a character and gets its kit.
TEST(BirthContent, EveryRaceAndClass)
{
    const content_load loaded = load_content({"object", "p_race", "p_class", "p_hist"});
    ASSERT_TRUE(loaded) << loaded.where;
    object_type inven[INVEN_TOTAL] = {};
    // inventory points at a local array, so it has to be cleared before the function returns.
    inventory = inven;
    get_game_command = scripted_command;
    for (int race = 0; race < z_info->p_max; race++) {
        for (int cls = 0; cls < z_info->c_max; cls++) {
            SCOPED_TRACE(std::to_string(race) + "/" + std::to_string(cls));
            script = {choose(0),
                      choose(race),
                      choose(cls),
                      choose(1),
                      cmd(CMD_ACCEPT_STATS),
                      named("Cy"),
                      cmd(CMD_ACCEPT_CHARACTER)};
            player_birth(false);
            EXPECT_TRUE(script.empty());
            EXPECT_GT(p_ptr->max_hp, 0);
            EXPECT_GT(p_ptr->age, 0);
            EXPECT_NE(p_ptr->history[0], '\0');
            EXPECT_TRUE(inven[INVEN_LIGHT].k_idx) << "a torch is wielded";
            for (int i = 0; i < A_MAX; i++)
                EXPECT_GE(p_ptr->stat_max[i], 3);
        }
    }
    get_game_command = nullptr;
    inventory = nullptr;
}

} // namespace
