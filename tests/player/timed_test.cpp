// Timed effects: the table's messages and bits, masking, sprinting's end, the graded
// cuts, stun and hunger, and what a noticed change does to a rest and the display.
#include "player/timed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "objects/obj_flags.h"
#include "player/bonuses.h"
#include "player_fixture.h"
#include "ui/game_event.h"
#include "ui/inkey.h"

namespace {

// Event types in the order they were raised. It is global because the handler is a plain function;
// SetUp empties it, and the rest test empties it again just before the call it watches.
std::vector<int> signalled;
std::vector<int> sounds;

void record(game_event_type type, event_payload *, void *)
{
    signalled.push_back(type);
}

void record_sound(int n)
{
    sounds.push_back(n);
}

class Timed : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        signalled.clear();
        sounds.clear();
        // One handler serves each event type, so the list keeps the order of signals across types.
        for (int e = 0; e < GAME_EVENT_COUNT; ++e)
            event_add_handler(static_cast<game_event_type>(e), record, nullptr);
        sound_hook = record_sound;
        op_ptr->opt[OPT_use_sound] = true;
        op_ptr->opt[OPT_disturb_state] = true;
        calc_bonuses(inven, &p_ptr->state, false);
    }
    size_t logged() { return messages().size(); }
};

TEST_F(Timed, CallsOfTheTable)
{
    struct row {
        const char *what;
        int idx, start, v;
        bool notify, result;
        int stored;
        std::vector<std::string> said;
    };
    // Values are held to 0 through 10000: 20000 is stored as 10000 and -10 as 0. A refused index
    // or an unchanged value gives false and no message. Lowering tells hero and esp apart: from 20
    // to 10 both return true, but only hero has words for it.
    const row rows[] = {
        {"the current value", TMD_HERO, 20, 20, true, false, 20, {}},
        {"index 29", 29, 0, 10, true, false, 0, {}},
        {"index -1", -1, 0, 10, true, false, 0, {}},
        {"clamped high", TMD_HERO, 0, 20000, true, true, 10000, {"You feel like a hero!"}},
        {"clamped low", TMD_HERO, 5, -10, true, true, 0, {"You no longer feel heroic."}},
        {"raising esp", TMD_ESP, 10, 20, true, true, 20, {"Your mind expands further."}},
        {"lowering esp", TMD_ESP, 20, 10, true, true, 10, {}},
        {"lowering unnoticed", TMD_HERO, 20, 10, false, false, 10, {}},
        {"lowering hero", TMD_HERO, 20, 10, true, true, 10, {"You feel less heroic."}},
    };
    for (const row &r : rows) {
        std::memset(p_ptr->timed, 0, sizeof p_ptr->timed);
        // A row whose index lies outside the table has no counter to preset, and writing one would
        // go past the array; the check of the stored value below is guarded the same way.
        if (r.idx >= 0 && r.idx < TMD_MAX) p_ptr->timed[r.idx] = static_cast<s16b>(r.start);
        size_t before = logged();
        EXPECT_EQ(set_timed(r.idx, r.v, r.notify), r.result) << r.what;
        if (r.idx >= 0 && r.idx < TMD_MAX) {
            EXPECT_EQ(p_ptr->timed[r.idx], r.stored) << r.what;
        }
        std::vector<std::string> all = messages();
        // The log is not emptied between rows, so only the messages added since this row's call
        // are compared, which also catches an extra one.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), r.said)
            << r.what;
    }
    // The wrappers refuse a bad index before reading the counter.
    EXPECT_FALSE(inc_timed(TMD_MAX, 5, true));
    EXPECT_FALSE(dec_timed(-1, 5, true));
    EXPECT_FALSE(clear_timed(TMD_MAX, true));
    // The counter goes from 0 to 5 and back to exactly 0; both steps count as noticed changes.
    EXPECT_TRUE(inc_timed(TMD_BLESSED, 5, true));
    EXPECT_TRUE(dec_timed(TMD_BLESSED, 5, true));
    EXPECT_EQ(p_ptr->timed[TMD_BLESSED], 0);
}

TEST_F(Timed, AMaskedResistanceChangesSilently)
{
    object_type &shield = wear(INVEN_ARM, TV_SHIELD, 1, 60);
    // The immunity goes on the object's kind, so the bonuses have to be rebuilt afterwards for the
    // worn shield to give it.
    kinds[shield.k_idx].flags3 = TR3_IM_ACID;
    calc_bonuses(inven, &p_ptr->state, false);

    // Only the two ends are noticed: 0 to 10 starts the effect and 5 to 0 ends it, while 10 to 20
    // and 20 to 5 return false and say nothing.
    EXPECT_TRUE(set_timed(TMD_RESIST_ACID, 10, true));
    EXPECT_FALSE(set_timed(TMD_RESIST_ACID, 20, true));
    EXPECT_FALSE(set_timed(TMD_RESIST_ACID, 5, true));
    EXPECT_TRUE(set_timed(TMD_RESIST_ACID, 0, true));
    EXPECT_EQ(messages(), (std::vector<std::string>{"You feel resistant to acid!",
                                                    "You are no longer resistant to acid."}));
}

TEST_F(Timed, SprintingEndsInSlowness)
{
    set_timed(TMD_SPRINT, 5, true);
    EXPECT_TRUE(clear_timed(TMD_SPRINT, true));
    EXPECT_EQ(p_ptr->timed[TMD_SLOW], 100);
    std::vector<std::string> said = messages();
    // The message at index 0 is the one for starting to sprint; clearing adds the other two, the
    // end of the sprint first and then the start of the slowness it sets.
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[1], "You suddenly stop sprinting.");
    EXPECT_EQ(said[2], "You feel yourself moving slower!");
    EXPECT_EQ(message_types()[1], 52);
    EXPECT_EQ(message_types()[2], 60);
}

TEST_F(Timed, EveryEndMessageIsARecovery)
{
    for (int idx = 0; idx < TMD_MAX; idx++) {
        // Cuts and stun have setters of their own, which choose the message by grade, so they are
        // left to the next test.
        if (idx == TMD_CUT || idx == TMD_STUN) continue;
        ASSERT_TRUE(timed_effects[idx].on_begin) << idx;
        ASSERT_TRUE(timed_effects[idx].on_end) << idx;
        std::memset(p_ptr->timed, 0, sizeof p_ptr->timed);
        // Written straight into the counter, so no starting message is logged and the first entry
        // is the ending one.
        p_ptr->timed[idx] = 3;
        messages_free();
        messages_init();
        clear_timed(idx, true);
        // At least one rather than exactly one, because the end of sprinting also logs the start
        // of slowness.
        ASSERT_GE(messages().size(), 1u) << idx;
        EXPECT_EQ(messages()[0], timed_effects[idx].on_end) << idx;
        EXPECT_EQ(message_types()[0], 52) << idx;
    }
    EXPECT_STREQ(timed_effects[TMD_SINVIS].on_end, "Your no longer feel so sensitive.");
}

TEST_F(Timed, CutsStunAndFood)
{
    struct row {
        const char *what;
        // The setter also tells the loop which counter to preset: food has its own field, cuts and
        // stun share the timed array.
        bool (*set)(int);
        int start, v;
        bool result;
        const char *said; // null: nothing
        int type;
    };
    bool (*const cut)(int) = set_cut;
    bool (*const stun)(int) = set_stun;
    bool (*const food)(int) = set_food;
    // Rows sit on the edges of the grades: a cut of 10 is a graze and 11 a light cut, food of 999
    // is weak and 2000 no longer hungry. Easing to a lower grade that is not zero returns true but
    // says nothing.
    const row rows[] = {
        {"graze", cut, 0, 10, true, "You have been given a graze.", 75},
        {"light cut", cut, 10, 11, true, "You have been given a light cut.", 75},
        {"same grade", cut, 10, 5, false, nullptr, 0},
        {"healed", cut, 5, 0, true, "You are no longer bleeding.", 52},
        {"lower grade", cut, 300, 30, true, nullptr, 0},
        {"mortal wound", cut, 0, 20000, true, "You have been given a mortal wound.", 75},
        {"knocked out", stun, 0, 101, true, "You have been knocked out.", 74},
        {"stun eases", stun, 101, 60, true, nullptr, 0},
        {"stun ends", stun, 60, 0, true, "You are no longer stunned.", 52},
        {"weak", food, 1000, 999, true, "You are getting weak from hunger!", 0},
        {"fed", food, 1999, 2000, true, "You are no longer hungry.", 0},
        {"still fed", food, 2000, 9999, false, nullptr, 0},
    };
    for (const row &r : rows) {
        if (r.set == food)
            p_ptr->food = static_cast<s16b>(r.start);
        else
            p_ptr->timed[r.set == cut ? TMD_CUT : TMD_STUN] = static_cast<s16b>(r.start);
        size_t before = logged();
        EXPECT_EQ(r.set(r.v), r.result) << r.what;
        std::vector<std::string> all = messages();
        if (!r.said) {
            EXPECT_EQ(all.size(), before) << r.what;
            continue;
        }
        ASSERT_EQ(all.size(), before + 1) << r.what;
        EXPECT_EQ(all.back(), r.said) << r.what;
        EXPECT_EQ(message_types().back(), r.type) << r.what;
    }
    EXPECT_EQ(p_ptr->timed[TMD_CUT], 10000);
    // One sound for each row with a message, in row order, except "fed", which makes none; the
    // silent rows add nothing.
    EXPECT_EQ(sounds, (std::vector<int>{75, 75, 52, 75, 74, 52, 128}))
        << "the types' sounds and hunger's own";

    EXPECT_TRUE(set_food(25000));
    EXPECT_EQ(p_ptr->food, 20000);
    // set_timed hands cuts and stun to their own setters.
    EXPECT_TRUE(set_timed(TMD_CUT, 0, false));
    EXPECT_EQ(messages().back(), "You are no longer bleeding.");
}

TEST_F(Timed, ANoticedChangeEndsARestUnderTheOptionAndRedrawsAtOnce)
{
    p_ptr->resting = 50;
    signalled.clear();
    set_timed(TMD_BLIND, 10, true);
    EXPECT_EQ(p_ptr->resting, 0);
    // Signalled before the setter returned: the status line and the map.
    EXPECT_NE(std::find(signalled.begin(), signalled.end(), GE_STATUS), signalled.end());
    EXPECT_NE(std::find(signalled.begin(), signalled.end(), GE_MAP), signalled.end());
    EXPECT_EQ(p_ptr->redraw, 0u);

    // With the option off, a rest of 50 turns outlasts the end of blindness, and likewise a new
    // cut and a change of food.
    op_ptr->opt[OPT_disturb_state] = false;
    p_ptr->resting = 50;
    set_timed(TMD_BLIND, 0, true);
    EXPECT_EQ(p_ptr->resting, 50);

    p_ptr->resting = 50;
    set_cut(50);
    set_food(100);
    EXPECT_EQ(p_ptr->resting, 50);
}

} // namespace
