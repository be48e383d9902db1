// The command-repeat buffer.
#include "ui/command_repeat.h"

#include "player/player.h"

int repeat_key[REPEAT_MAX];
int repeat_cnt;
int repeat_idx;

void repeat_push(int answer)
{
    // A full buffer keeps its count, so a replay never reads past the last slot.
    if (repeat_cnt >= REPEAT_MAX) return;
    repeat_key[repeat_cnt++] = answer;
    ++repeat_idx;
}

bool repeat_pull(int *answer)
{
    if (repeat_idx >= repeat_cnt) return false;
    *answer = repeat_key[repeat_idx++];
    return true;
}

void repeat_clear()
{
    if (repeat_idx > 0) --repeat_idx;
    repeat_cnt = repeat_idx;
}

void repeat_check()
{
    int cmd = p_ptr->command_cmd;
    if (cmd == 27 || cmd == ' ' || cmd == '\n' || cmd == '\r') return;

    if (cmd == KEY_REPEAT) {
        repeat_idx = 0;
        int key;
        if (repeat_pull(&key)) p_ptr->command_cmd = static_cast<s16b>(key);
        return;
    }
    repeat_cnt = repeat_idx = 0;
    repeat_push(cmd);
}
