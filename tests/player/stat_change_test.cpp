// Raising, lowering and restoring statistics, with the messages and sustains.
#include "player/player_fixture.h"
#include "player/stats.h"

namespace {

class StatChangeTest : public PlayerFixture {};

TEST_F(StatChangeTest, ChangesByTable)
{
    // The first four are the bare changes and are silent throughout the table. The DO_ actions are
    // the forms that add a message and, for a drain that is not permanent, heed the sustain.
    enum action { INC, DEC, DEC_PERM, RES, DO_DEC, DO_DEC_PERM, DO_RES, DO_INC };
    const struct {
        const char *what;
        action act;
        // Above 18 a value is 18 plus the part after the slash, so 18/95 is 113 and 18/100 is 118.
        // A loss there takes ten but stops at 18: 68 falls to 58, 25 to 18.
        int cur, max;
        bool sustained;
        bool want_result;
        int want_cur, want_max;
        const char *want_message; // "" for none
    } cases[] = {
        {"18/95 rises to 18/100", INC, 113, 113, false, true, 118, 118, ""},
        {"17 rises to 18", INC, 17, 17, false, true, 18, 18, ""},
        {"18 rises to 18/10", INC, 18, 18, false, true, 28, 28, ""},
        {"18/100 is the top", INC, 118, 118, false, false, 118, 118, ""},
        {"a drained stat rises past its maximum", INC, 10, 9, false, true, 11, 11, ""},
        {"a permanent loss lowers each on its own ladder", DEC_PERM, 68, 88, false, true, 58, 78, ""},
        {"from 10 of 20", DEC_PERM, 10, 20, false, true, 9, 18, ""},
        {"equal values stay equal", DEC_PERM, 25, 25, false, true, 18, 18, ""},
        {"a drain leaves the maximum", DEC, 30, 30, false, true, 20, 30, ""},
        {"3 is the bottom", DEC, 3, 3, false, false, 3, 3, ""},
        {"restored", RES, 9, 12, false, true, 12, 12, ""},
        {"nothing to restore", RES, 12, 12, false, false, 12, 12, ""},
        {"drained with its message", DO_DEC, 12, 12, false, true, 11, 12, "You feel very weak."},
        {"a sustain resists", DO_DEC, 12, 12, true, true, 12, 12,
         "You feel very weak for a moment, but the feeling passes."},
        {"but not a permanent loss", DO_DEC_PERM, 12, 12, true, true, 11, 11, "You feel very weak."},
        {"nothing left to drain", DO_DEC, 3, 3, false, false, 3, 3, ""},
        {"restored with its message", DO_RES, 9, 12, false, true, 12, 12, "You feel less weak."},
        {"a gain", DO_INC, 12, 12, false, true, 13, 13, "You feel very strong!"},
        {"the top restored", DO_INC, 100, 118, false, true, 118, 118, "You feel less weak."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The log and the update bits outlive a row, so both are emptied for the checks below to
        // see this change alone.
        messages_init();
        p_ptr->update = 0;
        p_ptr->stat_cur[A_STR] = static_cast<s16b>(c.cur);
        p_ptr->stat_max[A_STR] = static_cast<s16b>(c.max);
        // Set straight into the derived state, since the test neither wears a sustaining item nor
        // runs calc_bonuses.
        p_ptr->state.sust_str = c.sustained;
        bool result = false;
        switch (c.act) {
        case INC: result = inc_stat(A_STR); break;
        case DEC: result = dec_stat(A_STR, false); break;
        case DEC_PERM: result = dec_stat(A_STR, true); break;
        case RES: result = res_stat(A_STR); break;
        case DO_DEC: result = do_dec_stat(A_STR, false); break;
        case DO_DEC_PERM: result = do_dec_stat(A_STR, true); break;
        case DO_RES: result = do_res_stat(A_STR); break;
        // From 100 of 118 this brings back the full 118. With the top reached there is nothing
        // more to gain, so the message is the restoring one.
        case DO_INC: result = do_inc_stat(A_STR); break;
        }
        EXPECT_EQ(result, c.want_result);
        EXPECT_EQ(p_ptr->stat_cur[A_STR], c.want_cur);
        EXPECT_EQ(p_ptr->stat_max[A_STR], c.want_max);
        // Taken from the values and not from the result: a sustained drain returns true with 12
        // left at 12, and then PU_BONUS must stay clear.
        const bool changed = c.cur != c.want_cur || c.max != c.want_max;
        EXPECT_EQ((p_ptr->update & PU_BONUS) != 0, changed);
        const std::vector<std::string> want =
            *c.want_message ? std::vector<std::string>{c.want_message} : std::vector<std::string>{};
        EXPECT_EQ(messages(), want);
    }
}

} // namespace
