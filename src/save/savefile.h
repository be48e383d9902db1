// Saving and loading the game in progress.
#pragma once

// Set when the game has just been saved; the key reader clears it as soon as it waits for
// input again, so it means "nothing happened since the last save".
extern bool character_saved;
