// The top of the game: start-up and the loop over levels.
#pragma once

// Runs the whole game: start-up up to the first choice, then play. The caller quits
// afterwards. Until the level loop exists, it ends after start-up.
void play_game();
