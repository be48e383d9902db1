// The direction prompts: combined keys, the target, clicks and confusion.
#include "ui/direction_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/rand.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/test_term.h"
#include "ui/command_repeat.h"
#include "ui/target_dir.h"
#include "world/grid.h"
#include "world/target.h"

namespace {

// The combining delay given to the prompt. Pauses in these tests last DELAY + 1, or 6 empty polls,
// just enough to exceed it.
constexpr int DELAY = 5;

struct DirectionPrompt : ::testing::Test {
    test_term tt;
    void SetUp() override
    {
        // bells() counts noise calls on the terminal, and those are made only while this option is
        // on.
        op_ptr->opt[OPT_ring_bell] = true;
        lazymove_delay = DELAY;
    }
    int bells() { return tt.count("xtra NOISE 0"); }
};

} // namespace

// Queues the keys of the text, '|' standing for a pause longer than the combining delay.
static void type(test_term &tt, const std::string &text)
{
    for (char c : text) {
        if (c == '|')
            tt.gap(DELAY + 1);
        else
            tt.key(static_cast<byte>(c));
    }
}

TEST_F(DirectionPrompt, KeysCombineWithinTheDelay)
{
    // rep_dir is not compared when rep_ok is false. The aiming prompt is expected to succeed in
    // each case, because 8 and 2 cancel out to 5, the target.
    struct {
        const char *why;
        const char *keys;
        bool rep_ok;
        int rep_dir;
        int aim_dir;
        int bells;
    } cases[] = {
        {"8 then 6: north-east", "86|", true, 9, 9, 0},
        {"8 then 2: cancelled, or at the target", "82|", false, 0, 5, 0},
        {"8 alone", "8|", true, 8, 8, 0},
        {"1 then 6 is nothing: asked again, answered 4", "16|4|", true, 4, 4, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        for (bool aim : {false, true}) {
            p_ptr->command_dir = 0;
            // Empties the repeat buffer; otherwise the answer stored in the previous round would
            // be replayed and the keys left unread.
            repeat_cnt = repeat_idx = 0;
            tt.clear_calls();
            type(tt, c.keys);
            int dir = -1;
            const bool ok = aim ? get_aim_dir(&dir) : get_rep_dir(&dir);
            EXPECT_EQ(ok, aim ? true : c.rep_ok) << (aim ? "aim" : "rep");
            if (ok) {
                EXPECT_EQ(dir, aim ? c.aim_dir : c.rep_dir) << (aim ? "aim" : "rep");
            }
            EXPECT_EQ(bells(), c.bells) << (aim ? "aim" : "rep");
        }
    }
}

TEST_F(DirectionPrompt, TheTargetAndStoredAnswers)
{
    // With use_old_target and a usable target: at the target, unasked.
    target_set_location(5, 5);
    op_ptr->opt[OPT_use_old_target] = true;
    int dir = 0;
    // No keys are queued, so the answer can come only from the target.
    ASSERT_TRUE(get_aim_dir(&dir));
    EXPECT_EQ(dir, 5);
    EXPECT_TRUE(tt.calls("text 0 0").empty()) << "no prompt";

    // Replayed, a stored 5 without a target asks again.
    op_ptr->opt[OPT_use_old_target] = false;
    p_ptr->command_dir = 0;
    // Rewinding the index makes the next prompt pull the stored 5. The target is cleared below, so
    // that 5 no longer leads anywhere and a key is needed.
    repeat_idx = 0;
    target_set_monster(0);
    type(tt, "4|");
    ASSERT_TRUE(get_aim_dir(&dir));
    EXPECT_EQ(dir, 4);
    repeat_idx = 0;
    int stored = 0;
    ASSERT_TRUE(repeat_pull(&stored));
    EXPECT_EQ(stored, 4) << "the new answer replaces the stale one";
}

TEST_F(DirectionPrompt, ConfusionScramblesDirections)
{
    // The quick generator with a fixed seed makes the 4000 draws the same on each run. It is
    // switched off at the end so that later tests are not affected.
    Rand_quick = true;
    Rand_value = 12345;
    p_ptr->timed[TMD_CONFUSED] = 10;
    op_ptr->opt[OPT_auto_more] = true;
    int kept = 0;
    for (int i = 0; i < 4000; i++) {
        int dir = 6;
        // A false result means the direction came back unchanged, whether it was left alone or
        // drawn again as 6.
        if (!confuse_dir(&dir)) kept++;
        EXPECT_TRUE(dir >= 1 && dir <= 9 && dir != 5);
    }
    // Kept when not scrambled (one in four) or scrambled onto itself (one in eight of the rest).
    EXPECT_NEAR(kept, 4000 * (0.25 + 0.75 / 8), 150);

    // Under confusion a 5 has to turn into a real direction, so true is expected every time.
    int five = 5;
    EXPECT_TRUE(confuse_dir(&five));
    EXPECT_NE(five, 5);

    // Aiming while confused stores the chosen direction, so a repeat is confused afresh.
    repeat_cnt = repeat_idx = 0;
    type(tt, "8|");
    int dir = 0;
    ASSERT_TRUE(get_aim_dir(&dir));
    // dir itself is not compared, since confusion may have changed it; the chosen 8 must survive
    // in both command_dir and the repeat buffer.
    EXPECT_EQ(p_ptr->command_dir, 8);
    repeat_idx = 0;
    int stored = 0;
    ASSERT_TRUE(repeat_pull(&stored));
    EXPECT_EQ(stored, 8);
    Rand_quick = false;
}

TEST_F(DirectionPrompt, ClicksGiveTheDirectionTowardTheGrid)
{
    build_ascii_level({"....................", "..........@.........", "...................."});
    p_ptr->depth = 1;
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    struct {
        // Offsets are rows down and columns right of the player. Shallow slopes snap to a straight
        // direction: one down and four right gives 6, although motion_dir() would call that offset
        // 3.
        int dy, dx;
        int dir;
    } cases[] = {{0, 5, 6}, {-1, 1, 9}, {-1, 0, 8}, {0, -3, 4}, {1, -1, 1}, {1, 0, 2}, {1, 4, 6}};
    for (const auto &c : cases) {
        p_ptr->command_dir = 0;
        // The map begins at screen column 13 and row 1, so grid offsets are shifted by that much.
        tt.click(13 + px + c.dx, 1 + py + c.dy);
        tt.gap(DELAY + 1);
        int dir = 0;
        ASSERT_TRUE(get_rep_dir(&dir)) << c.dy << "," << c.dx;
        EXPECT_EQ(dir, c.dir) << c.dy << "," << c.dx;
    }

    // Off the map, on the sidebar or on the player: no direction, and the prompt asks on.
    for (auto [x, y] : {std::pair{3, 5}, std::pair{13 + px, 1 + py}, std::pair{79, 23}}) {
        p_ptr->command_dir = 0;
        tt.clear_calls();
        tt.click(x, y);
        tt.gap(DELAY + 1);
        // The rejected click leaves the prompt open with one bell, so Escape is needed to end it
        // and give false.
        tt.key(27);
        int dir = 0;
        EXPECT_FALSE(get_rep_dir(&dir)) << x << "," << y;
        EXPECT_EQ(bells(), 1) << x << "," << y;
    }
}

TEST(MotionDir, EightWaysAndNone)
{
    EXPECT_EQ(motion_dir(5, 5, 5, 5), 5);
    EXPECT_EQ(motion_dir(5, 5, 9, 5), 2);
    EXPECT_EQ(motion_dir(5, 5, 1, 5), 8);
    EXPECT_EQ(motion_dir(5, 5, 5, 9), 6);
    EXPECT_EQ(motion_dir(5, 5, 5, 1), 4);
    // Arguments are row before column. Any offset in both axes counts as diagonal, however uneven:
    // one down and four right is 3.
    EXPECT_EQ(motion_dir(5, 5, 6, 9), 3);
    EXPECT_EQ(motion_dir(5, 5, 9, 4), 1);
    EXPECT_EQ(motion_dir(5, 5, 1, 6), 9);
    EXPECT_EQ(motion_dir(5, 5, 4, 1), 7);
}
