// Chests: the traps of each level, the contents by size and level, and disarming.
#include "game/chest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/door_world.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "objects/floor.h"
#include "support/test_term.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_flags.h"

namespace {

// The '@' stands in row 2, column 3, so the grid at row 2, column 4 is directly east of it. That
// is why the commands below give direction 6.
const std::vector<std::string> room = {"#######", "#.....#", "#..@..#", "#.....#", "#######"};
constexpr int Y = ASCII_MAP_Y + 2, X = ASCII_MAP_X + 4; // the chest, east of the player

// Puts one chest beside the player for each case. A case sets the character, sends the open
// command or calls the chest code directly, then reads the result from the message log, the floor
// and the chest's own record.
class Chest : public DoorWorld {
protected:
    void SetUp() override
    {
        DoorWorld::SetUp();
        allow_objects();
        // The contents test expects 7 as the origin depth of what falls out, while the gold is
        // measured by the chest's own level.
        p_ptr->depth = 7;
    }
    // A fresh chest of the level and size east of the player, on an otherwise empty level.
    int chest(int pval, int sval = 1)
    {
        // Each call starts over, so an index returned by an earlier call must not be used after
        // the next one.
        wipe_o_list();
        level(room);
        const int o_idx = place(K_CHEST, Y, X);
        // The pval carries the state of the chest: positive is its level with any traps still set,
        // negative the same level once disarmed, and zero an opened, empty chest.
        o_list[o_idx].pval = static_cast<s16b>(pval);
        o_list[o_idx].sval = static_cast<byte>(sval);
        return o_idx;
    }
};

// Opens one chest for each row and compares three things: the trap messages in order, the harm
// done to the character, and what is left on the floor.
TEST_F(Chest, TrapsByLevel)
{
    struct trap_case {
        const char *what;
        int pval;
        // A plain function pointer takes only lambdas without captures, so prepare and check reach
        // the character through the global p_ptr.
        void (*prepare)();
        std::vector<std::string> said; // in this order, among what is said
        bool (*check)(int hp_lost);
        bool emptied = false; // nothing left inside
    };
    // Every chest here has its lock picked, then springs its traps.
    const trap_case cases[] = {
        {"no trap", 6, nullptr, {}, [](int lost) { return lost == 0; }},
        {"a needle drains strength",
         2,
         nullptr,
         {"A small needle has pricked you!"},
         [](int lost) { return lost >= 1 && lost <= 4 && p_ptr->stat_cur[A_STR] < 10; }},
        {"a needle drains constitution",
         3,
         nullptr,
         {"A small needle has pricked you!"},
         [](int lost) {
             // Strength must still be 10 here, which tells this needle from the one of level 2.
             return lost >= 1 && lost <= 4 && p_ptr->stat_cur[A_CON] < 10 && p_ptr->stat_cur[A_STR] == 10;
         }},
        {"both needles",
         12,
         nullptr,
         {"A small needle has pricked you!", "A small needle has pricked you!"},
         [](int) { return p_ptr->stat_cur[A_STR] < 10 && p_ptr->stat_cur[A_CON] < 10; }},
        {"poison gas",
         1,
         nullptr,
         {"A puff of green gas surrounds you!"},
         [](int) { return p_ptr->timed[TMD_POISONED] >= 11 && p_ptr->timed[TMD_POISONED] <= 30; }},
        {"poison gas resisted",
         1,
         [] { p_ptr->state.res_pois = true; },
         {"A puff of green gas surrounds you!"},
         [](int) { return p_ptr->timed[TMD_POISONED] == 0; }},
        {"poison gas resisted for a while",
         1,
         [] { p_ptr->timed[TMD_RESIST_POIS] = 50; },
         {"A puff of green gas surrounds you!"},
         [](int) { return p_ptr->timed[TMD_POISONED] == 0; }},
        {"paralysing gas",
         19,
         nullptr,
         {"A puff of yellow gas surrounds you!"},
         [](int) { return p_ptr->timed[TMD_PARALYZED] >= 11 && p_ptr->timed[TMD_PARALYZED] <= 30; }},
        {"paralysing gas against free action",
         19,
         [] { p_ptr->state.free_act = true; },
         {"A puff of yellow gas surrounds you!"},
         [](int) { return p_ptr->timed[TMD_PARALYZED] == 0; }},
        {"the explosion empties the chest",
         25,
         nullptr,
         {"There is a sudden explosion!", "Everything inside the chest is destroyed!"},
         [](int lost) { return lost >= 5 && lost <= 40; },
         true},
        {"a disarmed chest springs nothing", -40, nullptr, {}, [](int lost) { return lost == 0; }},
        {"a level beyond the table springs nothing", 200, nullptr, {}, [](int lost) { return lost == 0; }},
    };
    // Holds also the smoke text, which no row expects, so that a summoning trap going off by
    // mistake is counted too.
    const char *const trap_texts[] = {
        "A small needle has pricked you!",           "A puff of green gas surrounds you!",
        "A puff of yellow gas surrounds you!",       "There is a sudden explosion!",
        "Everything inside the chest is destroyed!", "You are enveloped in a cloud of smoke!"};
    // Seeded once for the whole table: each row goes on with the rolls the rows before it left.
    // Adding or moving a row changes the rolls of those after it.
    seed(4);
    for (const trap_case &c : cases) {
        SCOPED_TRACE(c.what);
        const int o_idx = chest(c.pval);
        // Every stat starts at 10, so a drain shows as a value below 10.
        for (int s = 0; s < A_MAX; s++)
            p_ptr->stat_cur[s] = p_ptr->stat_max[s] = 10;
        // The rows share one character, so poison, paralysis and resistance left by one row must
        // be cleared before the next.
        p_ptr->timed[TMD_POISONED] = p_ptr->timed[TMD_PARALYZED] = p_ptr->timed[TMD_RESIST_POIS] = 0;
        p_ptr->state.res_pois = p_ptr->state.free_act = false;
        p_ptr->state.skills[SKILL_DISARM] = 300; // every lock picked
        // Far more than the traps can take: the explosion row allows up to 40. The loss handed to
        // check is counted from this 5000.
        p_ptr->max_hp = p_ptr->hp = 5000;
        p_ptr->exp = p_ptr->max_exp = 0;
        p_ptr->update = 0; // nothing waiting to recompute the character when the pick teaches
        // Has to follow the resets above, which would otherwise wipe out the resistance or free
        // action it grants.
        if (c.prepare) c.prepare();
        // Empties the log, so that what is read back comes from this one command.
        messages_init();
        command("o6");

        std::vector<std::string> said;
        // Age 0 is the newest message, so counting down from the oldest gives the order in which
        // they were said.
        for (int age = messages_num() - 1; age >= 0; age--) {
            const std::string text = message_str(static_cast<u16b>(age));
            // A message repeated in a row is held once with a count, so it is written out that
            // many times here.
            for (int n = 0; n < message_count(static_cast<u16b>(age)); n++)
                said.push_back(text);
        }
        auto at = said.begin();
        for (const std::string &text : c.said) {
            // The search resumes from the last match instead of the start, which makes the order
            // of the expected texts matter.
            at = std::find(at, said.end(), text);
            EXPECT_NE(at, said.end()) << text;
        }
        int traps_told = 0;
        for (const char *text : trap_texts)
            traps_told += times_logged(text);
        // Counts all the trap texts, so an unexpected trap fails the row. With both needles the
        // total has to be 2, and the explosion counts as 2 because it gives two texts.
        EXPECT_EQ(traps_told, static_cast<int>(c.said.size())) << "no other trap";
        EXPECT_TRUE(c.check(5000 - p_ptr->hp)) << p_ptr->hp << " of " << p_ptr->max_hp;
        // The default sval 1 yields two objects, even from a disarmed chest or one beyond the trap
        // table. The chest itself is not among the floor objects.
        EXPECT_EQ(floor_objects().size(), c.emptied ? 0u : 2u);
        EXPECT_EQ(o_list[o_idx].pval, 0) << "opened and empty";
        EXPECT_TRUE(object_is_known(&o_list[o_idx]));
        // A global flag that must not stay set once the chest has been emptied.
        EXPECT_FALSE(opening_chest);
        EXPECT_TRUE(p_ptr->notice & PN_SQUELCH);
    }
}

// Opens many chests of each kind and checks the exact number of items, the share of gold and the
// range of the gold's value.
TEST_F(Chest, ContentsBySizeAndLevel)
{
    struct contents_case {
        const char *what;
        int pval, sval;
        // In these rows the number is twice the remainder of sval divided by 4: sval 3 and 7 give
        // 6, sval 4 gives none.
        int items;    // per chest
        int gold_low; // percent of the items that are gold
        int gold_high;
    };
    const contents_case cases[] = {
        {"a small chest: mostly gold", 20, 1, 2, 65, 85}, {"a small chest of sval 3", 20, 3, 6, 65, 85},
        {"a large chest: objects", 20, 7, 6, 0, 0},       {"a large chest of sval 4: none", 20, 4, 0, 0, 0},
        {"a disarmed small chest", -40, 2, 4, 65, 85},
    };
    // Enough to make the share of gold steady: 60 chests of sval 1 hold 120 items, of which 78 to
    // 102 may be gold.
    constexpr int chests = 60;
    seed(9);
    for (const contents_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The sign only tells whether the chest is disarmed, so the size of pval counts. A pval of
        // 20 gives 30 and gold from 40 to 120; -40 gives 50 and gold from 60 to 180.
        const int level = 10 + (c.pval < 0 ? -c.pval : c.pval);
        int items = 0, gold = 0;
        for (int i = 0; i < chests; i++) {
            const int o_idx = chest(c.pval, c.sval);
            p_ptr->state.skills[SKILL_DISARM] = 300;
            messages_init();
            command("o6");
            EXPECT_EQ(o_list[o_idx].pval, 0);
            for (const object_type *o : floor_objects()) {
                items += o->number; // daggers stack
                EXPECT_EQ(o->origin, ORIGIN_CHEST);
                EXPECT_EQ(o->origin_depth, 7);
                if (o->tval != TV_GOLD) continue;
                gold++;
                // Gold of the level: from level + 10 to three times that.
                EXPECT_GE(o->pval, level + 10);
                EXPECT_LE(o->pval, 3 * (level + 10));
            }
        }
        EXPECT_EQ(items, c.items * chests);
        if (items) {
            // Multiplied out instead of divided, so no percentage is rounded: 65 percent of 120
            // items needs 100 * gold to reach 7800.
            EXPECT_GE(100 * gold, c.gold_low * items);
            EXPECT_LE(100 * gold, c.gold_high * items);
        }
    }
}

// Checks a failed pick first, then runs the disarm command through each of its outcomes.
TEST_F(Chest, LocksAndDisarming)
{
    // A failed pick leaves the chest as it was, and may be tried again.
    seed(6);
    int o_idx = chest(30);
    p_ptr->state.skills[SKILL_DISARM] = 0; // the least chance, 2 in 100
    EXPECT_TRUE(do_cmd_open_chest(Y, X, o_idx));
    EXPECT_EQ(message(), "You failed to pick the lock.");
    EXPECT_EQ(o_list[o_idx].pval, 30);
    EXPECT_TRUE(floor_objects().empty());

    struct disarm_case {
        const char *what;
        int pval;
        bool known;
        int skill;
        const char *said;
        // The command's return value: true only in the row where the attempt failed and can be
        // repeated.
        bool more;
        int pval_after;
        s32b exp;
    };
    // Success turns 27 into -27 and pays 27 experience. Setting the trap off pays nothing and
    // leaves the pval at 27.
    const disarm_case cases[] = {
        {"traps not found yet", 2, false, 300, "I don't see any traps.", false, 2, 0},
        {"a chest without traps", 6, true, 300, "The chest is not trapped.", false, 6, 0},
        {"a disarmed chest", -2, true, 300, "The chest is not trapped.", false, -2, 0},
        {"disarmed: experience of its level", 27, true, 300, "You have disarmed the chest.", false, -27, 27},
        {"a fair hand fails", 27, true, 30, "You failed to disarm the chest.", true, 27, 0},
        {"a clumsy hand sets it off", 27, true, 3, "You set off a trap!", false, 27, 0},
    };
    for (const disarm_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The first seed that gives the case's outcome, where chance decides it.
        bool more = false;
        for (u32b s = 1; s < 100; s++) {
            // Built anew for every seed, since an earlier try may have disarmed the chest and paid
            // experience.
            o_idx = chest(c.pval);
            if (c.known) object_known(&o_list[o_idx]);
            p_ptr->exp = p_ptr->max_exp = 0;
            p_ptr->update = 0;
            p_ptr->state.res_pois = true; // level 27 is needles and poison
            p_ptr->state.skills[SKILL_DISARM] = static_cast<s16b>(c.skill);
            // Comes after the chest is made, so the command's rolls start right at the seed.
            seed(s);
            messages_init();
            more = do_cmd_disarm_chest(Y, X, o_idx);
            // Rows without chance stop at the first seed. If no seed fits, the loop runs out and
            // the check on the message below fails.
            if (times_logged(c.said)) break;
        }
        EXPECT_TRUE(times_logged(c.said));
        EXPECT_EQ(more, c.more);
        EXPECT_EQ(o_list[o_idx].pval, c.pval_after);
        EXPECT_EQ(p_ptr->exp, c.exp);
    }
    // Reads the log of the last try of the last row, so the clumsy hand must stay at the end of
    // the table.
    EXPECT_TRUE(times_logged("A small needle has pricked you!")) << "the clumsy hand's trap";
}

// The summoning runes call up three to five monsters around the chest.
class ChestSummons : public MonsterWorld {
protected:
    // Slot 0 is not used, and a race_idx of 0 marks a free record, so the list is walked instead
    // of trusting mon_max as a count.
    static int live_monsters()
    {
        int live = 0;
        for (int m = 1; m < mon_max; m++)
            live += mon_list[m].race_idx != 0;
        return live;
    }
};

// Springs the summoning trap directly, without a lock to pick, once for each of forty seeds.
TEST_F(ChestSummons, ThreeToFive)
{
    message_catcher caught;
    plain_character();
    // Races that come alone, so that each summoning is one monster.
    for (monster_race &r : races)
        r.flags0 &= ~(RF0_FRIEND | RF0_FRIENDS | RF0_ESCORT | RF0_ESCORTS);
    init_race_alloc();
    build_ascii_level({
        "###########",
        "#.........#",
        "#.........#",
        "#....@....#",
        "#.........#",
        "#.........#",
        "###########",
    });
    kinds.push_back(object_kind{});
    kinds.back().tval = TV_CHEST;
    kinds.back().sval = 1;
    // Adding a kind may move the vector's storage, so the global pointer has to be set again, and
    // k_max raised to cover the new index.
    k_info = kinds.data();
    limits.k_max = static_cast<u16b>(kinds.size());
    p_ptr->depth = 10;
    std::vector<int> counts;
    for (u32b s = 1; s <= 40; s++) {
        // Turns the quick generator off, so the rolls come from the state seeded on the next line.
        Rand_quick = false;
        Rand_state_init(s);
        // Clears the monsters of the previous seed, which would otherwise be counted again.
        for (int m = 1; m < mon_max; m++)
            if (mon_list[m].race_idx) delete_monster_idx(m);
        ASSERT_EQ(live_monsters(), 0);
        object_type made{};
        object_prep(&made, static_cast<int>(kinds.size()) - 1);
        made.pval = 15; // the summoning runes alone
        const int o_idx = floor_carry(ASCII_MAP_Y + 3, ASCII_MAP_X + 6, &made);
        ASSERT_NE(o_idx, 0);
        // An exact match, not a bit test: any further trap on this chest would disturb the count.
        ASSERT_EQ(chest_trap_set(&o_list[o_idx]), CHEST_SUMMON);
        chest_trap(ASCII_MAP_Y + 3, ASCII_MAP_X + 6, o_idx);
        counts.push_back(live_monsters());
        // Leaves the grid free for the next seed's chest.
        delete_object_idx(o_idx);
    }
    // Both ends must really occur among the forty counts, so a range that is too narrow fails as
    // well as one too wide.
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 3);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 5);
}

} // namespace
