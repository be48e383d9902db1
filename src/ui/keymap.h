// The keymaps: per key set, the action (raw key codes) each command key stands for.
#pragma once

// The key sets: 0 the standard one, 1 the rogue-like one (option rogue_like_commands).
inline constexpr int KEYMAP_MODE_STANDARD = 0;
inline constexpr int KEYMAP_MODE_ROGUE = 1;
inline constexpr int KEYMAP_MODES = 2;
inline constexpr int KEYMAP_KEYS = 256;

// Per key set and key code, a heap copy (string_make) of the action, or null for none.
// Set by the preference reader and the keymap editor; released by macro_free.
extern char *keymap_act[KEYMAP_MODES][KEYMAP_KEYS];
