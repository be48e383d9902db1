// The world's upkeep: the clock's table of what happens on which turn, the light, cuts,
// hunger, regeneration, devices recharging and Word of Recall.
#include "game/world_upkeep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/quark.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/timed.h"
#include "support/alloc_count.h"
#include "support/store_world.h"
#include "ui/inkey.h"
#include "world/monster.h"

namespace {

// At file level because the hook is a plain function and can't reach members of the fixture.
std::vector<int> sounds;
void record_sound(int n)
{
    sounds.push_back(n);
}

class World : public StoreWorld {
protected:
    void SetUp() override
    {
        // The base fixture builds the world first, and the values below then adjust its player. In
        // the other order they could be overwritten.
        StoreWorld::SetUp();
        quarks_init();
        sounds.clear();
        sound_hook = record_sound;
        // The sound option is switched on as well as the hook, so the sounds reach the recorder.
        op_ptr->opt[OPT_use_sound] = true;
        p_ptr->max_hp = p_ptr->hp = 20;
        // Well away from both gorging and starving, so that hunger stays silent in the tests that
        // aren't about it.
        p_ptr->food = 5000;
        p_ptr->state.speed = 110;
        p_ptr->depth = 1;
    }

    // Runs the world on the turn; the messages it gave, oldest first.
    std::vector<std::string> world_on(s32b on_turn)
    {
        // Counts log entries, so a message that merely repeats the last one is not returned. Tests
        // that expect a repeat have to ask message() instead.
        const u16b before = messages_num();
        turn = on_turn;
        process_world();
        std::vector<std::string> said;
        // Ages count back from the newest. With two new messages the loop reads age 1 and then 0,
        // and with none it starts at -1 and doesn't run.
        for (int age = messages_num() - before - 1; age >= 0; age--)
            said.push_back(message(age));
        return said;
    }

    // Fills the light slot directly, leaving the equipment count alone. The pointer refers to the
    // inventory slot itself, so a test can read the fuel left after a world turn.
    object_type *wield_light(int k_idx, s16b fuel)
    {
        object_type *o = &inventory[INVEN_LIGHT];
        *o = make(k_idx);
        o->timeout = fuel;
        return o;
    }
};

using message_list = std::vector<std::string>;

// Each row runs the world once on a chosen turn and depth and compares all messages and sounds.
// Turn 25001 shows that nothing happens between tens, although 25000 gives a sound. Dusk and dawn
// are looked for exactly at 50000 and 100000.
TEST_F(World, TheClock)
{
    struct clock_case {
        const char *what;
        s32b turn;
        int depth;
        message_list said;
        std::vector<int> sounds;
    };
    const clock_case cases[] = {
        {"not a tenth turn: nothing", 25001, 0, {}, {}},
        {"day in the town", 25000, 0, {}, {129}},
        {"dusk", 50000, 0, {"The sun has fallen."}, {130}},
        {"dawn", 100000, 0, {"The sun has risen."}, {129}},
        {"deep below", 25000, 45, {}, {133}},
        {"deepest", 75000, 127, {}, {135}},
    };
    for (const clock_case &c : cases) {
        SCOPED_TRACE(c.what);
        // This is the recorder shared by the file, while c.sounds holds the row's expected list.
        sounds.clear();
        p_ptr->depth = static_cast<s16b>(c.depth);
        EXPECT_EQ(world_on(c.turn), c.said);
        EXPECT_EQ(sounds, c.sounds);
    }
}

// The same turn, 10000, is run in the town and then at depth 3. In the town the stock must stay as
// it was, and away from it the upkeep is due and the shelves fill. The town comes first so that it
// is measured on untouched stores.
TEST_F(World, StoresKeptOnlyWhileAway)
{
    stock_table_with_potions(1);
    // Store 2 has nothing it may stock: its upkeep fails, the others still happen.
    for (int depth : {0, 3}) {
        SCOPED_TRACE(depth);
        p_ptr->depth = static_cast<s16b>(depth);
        // Read again for each depth, so the comparison is with the stock just before that run.
        const int stock = store[1].stock_num;
        const message_list said = world_on(10000);
        int failures = 0;
        for (const std::string &s : said)
            failures += s == "Store maintenance failed!";
        if (depth == 0) {
            EXPECT_EQ(failures, 0);
            EXPECT_EQ(store[1].stock_num, stock);
        } else {
            // One store that can't be stocked must not stop the others, so a failure is expected
            // together with growth in stores 0 and 1.
            EXPECT_GE(failures, 1);
            EXPECT_GT(store[1].stock_num, stock);
            EXPECT_GT(store[0].stock_num, 0) << "the general store has its staples";
        }
    }
}

// One world turn burns at most one unit. Turn 1000 is day and spares the light in the town, while
// 51000 lies after dusk at 50000 and burns it from 500 to 499. The warnings belong to the new
// value: 91 becomes 90 and is faint, and 1 becomes 0 and is out.
TEST_F(World, TheLightBurns)
{
    struct light_case {
        const char *what;
        int depth;
        s32b turn;
        bool blind;
        s16b fuel, left;
        message_list said;
    };
    const light_case cases[] = {
        {"town by day", 0, 1000, false, 500, 500, {}},
        {"town by night", 0, 51000, false, 500, 499, {}},
        {"the dungeon", 4, 1000, false, 500, 499, {}},
        {"growing faint", 4, 1000, false, 91, 90, {"Your light is growing faint."}},
        {"going out", 4, 1000, false, 1, 0, {"Your light has gone out!"}},
        {"blind: the last unit stays", 4, 1000, true, 1, 1, {}},
        {"already out: nothing to say", 4, 1000, false, 0, 0, {}},
    };
    for (const light_case &c : cases) {
        SCOPED_TRACE(c.what);
        p_ptr->depth = static_cast<s16b>(c.depth);
        // Set in both directions, because the timer would otherwise carry over from the blind row
        // to the one after it.
        p_ptr->timed[TMD_BLIND] = c.blind ? 50 : 0;
        object_type *o = wield_light(K_TORCH, c.fuel);
        EXPECT_EQ(world_on(c.turn), c.said);
        EXPECT_EQ(o->timeout, c.left);
        EXPECT_TRUE(p_ptr->update & PU_TORCH);
    }
}

TEST_F(World, AnArtifactLightRechargesSilently)
{
    // Its timeout is the recharge of its activation, counted once a world turn.
    object_type *o = wield_light(K_TORCH, 2);
    // A nonzero name1 makes the torch an artifact. The same count down to 0 then produces no
    // message about light going out, where an ordinary torch would report it.
    o->name1 = 17;
    EXPECT_EQ(world_on(1000), message_list{});
    EXPECT_EQ(o->timeout, 1);
    // Turn 1010 is the next world turn after 1000, so the timeout drops once more, from 1 to 0,
    // and the equipment list is to be redrawn.
    EXPECT_EQ(world_on(1010), message_list{});
    EXPECT_EQ(o->timeout, 0);
    EXPECT_TRUE(p_ptr->redraw & PR_EQUIP);
}

TEST_F(World, CutsHealUnlessTooDeep)
{
    p_ptr->state.stat_ind[A_CON] = 0; // recovery 1
    // The two values sit on either side of the limit: 1000 still heals by the recovery of 1, and
    // 1001 does not heal at all. Both bleed alike.
    for (s16b cut : {1000, 1001}) {
        SCOPED_TRACE(cut);
        p_ptr->timed[TMD_CUT] = cut;
        // Refilled for each cut, so both losses are measured from 500.
        p_ptr->hp = p_ptr->max_hp = 500;
        world_on(1000);
        EXPECT_EQ(p_ptr->timed[TMD_CUT], cut == 1000 ? 999 : 1001);
        EXPECT_EQ(p_ptr->hp, 497) << "a deep cut bleeds 3";
    }
}

TEST_F(World, Hunger)
{
    // 15000 is the first gorged value here, and 14999 the last that digests at the ordinary pace.
    // Turn 1010 is a world turn but no hundredth, so it tells the two apart.
    p_ptr->food = 15000;
    world_on(1010);
    EXPECT_EQ(p_ptr->food, 14900) << "gorged: 100 a world turn";
    p_ptr->food = 14999;
    world_on(1010);
    EXPECT_EQ(p_ptr->food, 14999) << "digestion waits for its hundredth turn";
    // 1100 is a multiple of 100, so ordinary digestion is due.
    world_on(1100);
    EXPECT_EQ(p_ptr->food, 14999 - 20) << "twice the energy of the normal speed";
    p_ptr->food = 50;
    p_ptr->hp = 20;
    p_ptr->timed[TMD_PARALYZED] = 3; // no fainting in the way
    // Food at 50 is 50 below the starving mark of 100, which costs 5 points and takes 20 down to
    // 15.
    world_on(1010);
    EXPECT_EQ(p_ptr->hp, 15) << "starving: (100 - 50) / 10";
}

TEST_F(World, HitPointsComeBackInFractions)
{
    p_ptr->max_hp = 100;
    p_ptr->hp = 50;
    p_ptr->hp_frac = 0;
    // Each call adds 21142 parts of 65536. Three calls make 63426, still short of a point. The
    // fourth makes 84568, which gives one point and leaves 19032.
    for (int i = 0; i < 3; i++)
        regenhp(197);
    EXPECT_EQ(p_ptr->hp, 50);
    regenhp(197);
    EXPECT_EQ(p_ptr->hp, 51);
    EXPECT_EQ(p_ptr->hp_frac, 19032);

    // A sum past the top of the range holds there.
    p_ptr->max_hp = 32767;
    p_ptr->hp = 32700;
    // Nearly half of 32767 would be added to 32700, far more than a signed 16-bit field can hold.
    // The result must stop at the maximum and drop the fraction.
    regenhp(30000);
    EXPECT_EQ(p_ptr->hp, 32767);
    EXPECT_EQ(p_ptr->hp_frac, 0);
}

// The first monster is 67 points below the top of the signed 16-bit range and must stop there. The
// second is so small that its share would round to nothing, yet it still gains a point.
TEST_F(World, MonstersRegenerateWithoutWrapping)
{
    monster_type m{};
    m.race_idx = 1;
    m.max_hp = 32767;
    m.hp = 32700;
    monsters[1] = m;
    m.max_hp = 50;
    m.hp = 10;
    monsters[2] = m;
    // One past the last used index, so slots 1 and 2 are both visited.
    mon_max = 3;
    regen_monsters();
    EXPECT_EQ(monsters[1].hp, 32767);
    EXPECT_EQ(monsters[2].hp, 11) << "at least 1";
}

TEST_F(World, RodsRechargeAndSaySoWhenAsked)
{
    for (bool inscribed : {false, true}) {
        SCOPED_TRACE(inscribed);
        object_type &rods = inventory[0];
        rods = make(K_ROD);
        rods.number = 3;
        rods.timeout = 25;
        // Only the inscribed pass expects messages, so the inscription alone decides whether
        // recharging is reported.
        rods.inscription = inscribed ? quark_add("@z1!!") : 0;
        recharge_objects();
        // The stack shares one timeout, and each charging rod takes one off it: 25 less 3 is 22.
        EXPECT_EQ(rods.timeout, 22) << "three rods charging";
        message_list said;
        // The limit of 30 keeps the loop from hanging if the timeout stops falling. The check
        // after the loop then fails.
        for (int i = 0; i < 30 && rods.timeout; i++) {
            const u16b before = messages_num();
            recharge_objects();
            if (messages_num() > before) said.push_back(message());
        }
        EXPECT_EQ(rods.timeout, 0);
        if (inscribed)
            EXPECT_EQ(said, (message_list{"One of your Rods has recharged.", "Your Rods have recharged."}));
        else
            EXPECT_EQ(said, message_list{});
    }
}

// The rows cover a character who has never been down, who goes to depth 1, one who returns to the
// deepest level reached, and one in the dungeon who goes up to the town.
TEST_F(World, WordOfRecall)
{
    struct recall_case {
        int depth, max_depth, to;
        const char *said;
    };
    const recall_case cases[] = {
        {0, 0, 1, "You feel yourself yanked downwards!"},
        {0, 12, 12, "You feel yourself yanked downwards!"},
        {7, 12, 0, "You feel yourself yanked upwards!"},
    };
    for (const recall_case &c : cases) {
        p_ptr->depth = static_cast<s16b>(c.depth);
        p_ptr->max_depth = static_cast<s16b>(c.max_depth);
        // The row before left this set, and the check after the first world turn needs it false.
        p_ptr->leaving = false;
        // A count of 2 falls to 1 on the first world turn, with no effect yet, and runs out on the
        // second.
        p_ptr->word_recall = 2;
        world_on(1000);
        EXPECT_FALSE(p_ptr->leaving);
        world_on(1010);
        EXPECT_EQ(message(), c.said); // a repeat of the last one is counted, not logged
        EXPECT_EQ(p_ptr->depth, c.to);
        EXPECT_TRUE(p_ptr->leaving);
    }
}

// The pack, the equipment and the floor are loaded so that a world turn has plenty to recharge.
// The timeouts of 500, 300 and 3000 outlast the turns run, so nothing finishes and gives a message
// in the middle.
TEST_F(World, AWorldTurnAllocatesNothing)
{
    for (int i = 0; i < 22; i++) {
        inventory[i] = make(i % 2 ? K_ROD : K_POTION);
        inventory[i].timeout = 500;
    }
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++)
        inventory[slot] = make(K_RING);
    // Comes after the loop that fills every equipment slot with a ring, as it replaces the one in
    // the light slot.
    wield_light(K_TORCH, 3000);
    for (int i = 0; i < 40; i++) {
        const int o = place(K_ROD, 2, 2 + i % 8);
        // place() gives 0 when the object finds no room, and record 0 must not be written.
        if (o) o_list[o].timeout = 300;
    }
    // One uncounted world turn first, so that anything set up once on first use is not charged to
    // the loop.
    world_on(1010);
    install_counting_mem_hooks();
    const long before = allocation_count();
    // Eighteen world turns, from 1020 to 1190. They include 1100, when ordinary digestion falls
    // due.
    for (s32b t = 1020; t < 1200; t += 10)
        world_on(t);
    EXPECT_EQ(allocation_count(), before);
}

} // namespace
