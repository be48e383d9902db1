// Direction prompts.
#include "ui/direction_prompt.h"

#include "core/rand.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "ui/command_repeat.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/target_dir.h"
#include "world/grid.h"
#include "world/look.h"
#include "world/panel.h"
#include "world/pathfind.h"
#include "world/target.h"

// clang-format off
const int dir_transitions[10][10] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 0, 1, 0, 3, 0, 5, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 4, 0, 5, 0, 7, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 3, 0, 5, 0, 6, 0, 9, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 5, 0, 7, 0, 9, 0, 8, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
// clang-format on

// A direction key read within the combining delay: the combined direction, or dir when
// the wait found no direction key.
static int combine_next(int dir)
{
    // Sets the wait for the next read only. If it ends without a key, the first direction stands.
    inkey_scan = lazymove_delay;
    const ui_event_data ke = inkey_ex();
    if (ke.type != UE_KEY) return dir;
    const int next = target_dir(ke.key);
    // Typing 4 and then 8 gives dir_transitions[4][8] = 7. A key that is no direction is used up
    // and changes nothing. The table's rows for diagonals are all zero, so a diagonal followed by
    // another direction gives 0, and the caller's loop asks again.
    return next ? dir_transitions[dir][next] : dir;
}

// The sources are tried in order: a stored answer replaces the command's own direction, the old
// target is used only if both gave nothing, and the prompt comes last. Cancelling leaves 0 in the
// result.
bool get_aim_dir(int *dp)
{
    int dir = p_ptr->command_dir;
    *dp = 0;

    // Remembers that the answer is already in the repeat buffer, so it is not stored a second time
    // at the end.
    bool replayed = false;
    int stored;
    if (repeat_pull(&stored)) {
        // A stored "at the target" means nothing once the target is gone: ask again.
        if (stored == 5 && !target_okay()) {
            // Without this the stale answer would stay in the buffer, and the new one would be
            // stored after it instead of in its place.
            repeat_clear();
        } else {
            dir = stored;
            replayed = true;
        }
    }
    if (op_ptr->opt[OPT_use_old_target] && !dir && target_okay()) dir = 5;

    while (!dir) {
        const char *prompt =
            target_okay() ? "Direction ('5' for target, '*' or <click> to re-target, Escape to cancel)? "
                          : "Direction ('*' or <click> to choose a target, Escape to cancel)? ";
        ui_event_data ke;
        // Leaves dir at 0, which becomes the false result below.
        if (!get_com_ex(prompt, &ke)) break;

        if (ke.type == UE_MOUSE) {
            // A click off the map or the level chooses nothing.
            int y, x;
            if (panel_click_grid(ke, &y, &x) && target_set_interactive(TARGET_MODE_MONSTERS, x, y)) dir = 5;
        } else if (ke.key == '*') {
            // The -1 pair stands where a click passes its grid, since no grid was pointed at.
            if (target_set_interactive(TARGET_MODE_MONSTERS, -1, -1)) dir = 5;
        } else if (ke.key == 't' || ke.key == '5' || ke.key == '0' || ke.key == '.') {
            // With no usable target these keys leave dir at 0, so the bell rings and the question
            // is repeated.
            if (target_okay()) dir = 5;
        } else {
            const int first = target_dir(ke.key);
            if (first) dir = lazymove_delay ? combine_next(first) : first;
        }
        if (!dir) bell("Illegal aim direction!");
    }
    if (!dir) return false;

    // Stored before confusion is applied, so command_dir holds what was chosen while the result
    // holds where it really goes.
    p_ptr->command_dir = static_cast<s16b>(dir);
    if (p_ptr->timed[TMD_CONFUSED]) dir = ddd[Rand_div(8)];
    // The random direction can match the chosen one, and then no message appears. A choice of 5 is
    // replaced by one of the eight real directions, so it does give the message.
    if (dir != p_ptr->command_dir) msg_print("You are confused.");

    // The chosen direction is kept, so that a repeat is confused afresh.
    if (!replayed) repeat_push(p_ptr->command_dir);
    *dp = dir;
    return true;
}

// The direction toward a clicked grid, from the compass angle; 0 for the player's own grid.
static int click_dir(const ui_event_data &ke)
{
    int y, x;
    if (!panel_click_grid(ke, &y, &x)) return 0;
    const int angle = get_angle_to_target(p_ptr->pos_y, p_ptr->pos_x, y, x, 0);
    // Either value means there is no angle to use, and the caller then treats the click as no
    // direction.
    if (angle < 0 || angle == 255) return 0;
    // Each entry holds the highest angle of its sector and the first match wins, so the limits
    // must stay in rising order. Angle 40 passes 14 and 32 and stops at 58, giving 8. Angles above
    // 167 have come round to the first sector and give 6.
    static constexpr struct {
        int up_to, dir;
    } sectors[] = {{14, 6}, {32, 9}, {58, 8}, {77, 7}, {103, 4}, {122, 1}, {148, 2}, {167, 3}};
    for (const auto &s : sectors)
        if (angle <= s.up_to) return s.dir;
    return 6;
}

bool get_rep_dir(int *dp)
{
    // A stored answer is returned at once, without a prompt and without being stored again.
    int stored;
    if (repeat_pull(&stored)) {
        *dp = stored;
        return true;
    }

    int dir = p_ptr->command_dir;
    while (!dir) {
        message_flush();
        // Looks first for input that is already waiting, so that a direction typed ahead never
        // shows the prompt. Any other key found here is dropped, because the read after the prompt
        // replaces it.
        inkey_scan = SCAN_INSTANT;
        ui_event_data ke = inkey_ex();
        const bool ready = ke.type == UE_MOUSE || (ke.type == UE_KEY && target_dir(ke.key));
        if (!ready) {
            prt("Direction or <click> (Escape to cancel)? ", 0, 0);
            ke = inkey_ex();
        }

        if (ke.type == UE_MOUSE) {
            // A click off the map or on the player's own grid gives 0 and ends at the bell.
            dir = click_dir(ke);
        } else if (ke.type == UE_KEY) {
            if (ke.key == KEY_ESCAPE) {
                prt("", 0, 0);
                return false;
            }
            const int first = target_dir(ke.key);
            // dir is still 0 here, and row 0 of the table returns the key's own direction.
            if (first) dir = dir_transitions[dir][first];
            // Also called when the first key was no direction: from 0, a direction key typed
            // within the delay is taken as it is.
            if (lazymove_delay) dir = combine_next(dir);
            // Two opposite keys: the player changed their mind.
            if (dir == 5) {
                prt("", 0, 0);
                return false;
            }
        }
        if (!dir) bell("Illegal repeatable direction!");
    }

    prt("", 0, 0);
    p_ptr->command_dir = static_cast<s16b>(dir);
    *dp = dir;
    repeat_push(dir);
    return true;
}

bool confuse_dir(int *dp)
{
    if (!p_ptr->timed[TMD_CONFUSED]) return false;
    int dir = *dp;
    // Direction 5 always becomes random, without a percentage roll. The random pick may equal the
    // old direction, so another direction really changes in about 75 x 7 / 8 = 66 cases of 100.
    // When it does not, the caller's value is left untouched and nothing is said.
    if (dir == 5 || Rand_div(100) < 75) dir = ddd[Rand_div(8)];
    if (dir == *dp) return false;
    msg_print("You are confused.");
    *dp = dir;
    return true;
}

// Rows grow downward, so a larger y means direction 2. Distance plays no part: from (10, 10) both
// (11, 11) and (11, 40) give 3. The equal cases are handled first, so the last two lines can rely
// on both coordinates differing.
int motion_dir(int y1, int x1, int y2, int x2)
{
    if (y1 == y2 && x1 == x2) return 5;
    if (x1 == x2) return y2 > y1 ? 2 : 8;
    if (y1 == y2) return x2 > x1 ? 6 : 4;
    if (y2 > y1) return x2 > x1 ? 3 : 1;
    return x2 > x1 ? 9 : 7;
}
