// Monster turns: idling, waking, recovering, breeding, doors, runes, walls, other monsters,
// objects and what the lore learns of it all.
#include "world/mon_turn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "objects/obj_flags.h"
#include "objects/floor.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/level.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "world/feature.h"
#include "world/flow.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/terrain.h"

namespace {

// A corridor with the player at its west end: the monster at its east end walks west.
const std::vector<std::string> corridor = {"@...."};
// The same with open rows above and below, so a monster that did not use its turn at the
// first grid west would go on to the next choice, north-west.
const std::vector<std::string> open_corridor = {
    ".....",
    "@....",
    ".....",
};

// The sound, smell, pack and smart options are off and the player makes no noise, so a monster
// walks straight at the player unless a test changes that. Its messages are gathered by the
// catcher.
class MonsterTurns : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        // With the quick generator off, random numbers come from the state seeded on the next
        // line, which makes the runs repeatable.
        Rand_quick = false;
        Rand_state_init(1);
        for (int opt : {OPT_adult_ai_sound, OPT_adult_ai_smell, OPT_adult_ai_packs, OPT_adult_ai_smart,
                        OPT_disturb_move, OPT_disturb_near})
            op_ptr->opt[opt] = false;
        p_ptr->level = 1;
        p_ptr->hp = p_ptr->max_hp = 100;
        p_ptr->state.noise = 0;
        p_ptr->state.aggravate = false;
        catcher = std::make_unique<message_catcher>();
    }
    // A fresh level and monster for one case of a table.
    s16b fresh(const std::vector<std::string> &map, int race, int y, int x)
    {
        // The base SetUp is called by name, which skips this class's own and its reseeding with 1.
        // Loops over fresh therefore see new random numbers each round; calling the full SetUp
        // would repeat the same turn every time.
        MonsterWorld::SetUp();
        build_ascii_level(map);
        // A new catcher holds no messages, so a case can compare the whole list with what its own
        // turn should say.
        catcher = std::make_unique<message_catcher>();
        return put_monster(race, y, x);
    }
    bool at(s16b m, int y, int x) const { return mon_list[m].grid_y == y && mon_list[m].grid_x == x; }
    std::unique_ptr<message_catcher> catcher;
};

TEST_F(MonsterTurns, IdleMonstersPayAndWait)
{
    // Beyond its vision of 20, out of view and off the flow.
    build_ascii_level({"@" + std::string(30, '.')});
    // The player is in column 1, so the monster is 25 grids away, past its vision of 20.
    s16b m = put_monster(R_KOBOLD, 1, 26);
    mon_list[m].energy = 150;
    process_monsters(100);
    // The turn costs 100 even though it is spent idle: 150 becomes 50.
    EXPECT_EQ(mon_list[m].energy, 50);
    EXPECT_TRUE(at(m, 1, 26));

    mon_list[m].energy = 150;
    // One point below its maximum is enough to make it count as hurt, and the same monster at the
    // same distance now moves.
    mon_list[m].hp--;
    process_monsters(100);
    EXPECT_EQ(mon_list[m].energy, 50);
    EXPECT_TRUE(at(m, 1, 25)) << "a hurt monster acts";

    // Too little energy, or the player leaving: nothing.
    mon_list[m].energy = 99;
    // 99 is one short of the 100 needed to act, so no turn is taken and nothing is charged.
    process_monsters(100);
    EXPECT_EQ(mon_list[m].energy, 99);
    mon_list[m].energy = 150;
    p_ptr->leaving = true;
    process_monsters(100);
    // With the player leaving, even a monster with enough energy is passed over and keeps all 150.
    EXPECT_EQ(mon_list[m].energy, 150);
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterTurns, WakingUp)
{
    build_ascii_level(corridor);
    s16b m = put_monster(R_KOBOLD, 1, 2);
    mon_list[m].visible = true;
    mon_list[m].sleep_count = 500;
    // Aggravation ends the sleep in a single turn however deep it is, here from 500 to 0.
    p_ptr->state.aggravate = true;
    process_monster(m);
    EXPECT_EQ(mon_list[m].sleep_count, 0);
    EXPECT_TRUE(at(m, 1, 2)) << "waking takes the turn";
    EXPECT_EQ(catcher->all(), std::vector<std::string>{"The kobold wakes up."});

    // Noise that always passes the cube test wears sleep by 100 / distance, at least 1.
    p_ptr->state.aggravate = false;
    p_ptr->state.noise = 0xFFFFFFFFu;
    // The player is in column 1, so the distance is x - 1. Column 2 wears 100 / 1 and leaves 400;
    // column 27 wears 100 / 26, rounded down to 3, and leaves 497. The division holds below
    // distance 50: 49 still wears 2, while 50 wears 1, although 100 / 50 is 2.
    struct noise_case {
        int x;
        int left;
    } cases[] = {{2, 400}, {3, 450}, {27, 497}, {50, 498}, {51, 499}, {60, 499}};
    for (const noise_case &c : cases) {
        // The map is 61 columns wide to hold the farthest case. Fresh leaves the loud noise set
        // above in force.
        m = fresh({"@" + std::string(60, '.')}, R_KOBOLD, 1, c.x);
        mon_list[m].sleep_count = 500;
        process_monster(m);
        EXPECT_EQ(mon_list[m].sleep_count, c.left) << "distance " << c.x - 1;
        EXPECT_TRUE(at(m, 1, c.x));
    }

    // What a perceived sleeper teaches stops at 255.
    m = fresh(corridor, R_KOBOLD, 1, 2);
    mon_list[m].visible = true;
    // At distance 1 each turn wears 100, so the two turns take 250 to 150 and then to 50, still
    // asleep.
    mon_list[m].sleep_count = 250;
    lore[R_KOBOLD].times_ignored = 254;
    process_monster(m);
    process_monster(m);
    EXPECT_EQ(mon_list[m].sleep_count, 50);
    // The first turn brings the count from 254 to 255. The second must leave it there, since one
    // more would wrap a byte to 0.
    EXPECT_EQ(lore[R_KOBOLD].times_ignored, 255);
    lore[R_KOBOLD].times_woken = 255;
    // The third turn wears off the last 50 and wakes the monster, and the full count of wakings
    // must stay put as well.
    process_monster(m);
    EXPECT_EQ(mon_list[m].sleep_count, 0);
    EXPECT_EQ(lore[R_KOBOLD].times_woken, 255);
}

TEST_F(MonsterTurns, StunConfusionAndFearWearOff)
{
    s16b m = fresh(corridor, R_KOBOLD, 1, 5);
    mon_list[m].visible = true;
    mon_list[m].stun_count = 5;
    process_monster(m);
    EXPECT_EQ(mon_list[m].stun_count, 4);
    EXPECT_TRUE(at(m, 1, 5)) << "still stunned, it does nothing else";

    // At 1 the stun ends within this turn, so unlike the case above the monster goes on to walk
    // one grid west.
    mon_list[m].stun_count = 1;
    process_monster(m);
    EXPECT_EQ(mon_list[m].stun_count, 0);
    EXPECT_TRUE(at(m, 1, 4)) << "recovered, it acts at once";
    EXPECT_EQ(catcher->all(), std::vector<std::string>{"The kobold is no longer stunned."});

    // A fresh monster and catcher keep the stun message out of the exact list compared next.
    m = fresh(corridor, R_KOBOLD, 1, 5);
    mon_list[m].visible = true;
    mon_list[m].fear_count = 1;
    process_monster(m);
    EXPECT_EQ(catcher->all(), std::vector<std::string>{"The kobold recovers his courage."});
    EXPECT_TRUE(at(m, 1, 4));

    m = fresh(corridor, R_WITCH, 1, 5);
    mon_list[m].visible = true;
    mon_list[m].confusion_count = 1;
    process_monster(m);
    // The message is the whole check here; where the witch goes after recovering is left open.
    EXPECT_EQ(catcher->all(), std::vector<std::string>{"The hedge witch is no longer confused."});
}

TEST_F(MonsterTurns, Doors)
{
    // OPENED and UNLOCKED leave the monster where it was, BURST carries it into the doorway in the
    // same turn, and BLOCKED leaves both door and monster unchanged.
    enum result { OPENED, UNLOCKED, BURST, BLOCKED };
    // The weakest and the strongest lock stand for the whole range between them.
    constexpr int LOCK_1 = FEAT_LOCKED_DOOR_FIRST, LOCK_7 = FEAT_LOCKED_DOOR_LAST;
    constexpr int STUCK = FEAT_STUCK_DOOR_FIRST;
    struct door_case {
        int feat;
        u32b flags1;
        // Hit points decide the contests of force and lock picking: 5 is too few for each such row
        // here and 30000 is plenty. A plain closed door opens even at 5, while a stuck one defeats
        // a monster that can open but not bash, whatever its strength.
        int hp;
        result r;
    } cases[] = {
        {FEAT_CLOSED_DOOR, RF1_OPEN_DOOR, 5, OPENED},
        {FEAT_SECRET_DOOR, RF1_OPEN_DOOR, 5, OPENED},
        {LOCK_1, RF1_OPEN_DOOR, 30000, UNLOCKED},
        {LOCK_7, RF1_OPEN_DOOR, 30000, UNLOCKED},
        {LOCK_1, RF1_OPEN_DOOR, 5, BLOCKED},
        {STUCK, RF1_OPEN_DOOR, 30000, BLOCKED},
        {FEAT_CLOSED_DOOR, RF1_BASH_DOOR, 30000, BURST},
        {LOCK_7, RF1_BASH_DOOR, 30000, BURST},
        {STUCK, RF1_BASH_DOOR, 30000, BURST},
        {FEAT_SECRET_DOOR, RF1_BASH_DOOR, 30000, BURST},
        {FEAT_CLOSED_DOOR, RF1_BASH_DOOR, 5, BLOCKED},
        {STUCK, RF1_BASH_DOOR, 5, BLOCKED},
        {STUCK, RF1_OPEN_DOOR | RF1_BASH_DOOR, 30000, BURST},
        {FEAT_CLOSED_DOOR, 0, 30000, BLOCKED},
        {LOCK_7, 0, 30000, BLOCKED},
        {STUCK, 0, 30000, BLOCKED},
    };
    for (const door_case &c : cases) {
        // The label names the door, flags and hit points of the row, as the table has no names.
        // The shift drops the low 16 bits to keep the number short.
        const std::string what =
            std::to_string(c.feat) + " " + std::to_string(c.flags1 >> 16) + " hp " + std::to_string(c.hp);
        s16b m = fresh(open_corridor, R_KOBOLD, 2, 5);
        for (int x = 1; x <= 5; x++)
            cave_info[2][x] |= INFO_VIEW | INFO_SEEN; // seen where it goes
        // Assigned and not ORed in, so a row with 0 leaves the race with no way through any door.
        races[R_KOBOLD].flags1 = c.flags1;
        // The door is next to the monster on its straight way to the player, so it is the first
        // grid tried.
        cave_set_feat(2, 4, c.feat);
        mon_list[m].hp = static_cast<s16b>(c.hp);
        mon_list[m].visible = true;
        process_monster(m);
        const int feat = cave_feat[2][4];
        switch (c.r) {
        case OPENED:
            EXPECT_EQ(feat, FEAT_OPEN_DOOR) << what;
            EXPECT_TRUE(at(m, 2, 5)) << what;
            EXPECT_TRUE(lore[R_KOBOLD].known_flags[1] & RF1_OPEN_DOOR) << what;
            break;
        // Beating the lock only turns it into a plain closed door; opening that would take another
        // turn.
        case UNLOCKED:
            EXPECT_EQ(feat, FEAT_CLOSED_DOOR) << what;
            EXPECT_TRUE(at(m, 2, 5)) << what;
            break;
        case BURST:
            // Bursting may leave the door open or broken, and both are accepted.
            EXPECT_TRUE(feat == FEAT_OPEN_DOOR || feat == FEAT_BROKEN_DOOR) << what;
            EXPECT_TRUE(at(m, 2, 4)) << what;
            EXPECT_EQ(catcher->all(), std::vector<std::string>{"You hear a door burst open!"}) << what;
            EXPECT_TRUE(lore[R_KOBOLD].known_flags[1] & RF1_BASH_DOOR) << what;
            break;
        case BLOCKED:
            EXPECT_EQ(feat, c.feat) << what;
            EXPECT_TRUE(at(m, 2, 5)) << what << ": the door took the turn";
            break;
        }
    }

    // Unseen, it teaches nothing.
    s16b m = fresh(open_corridor, R_KOBOLD, 2, 5);
    races[R_KOBOLD].flags1 = RF1_OPEN_DOOR;
    cave_set_feat(2, 4, FEAT_CLOSED_DOOR);
    // The grids are not marked as seen this time, so the monster stays unseen while it opens the
    // door.
    mon_list[m].visible = false;
    process_monster(m);
    EXPECT_EQ(cave_feat[2][4], FEAT_OPEN_DOOR);
    EXPECT_EQ(lore[R_KOBOLD].known_flags[1], 0u);
}

TEST_F(MonsterTurns, RunesAndWalls)
{
    // A shallow race never breaks a rune; a deep one sometimes does.
    int broken = 0;
    // Levels 1 and 127 are tried 40 times each. Breaking a rune is partly chance, so a single turn
    // could not tell the two apart.
    for (int level : {1, 127}) {
        for (int i = 0; i < 40; i++) {
            s16b m = fresh(corridor, R_KOBOLD, 1, 5);
            races[R_KOBOLD].level = static_cast<byte>(level);
            cave_set_feat(1, 4, FEAT_GLYPH);
            process_monster(m);
            // A rune that holds must also have kept the monster off its grid.
            if (cave_feat[1][4] == FEAT_GLYPH) {
                EXPECT_TRUE(at(m, 1, 5));
                continue;
            }
            // Reached only when the rune broke, which must not happen in the level 1 rounds.
            EXPECT_EQ(level, 127);
            EXPECT_EQ(cave_feat[1][4], FEAT_FLOOR);
            EXPECT_TRUE(at(m, 1, 4));
            broken++;
        }
    }
    // Both bounds are needed: 0 would mean that a deep monster cannot break runes, and 40 that it
    // does so without fail.
    EXPECT_GT(broken, 0);
    EXPECT_LT(broken, 40);

    // Tunnelling leaves floor; permanent rock holds everyone.
    s16b m = fresh(corridor, R_KOBOLD, 1, 5);
    races[R_KOBOLD].flags1 = RF1_KILL_WALL;
    cave_set_feat(1, 4, FEAT_GRANITE_SOLID);
    process_monster(m);
    EXPECT_EQ(cave_feat[1][4], FEAT_FLOOR);
    // Digging and stepping in happen in the same turn, unlike opening a door.
    EXPECT_TRUE(at(m, 1, 4));
    // Neither way of dealing with walls may work here, so both the rock and the monster must be as
    // before.
    for (u32b flags : {RF1_KILL_WALL, RF1_PASS_WALL}) {
        m = fresh(corridor, R_KOBOLD, 1, 5);
        races[R_KOBOLD].flags1 = flags;
        cave_set_feat(1, 4, FEAT_PERM_SOLID);
        process_monster(m);
        EXPECT_EQ(cave_feat[1][4], FEAT_PERM_SOLID);
        EXPECT_TRUE(at(m, 1, 5));
    }
}

TEST_F(MonsterTurns, BodiesInTheWay)
{
    struct body_case {
        const char *what;
        u32b flags1;
        // Rank goes by experience: with 100 against 10 the mover outranks the other, and equal
        // values are not enough to kill.
        s32b mover_exp, other_exp;
        bool from_wall;
        bool killed, swapped;
    } cases[] = {
        {"kills a lesser one", RF1_KILL_BODY, 100, 10, false, true, false},
        {"not its equal", RF1_KILL_BODY, 100, 100, false, false, false},
        {"pushes past a lesser one", RF1_MOVE_BODY, 100, 10, false, false, true},
        {"not a greater one", RF1_MOVE_BODY, 10, 100, false, false, false},
        {"never from inside a wall", RF1_MOVE_BODY | RF1_PASS_WALL, 100, 10, true, false, false},
        {"neither", 0, 100, 10, false, false, false},
    };
    for (const body_case &c : cases) {
        // Two monsters of different races are needed, so the level is built here and not by fresh,
        // which places one.
        MonsterWorld::SetUp();
        build_ascii_level(corridor);
        // The rock goes in before the mover is placed on it, so that it starts its turn inside the
        // wall.
        if (c.from_wall) cave_set_feat(1, 5, FEAT_GRANITE_SOLID);
        // Cleared so that the flags of the row decide how the orc treats the body in its way.
        races[R_ORC].flags0 = 0;
        races[R_ORC].flags1 = c.flags1;
        races[R_ORC].mexp = c.mover_exp;
        races[R_KOBOLD].mexp = c.other_exp;
        s16b mover = put_monster(R_ORC, 1, 5);
        s16b other = put_monster(R_KOBOLD, 1, 4);
        process_monster(mover);
        // A race of 0 marks an empty monster slot, so the kobold is dead exactly when its race is
        // gone.
        EXPECT_EQ(mon_list[other].race_idx != 0, !c.killed) << c.what;
        if (c.killed) {
            EXPECT_TRUE(at(mover, 1, 4)) << c.what;
        }
        if (c.swapped) {
            EXPECT_TRUE(at(mover, 1, 4)) << c.what;
            EXPECT_TRUE(at(other, 1, 5)) << c.what;
        }
        // The corridor is one grid wide, so a mover that may neither kill nor push has no way
        // round and must stay put.
        if (!c.killed && !c.swapped) {
            EXPECT_TRUE(at(mover, 1, 5)) << c.what;
        }
        EXPECT_EQ(check_monster_invariants(), "") << c.what;
    }
}

TEST_F(MonsterTurns, BreedingCountsTheBreederItself)
{
    struct breed_case {
        const char *what;
        int neighbours;
        // Breeding is random, so litters are held to a range. Alone, one in eight of 240 turns
        // gives about 30, well inside 15 to 50. With four in all the limit is reached and not one
        // litter may come.
        int low, high; // litters in 240 turns
    } cases[] = {
        {"alone, one time in eight", 0, 15, 50},
        {"two beside it", 2, 1, 30},
        {"three beside it: four in all", 3, 0, 0},
    };
    for (const breed_case &c : cases) {
        int litters = 0;
        for (int i = 0; i < 240; i++) {
            s16b m = fresh({"@.........", "..........", "..........", ".........."}, R_MOUSE, 3, 8);
            // The neighbours stand above, below and to the right, which leaves the left side free:
            // with three of them it is the count and not a lack of room that stops the breeding.
            // They are kobolds, so the count takes in other races.
            const int beside[3][2] = {{2, 8}, {4, 8}, {3, 9}};
            for (int n = 0; n < c.neighbours; n++)
                put_monster(R_KOBOLD, beside[n][0], beside[n][1]);
            // Counted after the neighbours are placed, so a change can come only from the mouse's
            // turn.
            int before = mon_cnt;
            process_monster(m);
            if (mon_cnt == before) continue;
            litters++;
            EXPECT_TRUE(at(m, 3, 8)) << "breeding ends the turn";
        }
        EXPECT_GE(litters, c.low) << c.what;
        EXPECT_LE(litters, c.high) << c.what;
    }
}

TEST_F(MonsterTurns, CorneredItTurnsToFight)
{
    // Afraid at the dead end of a corridor, with nowhere to run.
    s16b m = fresh({"@....#"}, R_KOBOLD, 1, 5);
    mon_list[m].visible = true;
    // A fear of 10 would not wear off in one turn, so finding 0 afterwards shows that being
    // cornered ended it.
    mon_list[m].fear_count = 10;
    process_monster(m);
    EXPECT_EQ(mon_list[m].fear_count, 0);
    // Turning to fight uses up the turn, so it does not advance yet.
    EXPECT_TRUE(at(m, 1, 5));
    EXPECT_EQ(catcher->all(), std::vector<std::string>{"The kobold turns to fight!"});
}

TEST_F(MonsterTurns, CompareByExperience)
{
    // These records are not on any level and have nothing but a race set, so the comparison has to
    // rest on the race's experience.
    monster_type a{}, b{};
    a.race_idx = R_KOBOLD;
    b.race_idx = R_ORC;
    races[R_KOBOLD].mexp = 5;
    races[R_ORC].mexp = -1; // the largest value, compared unsigned
    EXPECT_EQ(compare_monsters(&a, &b), -1);
    EXPECT_EQ(compare_monsters(&b, &a), 1);
    EXPECT_EQ(compare_monsters(&a, &a), 0);
}

// Objects need the real kinds, for their names.
class MonsterPickup : public ::testing::Test {
protected:
    void SetUp() override
    {
        content_load loaded = level_setup(10);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // tables that did not load.
        ASSERT_TRUE(loaded) << loaded.where;
        build_ascii_level(corridor);
        for (int opt : {OPT_adult_ai_sound, OPT_adult_ai_packs, OPT_disturb_move, OPT_disturb_near})
            op_ptr->opt[opt] = false;
        op_ptr->opt[OPT_hide_squelchable] = true;
        catcher = std::make_unique<message_catcher>();
        // Takes the first orc race that is not unique and stops there; 0 means that none has been
        // found yet.
        for (int i = 1; i < z_info->r_max && !orc; i++)
            if ((r_info[i].flags2 & RF2_ORC) && !(r_info[i].flags0 & RF0_UNIQUE)) orc = i;
        ASSERT_GT(orc, 0);
        // The race keeps nothing but being an orc, so each test adds just the ability it is about.
        r_info[orc].flags0 = 0;
        r_info[orc].flags1 = 0;
        r_info[orc].flags2 = RF2_ORC;
        // It walks and carries; casting would use its turns.
        r_info[orc].freq_innate = r_info[orc].freq_spell = 0;
        // The grid it steps on is in view and lit, so the orc stays seen there.
        for (int x = 1; x <= 5; x++)
            cave_info[1][x] |= INFO_VIEW | INFO_SEEN;
    }
    int kind(int tval)
    {
        for (int k = 1; k < z_info->k_max; k++)
            if (k_info[k].tval == tval) return k;
        return 0;
    }
    // Puts an object of the first kind of the tval on the grid; its index.
    int drop(int tval, int y, int x)
    {
        // The object is prepared locally and put on the floor. Callers use the returned index to
        // change it in o_list, which affects that object and not its kind.
        object_type o;
        object_prep(&o, kind(tval));
        return floor_carry(y, x, &o);
    }
    int orc = 0;
    std::unique_ptr<message_catcher> catcher;
};

TEST_F(MonsterPickup, TakingRefusingAndCrushing)
{
    r_info[orc].flags1 = RF1_TAKE_ITEM;
    int bane = drop(TV_SWORD, 1, 4);
    // Being a slayer of orcs is what should make this sword one that an orc leaves alone.
    o_list[bane].flags2 |= TR2_SLAY_ORC;
    int relic = drop(TV_HAFTED, 1, 4);
    // A nonzero name1 makes the object an artifact, the second reason to refuse.
    o_list[relic].name1 = 1;
    drop(TV_GOLD, 1, 4);
    drop(TV_POTION, 1, 4);
    s16b m = put_monster(orc, 1, 5);
    // The messages and the lore checked below depend on the orc being seen, so there is no point
    // going on without it.
    ASSERT_TRUE(mon_list[m].visible);
    process_monster(m);
    ASSERT_EQ(mon_list[m].grid_x, 4);

    int carried = 0;
    // Carried objects form a chain through next_object that ends at index 0; the pile on the floor
    // is walked the same way below.
    for (s16b o = mon_list[m].held_o_idx; o; o = o_list[o].next_object) {
        EXPECT_EQ(o_list[o].tval, TV_POTION);
        carried++;
    }
    EXPECT_EQ(carried, 1);
    int left = 0;
    for (s16b o = cave_o_idx[1][4]; o; o = o_list[o].next_object)
        left++;
    EXPECT_EQ(left, 3) << "the bane, the artifact and the gold stay";
    int tries = 0, picks = 0;
    for (const std::string &text : catcher->all()) {
        tries += text.find("tries to pick up") != std::string::npos;
        // The spaces and the "s" keep "tries to pick up" from matching here. The sword and the
        // artifact give the two tries and the potion the one pick, while the gold is passed over
        // without a message.
        picks += text.find(" picks up ") != std::string::npos;
    }
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(l_list[orc].known_flags[1] & RF1_TAKE_ITEM);
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterPickup, CrushingWhatSquelchHidesIsSilent)
{
    r_info[orc].flags1 = RF1_KILL_ITEM;
    drop(TV_POTION, 1, 4);
    // Both objects lie on the grid the orc steps onto, so one turn has to deal with the pair.
    int chest = drop(TV_CHEST, 1, 4);
    o_list[chest].pval = 0; // an empty chest is always squelched
    s16b m = put_monster(orc, 1, 5);
    process_monster(m);
    EXPECT_EQ(cave_o_idx[1][4], 0) << "both crushed";
    std::vector<std::string> shown = catcher->all();
    // Stops here if the count is wrong, since the next line reads the first message.
    ASSERT_EQ(shown.size(), 1u) << "only the potion is seen crushed";
    EXPECT_NE(shown[0].find("crushes"), std::string::npos) << shown[0];
}

TEST_F(MonsterPickup, ATurnAllocatesNothing)
{
    // A crowd chasing the player across a hall by the flow, for as long as none of it
    // reaches the player: a blow's messages go to the log, which keeps copies.
    std::vector<std::string> hall(20, std::string(60, '.'));
    hall[10][1] = '@';
    build_ascii_level(hall);
    op_ptr->opt[OPT_adult_ai_sound] = true;
    // The flow must be worked out after the hall is built and sound is turned on, because the orcs
    // follow it to the player.
    update_flow();
    s16b race = static_cast<s16b>(orc);
    r_info[race].flags1 = RF1_OPEN_DOOR;
    // Nine rows of ten make 90 orcs. The nearest column is 20 and the player is in column 2, a
    // distance of 18, so 15 turns of one step cannot bring any of them into reach.
    for (int y = 2; y < 20; y += 2)
        for (int x = 20; x < 60; x += 4)
            put_monster(race, y, x);
    install_counting_mem_hooks();
    long before = allocation_count();
    for (int turn = 0; turn < 15; turn++) {
        // Energy is set by hand to exactly the price of a turn, so each orc acts once a round
        // whatever its speed.
        for (int i = 1; i < mon_max; i++)
            mon_list[i].energy = 100;
        process_monsters(100);
    }
    EXPECT_EQ(allocation_count(), before);
    EXPECT_EQ(check_monster_invariants(), "");
}

} // namespace
