// Room and vault templates that level generation stamps into the map.
#pragma once

#include "core/types.h"

// Template types whose size is limited, and their limits.
inline constexpr byte VAULT_LESSER = 6;
inline constexpr byte VAULT_GREATER = 7;
inline constexpr int VAULT_LESSER_HGT = 22;
inline constexpr int VAULT_LESSER_WID = 33;
inline constexpr int VAULT_GREATER_HGT = 44;
inline constexpr int VAULT_GREATER_WID = 66;

// One template (a record of v_info).
struct vault_type {
    u32b name;   // offset into v_name
    u32b text;   // offset into v_text of the map: height rows of width characters, joined
    byte type;   // room type; the builders choose templates by type
    byte rating; // level-rating bonus
    byte height;
    byte width;
};

// The loaded templates (z_info->v_max of them) and their pools; null until loaded.
extern vault_type *v_info;
extern char *v_name;
extern char *v_text;
