// The command-repeat buffer: the last command's key and the answers given to its prompts,
// replayed by the repeat command.
#pragma once

inline constexpr int REPEAT_MAX = 20; // answers kept, the command's key included
inline constexpr int KEY_REPEAT = 22; // control-V: repeat the last command

extern int repeat_key[REPEAT_MAX];
extern int repeat_cnt; // answers stored
extern int repeat_idx; // next answer to replay

// Stores an answer after those stored; dropped when the buffer is full.
void repeat_push(int answer);
// The next stored answer; false when all have been replayed.
bool repeat_pull(int *answer);
// Drops the answer just replayed and all after it, so the prompt that found it unusable
// asks the player and stores the new answer in its place.
void repeat_clear();
// After a command was read: the repeat key rewinds the buffer and becomes the stored
// command; Escape, space, line feed and return leave the buffer alone; any other command
// starts a new buffer with its key.
void repeat_check();
