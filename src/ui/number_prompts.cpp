// The three numeric settings of the options menu, each asked for under its heading on
// rows 20 to 22 in a field that takes digits only.
#include "ui/number_prompts.h"

#include <cstdlib>

#include "core/formatter.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/target_dir.h"

bool askfor_aux_numbers(char *buf, std::size_t len, std::size_t *curs, std::size_t *textlen, char keypress,
                        bool firsttime)
{
    switch (static_cast<byte>(keypress)) {
    case '\b':
    case '\n':
    case '\r':
    case KEY_ESCAPE:
    case 0x7f:
    case KEY_ARROW_LEFT:
    case KEY_ARROW_RIGHT:
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9': return askfor_aux_keypress(buf, len, curs, textlen, keypress, firsttime);
    default: return false;
    }
}

// Asks for a number of up to that many digits, offering the current value; the number
// typed, kept within 0 to most, or -1 when cancelled.
static int ask_number(const char *heading, const char *current, const char *question, int value, int digits,
                      int most)
{
    prt(heading, 20, 0);
    prt(current, 22, 0);
    prt(question, 21, 0);
    char buf[8];
    const std::size_t len = static_cast<std::size_t>(digits) + 1;
    strnfmt(buf, len, "%d", value);
    if (!askfor_aux(buf, len, askfor_aux_numbers)) return -1;
    const int typed = std::atoi(buf);
    return typed > most ? most : typed;
}

void do_cmd_delay()
{
    const int d = op_ptr->delay_factor;
    // One byte: a larger number is the largest delay, not its remainder.
    const int typed =
        ask_number("Command: Base Delay Factor", format("Current base delay factor: %d (%d msec)", d, d * d),
                   "New base delay factor (0-255): ", d, 3, 255);
    if (typed >= 0) op_ptr->delay_factor = static_cast<byte>(typed);
}

void do_cmd_hp_warn()
{
    const int warn = op_ptr->hitpoint_warn;
    const int typed = ask_number("Command: Hitpoint Warning",
                                 format("Current hitpoint warning: %d (%d%%)", warn, warn * 10),
                                 "New hitpoint warning (0-9): ", warn, 3, 999);
    if (typed >= 0) op_ptr->hitpoint_warn = static_cast<byte>(typed > 9 ? 0 : typed);
}

void do_cmd_lazymove_delay()
{
    const int delay = lazymove_delay;
    // The savefile keeps at most 999; four digits so that a larger number is seen and kept
    // at that, not cut by the field.
    const int typed = ask_number("Command: Movement Delay Factor",
                                 format("Current movement delay: %d (%d msec)", delay, delay * 10),
                                 "New movement delay: ", delay, 4, 999);
    if (typed >= 0) lazymove_delay = static_cast<u16b>(typed);
}
