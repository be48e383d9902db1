// What monsters learn of the player's protections: the bits of a monster's smart word and
// the codes an attack names for what it tested.
#pragma once

#include "core/types.h"

// Bits of monster_type::smart. Bits 5-9 are never set.
inline constexpr u32b SMART_TEMP_ACID = 1u << 0; // a timed resistance
inline constexpr u32b SMART_TEMP_ELEC = 1u << 1;
inline constexpr u32b SMART_TEMP_FIRE = 1u << 2;
inline constexpr u32b SMART_TEMP_COLD = 1u << 3;
inline constexpr u32b SMART_TEMP_POIS = 1u << 4;
inline constexpr u32b SMART_FREE_ACT = 1u << 10;
inline constexpr u32b SMART_NO_MANA = 1u << 11; // no spell points at all
inline constexpr u32b SMART_IMM_ACID = 1u << 12;
inline constexpr u32b SMART_IMM_ELEC = 1u << 13;
inline constexpr u32b SMART_IMM_FIRE = 1u << 14;
inline constexpr u32b SMART_IMM_COLD = 1u << 15;
inline constexpr u32b SMART_RES_ACID = 1u << 16;
inline constexpr u32b SMART_RES_ELEC = 1u << 17;
inline constexpr u32b SMART_RES_FIRE = 1u << 18;
inline constexpr u32b SMART_RES_COLD = 1u << 19;
inline constexpr u32b SMART_RES_POIS = 1u << 20;
inline constexpr u32b SMART_RES_FEAR = 1u << 21; // protection from fear
inline constexpr u32b SMART_RES_LITE = 1u << 22;
inline constexpr u32b SMART_RES_DARK = 1u << 23;
inline constexpr u32b SMART_RES_BLIND = 1u << 24;
inline constexpr u32b SMART_RES_CONF = 1u << 25;
inline constexpr u32b SMART_RES_SOUND = 1u << 26;
inline constexpr u32b SMART_RES_SHARD = 1u << 27;
inline constexpr u32b SMART_RES_NEXUS = 1u << 28;
inline constexpr u32b SMART_RES_NETHER = 1u << 29;
inline constexpr u32b SMART_RES_CHAOS = 1u << 30;
inline constexpr u32b SMART_RES_DISEN = 1u << 31;

// What an attack tested, for update_smart_learn; any other code teaches nothing.
enum learn_code : int {
    LRN_FREE_ACT = 14,
    LRN_MANA = 15,
    LRN_ACID = 16,
    LRN_ELEC = 17,
    LRN_FIRE = 18,
    LRN_COLD = 19,
    LRN_POIS = 20,
    LRN_FEAR = 21,
    LRN_LITE = 22,
    LRN_DARK = 23,
    LRN_BLIND = 24,
    LRN_CONF = 25,
    LRN_SOUND = 26,
    LRN_SHARD = 27,
    LRN_NEXUS = 28,
    LRN_NETHER = 29,
    LRN_CHAOS = 30,
    LRN_DISEN = 31,
};

// The player's protections at this moment among those the code tested, as smart bits.
u32b smart_protections(int code);

// Monster m_idx may remember which of the code's protections the player has now: only
// under adult_ai_learn, never for a STUPID race, always for a SMART one and otherwise half
// of the time. Bits are only ever added.
void update_smart_learn(int m_idx, int code);
