// The command prompt. A keymap action is not executed here: it is copied into
// request_command_buffer and fed back through the key reader, so its keys are read as
// if typed, and none of them is translated by the keymap again; keymaps cannot loop.
#include "ui/command_request.h"

#include <cstring>

#include "core/formatter.h"
#include "core/strings.h"
#include "data/option_numbers.h"
#include "objects/inscription.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/keymap.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

char request_command_buffer[REQUEST_COMMAND_BUFFER_SIZE];

namespace {

constexpr int COUNT_DEFAULT = 99;
constexpr int COUNT_MAX = 9999;
// Commands that take a count of 99 when none is given.
constexpr const char *COUNTED_COMMANDS = "TBDoc+";

void show_count(int count)
{
    prt(format("Count: %d", count), 0, 0);
}

// Reads a count after the key '0'. Returns the key that ended it, or 0 when the player
// escaped from the question for the command.
char read_count()
{
    int old_arg = p_ptr->command_arg;
    int count = 0;
    p_ptr->command_arg = 0;
    prt("Count: ", 0, 0);

    char key;
    for (;;) {
        key = inkey();
        if (key == 127 || key == 8) {
            count /= 10;
        } else if (key >= '0' && key <= '9') {
            if (count > 999) {
                bell("Invalid repeat count!");
                count = COUNT_MAX;
            } else {
                count = count * 10 + (key - '0');
            }
        } else {
            break;
        }
        show_count(count);
    }

    if (count == 0) {
        count = COUNT_DEFAULT;
        show_count(count);
    }
    // A count typed before a keymap action that starts a count of its own wins.
    if (old_arg) {
        count = old_arg;
        show_count(count);
    }
    if (key == ' ' || key == '\n' || key == '\r') {
        if (!get_com("Command: ", &key)) return 0;
    }
    p_ptr->command_arg = static_cast<s16b>(count);
    return key;
}

// Asks before the command for each inscription on a worn item that demands it.
void check_worn_inscriptions()
{
    if (!inventory) return;
    const char caret_key[3] = {'^', static_cast<char>(p_ptr->command_cmd), '\0'};
    // For the command '*' both texts are "^*": each occurrence asks once.
    const bool own_key = !streq(caret_key, "^*");
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; ++i) {
        const object_type *o_ptr = &inventory[i];
        if (!o_ptr->k_idx) continue;
        int n = check_for_inscrip(o_ptr, "^*") + (own_key ? check_for_inscrip(o_ptr, caret_key) : 0);
        while (n-- > 0)
            if (!get_check("Are you sure? ")) p_ptr->command_cmd = '\n';
    }
}

} // namespace

void request_command()
{
    int mode = op_ptr->opt[OPT_rogue_like_commands] ? KEYMAP_MODE_ROGUE : KEYMAP_MODE_STANDARD;
    p_ptr->command_cmd = 0;
    p_ptr->command_arg = 0;
    p_ptr->command_dir = 0;

    bool resized = false;
    ui_event_data ke;
    for (;;) {
        if (p_ptr->command_new) {
            message_flush();
            ke = key_event(static_cast<byte>(p_ptr->command_new & 0xFF));
            p_ptr->command_new = 0;
            // The space queued for a resize keeps the resize's type for the game loop.
            if (resized && ke.key == ' ') ke.type = UE_RESIZE;
        } else {
            msg_flag = false;
            inkey_flag = true;
            ke = inkey_ex();
        }
        prt("", 0, 0);

        if (ke.type == UE_RESIZE && ke.key == 0) {
            p_ptr->command_new = ' ';
            resized = true;
        }

        if (ke.key == '0') {
            char key = read_count();
            if (!key) {
                p_ptr->command_arg = 0;
                continue;
            }
            ke.key = static_cast<byte>(key);
        }

        switch (ke.key) {
        case 0x8A: ke.key = '2'; break;
        case 0x8B: ke.key = '4'; break;
        case 0x8C: ke.key = '6'; break;
        case 0x8D: ke.key = '8'; break;
        default: break;
        }

        if (ke.key == '\\') {
            char key;
            get_com("Command: ", &key);
            ke.key = static_cast<byte>(key);
            if (!inkey_next) inkey_next = "";
        } else if (ke.key == '^') {
            char key;
            if (get_com("Control: ", &key))
                ke.key = static_cast<byte>(key & 0x1F);
            else
                ke.key = static_cast<byte>(key);
        }

        char button_action[2] = {static_cast<char>(ke.key), '\0'};
        const char *act = ke.type == UE_BUTTON ? button_action : keymap_act[mode][ke.key];
        if (act && !inkey_next) {
            my_strcpy(request_command_buffer, act, sizeof(request_command_buffer));
            inkey_next = request_command_buffer;
            continue;
        }

        if (!ke.key) continue;
        break;
    }

    p_ptr->command_cmd = static_cast<s16b>(static_cast<signed char>(ke.key));
    p_ptr->command_cmd_ex = ke;

    if (p_ptr->command_arg <= 0 && std::strchr(COUNTED_COMMANDS, static_cast<char>(ke.key)))
        p_ptr->command_arg = COUNT_DEFAULT;

    check_worn_inscriptions();

    prt("", 0, 0);
    p_ptr->command_cmd_ex.key = static_cast<byte>(p_ptr->command_cmd & 0xFF);
}
