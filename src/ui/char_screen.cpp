// The character screen.
#include "ui/char_screen.h"

#include "core/formatter.h"
#include "core/strings.h"
#include "core/ui_event.h"
#include "player/player.h"
#include "ui/char_dump.h"
#include "ui/char_sheet.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/player_name.h"
#include "ui/prompt.h"

// Runs the sheet as a loop: each pass redraws it in the current mode, reads one key or click and
// acts on it, until Escape breaks out. Redrawing every time also repairs the terminal after a
// rename prompt or after file_character, which draws both modes over it. screen_save and
// screen_load frame the loop, so Escape must leave by the break.
void do_cmd_change_name()
{
    screen_save();
    int mode = 0;
    for (;;) {
        display_player(mode);
        prt("['c' to change name, 'f' to file, 'h' to change mode, or ESC]", 23, 2);
        const ui_event_data ke = inkey_ex();
        if (ke.type == UE_KEY && ke.key == KEY_ESCAPE) break;

        const bool name_click = ke.type == UE_MOUSE && ke.mouse_y == 2 && ke.mouse_x < 26;
        if ((ke.type == UE_KEY && ke.key == 'c') || name_click) {
            char name[32];
            // The prompt edits a copy, so full_name stays as it was when get_name returns false.
            my_strcpy(name, op_ptr->full_name, sizeof name);
            if (get_name(name, sizeof name)) {
                my_strcpy(op_ptr->full_name, name, sizeof op_ptr->full_name);
                process_player_name(false);
            }
        } else if (ke.type == UE_KEY && ke.key == 'f') {
            char file[80], path[1024];
            strnfmt(file, sizeof file, "%s.txt", op_ptr->base_name);
            if (get_file(file, path, sizeof path)) {
                if (file_character(path, false) != 0)
                    msg_print("Character dump failed!");
                else
                    msg_print("Character dump successful.");
                message_flush();
            }
        } else if (ke.type == UE_MOUSE ||
                   (ke.type == UE_KEY && (ke.key == 'h' || ke.key == ' ' || ke.key == KEY_ARROW_LEFT))) {
            // A click on the name was taken by the first branch, so only other clicks switch the
            // sheet.
            mode = (mode + 1) % 2;
        } else if (ke.type == UE_KEY && (ke.key == 'l' || ke.key == KEY_ARROW_RIGHT)) {
            // Two modes, so back is the same step as forward.
            mode = (mode + 1) % 2;
        } else {
            bell(nullptr);
        }
    }
    screen_load();
}
