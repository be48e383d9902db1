// A projection on the objects of a grid: what the elements destroy, what artifacts and the
// ignore flags protect, what the player sees of it, and chests unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "player/projection.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

class ProjectObjectTest : public ObjectWorld {
protected:
    // A new object of the kind, seen or not, on top of the test grid's pile.
    object_type *put(int k_idx, bool seen, int number = 1)
    {
        object_type o = make(k_idx);
        o.number = static_cast<byte>(number);
        o.marked = seen;
        int i = floor_carry_top(o);
        return &o_list[i];
    }
    int floor_carry_top(object_type o);

    // The kinds left on the test grid, top first.
    std::vector<int> pile() const
    {
        std::vector<int> out;
        for (s16b i = cave_o_idx[Y][X]; i; i = o_list[i].next_object)
            out.push_back(o_list[i].k_idx);
        return out;
    }

    // Every message logged since the last call, oldest first, with its type.
    std::vector<std::string> logged()
    {
        std::vector<std::string> out;
        for (int age = messages_num() - 1; age >= 0; age--)
            out.push_back(std::to_string(message_type(static_cast<u16b>(age))) + " " +
                          message_str(static_cast<u16b>(age)));
        messages_init();
        return out;
    }

    static constexpr int Y = 2, X = 3;
};

int ProjectObjectTest::floor_carry_top(object_type o)
{
    // New objects go to the top of the pile, so the pile reads in reverse order of putting.
    s16b i = o_pop();
    o_list[i] = o;
    o_list[i].y = Y;
    o_list[i].x = X;
    o_list[i].next_object = cave_o_idx[Y][X];
    cave_o_idx[Y][X] = i;
    return i;
}

TEST_F(ProjectObjectTest, FireBurnsWhatHatesItUnlessProtected)
{
    object_type *chest = put(K_CHEST, true);
    chest->flags4 |= TR4_IGNORE_FIRE;
    object_type *hammer = put(K_HAMMER, true);
    hammer->name1 = 16;
    put(K_POTION, true);
    put(K_TORCH, true);
    put(K_ARROW, true, 2);
    logged();

    EXPECT_TRUE(project_o(-1, 0, Y, X, 50, GF_FIRE));
    EXPECT_EQ(pile(), (std::vector<int>{K_POTION, K_HAMMER, K_CHEST}));
    EXPECT_EQ(logged(), (std::vector<std::string>{
                            "32 The Arrows burn up!",
                            "32 The Wooden Torch burns up!",
                            "0 The Great Hammer is unaffected!",
                            "0 The Small wooden chest is unaffected!",
                        }));
}

TEST_F(ProjectObjectTest, UnseenObjectsGoSilently)
{
    put(K_ARROW, false, 3);
    put(K_POTION, false);
    logged();
    EXPECT_FALSE(project_o(-1, 0, Y, X, 50, GF_COLD));
    EXPECT_EQ(pile(), (std::vector<int>{K_ARROW}));
    EXPECT_TRUE(logged().empty());
}

TEST_F(ProjectObjectTest, ElementsByType)
{
    const struct {
        int typ;
        std::vector<int> left;
    } cases[] = {
        {GF_MANA, {}},
        {GF_PLASMA, {K_POTION, K_DAGGER}},
        {GF_METEOR, {K_DAGGER}},
        {GF_SHARD, {K_ARROW, K_DAGGER}},
        {GF_ACID, {K_POTION}},
        {GF_HOLY_ORB, {K_ARROW, K_POTION}},
        {GF_POIS, {K_ARROW, K_POTION, K_DAGGER}},
    };
    for (const auto &c : cases) {
        while (cave_o_idx[Y][X])
            delete_object_idx(cave_o_idx[Y][X]);
        object_type *cursed = put(K_DAGGER, true);
        cursed->flags4 |= TR4_LIGHT_CURSE;
        put(K_POTION, true);
        put(K_ARROW, true);
        project_o(-1, 0, Y, X, 50, c.typ);
        EXPECT_EQ(pile(), c.left) << c.typ;
    }
}

TEST_F(ProjectObjectTest, DisarmingUnlocksChests)
{
    object_type *seen = put(K_CHEST, true);
    seen->pval = 5;
    logged();
    EXPECT_TRUE(project_o(-1, 0, Y, X, 0, GF_KILL_DOOR));
    EXPECT_EQ(seen->pval, -5);
    EXPECT_EQ(logged(), std::vector<std::string>{"0 Click!"});

    seen->marked = false;
    seen->pval = 3;
    EXPECT_FALSE(project_o(-1, 0, Y, X, 0, GF_KILL_TRAP));
    EXPECT_EQ(seen->pval, -3);
    EXPECT_TRUE(logged().empty());
}

} // namespace
