// The key reader. Macros are expanded as keys arrive: when the keys read so far begin
// some pattern, the reader keeps polling (up to MACRO_WAIT_POLLS empty polls between keys)
// while a longer pattern could still match, then replaces the longest complete pattern by
// its action. The action is pushed back in front of the event ring followed by the end
// marker, and read with parse_macro set, so an action is never expanded again. Keys read
// beyond the pattern, or all of them when nothing matched, are pushed back and matched
// afresh by later reads.
#include "ui/inkey.h"

#include <cstring>

#include "core/check.h"
#include "core/front_end.h"
#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/redraw.h"
#include "save/savefile.h"
#include "ui/button.h"
#include "ui/macro.h"

bool inkey_xtra;
int inkey_scan;
bool inkey_base;
bool inkey_flag;
const char *inkey_next;
bool parse_macro;
bool parse_under;

void (*sound_hook)(int sound);

namespace {

// Reserved key codes.
constexpr byte KEY_IGNORED = 29;       // dropped whenever read
constexpr byte KEY_MACRO_END = 30;     // pushed after a macro's action
constexpr byte KEY_TRIGGER_START = 31; // a special key's sequence follows
constexpr byte KEY_BACKQUOTE = 96;     // read as Escape
constexpr byte KEY_CLICK = 255;        // the key of a click

constexpr u16b MSG_BELL = 25;        // message type of the bell's reasons
constexpr int POLL_DELAY_MS = 10;    // pause between polls
constexpr int MACRO_WAIT_POLLS = 45; // empty polls before a longer pattern is given up
constexpr int RAW_WAIT_POLLS = 45;   // polls of an untranslated read that may not wait

constexpr std::size_t MACRO_SEQ_SIZE = 1024;

bool opt(int number)
{
    return op_ptr->opt[number];
}

// Polls the ring up to polls times, pausing between polls; counts the empty ones in
// *empty. True when an event was taken.
bool poll_event(ui_event_data *ke, int polls, int *empty)
{
    for (int i = 0; i < polls; ++i) {
        if (Term_inkey(ke, false, true) == 0) return true;
        ++*empty;
        if (i + 1 < polls) Term_xtra(TERM_XTRA_DELAY, POLL_DELAY_MS);
    }
    return false;
}

// The events push_back puts in front of the ring.
std::size_t push_back_count(const char *seq, std::size_t first, const ui_event_data &late)
{
    std::size_t n = std::strlen(seq);
    return (late.type ? 1 : 0) + (n > first ? n - first : 0);
}

// Pushes back the events read while matching, so that they are read again in order:
// the keys of seq from index first on, then the last event read (its key being the
// last of seq), then an event that arrived without a key (late; type 0 for none). The
// caller has made sure the ring has room for all of them.
void push_back(const char *seq, std::size_t first, const ui_event_data &last, const ui_event_data &late)
{
    std::size_t n = std::strlen(seq);
    if (late.type) Term_event_push(&late);
    if (n <= first) return;
    Term_event_push(&last);
    for (std::size_t i = n - 1; i-- > first;)
        Term_key_push(static_cast<byte>(seq[i]));
}

// Whether the ring can take count more events. A sequence is pushed whole or not at all:
// part of a macro's action would run as keys of its own.
bool ring_has_room(std::size_t count)
{
    return count <= static_cast<std::size_t>(Term_event_room());
}

// One event from the active terminal with macros expanded; type 0 for nothing, which
// the caller answers by reading again.
ui_event_data inkey_aux(int scan)
{
    ui_event_data ke{};
    int empty = 0;

    if (scan == 0) {
        Term_inkey(&ke, true, true);
    } else if (!poll_event(&ke, scan > 0 ? scan : 1, &empty)) {
        return key_event(0);
    }

    byte k = ke.key;
    if (k == KEY_MACRO_END || k == KEY_CLICK) {
        parse_macro = false;
        return ke;
    }
    if (parse_macro || parse_under || k == 0) return ke;

    char seq[MACRO_SEQ_SIZE] = {static_cast<char>(k), '\0'};
    std::size_t len = 1;
    if (macro_find_check(seq) < 0) return ke;

    // Read further keys while a longer pattern could still match. An event without a
    // key (a resize) ends the wait and is kept for after the keys.
    ui_event_data late{};
    while (macro_find_maybe(seq) >= 0 && len + 1 < MACRO_SEQ_SIZE) {
        ui_event_data next{};
        if (Term_inkey(&next, false, true) == 0) {
            if (next.key == 0) {
                late = next;
                break;
            }
            ke = next;
            seq[len++] = static_cast<char>(next.key);
            seq[len] = '\0';
            empty = 0;
        } else if (++empty >= MACRO_WAIT_POLLS) {
            break;
        } else {
            Term_xtra(TERM_XTRA_DELAY, POLL_DELAY_MS);
        }
    }

    int m = macro_find_ready(seq);
    if (m < 0) {
        // Nothing complete: deliver the first key as it is; the rest are read again.
        if (!ring_has_room(push_back_count(seq, 1, late))) return ui_event_data{};
        push_back(seq, 1, ke, late);
        return key_event(k);
    }

    std::size_t pattern_len = std::strlen(macro_pat[m]);
    const char *act = macro_act[m];
    std::size_t act_len = std::strlen(act);
    if (!ring_has_room(push_back_count(seq, pattern_len, late) + 1 + act_len)) return ui_event_data{};
    push_back(seq, pattern_len, ke, late);
    parse_macro = true;
    Term_key_push(KEY_MACRO_END);
    for (std::size_t i = act_len; i-- > 0;)
        Term_key_push(static_cast<byte>(act[i]));
    return ui_event_data{};
}

// An untranslated read: the next raw event, as a key.
ui_event_data inkey_raw()
{
    ui_event_data ke{};
    int empty = 0;
    if (inkey_scan == 0)
        Term_inkey(&ke, true, true);
    else if (!poll_event(&ke, RAW_WAIT_POLLS, &empty))
        ke = key_event(0);
    ke.type = UE_KEY;
    return ke;
}

// Applies the reader's key rules to one event; type 0 means it was swallowed.
ui_event_data filter_key(ui_event_data ke)
{
    if (ke.type != UE_KEY) return ke;
    if (ke.key == KEY_IGNORED) return ui_event_data{};
    if (ke.key == KEY_BACKQUOTE) ke.key = KEY_ESCAPE;
    if (parse_under && ke.key <= 32) {
        parse_under = false;
        return ui_event_data{};
    }
    if (ke.key == KEY_MACRO_END) return ui_event_data{};
    if (ke.key == KEY_TRIGGER_START) {
        parse_under = true;
        return ui_event_data{};
    }
    if (parse_under) return ui_event_data{};
    return ke;
}

} // namespace

ui_event_data key_event(byte key)
{
    ui_event_data ke{};
    ke.type = UE_KEY;
    ke.key = key;
    return ke;
}

ui_event_data inkey_ex()
{
    if (inkey_next && *inkey_next && !inkey_xtra) {
        ui_event_data ke = key_event(static_cast<byte>(*inkey_next++));
        inkey_flag = inkey_xtra = inkey_base = false;
        inkey_scan = 0;
        return ke;
    }

    inkey_next = nullptr;
    if (inkey_xtra) {
        parse_macro = parse_under = false;
        Term_flush();
    }

    term *main_term = carnvel_term[0];
    CRV_CHECK(main_term != nullptr);
    term *old = Term ? Term : main_term;
    Term_activate(old);
    bool cursor_was = false;
    Term_get_cursor(&cursor_was);
    if (inkey_scan == 0 && (!inkey_flag || opt(OPT_hilite_player) || character_icky)) Term_set_cursor(true);
    Term_activate(main_term);

    ui_event_data ke{};
    bool refreshed = false;
    while (!ke.type) {
        ui_event_data peek{};
        bool empty = Term_inkey(&peek, false, false) != 0;
        if (!inkey_base && inkey_scan == SCAN_INSTANT && empty) {
            ke = key_event(0);
            break;
        }
        if (empty && !refreshed) {
            // Input is about to be awaited: show what has been drawn first.
            Term_activate(old);
            Term_fresh();
            Term_activate(main_term);
            character_saved = false;
            refreshed = true;
        }
        if (inkey_base) {
            ke = inkey_raw();
            break;
        }
        ke = inkey_aux(inkey_scan);
        if (ke.type == UE_MOUSE && opt(OPT_mouse_buttons)) {
            char key = button_get_key(ke.mouse_x, ke.mouse_y);
            if (key) {
                ke = ui_event_data{};
                ke.type = UE_BUTTON;
                ke.key = static_cast<byte>(key);
                break;
            }
        }
        ke = filter_key(ke);
    }

    Term_activate(old);
    Term_set_cursor(cursor_was);
    inkey_flag = inkey_xtra = inkey_base = false;
    inkey_scan = 0;
    return ke;
}

char inkey()
{
    for (;;) {
        ui_event_data ke = inkey_ex();
        if (ke.type == UE_ESCAPE) return KEY_ESCAPE;
        if (ke.type == UE_KEY) return static_cast<char>(ke.key);
    }
}

void anykey()
{
    for (;;) {
        ui_event_data ke = inkey_ex();
        if (ke.type == UE_KEY || ke.type == UE_MOUSE) return;
    }
}

void flush()
{
    inkey_xtra = true;
}

void flush_fail()
{
    if (opt(OPT_flush_failure)) flush();
}

void bell(const char *reason)
{
    if (Term) Term_fresh();
    if (character_generated && reason) {
        message_add(reason, MSG_BELL);
        p_ptr->redraw |= PR_MESSAGE;
        redraw_stuff();
    }
    if (opt(OPT_ring_bell) && Term) Term_xtra(TERM_XTRA_NOISE, 0);
    flush();
}

void sound(int sound_number)
{
    if (opt(OPT_use_sound) && sound_hook) sound_hook(sound_number);
}
