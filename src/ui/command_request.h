// Reading the player's next command at the main prompt: counts, keymaps and prefixes.
#pragma once

// The copy of the keymap action being fed to the key reader.
inline constexpr int REQUEST_COMMAND_BUFFER_SIZE = 256;
extern char request_command_buffer[REQUEST_COMMAND_BUFFER_SIZE];

// Fills the player's command_cmd, command_arg, command_dir and command_cmd_ex for the next
// command. A count typed after '0' sets command_arg (99 when none is typed, at most
// 9999); '\' takes the next key untranslated and '^' makes it a control key; other keys
// go through the keymap of the current key set. A resize read here yields the command
// space with an event of type UE_RESIZE, so the game loop redraws the screen. An
// inscription "^*", or '^' and the command's key, on a worn item asks "Are you sure? "
// once per occurrence; a refusal makes the command a line feed.
void request_command();
