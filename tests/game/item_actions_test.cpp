// The item action table: what each command's prompt offers, what must hold first, and
// the commands run by keys.
#include "game/item_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "data/effect_list.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

class ItemActions : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        race.skills[SKILL_DEVICE] = 200;
        p_ptr->state.skills[SKILL_DEVICE] = 200;
        cave_info[p_ptr->pos_y][p_ptr->pos_x] |= INFO_SEEN;
    }

    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (int age = messages_num() - 1; age >= 0; age--)
            out.emplace_back(message_str(static_cast<u16b>(age)));
        return out;
    }
};

TEST_F(ItemActions, WhatThePromptsOffer)
{
    object_type rods = make(K_ROD); // recharge time 10
    rods.number = 3;
    object_type light = make(K_TORCH);
    inventory[INVEN_LIGHT] = make(K_TORCH);
    inventory[INVEN_LIGHT].sval = 1; // a lantern
    object_type flask{};
    flask.tval = TV_FLASK;
    object_type spent = light;
    spent.sval = 1;
    object_type book{}, prayers{};
    book.tval = TV_BOOK;
    prayers.tval = TV_PRAYER_BOOK;
    cls.book_tval = TV_BOOK;

    const struct {
        const char *what;
        bool (*filter)(const object_type *);
        object_type o;
        int timeout;
        bool offered;
    } cases[] = {
        {"rods, two charging", obj_can_zap, rods, 15, true},
        {"rods, all charging", obj_can_zap, rods, 25, false},
        {"a staff is no rod", obj_can_zap, make(K_WAND), 0, false},
        {"a flask for the lantern", obj_can_refill, flask, 0, true},
        {"a lantern with oil", obj_can_refill, spent, 100, true},
        {"an empty lantern", obj_can_refill, spent, 0, false},
        {"a torch for a lantern", obj_can_refill, light, 100, false},
        {"a book of the class", obj_can_browse, book, 0, true},
        {"a book of the other realm", obj_can_browse, prayers, 0, false},
        {"a wand", obj_is_wand, make(K_WAND), 0, true},
        {"a potion", obj_is_potion, make(K_POTION), 0, true},
        {"a potion is no scroll", obj_is_scroll, make(K_POTION), 0, false},
    };
    for (const auto &c : cases) {
        object_type o = c.o;
        o.timeout = static_cast<s16b>(c.timeout);
        EXPECT_EQ(c.filter(&o), c.offered) << c.what;
    }

    // A rod kind without a recharge time counts a turn, and divides by nothing.
    kinds[K_ROD].time_base = 0;
    rods.timeout = 3;
    EXPECT_FALSE(obj_can_zap(&rods));
    rods.timeout = 2;
    EXPECT_TRUE(obj_can_zap(&rods));

    // Activation needs a known object at rest that activates.
    object_type sword = make(K_SWORD);
    sword.flags4 |= TR4_ACTIVATE;
    EXPECT_FALSE(obj_can_activate(&sword)) << "not known";
    sword.ident |= IDENT_KNOWN;
    EXPECT_TRUE(obj_can_activate(&sword));
    sword.timeout = 3;
    EXPECT_FALSE(obj_can_activate(&sword));
}

TEST_F(ItemActions, PrerequisitesByTable)
{
    const struct {
        const char *what;
        bool (*prereq)();
        std::function<void()> setup;
        const char *said; // null: it goes on
    } cases[] = {
        {"reading", obj_read_pre, [] {}, nullptr},
        {"reading blind", obj_read_pre, [] { p_ptr->timed[TMD_BLIND] = 5; }, "You can't see anything."},
        {"reading in the dark", obj_read_pre,
         [] { cave_info[p_ptr->pos_y][p_ptr->pos_x] &= static_cast<u16b>(~INFO_SEEN); },
         "You have no light to read by."},
        {"reading confused", obj_read_pre, [] { p_ptr->timed[TMD_CONFUSED] = 5; },
         "You are too confused to read!"},
        {"reading forgetful", obj_read_pre, [] { p_ptr->timed[TMD_AMNESIA] = 5; },
         "You can't remember how to read!"},
        {"casting without books", obj_cast_pre, [this] { cls.book_tval = 0; },
         "You cannot pray or produce magics."},
        {"casting blind", obj_cast_pre, [] { p_ptr->timed[TMD_BLIND] = 5; }, "You cannot see!"},
        {"casting confused", obj_cast_pre, [] { p_ptr->timed[TMD_CONFUSED] = 5; }, "You are too confused!"},
        {"studying with nothing to learn", obj_study_pre, [] {}, "You cannot learn any new spells!"},
        {"studying", obj_study_pre, [] { p_ptr->new_spells = 1; }, nullptr},
        {"refuelling without a light", obj_refill_pre, [] { inventory[INVEN_LIGHT] = object_type{}; },
         "You are not wielding a light."},
        {"refuelling a Miner's Lamp", obj_refill_pre, [] { inventory[INVEN_LIGHT].sval = 2; },
         "Your light cannot be refilled."},
        {"refuelling an artifact lantern", obj_refill_pre,
         [] {
             inventory[INVEN_LIGHT].sval = 1;
             inventory[INVEN_LIGHT].name1 = 1;
         },
         "Your light cannot be refilled."},
        {"refuelling a torch", obj_refill_pre, [] {}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (s16b &t : p_ptr->timed)
            t = 0;
        p_ptr->new_spells = 0;
        cls.book_tval = TV_BOOK;
        cave_info[p_ptr->pos_y][p_ptr->pos_x] |= INFO_SEEN;
        inventory[INVEN_LIGHT] = make(K_TORCH);
        c.setup();
        messages_init();
        EXPECT_EQ(c.prereq(), c.said == nullptr);
        EXPECT_EQ(messages(), c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    }
}

TEST_F(ItemActions, CommandsByKeys)
{
    object_kind k{};
    k.tval = TV_POTION;
    k.sval = 50;
    k.effect = EF_CURE_POISON;
    int potion = add_kind(k, "Neutralize Poison");
    inventory[0] = make(potion);
    inventory[0].number = 2;
    p_ptr->inven_cnt = 1;

    // Escape at the prompt costs nothing.
    tt->keys("\x1b");
    do_cmd_quaff_potion();
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_EQ(inventory[0].number, 2);

    tt->keys("a");
    do_cmd_quaff_potion();
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(inventory[0].number, 1);

    // Nothing to offer: the row's own words.
    p_ptr->energy_use = 0;
    messages_init();
    do_cmd_aim_wand();
    EXPECT_EQ(messages(), std::vector<std::string>{"You have no wand to aim."});
    EXPECT_EQ(p_ptr->energy_use, 0);
}

} // namespace
