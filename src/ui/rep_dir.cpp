// The adjacent-grid direction prompt. Keys give directions one at a time: combining two
// orthogonal keys into a diagonal and aiming by a click come with the aiming prompt.
#include "ui/rep_dir.h"

#include "core/rand.h"
#include "player/player.h"
#include "ui/command_repeat.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/target_dir.h"
#include "world/grid.h"

// A key typed ahead that gives a direction, else the answer to the prompt.
static char read_direction_key(const char *prompt)
{
    inkey_scan = SCAN_INSTANT;
    const ui_event_data ahead = inkey_ex();
    if (ahead.type == UE_KEY && target_dir(ahead.key)) return static_cast<char>(ahead.key);
    prt(prompt, 0, 0);
    return inkey();
}

bool get_rep_dir(int *dir)
{
    int stored;
    if (repeat_pull(&stored)) {
        *dir = stored;
        return true;
    }

    int d = p_ptr->command_dir;
    while (!d) {
        message_flush();
        const char key = read_direction_key("Direction or <click> (Escape to cancel)? ");
        if (key == KEY_ESCAPE) {
            prt("", 0, 0);
            return false;
        }
        d = target_dir(static_cast<byte>(key));
        if (!d) bell("Illegal repeatable direction!");
    }
    prt("", 0, 0);
    p_ptr->command_dir = static_cast<s16b>(d);
    *dir = d;
    repeat_push(d);
    return true;
}

bool confuse_dir(int *dir)
{
    if (p_ptr->timed[TMD_CONFUSED] <= 0) return false;
    int d = *dir;
    if (d == 5 || Rand_div(100) < 75) d = ddd[Rand_div(8)];
    if (d == *dir) return false;
    *dir = d;
    msg_print("You are confused.");
    return true;
}
