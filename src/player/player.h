// The player record and the player's other settings: the globals p_ptr and op_ptr.
#pragma once

#include "core/types.h"
#include "core/ui_event.h"
#include "data/option_numbers.h"

// The character in play. The record grows field by field as the subsystems that read
// it are built; every field starts at zero.
struct player_type {
    bool is_dead; // messages are shown but no longer logged

    // The current command, filled by the command reader.
    s16b command_cmd;             // command key; keys 128-255 are kept sign-extended (negative)
    s16b command_arg;             // repeat count, 0 for none
    s16b command_dir;             // direction, 0 for none
    u16b command_new;             // key queued to run as the next command, 0 for none
    ui_event_data command_cmd_ex; // the event that gave the command

    // Deferred screen work: callers OR in PR_* bits, the redraw pass turns them into events.
    u32b redraw;
};

// The player's settings that are not part of the character itself.
struct player_other {
    char full_name[32]; // the character's name
    char base_name[32]; // the name as preference files see it (their variable PLAYER)
    bool opt[OPT_MAX];  // one byte per option, indexed by option number
};

extern player_type *p_ptr;
extern player_other *op_ptr;

// Redraw bits of player_type::redraw.
inline constexpr u32b PR_MISC = 0x00000001;     // race and class
inline constexpr u32b PR_TITLE = 0x00000002;    // title
inline constexpr u32b PR_LEV = 0x00000004;      // level
inline constexpr u32b PR_EXP = 0x00000008;      // experience
inline constexpr u32b PR_STATS = 0x00000010;    // statistics
inline constexpr u32b PR_ARMOR = 0x00000020;    // armour class
inline constexpr u32b PR_HP = 0x00000040;       // hit points
inline constexpr u32b PR_MANA = 0x00000080;     // mana
inline constexpr u32b PR_GOLD = 0x00000100;     // gold
inline constexpr u32b PR_HEALTH = 0x00000800;   // tracked monster's health
inline constexpr u32b PR_SPEED = 0x00001000;    // speed
inline constexpr u32b PR_STUDY = 0x00002000;    // spells to learn
inline constexpr u32b PR_DEPTH = 0x00004000;    // depth
inline constexpr u32b PR_STATUS = 0x00008000;   // status line
inline constexpr u32b PR_DTRAP = 0x00010000;    // trap-detected area
inline constexpr u32b PR_STATE = 0x00020000;    // resting, repeating, searching
inline constexpr u32b PR_MAP = 0x00040000;      // the whole map
inline constexpr u32b PR_INVEN = 0x00080000;    // pack
inline constexpr u32b PR_EQUIP = 0x00100000;    // equipment
inline constexpr u32b PR_MESSAGE = 0x00200000;  // message log
inline constexpr u32b PR_MONSTER = 0x00400000;  // monster recall of the target
inline constexpr u32b PR_OBJECT = 0x00800000;   // object recall (no event of its own)
inline constexpr u32b PR_MONLIST = 0x01000000;  // visible monster list
inline constexpr u32b PR_BUTTONS = 0x02000000;  // on-screen mouse buttons
inline constexpr u32b PR_ITEMLIST = 0x04000000; // visible object list
