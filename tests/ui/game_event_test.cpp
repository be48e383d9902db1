// Game events: calling order, removal during a dispatch, and the payloads handlers see.
#include "ui/game_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fatal_hooks.h"

namespace {

// What each handler call saw, as "user:event".
std::vector<std::string> calls;
// A copy, because tests look at it after the dispatch has ended. It is shallow: pointers inside
// still refer to the sender's data.
event_payload last_payload;
bool last_payload_null;

void record(game_event_type type, event_payload *data, void *user)
{
    calls.push_back(std::string(static_cast<const char *>(user)) + ":" + std::to_string(type));
    last_payload_null = data == nullptr;
    // Without a payload the previous copy stays, so last_payload_null must be checked to tell the
    // two apart.
    if (data) last_payload = *data;
}

// Does the same as record but has its own address, which gives the tests a second distinct
// handler.
void record_other(game_event_type type, event_payload *data, void *user)
{
    record(type, data, user);
}

void remove_self(game_event_type type, event_payload *data, void *user)
{
    record(type, data, user);
    // Removes the entry that is running at this moment, the awkward case for a dispatcher walking
    // its list.
    event_remove_handler(type, remove_self, user);
}

void add_late(game_event_type type, event_payload *data, void *user)
{
    record(type, data, user);
    // Swaps itself for record during the walk, so its own entry is gone and the newcomer carries
    // the name "late".
    event_remove_handler(type, add_late, user);
    event_add_handler(type, record, const_cast<char *>("late"));
}

// Writable arrays convert to void * without a cast, and their separate addresses tell
// registrations of one handler apart.
char user_a[] = "a", user_b[] = "b", user_c[] = "c";

// Registrations are shared by the whole program, so TearDown() clears them to keep one test's
// handlers out of the next.
class GameEvents : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void TearDown() override { event_remove_all_handlers(); }
};

using call_list = std::vector<std::string>;

TEST_F(GameEvents, NewestRegistrationRunsFirst)
{
    event_add_handler(GE_HP, record, user_a);
    event_add_handler(GE_HP, record, user_b);
    event_add_handler(GE_HP, record_other, user_c);
    event_add_handler(GE_GOLD, record, user_a);
    event_signal(GE_HP);
    // The digit is the numeric value of the event, here 2 for GE_HP; reordering the enum changes
    // these strings.
    EXPECT_EQ(calls, (call_list{"c:2", "b:2", "a:2"}));

    // Removal matches both the handler and its user pointer.
    calls.clear();
    event_remove_handler(GE_HP, record, user_b);
    event_remove_handler(GE_HP, record, user_c); // no such pair: nothing happens
    event_signal(GE_HP);
    EXPECT_EQ(calls, (call_list{"c:2", "a:2"}));

    calls.clear();
    event_signal(GE_MANA); // nobody listens
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameEvents, DuplicateRegistrationRunsOncePerEntry)
{
    event_add_handler(GE_MAP, record, user_a);
    event_add_handler(GE_MAP, record, user_a);
    event_signal_point(GE_MAP, 1, 2);
    EXPECT_EQ(calls.size(), 2u);
    calls.clear();
    // Removes one of the two identical entries, so a single call remains at the next signal.
    event_remove_handler(GE_MAP, record, user_a);
    event_signal_point(GE_MAP, 1, 2);
    EXPECT_EQ(calls, (call_list{"a:0"}));
}

TEST_F(GameEvents, ChangesDuringDispatchTakeEffectAtTheNextSignal)
{
    event_add_handler(GE_STATS, record, user_a);
    event_add_handler(GE_STATS, remove_self, user_b);
    event_add_handler(GE_STATS, add_late, user_c);
    event_signal(GE_STATS);
    // The newcomer is not called in the dispatch that added it; the self-removal
    // leaves the rest of the walk intact.
    EXPECT_EQ(calls, (call_list{"c:1", "b:1", "a:1"}));
    calls.clear();
    event_signal(GE_STATS);
    // The handlers of b and c removed themselves in the first round. The late entry is now the
    // newest and runs ahead of a.
    EXPECT_EQ(calls, (call_list{"late:1", "a:1"}));
}

TEST_F(GameEvents, HandlerSetsCoverEachEventInOrder)
{
    // GE_INVENTORY is listed twice on purpose: it gets two entries, so one signal gives "a:19"
    // twice.
    const game_event_type types[] = {GE_INVENTORY, GE_EQUIPMENT, GE_INVENTORY};
    event_add_handler_set(types, 3, record, user_a);
    event_signal(GE_INVENTORY);
    event_signal(GE_EQUIPMENT);
    EXPECT_EQ(calls, (call_list{"a:19", "a:19", "a:20"}));
    calls.clear();
    // Each listing removes one entry, so the same array undoes the whole registration, duplicates
    // included.
    event_remove_handler_set(types, 3, record, user_a);
    event_signal(GE_INVENTORY);
    event_signal(GE_EQUIPMENT);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameEvents, PayloadsReachTheHandler)
{
    const game_event_type types[] = {GE_MAP, GE_INIT_STATUS, GE_BIRTH_STAGE, GE_BIRTH_POINTS,
                                     GE_END_OF_REDRAW};
    event_add_handler_set(types, 5, record, user_a);

    // Negative coordinates must arrive unchanged, not clipped or wrapped.
    event_signal_point(GE_MAP, -1, -1);
    EXPECT_EQ(last_payload.point.x, -1);
    EXPECT_EQ(last_payload.point.y, -1);
    event_signal_point(GE_MAP, 197, 65);
    EXPECT_EQ(last_payload.point.x, 197);
    EXPECT_EQ(last_payload.point.y, 65);

    const char *text = "Loading the monsters...";
    event_signal_string(GE_INIT_STATUS, text);
    // Compares addresses, not letters: the handler receives the sender's own pointer. The choices,
    // help texts and costs below are checked the same way.
    EXPECT_EQ(last_payload.string.text, text);

    const char *choices[] = {"Yes", "No"};
    const char *help[] = {"Take it.", "Leave it."};
    event_signal_birthstage_question(3, "Choose", 2, 1, choices, help);
    EXPECT_EQ(last_payload.birthstage.stage, 3);
    EXPECT_STREQ(last_payload.birthstage.hint, "Choose");
    EXPECT_EQ(last_payload.birthstage.n_choices, 2);
    EXPECT_EQ(last_payload.birthstage.initial_choice, 1);
    EXPECT_EQ(last_payload.birthstage.choices, choices);
    EXPECT_EQ(last_payload.birthstage.helptexts, help);

    event_signal_birthstage(5, 0);
    EXPECT_EQ(last_payload.birthstage.stage, 5);
    EXPECT_EQ(last_payload.birthstage.extra, 0);

    const int costs[6] = {1, 2, 3, 4, 5, 6};
    event_signal_birthstats(costs, 7);
    EXPECT_EQ(last_payload.birthstats.points, costs);
    EXPECT_EQ(last_payload.birthstats.remaining, 7);

    // A plain signal carries no payload, so the handler gets a null pointer and has to test for
    // it.
    event_signal(GE_END_OF_REDRAW);
    EXPECT_TRUE(last_payload_null);
    EXPECT_EQ(calls.back(), "a:38");
}

TEST_F(GameEvents, NullHandlerIsRefused)
{
    // The check fails by throwing here, and the signal that follows shows that no half-made entry
    // was left behind.
    EXPECT_THROW(event_add_handler(GE_HP, nullptr, nullptr), check_failed_error);
    event_signal(GE_HP);
    EXPECT_TRUE(calls.empty());
}

} // namespace
