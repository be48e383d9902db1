// The index-pivot quicksort, driven by its two hooks.
#include "core/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

// Sorts plain int arrays through the two global hooks, which receive the array as an untyped
// pointer plus two indices. The hooks count their calls and record each swap, so tests can check
// the order of the work as well as the result.
static int hook_calls;
static std::vector<std::pair<int, int>> swaps;

static bool less_or_equal(void *u, void *, int a, int b)
{
    ++hook_calls;
    const int *v = static_cast<int *>(u);
    return v[a] <= v[b];
}

static void swap_ints(void *u, void *, int a, int b)
{
    ++hook_calls;
    swaps.emplace_back(a, b);
    int *v = static_cast<int *>(u);
    std::swap(v[a], v[b]);
}

class SortTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The counters and hooks are file-wide or global, so they are reset before each test.
        hook_calls = 0;
        swaps.clear();
        crv_sort_comp = less_or_equal;
        crv_sort_swap = swap_ints;
    }
};

TEST_F(SortTest, SmallArraysCallNoHook)
{
    int one[1] = {5};
    crv_sort(one, nullptr, 0);
    crv_sort(one, nullptr, 1);
    EXPECT_EQ(hook_calls, 0);
}

TEST_F(SortTest, KnownSwapSequence)
{
    // Callers' tie orders hang on the exact sequence of swaps; keep it fixed.
    int v[] = {3, 1, 2, 3, 1};
    // The swap of 0 and 4 already gives 1, 1, 2, 3, 3; the other two exchange equal values.
    crv_sort(v, nullptr, 5);
    EXPECT_EQ(std::vector<int>(v, v + 5), (std::vector<int>{1, 1, 2, 3, 3}));
    std::vector<std::pair<int, int>> want = {{0, 4}, {0, 1}, {3, 4}};
    EXPECT_EQ(swaps, want);

    int w[] = {3, 1, 2};
    crv_sort(w, nullptr, 3);
    EXPECT_EQ(std::vector<int>(w, w + 3), (std::vector<int>{1, 2, 3}));
}

TEST_F(SortTest, RandomArraysWithTies)
{
    std::mt19937 gen(12345);
    for (int round = 0; round < 5000; ++round) {
        // Up to 39 elements drawn from only six values make ties frequent.
        int n = static_cast<int>(gen() % 40);
        std::vector<int> v(static_cast<std::size_t>(n));
        for (int &x : v)
            x = static_cast<int>(gen() % 6);
        std::vector<int> want = v;
        std::sort(want.begin(), want.end());
        crv_sort(v.data(), nullptr, n);
        ASSERT_EQ(v, want) << "round " << round;
    }
}
