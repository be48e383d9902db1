// Using objects: the device skill, directions, learning by use and what each use costs.
#include "game/use_item.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/effect_list.h"
#include "objects/floor.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/message_catcher.h"
#include "support/object_world.h"
#include "world/terrain.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/view.h"

namespace {

class UseItem : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        vinfo_init();
        Rand_value = 99;
        // Devices never fail unless a test says so, whatever recalculates the skills.
        race.skills[SKILL_DEVICE] = 200;
        p_ptr->state.skills[SKILL_DEVICE] = 200;
        p_ptr->max_hp = p_ptr->hp = 100;
        p_ptr->food = 5000;
        p_ptr->exp_factor = 100;
        p_ptr->depth = 5;
    }

    // A kind of that class and effect, aware or not.
    int kind_of(byte tval, byte sval, int effect, const char *name, bool aware = true)
    {
        object_kind k{};
        k.tval = tval;
        k.sval = sval;
        k.effect = static_cast<u16b>(effect);
        k.level = 10;
        int idx = add_kind(k, name);
        kinds[static_cast<std::size_t>(idx)].aware = aware;
        return idx;
    }

    // number objects of the kind carried; their slot.
    int carry(int k_idx, int number = 1)
    {
        object_type o = make(k_idx);
        o.number = static_cast<byte>(number);
        return inven_carry(&o);
    }

    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (int age = messages_num() - 1; age >= 0; age--)
            out.emplace_back(message_str(static_cast<u16b>(age)));
        return out;
    }
};

TEST_F(UseItem, DeviceSkillByTable)
{
    int k = kind_of(TV_ROD, 2, EF_DETECT_TRAP, "Detection");
    kinds[static_cast<std::size_t>(k)].level = 60;
    object_type rod = make(k);
    const struct {
        int skill;
        bool confused;
        double share; // of uses that work
    } cases[] = {
        {20, false, 1.0 / 102},
        {60, false, 8.0 / 10}, // chance 10: the roll must reach 3
        {60, true, 1.0 / 72},  // chance 30 - 50: 1 in 24 back to 3, then 1 roll in 3
        {110, true, 3.0 / 5},  // halved to 55, less 50
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.skill);
        p_ptr->state.skills[SKILL_DEVICE] = static_cast<s16b>(c.skill);
        p_ptr->timed[TMD_CONFUSED] = c.confused ? 10 : 0;
        const int tries = 20400;
        int worked = 0;
        for (int i = 0; i < tries; i++)
            if (check_devices(&rod)) worked++;
        EXPECT_NEAR(worked, tries * c.share, 4 * std::sqrt(tries * c.share) + 5);
    }
    EXPECT_GT(times_logged("You failed to zap the rod properly."), 0);

    // An empty staff costs the turn, says so and is known to be empty.
    p_ptr->timed[TMD_CONFUSED] = 0;
    p_ptr->state.skills[SKILL_DEVICE] = 200;
    int s = kind_of(TV_STAFF, 3, EF_DETECT_TRAP, "Detect Traps");
    int slot = carry(s);
    inventory[slot].pval = 0;
    messages_init();
    do_cmd_use(&inventory[slot], slot, 31, USE_CHARGE);
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(messages(), std::vector<std::string>{"The staff has no charges left."});
    EXPECT_TRUE(inventory[slot].ident & IDENT_EMPTY);
}

TEST_F(UseItem, DirectionsAndCancelling)
{
    // An unknown rod asks where, even for an effect that needs no aim; Escape costs nothing.
    int k = kind_of(TV_ROD, 2, EF_DETECT_TRAP, "Trap Location", false);
    kinds[static_cast<std::size_t>(k)].time_base = 30;
    int slot = carry(k);
    tt->keys("\x1b");
    do_cmd_use(&inventory[slot], slot, 12, USE_TIMEOUT);
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_EQ(inventory[slot].timeout, 0);
    EXPECT_FALSE(kinds[static_cast<std::size_t>(k)].aware);

    // Given a direction, it zaps, is learnt with its experience and recharges.
    tt->keys("6");
    do_cmd_use(&inventory[slot], slot, 12, USE_TIMEOUT);
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_TRUE(kinds[static_cast<std::size_t>(k)].aware);
    EXPECT_TRUE(inventory[slot].ident & IDENT_KNOWN) << "a rod is known once its kind is";
    EXPECT_EQ(p_ptr->exp, 10) << "(10 + 1 / 2) / 1";
    EXPECT_EQ(inventory[slot].timeout, 30);
}

TEST_F(UseItem, LearningAndPaying)
{
    // An unknown scroll of Identify cancelled at its prompt: known for what it is, kept.
    int ident = kind_of(TV_SCROLL, 5, EF_IDENTIFY, "Identify", false);
    int slot = carry(ident, 2);
    tt->keys("\x1b");
    do_cmd_use(&inventory[slot], slot, 0, USE_SINGLE);
    EXPECT_TRUE(kinds[static_cast<std::size_t>(ident)].aware);
    EXPECT_EQ(inventory[slot].number, 2);
    EXPECT_EQ(p_ptr->exp, 10);

    // A potion that did nothing, not even noticed: it still nourishes and stays.
    int brawn = kind_of(TV_POTION, 40, EF_BRAWN, "Brawn", false);
    for (int s = A_INT; s < A_MAX; s++)
        p_ptr->stat_cur[s] = p_ptr->stat_max[s] = 3;
    slot = carry(brawn);
    inventory[slot].pval = 100;
    do_cmd_use(&inventory[slot], slot, 11, USE_SINGLE);
    EXPECT_EQ(p_ptr->food, 5100);
    EXPECT_EQ(inventory[slot].k_idx, brawn);
    EXPECT_EQ(inventory[slot].number, 1);

    // Used without teaching anything: gone, its kind tried.
    int cure = kind_of(TV_POTION, 41, EF_CURE_POISON, "Neutralize Poison", false);
    slot = carry(cure);
    int before = p_ptr->inven_cnt;
    do_cmd_use(&inventory[slot], slot, 11, USE_SINGLE);
    EXPECT_EQ(p_ptr->inven_cnt, before - 1);
    EXPECT_TRUE(kinds[static_cast<std::size_t>(cure)].tried);
    EXPECT_FALSE(kinds[static_cast<std::size_t>(cure)].aware);

    // A wand: one charge, and what is left is told.
    int wand = kind_of(TV_WAND, 7, EF_STINKING_CLOUD, "Clouds");
    slot = carry(wand);
    inventory[slot].pval = 5;
    inventory[slot].ident |= IDENT_KNOWN;
    messages_init();
    tt->keys("6");
    do_cmd_use(&inventory[slot], slot, 12, USE_CHARGE);
    EXPECT_EQ(inventory[slot].pval, 4);
    EXPECT_GT(times_logged("You have 4 charges remaining."), 0);

    // Three rods take one rod's time; an artifact its own base and dice.
    int rod = kind_of(TV_ROD, 8, EF_DETECT_TRAP, "Detection");
    kinds[static_cast<std::size_t>(rod)].time_base = 40;
    slot = carry(rod, 3);
    do_cmd_use(&inventory[slot], slot, 12, USE_TIMEOUT);
    EXPECT_EQ(inventory[slot].timeout, 40);
    do_cmd_use(&inventory[slot], slot, 12, USE_TIMEOUT);
    EXPECT_EQ(inventory[slot].timeout, 80);

    artifacts[17].effect = EF_DETECT_TRAP;
    artifacts[17].time_base = 50;
    artifacts[17].time_dice = 1;
    artifacts[17].time_sides = 1;
    object_type &sword = inventory[INVEN_WIELD];
    sword = make(K_SWORD);
    sword.name1 = 17;
    sword.timeout = 7;
    messages_init();
    do_cmd_use(&sword, INVEN_WIELD, 30, USE_TIMEOUT);
    EXPECT_EQ(sword.timeout, 51);
    EXPECT_EQ(messages().front(), "You activate it.");
}

TEST_F(UseItem, NothingStaysOnAGlyph)
{
    int k = kind_of(TV_SCROLL, 9, EF_DETECT_TRAP, "Trap Detection");
    int slot = carry(k);
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    place(K_DAGGER, py, px);
    place(K_ARROW, py, px);
    cave_set_feat(py, px, FEAT_GLYPH);
    do_cmd_use(&inventory[slot], slot, 0, USE_SINGLE);
    EXPECT_EQ(get_first_object(py, px), nullptr);
    EXPECT_EQ(o_cnt, 2) << "both fell beside it";
    int reached = 0;
    EXPECT_TRUE(object_chains_intact(&reached));
}

TEST_F(UseItem, TheUsedObjectAloneIsPaid)
{
    // Recharging a wand of too high a level always backfires and takes the whole slot,
    // which comes before the scroll: the scroll, moved up a slot, is what is used up.
    int wand = kind_of(TV_WAND, 7, EF_STINKING_CLOUD, "Clouds");
    kinds[static_cast<std::size_t>(wand)].level = 100;
    int recharge = kind_of(TV_SCROLL, 10, EF_RECHARGE, "Recharging");
    int potion = kind_of(TV_POTION, 42, EF_CURE_LIGHT, "Cure Light Wounds");
    for (int k : {wand, recharge, potion}) {
        int i = p_ptr->inven_cnt++;
        inventory[i] = make(k);
    }
    inventory[0].pval = 10;
    inventory[1].number = 2;
    inventory[2].number = 5;
    const int w = 0, scroll = 1;
    const std::string letter(1, static_cast<char>('a' + w));
    tt->keys(letter.c_str());
    do_cmd_use(&inventory[scroll], scroll, 0, USE_SINGLE);
    EXPECT_GT(times_logged("The recharge backfires!"), 0);
    ASSERT_EQ(inventory[scroll - 1].k_idx, recharge);
    EXPECT_EQ(inventory[scroll - 1].number, 1);
    for (int i = 0; i < INVEN_PACK; i++) {
        if (inventory[i].k_idx == potion) {
            EXPECT_EQ(inventory[i].number, 5) << "no other count falls";
        }
        EXPECT_NE(inventory[i].k_idx, wand);
    }
    EXPECT_FALSE(kinds[static_cast<std::size_t>(potion)].tried);

    // A floor scroll of fire burnt by its own ball beside a wall: no freed record is paid.
    int fire = kind_of(TV_SCROLL, 11, EF_FIRE_BALL, "Fire");
    build_ascii_level({"#####", "#.@##", "#####"});
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    int idx = place(fire, py, px);
    ASSERT_GT(idx, 0);
    int other = place(K_DAGGER, py, px - 1);
    object_type dagger = o_list[other];
    messages_init();
    tt->keys("6");
    do_cmd_use(&o_list[idx], -idx, 0, USE_SINGLE);
    EXPECT_EQ(o_list[idx].k_idx, 0) << "burnt";
    EXPECT_EQ(o_list[other].number, dagger.number);
    EXPECT_EQ(o_list[other].ident, dagger.ident);
    for (const std::string &m : messages())
        EXPECT_EQ(m.find("You see"), std::string::npos) << m;
    int reached = 0;
    EXPECT_TRUE(object_chains_intact(&reached));
}

TEST_F(UseItem, RodCounterNeverWraps)
{
    int k = kind_of(TV_ROD, 12, EF_DETECT_TRAP, "Slow Detection");
    kinds[static_cast<std::size_t>(k)].time_base = 1000;
    int slot = carry(k, 40);
    int zaps = 0;
    for (int i = 0; i < 40; i++) {
        p_ptr->energy_use = 0;
        do_cmd_use(&inventory[slot], slot, 12, USE_TIMEOUT);
        if (p_ptr->energy_use) zaps++;
        ASSERT_GE(inventory[slot].timeout, 0);
    }
    EXPECT_EQ(zaps, 32);
    EXPECT_EQ(inventory[slot].timeout, 32000);
    EXPECT_GT(times_logged("The rods are still charging."), 0);

    inventory[slot].timeout = 31767;
    p_ptr->energy_use = 0;
    do_cmd_use(&inventory[slot], slot, 12, USE_TIMEOUT);
    EXPECT_EQ(inventory[slot].timeout, 32767);
}

TEST_F(UseItem, ActivationMessages)
{
    object_type sword = make(K_SWORD);
    object_type arrows = make(K_ARROW);
    arrows.number = 2;
    const struct {
        const object_type *o;
        std::string text, shown;
    } cases[] = {
        {&sword, "{name} glows.", "Long Sword glows."},
        {&sword, "Light pours from {name}!", "Light pours from Long Sword!"},
        {&sword, "The blade of {name}", "The blade of Long Sword"},
        {&sword, "A {kind}{s} sings.", "A Long Swords sings."},
        {&arrows, "The arrows {is} hot.", "The arrows are hot."},
        {&sword, "The blade {is} hot.", "The blade is hot."},
        {&sword, "Odd {tag} here.", "Odd  here."},
        {&sword, "Open {brace here", "Open brace here"},
        {&sword, "{names} end", "Long Sword end"},
    };
    for (const auto &c : cases) {
        messages_init();
        activation_message(c.o, c.text.c_str());
        EXPECT_EQ(messages(), std::vector<std::string>{c.shown}) << c.text;
    }
    EXPECT_EQ(art_tag_lookup("is}"), 4);
    EXPECT_EQ(art_tag_lookup("x}"), 0);

    // A text past the buffer is cut there, and one that still fits takes its tags.
    messages_init();
    activation_message(&sword, (std::string(2000, 'a') + "{name}").c_str());
    EXPECT_TRUE(messages().empty()) << "too long for the message line";
    activation_message(&sword, (std::string(900, 'a') + "{name}").c_str());
    EXPECT_EQ(messages(), std::vector<std::string>{std::string(900, 'a') + "Long Sword"});
}

} // namespace
