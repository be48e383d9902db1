// The commands on an adjacent grid: the chances of picking, bashing and disarming, and the
// door, trap, spike and alter commands typed on small maps.
#include "game/adjacent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "data/option_numbers.h"
#include "game/cmd_disarm.h"
#include "game/cmd_door.h"
#include "game/disturb.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/door_world.h"
#include "support/message_catcher.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/trap.h"

namespace {

// The player in the middle of a 3 by 3 room; the grid east of him is what a case makes it.
const std::vector<std::string> room = {"#####", "#...#", "#.@.#", "#...#", "#####"};
// Row and column within the drawing above, where the @ stands. Cave coordinates need ASCII_MAP_Y
// and ASCII_MAP_X added.
constexpr int ROW = 2, COL = 2;
// Trap features follow the order of the trap kinds, so the kind is added to the first feature.
// SetUp gives the player the resistance this depends on.
constexpr int TRAP_HARMLESS = FEAT_TRAP_FIRST + static_cast<int>(TRAP_GAS_POISON); // with poison resisted

// Puts the player in the room before each test and adds helpers for the grid to his east, which
// the cases below change and then look at.
class Adjacent : public DoorWorld {
protected:
    void SetUp() override
    {
        DoorWorld::SetUp();
        level(room);
        p_ptr->state.res_pois = true;
    }
    // Reads a fixed grid of the drawing, not the one next to the player's present position; the
    // two differ once he has moved.
    int east() const { return feat_at(ROW, COL + 1); }
    void put_monster_east()
    {
        // The monster and its grid must point at each other: the record holds the position, and
        // the grid holds index 1. mon_max is one past the last index in use, hence 2.
        monsters[1].race_idx = 1;
        monsters[1].grid_y = ASCII_MAP_Y + ROW;
        monsters[1].grid_x = ASCII_MAP_X + COL + 1;
        cave_m_idx[ASCII_MAP_Y + ROW][ASCII_MAP_X + COL + 1] = 1;
        mon_max = 2;
    }
};

// One attempt after another on the grid east: how often it gives way against the chance
// the player's state allows.
TEST_F(Adjacent, ChancesOfLocksBashingAndTraps)
{
    enum worker_kind { PICK, BASH, DISARM };
    struct chance_case {
        const char *what;
        // Selects which of the three functions the loop calls, and with it what the skill column
        // means.
        worker_kind worker;
        int feat;
        int skill; // disarming skill, or the strength index for bashing
        bool blind, unlit, confused, halluc;
        int chance; // percent
    };
    // The chances of picking fit the skill less four points per level of the lock: 30 - 4 * 1 = 26
    // and 30 - 4 * 7 = 2. Each handicap of sight or mind divides the skill by ten, so 300 with one
    // and 3000 with two both come down to 30, and to 26 percent against lock 1.
    const chance_case cases[] = {
        {"skill 30 against lock 7", PICK, FEAT_LOCKED_DOOR_LAST, 30, false, false, false, false, 2},
        {"skill 30 against lock 1", PICK, FEAT_LOCKED_DOOR_FIRST, 30, false, false, false, false, 26},
        {"skill 10 against lock 7: never below 2", PICK, FEAT_LOCKED_DOOR_LAST, 10, false, false, false,
         false, 2},
        {"blind: a tenth of 300", PICK, FEAT_LOCKED_DOOR_FIRST, 300, true, false, false, false, 26},
        {"unlit: a tenth of 300", PICK, FEAT_LOCKED_DOOR_FIRST, 300, false, true, false, false, 26},
        {"confused: a tenth of 300", PICK, FEAT_LOCKED_DOOR_FIRST, 300, false, false, true, false, 26},
        {"blind and confused: a hundredth", PICK, FEAT_LOCKED_DOOR_FIRST, 3000, true, false, true, false, 26},
        {"unlit and hallucinating", PICK, FEAT_LOCKED_DOOR_FIRST, 3000, false, true, false, true, 26},
        {"bash at strength index 0 against jam 7", BASH, FEAT_STUCK_DOOR_LAST, 0, false, false, false, false,
         1},
        {"bash at strength index 0 against a closed door", BASH, FEAT_CLOSED_DOOR, 0, false, false, false,
         false, 3},
        {"bash at strength index 18 against lock 2", BASH, FEAT_LOCKED_DOOR_FIRST + 1, 18, false, false,
         false, false, 30},
        {"disarm at skill 30", DISARM, TRAP_HARMLESS, 30, false, false, false, false, 25},
        {"disarm at skill 3: never below 2", DISARM, TRAP_HARMLESS, 3, false, false, false, false, 2},
    };
    constexpr int tries = 3000;
    const int y = ASCII_MAP_Y + ROW, x = ASCII_MAP_X + COL + 1;
    for (const chance_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded anew for each case, so a case gives the same count whichever cases run before it.
        seed(29);
        int given_way = 0;
        for (int i = 0; i < tries; i++) {
            // Success teaches, and the view and the character are brought up to date:
            // the player's state is set again for each try.
            set_feat(ROW, COL + 1, c.feat);
            // The light is set on the player's own grid, not on the door's: clearing INFO_SEEN
            // there makes him unlit, and the other cases set it again.
            byte &here = cave_info[p_ptr->pos_y][p_ptr->pos_x];
            here = static_cast<byte>(c.unlit ? here & ~INFO_SEEN : here | INFO_SEEN);
            p_ptr->exp = p_ptr->max_exp = 0;
            p_ptr->timed[TMD_BLIND] = c.blind;
            p_ptr->timed[TMD_CONFUSED] = c.confused;
            p_ptr->timed[TMD_HALLUC] = c.halluc;
            // Cleared like the rest, so that nothing one try does to the player carries over into
            // the next.
            p_ptr->timed[TMD_PARALYZED] = 0;
            // The one skill number goes into both fields; picking and disarming cases mean it as
            // disarming skill, bashing cases as the strength index.
            p_ptr->state.skills[SKILL_DISARM] = static_cast<s16b>(c.skill);
            p_ptr->state.stat_ind[A_STR] = static_cast<s16b>(c.skill);
            // The functions are called directly with the grid, so no keys are typed and no
            // direction is asked for.
            switch (c.worker) {
            case PICK: do_cmd_open_aux(y, x); break;
            case BASH: do_cmd_bash_aux(y, x); break;
            case DISARM: do_cmd_disarm_aux(y, x); break;
            }
            // Any change of the feature counts as success, whether the door was opened or broken
            // or the trap removed.
            if (east() != c.feat) given_way++;
        }
        const double expected = tries * c.chance / 100.0;
        // Four standard deviations of the binomial count, plus 5 to give the rare cases room. At
        // 26 percent, 780 successes are expected and about 101 either way allowed; at 2 percent,
        // 60 and about 36.
        const double spread = 4 * std::sqrt(expected * (1 - c.chance / 100.0)) + 5;
        EXPECT_NEAR(given_way, expected, spread);
    }
}

// One command typed at a grid east of the player.
struct door_case {
    const char *what;
    // The command's key followed by its direction, 6 being east. An escape in place of the
    // direction refuses the prompt.
    const char *keys;
    int feat;  // what the grid east is
    int after; // and becomes
    // Energy tells a refused command, which costs 0, from a turn taken, which costs 100 even if
    // nothing came of it.
    int energy;
    const char *said; // the last message, "" for none
    // Compared as a whole, so an extra sound or a different order fails the case as well.
    std::vector<int> sounds;
    // Changes the player or the grid after the common reset. Cases that need no change leave it
    // out and get null.
    void (*prepare)() = nullptr;
};

// Each case types one command on a fresh room, then compares the grid, the energy, the last
// message and the sounds with its row. The alter rows show the command picking its action from the
// feature, and spending a turn even where there is nothing to act on.
TEST_F(Adjacent, DoorTrapAndAlterCommands)
{
    // A skilled hand, a strong digger, and the east grid off the map.
    const auto skilled = [] { p_ptr->state.skills[SKILL_DISARM] = 200; };
    const auto digger = [] { p_ptr->state.skills[SKILL_DIGGING] = 2000; };
    const auto forgotten = [] {
        cave_info[ASCII_MAP_Y + ROW][ASCII_MAP_X + COL + 1] &= static_cast<byte>(~INFO_MARK);
    };
    const int closed = FEAT_CLOSED_DOOR, open = FEAT_OPEN_DOOR, broken = FEAT_BROKEN_DOOR,
              ground = FEAT_FLOOR;
    const int locked = FEAT_LOCKED_DOOR_LAST, stuck = FEAT_STUCK_DOOR_FIRST, trap = TRAP_HARMLESS;
    // clang-format off
    const door_case cases[] = {
        // what                                  keys     feat    after   energy said, sounds, prepare
        {"a closed door opens with its sound",   "o6",    closed, open,   100, "", {MSG_OPENDOOR}},
        {"a picked lock makes no door sound",    "o6",    locked, open,   100, "You have picked the lock.", {MSG_LOCKPICK}, skilled},
        {"a stuck door will not open",           "o6",    stuck,  stuck,  100, "The door appears to be stuck.", {}},
        {"an open door closes with its sound",   "c6",    open,   closed, 100, "", {MSG_SHUTDOOR}},
        {"a broken door will not close",         "c6",    broken, broken, 100, "The door appears to be broken.", {}},
        {"nothing to open",                      "o6",    ground,  ground,  0,   "You see nothing there to open.", {MSG_NOTHING_TO_OPEN}},
        {"nothing to close",                     "c6",    closed, closed, 0,   "You see nothing there to close.", {}},
        {"nothing to bash",                      "B6",    open,   open,   0,   "You see nothing there to bash.", {}},
        {"nothing to tunnel",                    "T6",    open,   open,   0,   "You see nothing there to tunnel.", {}},
        {"nothing to disarm",                    "D6",    ground,  ground,  0,   "You see nothing there to disarm.", {}},
        {"a door not on the map",                "o6",    closed, closed, 0,   "You see nothing there.", {}, forgotten},
        {"the direction refused",                "o\x1b", closed, closed, 0,   "", {}},
        {"a trap disarmed",                      "D6",    trap,   ground,  100, "You have disarmed the poison gas.", {MSG_DISARM}, skilled},
        {"a trap set off",                       "D6",    trap,   trap,   100, "You are surrounded by a pungent green gas!", {}},
        {"alter opens a door",                   "+6",    closed, open,   100, "", {MSG_OPENDOOR}},
        {"alter disarms a trap",                 "+6",    trap,   ground,  100, "You have disarmed the poison gas.", {MSG_DISARM}, skilled},
        {"alter tunnels",                        "+6",    FEAT_GRANITE_FILL, ground, 100, "You have finished the tunnel.", {MSG_DIG}, digger},
        {"alter at a ground",                     "+6",    ground,  ground,  100, "You spin around.", {}},
        {"alter at a door not on the map",       "+6",    closed, closed, 100, "You spin around.", {}, forgotten},
    };
    // clang-format on
    for (const door_case &c : cases) {
        SCOPED_TRACE(c.what);
        level(room);
        set_feat(ROW, COL + 1, c.feat);
        // The skills are zeroed before prepare runs; the other way round, the skill a case asks
        // for would be wiped out.
        p_ptr->state.skills[SKILL_DISARM] = 0;
        p_ptr->state.skills[SKILL_DIGGING] = 0;
        p_ptr->state.res_pois = true;
        p_ptr->exp = p_ptr->max_exp = 0;
        if (c.prepare) c.prepare();
        // The log and the sounds are emptied last, so only what the command itself causes is
        // compared.
        messages_init();
        heard.clear();
        command(c.keys);
        EXPECT_EQ(east(), c.after);
        EXPECT_EQ(p_ptr->energy_use, c.energy);
        EXPECT_EQ(message(), c.said);
        EXPECT_EQ(heard, c.sounds);
        // No key may be left over: a command that gave up before asking for its direction would
        // leave the 6 unread.
        EXPECT_EQ(tt->script_left(), 0u);
        EXPECT_EQ(p_ptr->command_rep, 0);
    }
    // Experience: a picked lock 1, a disarmed trap 5.
    level(room);
    // The same player picks a lock and then disarms a trap without a reset between, so the totals
    // add up: 1, then 1 + 5 = 6.
    set_feat(ROW, COL + 1, FEAT_LOCKED_DOOR_FIRST);
    p_ptr->state.skills[SKILL_DISARM] = 200;
    p_ptr->exp = p_ptr->max_exp = 0;
    command("o6");
    EXPECT_EQ(p_ptr->exp, 1);
    set_feat(ROW, COL + 1, TRAP_HARMLESS);
    command("D6");
    EXPECT_EQ(p_ptr->exp, 6);
}

TEST_F(Adjacent, SpikesJamDoors)
{
    // A spike adds one to the strength the door has already. A closed door counts as 0 and becomes
    // jam 1, lock 1 becomes jam 2, and jam 7 stays as it is, being the last feature of the range.
    // The spike is spent in that case too.
    const struct {
        int feat, after;
    } cases[] = {
        {FEAT_CLOSED_DOOR, FEAT_STUCK_DOOR_FIRST + 1}, {FEAT_LOCKED_DOOR_FIRST, FEAT_STUCK_DOOR_FIRST + 2},
        {FEAT_LOCKED_DOOR_LAST, FEAT_STUCK_DOOR_LAST}, {FEAT_STUCK_DOOR_FIRST, FEAT_STUCK_DOOR_FIRST + 1},
        {FEAT_STUCK_DOOR_LAST, FEAT_STUCK_DOOR_LAST},
    };
    // The slot indexes the inventory below, so the test stops here if the spikes found no place.
    const int slot = give_spikes(5);
    ASSERT_GE(slot, 0);
    int left = 5;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.feat);
        set_feat(ROW, COL + 1, c.feat);
        command("j6");
        EXPECT_EQ(east(), c.after);
        EXPECT_EQ(p_ptr->energy_use, 100);
        --left;
        // After the fifth door the slot is no longer read, because the stack is gone; get_spike
        // answers for it instead.
        if (left) {
            EXPECT_EQ(inventory[slot].number, left);
        }
    }
    EXPECT_EQ(get_spike(), -1) << "the last spike used empties the slot";
    EXPECT_EQ(times_logged("You jam the door with a spike."), 5);

    // No direction is typed, as the lack of spikes has to be noticed before one is asked for.
    command("j");
    EXPECT_EQ(message(), "You have no spikes!");
    EXPECT_EQ(p_ptr->energy_use, 0);

    // With a spike in the pack again, the refusal can only come from the open door.
    give_spikes(1);
    set_feat(ROW, COL + 1, FEAT_OPEN_DOOR);
    command("j6");
    EXPECT_EQ(message(), "You see nothing there to spike.");
    EXPECT_EQ(p_ptr->energy_use, 0);
}

TEST_F(Adjacent, EasyOpenTakesTheOneCandidate)
{
    // A command that asks for a direction is answered with an escape and does nothing; one
    // that asks when it should not finds the script used up and fails the test.
    struct candidate_case {
        char command;
        const char *what;
        std::vector<int> columns; // columns of the player's row made candidates
        bool chest_underfoot;
        // True when more than one candidate is in reach, so that the command cannot choose by
        // itself.
        bool asks;
    };
    const candidate_case cases[] = {
        {'o', "one closed door", {COL + 1}, false, false},
        {'o', "two closed doors", {COL - 1, COL + 1}, false, true},
        {'o', "a chest underfoot alone", {}, true, false},
        {'o', "a door and a chest", {COL + 1}, true, true},
        {'c', "one open door", {COL + 1}, false, false},
        {'c', "two open doors", {COL - 1, COL + 1}, false, true},
        {'D', "one known trap", {COL + 1}, false, false},
    };
    op_ptr->opt[OPT_easy_open] = true;
    for (const candidate_case &c : cases) {
        SCOPED_TRACE(c.what);
        level(room);
        // What counts as a candidate depends on the command: closing needs open doors, disarming a
        // known trap, opening closed doors.
        const int feat = c.command == 'c'   ? FEAT_OPEN_DOOR
                         : c.command == 'D' ? TRAP_HARMLESS
                                            : FEAT_CLOSED_DOOR;
        for (int col : c.columns)
            set_feat(ROW, col, feat);
        // 0 means the case has no chest, and the check at the end is then skipped.
        int chest = 0;
        if (c.chest_underfoot) {
            chest = place(K_CHEST, p_ptr->pos_y, p_ptr->pos_x);
            o_list[chest].pval = -6; // disarmed, still worth opening
        }
        p_ptr->state.skills[SKILL_DISARM] = 200;
        // The escape is there only for cases that should ask. Otherwise the second character is
        // the NUL, and the script holds the command alone.
        const char keys[] = {c.command, c.asks ? '\x1b' : '\0', '\0'};
        command(keys);
        EXPECT_EQ(tt->script_left(), 0u);
        EXPECT_EQ(p_ptr->energy_use, c.asks ? 0 : 100);
        // A refused prompt leaves nothing more to check. The cases that go on have at most one
        // door or trap, which is why looking at the first column is enough.
        if (c.asks) continue;
        if (!c.columns.empty()) {
            EXPECT_NE(feat_at(ROW, c.columns[0]), feat) << "acted on";
        }
        if (chest) {
            EXPECT_EQ(o_list[chest].pval, 0) << "opened";
        }
    }
}

TEST_F(Adjacent, AMonsterInTheWayIsAttacked)
{
    set_feat(ROW, COL + 1, FEAT_CLOSED_DOOR);
    put_monster_east();
    // The count of 5 would leave repeats waiting; the attack has to clear them. The door under the
    // monster stays closed.
    command("05o6");
    EXPECT_EQ(times_logged("There is a monster in the way!"), 1);
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(p_ptr->command_rep, 0) << "the attack ends the repeat";
    EXPECT_EQ(east(), FEAT_CLOSED_DOOR);
}

// The alter command chooses by the grid aimed at; a confused player turned toward the floor
// opens nothing there, and the turn is gone.
TEST_F(Adjacent, ConfusedAlterActsOnTheGridItTurnsTo)
{
    // Confusion does not turn every command aside, so seeds 1 to 49 are tried until one does. The
    // flag is checked after the loop, or the test would pass without having tested anything.
    bool turned = false;
    for (u32b s = 1; s < 50 && !turned; s++) {
        // Rebuilt for each seed, since a try that was not turned aside may have opened the door.
        level(room);
        set_feat(ROW, COL + 1, FEAT_CLOSED_DOOR);
        p_ptr->timed[TMD_CONFUSED] = 10;
        messages_init();
        seed(s);
        command("+6");
        if (!times_logged("You are confused.")) continue;
        turned = true;
        // The other grids around the player are all floor, so the message is the same whichever
        // way he is turned.
        EXPECT_EQ(message(), "You see nothing there to open.");
        // Unlike the unconfused command aimed at bare floor, which is free, this one costs the
        // turn.
        EXPECT_EQ(p_ptr->energy_use, 100);
        EXPECT_EQ(east(), FEAT_CLOSED_DOOR);
        EXPECT_EQ(p_ptr->exp, 0);
    }
    EXPECT_TRUE(turned);

    // Confused bashing and disarming onto the floor change nothing and teach nothing.
    for (const char *keys : {"B6", "D6"}) {
        SCOPED_TRACE(keys);
        turned = false;
        for (u32b s = 1; s < 50 && !turned; s++) {
            level(room);
            set_feat(ROW, COL + 1, keys[0] == 'B' ? FEAT_CLOSED_DOOR : TRAP_HARMLESS);
            p_ptr->timed[TMD_CONFUSED] = 10;
            p_ptr->state.skills[SKILL_DISARM] = 200;
            messages_init();
            seed(s);
            command(keys);
            if (!times_logged("You are confused.")) continue;
            turned = true;
            EXPECT_EQ(message(),
                      keys[0] == 'B' ? "You see nothing there to bash." : "You see nothing there to disarm.");
            // Looks at all nine grids of the room's inside but the east one, which holds the door
            // or trap put there.
            for (int r = 1; r <= 3; r++)
                for (int col = 1; col <= 3; col++)
                    if (r != ROW || col != COL + 1) {
                        EXPECT_EQ(feat_at(r, col), FEAT_FLOOR);
                    }
            EXPECT_EQ(p_ptr->exp, 0);
        }
        EXPECT_TRUE(turned);
    }
}

TEST_F(Adjacent, AFailedPickRepeatsUntilDisturbed)
{
    // Walking into a known locked door with easy_alter picks at it 99 times over.
    set_feat(ROW, COL + 1, FEAT_LOCKED_DOOR_LAST);
    op_ptr->opt[OPT_easy_alter] = true;
    // Everything up to the disturbance relies on four picks failing in a row. The seed is chosen
    // for that, and the ASSERT below stops the test if it no longer holds.
    seed(8);
    command(";6");
    // The first try is made by the step itself, and 99 more are left.
    EXPECT_EQ(p_ptr->command_rep, 99);
    EXPECT_EQ(repeat(3), 3);
    ASSERT_EQ(east(), FEAT_LOCKED_DOOR_LAST) << "the seed picks no lock";
    // One failure from the step and three from the repeats.
    EXPECT_EQ(times_logged("You failed to pick the lock."), 4);
    // A disturbance drops the tries still left, so the next call repeats nothing.
    disturb(0, 0);
    EXPECT_EQ(repeat(), 0);

    // A count makes the repeat instead.
    messages_init();
    // A count of 5 means five tries in all: one by the command and four repeats. The log was
    // emptied first, so the four failures from before are not counted.
    command("05o6");
    EXPECT_EQ(repeat(), 4);
    EXPECT_EQ(times_logged("You failed to pick the lock."), 5);
}

TEST_F(Adjacent, JumpingOntoAKnownTrapSpringsItWalkingDisarmsIt)
{
    set_feat(ROW, COL + 1, TRAP_HARMLESS);
    op_ptr->opt[OPT_easy_alter] = true;
    p_ptr->state.skills[SKILL_DISARM] = 200;
    // Kept for both halves of the test, as the room puts the player back on the same grid when it
    // is built again.
    const int x = p_ptr->pos_x;
    // The jump goes onto the trap although easy_alter is on and the skill is high; the same step
    // made by walking disarms it further down.
    command("-6");
    EXPECT_EQ(p_ptr->pos_x, x + 1);
    EXPECT_EQ(message(), "You are surrounded by a pungent green gas!");
    // The second half depends on this, since it does not set the option again.
    EXPECT_TRUE(op_ptr->opt[OPT_easy_alter]) << "the option comes back";

    level(room);
    set_feat(ROW, COL + 1, TRAP_HARMLESS);
    command(";6");
    // The player has not moved: disarming took the place of the step.
    EXPECT_EQ(p_ptr->pos_x, x);
    EXPECT_EQ(message(), "You have disarmed the poison gas.");
    EXPECT_EQ(east(), FEAT_FLOOR);
    EXPECT_FALSE(cave_info[p_ptr->pos_y][x + 1] & INFO_MARK) << "the floor left is yet to be seen";
}

} // namespace
