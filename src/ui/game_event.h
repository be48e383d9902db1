// Game events: the core announces numbered changes, the screens listen and redraw.
#pragma once

#include "core/types.h"

// Event numbers index the handler lists; they are fixed (36 and 37 are unused).
enum game_event_type {
    GE_MAP = 0, // point payload: one grid, or (-1, -1) for the whole map
    GE_STATS = 1,
    GE_HP = 2,
    GE_MANA = 3,
    GE_AC = 4,
    GE_EXPERIENCE = 5,
    GE_LEVEL = 6,
    GE_TITLE = 7,
    GE_GOLD = 8,
    GE_MONSTER_HEALTH = 9,
    GE_DEPTH = 10,
    GE_SPEED = 11,
    GE_RACE_CLASS = 12,
    GE_STUDY = 13,
    GE_STATUS = 14,
    GE_DETECT_TRAPS = 15,
    GE_STATE = 16,
    GE_BUTTONS = 17,
    GE_PLAYER_MOVED = 18,
    GE_INVENTORY = 19,
    GE_EQUIPMENT = 20,
    GE_ITEM_LIST = 21,
    GE_MONSTER_LIST = 22,
    GE_MONSTER_TARGET = 23,
    GE_MESSAGE = 24,
    GE_INIT_STATUS = 25,  // string payload: the progress text
    GE_BIRTH_STAGE = 26,  // birth stage payload
    GE_BIRTH_POINTS = 27, // birth points payload
    GE_ENTER_INIT = 28,
    GE_LEAVE_INIT = 29,
    GE_ENTER_BIRTH = 30,
    GE_LEAVE_BIRTH = 31,
    GE_ENTER_GAME = 32,
    GE_LEAVE_GAME = 33,
    GE_ENTER_STORE = 34,
    GE_LEAVE_STORE = 35,
    GE_END_OF_REDRAW = 38, // always the last signal of a redraw pass
};

// The number of handler lists: one per event number up to the highest.
inline constexpr int GAME_EVENT_COUNT = GE_END_OF_REDRAW + 1;

struct event_point {
    s32b x, y; // grid column and row; both -1 for the whole map
};

struct event_string {
    const char *text; // owned by the signaller
};

struct event_birthstage {
    s32b stage;             // stage of the birth process
    const char *hint;       // shown with the question; may be null
    s32b n_choices;         // number of choices
    s32b initial_choice;    // index of the choice first highlighted
    const char **choices;   // n_choices texts
    const char **helptexts; // n_choices texts, or null when the question has no help
    s32b extra;             // set only by event_signal_birthstage
};

struct event_birthstats {
    const int *points; // the six statistics' point costs, strength to charisma
    s32b remaining;    // points still to spend
};

// The data of one signal: only the variant that belongs to the event is filled. It lives
// in the signaller's frame while the dispatch runs; a handler copies what it keeps.
union event_payload {
    event_point point;
    event_string string;
    event_birthstage birthstage;
    event_birthstats birthstats;
};

// A handler gets the event number, the payload (null for events without one) and the
// pointer given when it was registered.
using game_event_handler = void (*)(game_event_type type, event_payload *data, void *user);

// Registers a handler; it runs before every older registration of the event. The same
// pair may be registered more than once and then runs once per registration.
void event_add_handler(game_event_type type, game_event_handler fn, void *user);
// Removes the newest registration of exactly this pair; nothing when there is none.
// A handler may remove its own registration while it runs, but no other one of the
// event being dispatched.
void event_remove_handler(game_event_type type, game_event_handler fn, void *user);
// The single operations over the count event numbers of types, in order.
void event_add_handler_set(const game_event_type *types, int count, game_event_handler fn, void *user);
void event_remove_handler_set(const game_event_type *types, int count, game_event_handler fn, void *user);
// Removes every registration of every event.
void event_remove_all_handlers();

// Calls each handler of the event, newest registration first.
void game_event_dispatch(game_event_type type, event_payload *data);

void event_signal(game_event_type type);
void event_signal_point(game_event_type type, int x, int y);
void event_signal_string(game_event_type type, const char *text);
// GE_BIRTH_STAGE with a question: choices and helptexts hold n_choices texts each.
void event_signal_birthstage_question(int stage, const char *hint, int n_choices, int initial_choice,
                                      const char **choices, const char **helptexts);
// GE_BIRTH_STAGE with only the stage and the extra value.
void event_signal_birthstage(int stage, int extra);
// GE_BIRTH_POINTS with the six point costs and the points left.
void event_signal_birthstats(const int *points, int remaining);
