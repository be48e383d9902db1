// The command table: the handler of every command key.
#pragma once

using command_handler = void (*)();

// Per key (an unsigned byte), its handler or null. Built once by cmd_init.
extern command_handler converted_list[256];

// Fills converted_list: every key without a command gets do_cmd_unknown, but for 7, 27
// (Escape) and 32 (space), which do nothing.
void cmd_init();

// The answer to a key that is no command: "Type '?' for help." on the top row.
void do_cmd_unknown();
