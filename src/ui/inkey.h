// The key reader: every key the game reads, with macros expanded, and the bell.
#pragma once

#include "core/ui_event.h"

// How long the next read may wait (inkey_scan): 0 waits for input, SCAN_INSTANT returns
// at once, and n > 0 polls n times 10 ms apart. A read that finds nothing gives a key
// event with key 0.
inline constexpr int SCAN_INSTANT = -1;

// The Escape key, which cancels every question.
inline constexpr char KEY_ESCAPE = 27;
// The arrow keys as the front ends deliver them.
inline constexpr byte KEY_ARROW_DOWN = 0x8A;
inline constexpr byte KEY_ARROW_LEFT = 0x8B;
inline constexpr byte KEY_ARROW_RIGHT = 0x8C;
inline constexpr byte KEY_ARROW_UP = 0x8D;

// Reader state. The first four are cleared at the end of every inkey_ex.
extern bool inkey_xtra; // set by flush: the next read first discards pending input
extern int inkey_scan;  // see SCAN_INSTANT
extern bool inkey_base; // the next read takes the next raw event, untranslated
extern bool inkey_flag; // the read is for a command at the command prompt
// Keys of a keymap action still to deliver, one per read while not empty; else null.
extern const char *inkey_next;
extern bool parse_macro; // the keys being read are a macro's action: no matching
extern bool parse_under; // the keys being read are an unmatched trigger: swallowed

// The next input event: a key (UE_KEY), a click (UE_MOUSE), a click on an on-screen button
// (UE_BUTTON, key = the button's key) or a resize (UE_RESIZE). Reads through the main
// terminal and refreshes the active one once before it waits.
ui_event_data inkey_ex();
// A key event (UE_KEY) of that key.
ui_event_data key_event(byte key);
// The next key (27 for an escape event); other events are skipped.
char inkey();
// Waits for a key or a click.
void anykey();

// Discards pending input at the next read, with any half-read macro and keymap action.
void flush();
// flush when the option flush_failure is on.
void flush_fail();
// Refreshes the screen, logs the reason (if any, once a character exists) as a bell
// message, beeps when the option ring_bell is on, and flushes input.
void bell(const char *reason);

// The front end's sound player, or null; given a message type as the sound number.
extern void (*sound_hook)(int sound);
// Plays the sound when the option use_sound is on and the front end can.
void sound(int sound_number);
