// A small set of artifacts to build random artifacts from: a kind of each class the
// generator treats apart, and artifact records written by each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/file.h"
#include "core/memory.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "objects/randart_local.h"
#include "objects/tval.h"
#include "support/temp_dir.h"

class randart_world : public ::testing::Test {
protected:
    // Kinds, by index: the class and subclass, with a plain to-hit and armour of their own.
    enum : int { K_SWORD = 1, K_BOOTS, K_HELM, K_SOFT, K_BOW, K_RING, K_COUNT };

    void SetUp() override
    {
        limits.a_max = A_COUNT;
        limits.k_max = K_COUNT;
        z_info = &limits;
        kind(K_SWORD, TV_SWORD, 10);
        kind(K_BOOTS, TV_BOOTS, 2);
        kind(K_HELM, TV_HELM, 2);
        kind(K_SOFT, TV_SOFT_ARMOR, 2);
        kind(K_BOW, TV_BOW, 12);
        kind(K_RING, TV_RING, 1);
        k_info = kinds;
        a_info = artifacts;
        base_power = power;
        base_item_level = level;
        base_item_prob = prob;
        base_art_rarity = rarity;
    }
    void TearDown() override
    {
        base_power = nullptr;
        base_item_level = base_item_prob = base_art_rarity = nullptr;
        log_file = nullptr;
    }

    // Artifact a made an object of the kind, rated power.
    artifact_type &artifact(int a, int k_idx, s32b measured = 100)
    {
        artifact_type &r = artifacts[a];
        r = artifact_type{};
        r.name = 1;
        r.tval = kinds[k_idx].tval;
        r.sval = kinds[k_idx].sval;
        r.to_h = kinds[k_idx].to_h;
        r.to_d = kinds[k_idx].to_d;
        r.to_a = kinds[k_idx].to_a;
        r.weight = kinds[k_idx].weight;
        r.dd = kinds[k_idx].dd;
        power[a] = measured;
        return r;
    }

    // Runs the step with the log open and gives back what it wrote.
    template <class F> std::string logged(F step)
    {
        std::string path = dir.file("randart.log");
        log_file = file_open(path.c_str(), MODE_WRITE, FTYPE_TEXT);
        EXPECT_NE(log_file, nullptr);
        step();
        EXPECT_TRUE(file_close(log_file));
        log_file = nullptr;
        std::string text = dir.read("randart.log");
        std::erase(text, '\r');
        return text;
    }

    static constexpr int A_COUNT = 20;
    maxima limits{};
    object_kind kinds[K_COUNT] = {};
    artifact_type artifacts[A_COUNT] = {};
    s32b power[A_COUNT] = {};
    byte level[A_COUNT] = {};
    byte prob[A_COUNT] = {};
    byte rarity[A_COUNT] = {};
    temp_dir dir;

private:
    void kind(int k_idx, int tval, int sval)
    {
        object_kind &k = kinds[k_idx];
        k.tval = static_cast<byte>(tval);
        k.sval = static_cast<byte>(sval);
        k.to_h = 2;
        k.to_a = 4;
        k.weight = 50;
        k.dd = 2;
        k.alloc_prob = 40;
    }
};
