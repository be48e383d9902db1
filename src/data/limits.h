// The limits file: the sizes of every info array, the capacities of their pools and the
// sizes of a level's object and monster lists.
#pragma once

#include "core/types.h"

struct info_header;

// The one record of the limits file.
struct maxima {
    u32b text_pool_size; // capacity of every array's text pool
    u32b name_pool_size; // capacity of every array's name pool
    u16b f_max;          // terrain features
    u16b k_max;          // object kinds
    u16b a_max;          // artifacts
    u16b e_max;          // ego items
    u16b r_max;          // monster races
    u16b v_max;          // vaults
    u16b p_max;          // player races
    u16b h_max;          // history chart lines
    u16b b_max;          // owners per store
    u16b c_max;          // player classes
    u16b flavor_max;     // flavours
    u16b s_max;          // spells
    u16b o_max;          // objects on a level
    u16b m_max;          // monsters on a level
};

// The fewest terrain features the game's fixed feature numbers need.
inline constexpr u16b F_MAX_LEAST = 64;

// The loaded limits; null until the limits file is loaded.
extern maxima *z_info;

// Line parser of the limits file: "M:<letter>:<value>" lines into the header's one record.
errr parse_z_info(char *line, info_header *head);
// Run once the limits file has been read: every field must have been given a non-zero
// value (PARSE_ERROR_MISSING_FIELD), there must be room for the fixed terrain features,
// and the artifacts and ego items must fit a byte's index, the kinds, races, objects and
// monsters a signed 16-bit one (PARSE_ERROR_OUT_OF_BOUNDS).
errr finish_z_info(info_header *head);
