// The command tables: each command key bound to a handler without arguments, in seven
// groups that the command menu also lists, folded at start-up into one table by key.
#pragma once

#include <cstddef>

#include "core/types.h"

// One command: the menu's description, its key in the standard key set (control keys
// 1-31; 255 the click on the map that the key reader makes), and its handler. Handlers
// report the energy they used in p_ptr->energy_use.
struct cmd_entry {
    const char *desc;
    byte key;
    void (*hook)();
};

struct cmd_group {
    const char *name;
    const cmd_entry *list;
    std::size_t len;
};

// The groups in menu order; the last, "Hidden", is reached only by key.
inline constexpr int CMD_GROUP_COUNT = 7;
extern const cmd_group cmds_all[CMD_GROUP_COUNT];

// The handler of every key, null for the keys that do nothing (7, Escape, space).
extern void (*converted_list[256])();

// Fills converted_list from the groups; every key left without a handler but 7, 27 and
// 32 answers that it is unknown.
void cmd_init();

// Reads the next command unless repeating, and runs it. A resize redraws the screen.
void process_command(bool repeating);

// The command menu (Return or line feed): the groups, then a group's commands.
void do_cmd_menu();
// Offers the commands of one group; true, with the chosen row in *chosen, unless escaped.
bool cmd_menu(const cmd_group *group, const cmd_entry **chosen);
