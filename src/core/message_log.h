// The message log: the last 2048 messages shown, newest first, with repeat counts, and
// the colour of each message type.
#pragma once

#include "core/types.h"

// The most messages the log keeps.
inline constexpr u32b MESSAGE_MAX = 2048;
// The generic message type.
inline constexpr u16b MSG_GENERIC = 0;

// One logged message.
struct message_node {
    char *text; // own copy
    message_node *newer;
    message_node *older;
    u16b type;
    u16b repeat; // times it was added in a row, from 1 (wraps after 65535)
};

// The colour of one message type.
struct message_color_node {
    u16b type;
    byte color; // a colour index; 0 means not set
    message_color_node *next;
};

struct message_log {
    message_node *newest;
    message_node *oldest;
    message_color_node *colors;
    u32b count;
    u32b max;
};

// The one log; null before messages_init and after messages_free.
extern message_log *messages;

void messages_init();
void messages_free();

// Logs the text; a repeat of the newest message (same type, same text) only counts up.
void message_add(const char *text, u16b type);
u16b messages_num();
// Ages count back from the newest message (age 0). Null beyond the oldest.
const message_node *message_get(u16b age);
// The text of that age, or "" when there is none.
const char *message_str(u16b age);
// Its repeat count, or 0.
u16b message_count(u16b age);
// Its type, or 0.
u16b message_type(u16b age);
// The colour of its type, or 1 (white) when there is no message of that age.
byte message_color(u16b age);

// Gives the type that colour, replacing an earlier definition.
void message_color_define(u16b type, byte color);
// The type's colour; 1 (white) when there is no log, no entry, or the colour is 0.
byte message_type_color(u16b type);
