// The character history: dated events of the character's life, kept beside the player
// record and saved with it.
#pragma once

#include "core/types.h"

// Bits of history_entry::type.
enum : u16b {
    HISTORY_BIRTH = 0x0001,
    HISTORY_ARTIFACT_FOUND = 0x0002, // found, not yet identified: hidden from the viewer
    HISTORY_ARTIFACT_KNOWN = 0x0004,
    HISTORY_ARTIFACT_LOST = 0x0008,
    HISTORY_UNIQUE_KILLED = 0x0020,
    HISTORY_PLAYER_NOTE = 0x0040,
    HISTORY_LEVEL_REACHED = 0x0100,
};

// The longest history kept.
inline constexpr int HISTORY_MAX = 5000;
inline constexpr int HISTORY_TEXT_SIZE = 80;

struct history_entry {
    u16b type;
    s16b depth; // dungeon level of the event
    s16b level; // character level
    byte a_idx; // artifact index, 0 none
    s32b turn;
    char event[HISTORY_TEXT_SIZE];
};

extern history_entry *history_list;
extern u32b history_ctr;  // entries in use
extern u32b history_size; // capacity

// A zeroed list of n entries, none in use.
void history_init(u32b n);
// Frees the list; count and capacity become 0.
void history_clear();
// The entries in use.
u32b history_get_num();
// Grows the list to n entries (at most HISTORY_MAX); false when n is not above the capacity.
bool history_set_num(u32b n);
// Appends an entry, growing the list by 10 when full; false when it is at its limit.
bool history_add_full(u16b type, byte a_idx, s16b depth, s16b level, s32b when, const char *text);
// True when some entry for the artifact is not marked lost.
bool history_is_artifact_logged(byte a_idx);
// The newest entry for the artifact becomes known; false when there is none.
bool history_know_artifact(byte a_idx);
// The newest entry for the artifact is marked lost; false when there is none.
bool history_lose_artifact(byte a_idx);

// Appends an entry at the player's depth and level and the current turn.
bool history_add(const char *text, u16b type, byte a_idx);
// Logs finding the artifact, as known or not yet identified: a known one marks its entry
// known; an unidentified one already logged adds nothing (false).
bool history_add_artifact(byte a_idx, bool known);

// Entry i is an artifact found but not yet identified, which the viewer hides.
bool history_masked(int i);
// The last entry the viewer shows; -1 when none is shown.
int last_printable_item();
// The viewer's heading: the character, then the column titles on rows 0 to 4.
void print_history_header();
// The history a page at a time: the arrows scroll by an entry, 'n' and 'p' by a page,
// Escape leaves. The first entry shown is kept for the next view.
void history_display();
