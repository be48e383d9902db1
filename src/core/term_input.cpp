// The input ring of the active terminal: the front end appends keys and clicks while it
// handles window messages, the core pushes events back in front and reads them. A full
// ring refuses what does not fit, so typed-ahead input is never lost to an overflow.
#include "core/term.h"

#include "core/check.h"

static u16b ring_next(const term *t, u16b slot)
{
    return static_cast<u16b>(slot + 1 == t->event_size ? 0 : slot + 1);
}

static u16b ring_prev(const term *t, u16b slot)
{
    return static_cast<u16b>(slot == 0 ? t->event_size - 1 : slot - 1);
}

// Appends at the head; 1 when the ring is full and the event was refused.
static errr ring_append(const ui_event_data &event)
{
    term *t = Term;
    u16b next = ring_next(t, t->event_head);
    if (next == t->event_tail) return 1;
    t->event_queue[t->event_head] = event;
    t->event_head = next;
    return 0;
}

errr Term_keypress(int key)
{
    byte k = static_cast<byte>(key);
    if (k == 0) return -1;
    ui_event_data event{};
    event.type = UE_KEY;
    event.key = k;
    return ring_append(event);
}

errr Term_mousepress(int x, int y, int button)
{
    ui_event_data event{};
    event.type = UE_MOUSE;
    event.mouse_x = static_cast<byte>(x);
    event.mouse_y = static_cast<byte>(y);
    event.key = 255;
    event.index = static_cast<s16b>(static_cast<signed char>(button));
    return ring_append(event);
}

errr Term_event_push(const ui_event_data *event)
{
    if (!event) return -1;
    term *t = Term;
    u16b prev = ring_prev(t, t->event_tail);
    if (prev == t->event_head) return 1;
    t->event_queue[prev] = *event;
    t->event_tail = prev;
    return 0;
}

errr Term_key_push(int key)
{
    byte k = static_cast<byte>(key);
    if (k == 0) return -1;
    ui_event_data event{};
    event.type = UE_KEY;
    event.key = k;
    return Term_event_push(&event);
}

int Term_event_room()
{
    const term *t = Term;
    int held = t->event_head - t->event_tail;
    if (held < 0) held += t->event_size;
    return t->event_size - 1 - held;
}

static bool ring_empty(const term *t)
{
    return t->event_head == t->event_tail;
}

errr Term_inkey(ui_event_data *event, bool wait, bool take)
{
    CRV_CHECK(event);
    event->type = UE_NONE;
    event->key = 0;

    if (!Term->never_idle) Term_xtra(TERM_XTRA_IDLE, 0);

    if (wait) {
        // Without an extra hook nothing can ever queue a key: waiting would never end.
        if (ring_empty(Term) && !Term->xtra_hook) return -1;
        while (ring_empty(Term))
            Term_xtra(TERM_XTRA_EVENT, 1);
    } else if (ring_empty(Term)) {
        Term_xtra(TERM_XTRA_EVENT, 0);
    }

    if (ring_empty(Term)) return 1;

    *event = Term->event_queue[Term->event_tail];
    if (take) Term->event_tail = ring_next(Term, Term->event_tail);
    return 0;
}

errr Term_flush()
{
    Term_xtra(TERM_XTRA_FLUSH, 0);
    Term->event_head = 0;
    Term->event_tail = 0;
    return 0;
}
