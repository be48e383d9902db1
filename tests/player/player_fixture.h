// A character made in code for the player tests: one race, one class, a few object kinds
// made on demand, an inventory of its own, a test terminal and the message log.
//
//     object_type &sword = wear(INVEN_WIELD, TV_SWORD, 1, 120);   // a 12 lb sword
//     calc_bonuses(inven, &state, false);
//     EXPECT_EQ(messages(), (std::vector<std::string>{"..."}));
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/test_term.h"
#include "world/view.h"

class PlayerFixture : public testing::Test {
protected:
    static constexpr int KIND_COUNT = 32;

    std::unique_ptr<test_term> tt;
    object_kind kinds[KIND_COUNT] = {};
    artifact_type artifacts[4] = {}; // plain artifacts for objects that need one
    ego_item_type egos[4] = {};
    int kinds_used = 1; // kind 0 stays empty
    player_race race = {};
    player_class cls = {};
    object_type inven[INVEN_TOTAL] = {};

    void SetUp() override
    {
        tt = std::make_unique<test_term>();
        k_info = kinds;
        a_info = artifacts;
        e_info = egos;
        inventory = inven;
        rp_ptr = &race;
        cp_ptr = &cls;
        mp_ptr = &cls.magic;
        sp_ptr = &sex_info[SEX_MALE];
        cls.max_blows = 6;
        cls.blow_min_weight = 30;
        cls.blow_multiplier = 5;
        p_ptr->level = 1;
        p_ptr->max_level = 1;
        for (int i = 0; i < A_MAX; i++)
            p_ptr->stat_max[i] = p_ptr->stat_cur[i] = 10;
        op_ptr->opt[OPT_auto_more] = true;
        messages_init();
        character_generated = true;
        // The update pass reaches the view: the player stands on a one-grid level.
        vinfo_init();
        build_ascii_level({"@"});
    }

    void TearDown() override
    {
        k_info = nullptr;
        a_info = nullptr;
        e_info = nullptr;
        inventory = nullptr;
    }

    // A new kind of that class and subclass.
    s16b new_kind(byte tval, byte sval, u32b flags4 = 0)
    {
        if (kinds_used == KIND_COUNT) {
            ADD_FAILURE() << "the fixture's kinds are used up";
            return 0;
        }
        object_kind &k = kinds[kinds_used];
        k.tval = tval;
        k.sval = sval;
        k.flags4 = flags4;
        return static_cast<s16b>(kinds_used++);
    }

    // An object of a new kind put straight into a slot of the fixture's inventory.
    object_type &wear(int slot, byte tval, byte sval, s16b weight, u32b flags4 = 0)
    {
        object_type &o = inven[slot];
        o = object_type{};
        o.k_idx = new_kind(tval, sval, flags4);
        o.tval = tval;
        o.sval = sval;
        o.weight = weight;
        o.number = 1;
        return o;
    }

    void set_stat(int stat, int value)
    {
        p_ptr->stat_max[stat] = p_ptr->stat_cur[stat] = static_cast<s16b>(value);
    }

    // The logged messages, oldest first.
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (int age = messages_num() - 1; age >= 0; age--)
            out.emplace_back(message_str(static_cast<u16b>(age)));
        return out;
    }
    // The types of the logged messages, oldest first.
    std::vector<int> message_types()
    {
        std::vector<int> out;
        for (int age = messages_num() - 1; age >= 0; age--)
            out.push_back(message_type(static_cast<u16b>(age)));
        return out;
    }
};
