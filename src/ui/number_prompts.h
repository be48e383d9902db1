// The numeric settings of the options menu: the animation delay, the hitpoint warning
// and the wait for a second direction key.
#pragma once

#include <cstddef>

// The line editor's keys for a number: digits, the editing keys, Enter and Escape; any
// other key is ignored.
bool askfor_aux_numbers(char *buf, std::size_t len, std::size_t *curs, std::size_t *textlen, char keypress,
                        bool firsttime);

// The delay factor, 0 to 255: animations pause its square in milliseconds.
void do_cmd_delay();
// The hitpoint warning in tenths, 0 to 9; a number above 9 turns it off.
void do_cmd_hp_warn();
// The wait for a second direction key in tens of milliseconds, 0 to 999.
void do_cmd_lazymove_delay();
