// The player's timed effects: the index of each counter in player_type::timed, their
// messages, and the only ways to change them.
#pragma once

#include "core/types.h"

enum : int {
    TMD_FAST = 0,
    TMD_SLOW = 1,
    TMD_BLIND = 2,
    TMD_PARALYZED = 3,
    TMD_CONFUSED = 4,
    TMD_AFRAID = 5,
    TMD_HALLUC = 6,
    TMD_POISONED = 7,
    TMD_CUT = 8,
    TMD_STUN = 9,
    TMD_PROTEVIL = 10,
    TMD_INVULN = 11,
    TMD_HERO = 12,
    TMD_SHERO = 13,
    TMD_SHIELD = 14,
    TMD_BLESSED = 15,
    TMD_SINVIS = 16,
    TMD_INFRA = 17,
    TMD_RESIST_ACID = 18,
    TMD_RESIST_ELEC = 19,
    TMD_RESIST_FIRE = 20,
    TMD_RESIST_COLD = 21,
    TMD_RESIST_POIS = 22,
    TMD_RESIST_CONF = 23,
    TMD_AMNESIA = 24,
    TMD_ESP = 25,
    TMD_STONESKIN = 26,
    TMD_TERROR = 27,
    TMD_SPRINT = 28,
    TMD_MAX = 29,
};

// The longest any timed effect lasts.
inline constexpr int TIMED_MAX_TURNS = 10000;
// The most nourishment the player can hold.
inline constexpr int FOOD_MAX = 20000;

// How one timed effect is reported and what it changes. The cut and stun rows are empty:
// their own setters grade them.
struct timed_effect {
    const char *on_begin; // null: no message
    const char *on_end;
    const char *on_increase;
    const char *on_decrease;
    u32b flag_redraw; // redraw bits added by a noticed change
    u32b flag_update; // update bits added by a noticed change
    u16b msg_type;    // message type of the begin and change messages
};
extern const timed_effect timed_effects[TMD_MAX];

// Sets effect idx to v (kept within 0-10000) with its messages, disturbing the player and
// settling the display; true when the player noticed. False for an index outside 0-28 or
// an unchanged value. A temporary resistance that a permanent one masks changes silently.
bool set_timed(int idx, int v, bool notify);
// set_timed of the current value plus or minus v, or of 0; false for an index outside 0-28.
bool inc_timed(int idx, int v, bool notify);
bool dec_timed(int idx, int v, bool notify);
bool clear_timed(int idx, bool notify);

// The graded conditions: stun and cuts (0-10000) and nourishment (0-20000), each with a
// message when its grade changes; true when the player noticed.
bool set_stun(int v);
bool set_cut(int v);
bool set_food(int v);
