// The event dispatcher: one singly linked list of registrations per event number.
#include "ui/game_event.h"

#include "core/check.h"
#include "core/memory.h"

namespace {

// Delivers game events to registered functions. Each event number heads its own linked list;
// adding puts an entry in front, so the newest handler is called first. The signal functions wrap
// their arguments in a payload on the stack and pass it to game_event_dispatch, which calls the
// handlers one after another before returning. A handler must therefore copy what it wants to
// keep. The lists own their entries but not the user pointers, which are only handed back and
// compared.
struct event_handler_entry {
    event_handler_entry *next; // the older registration of the same event, or null
    game_event_handler fn;
    void *user;
};

// List heads, newest registration first.
event_handler_entry *event_handlers[GAME_EVENT_COUNT];

// Returns the head by reference, so callers can change the list itself through it.
event_handler_entry *&list_head(game_event_type type)
{
    CRV_CHECK(type >= 0 && type < GAME_EVENT_COUNT);
    return event_handlers[type];
}

} // namespace

// Does not look for duplicates: the same function added twice is called twice and needs two
// removals.
void event_add_handler(game_event_type type, game_event_handler fn, void *user)
{
    CRV_CHECK(fn != nullptr);
    event_handler_entry *&head = list_head(type);
    auto *entry = static_cast<event_handler_entry *>(mem_alloc(sizeof(event_handler_entry)));
    *entry = {head, fn, user};
    head = entry;
}

void event_remove_handler(game_event_type type, game_event_handler fn, void *user)
{
    // Walks the address of each link instead of the entries, so the first entry is unlinked in the
    // same way as a later one.
    for (event_handler_entry **link = &list_head(type); *link; link = &(*link)->next) {
        event_handler_entry *entry = *link;
        // Both function and user pointer must match. Only the newest match goes, and with no match
        // nothing happens.
        if (entry->fn == fn && entry->user == user) {
            *link = entry->next;
            mem_free(entry);
            return;
        }
    }
}

void event_add_handler_set(const game_event_type *types, int count, game_event_handler fn, void *user)
{
    for (int i = 0; i < count; ++i)
        event_add_handler(types[i], fn, user);
}

void event_remove_handler_set(const game_event_type *types, int count, game_event_handler fn, void *user)
{
    for (int i = 0; i < count; ++i)
        event_remove_handler(types[i], fn, user);
}

void event_remove_all_handlers()
{
    for (event_handler_entry *&head : event_handlers) {
        while (head) {
            // Read before the entry is freed, as its memory may not be touched afterwards.
            event_handler_entry *next = head->next;
            mem_free(head);
            head = next;
        }
    }
}

void game_event_dispatch(game_event_type type, event_payload *data)
{
    // The next link is taken before the call, so a handler may remove its own entry.
    event_handler_entry *entry = list_head(type);
    // Starts from the head as it was on entry, so a handler added for this event during the calls
    // goes in front and is first called at the next signal.
    while (entry) {
        event_handler_entry *next = entry->next;
        entry->fn(type, data, entry->user);
        entry = next;
    }
}

void event_signal(game_event_type type)
{
    // Handlers of events sent this way receive a null payload and must not read it.
    game_event_dispatch(type, nullptr);
}

void event_signal_point(game_event_type type, int x, int y)
{
    event_payload data;
    data.point = {x, y};
    game_event_dispatch(type, &data);
}

void event_signal_string(game_event_type type, const char *text)
{
    event_payload data;
    data.string.text = text;
    game_event_dispatch(type, &data);
}

void event_signal_birthstage_question(int stage, const char *hint, int n_choices, int initial_choice,
                                      const char **choices, const char **helptexts)
{
    event_payload data;
    // The last field, extra, is 0 for a question.
    data.birthstage = {stage, hint, n_choices, initial_choice, choices, helptexts, 0};
    game_event_dispatch(GE_BIRTH_STAGE, &data);
}

void event_signal_birthstage(int stage, int extra)
{
    event_payload data;
    // Sends the same event as a question, but with no hint, choices or help, so handlers must look
    // at the stage before they use those pointers.
    data.birthstage = {stage, nullptr, 0, 0, nullptr, nullptr, extra};
    game_event_dispatch(GE_BIRTH_STAGE, &data);
}

void event_signal_birthstats(const int *points, int remaining)
{
    event_payload data;
    // The points array is passed on by pointer and has to stay valid until the handlers return.
    data.birthstats = {points, remaining};
    game_event_dispatch(GE_BIRTH_POINTS, &data);
}
