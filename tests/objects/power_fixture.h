// A small world to rate and value objects in: three monster races of known powers, a kind
// of each class the rating treats apart, one artifact and one ego item.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "data/limits.h"
#include "objects/obj_power.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "player/effects.h"
#include "world/mon_power.h"
#include "world/monster_race.h"

enum : int {
    KIND_SWORD = 1, // 2d5, weighs 10 lb
    KIND_RING,
    KIND_BOW, // a long bow: x2, sval 12
    KIND_ARROW,
    KIND_TORCH,
    KIND_POTION,
    KIND_WAND,
    KIND_AMULET, // activates for haste (power 6)
    KIND_COUNT,
};

class power_world : public ::testing::Test {
protected:
    void SetUp() override
    {
        limits.r_max = 3;
        limits.k_max = KIND_COUNT;
        limits.a_max = 2;
        limits.e_max = 2;
        z_info = &limits;

        // An evil orc (10), a dragon immune to fire (20) and a wolf (30): T = 60.
        races[0].flags2 = RF2_ORC | RF2_EVIL;
        races[0].power = 10;
        races[1].flags2 = RF2_DRAGON | RF2_IM_FIRE;
        races[1].power = 20;
        races[2].flags2 = RF2_ANIMAL;
        races[2].power = 30;
        r_info = races;
        tot_mon_power = 60;

        kind(KIND_SWORD, "Sword", TV_SWORD, 1, 100, 300).dd = 2;
        kinds[KIND_SWORD].ds = 5;
        kind(KIND_RING, "Ring", TV_RING, 1, 1, 500);
        kind(KIND_BOW, "Long Bow", TV_BOW, 12, 40, 200);
        kind(KIND_ARROW, "Arrow", TV_ARROW, 1, 2, 1).dd = 1;
        kinds[KIND_ARROW].ds = 9;
        kind(KIND_TORCH, "Torch", TV_LIGHT, 0, 30, 1);
        kind(KIND_POTION, "Potion", TV_POTION, 4, 4, 100);
        kind(KIND_WAND, "Wand", TV_WAND, 1, 10, 100);
        kind(KIND_AMULET, "Amulet", TV_AMULET, 1, 3, 400).effect = EF_HASTE;
        k_info = kinds;
        k_name = names;

        artifacts[1].tval = TV_AMULET;
        artifacts[1].effect = EF_TELE_OTHER;
        artifacts[1].cost = 5000;
        a_info = artifacts;
        egos[1].cost = 0;
        e_info = egos;

        init_obj_power();
    }

    // A fresh object of the kind, as creation makes it, known to the player.
    object_type make(int k_idx, int number = 1)
    {
        const object_kind &k = kinds[k_idx];
        object_type o{};
        o.k_idx = static_cast<s16b>(k_idx);
        o.tval = k.tval;
        o.sval = k.sval;
        o.weight = k.weight;
        o.dice_num = k.dd;
        o.dice_sides = k.ds;
        o.number = static_cast<byte>(number);
        o.ident = IDENT_KNOWN;
        return o;
    }

    maxima limits{};
    monster_race races[3] = {};
    object_kind kinds[KIND_COUNT] = {};
    artifact_type artifacts[2] = {};
    ego_item_type egos[2] = {};
    char names[256] = {};

private:
    object_kind &kind(int k_idx, const char *name, int tval, int sval, int weight, s32b cost)
    {
        object_kind &k = kinds[k_idx];
        k.name = static_cast<u32b>(names_used);
        std::strcpy(names + names_used, name);
        names_used += std::strlen(name) + 1;
        k.tval = static_cast<byte>(tval);
        k.sval = static_cast<byte>(sval);
        k.weight = static_cast<s16b>(weight);
        k.cost = cost;
        k.aware = 1;
        return k;
    }
    std::size_t names_used = 1;
};
