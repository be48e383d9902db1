// What the player knows of a monster race, on the main screen.
#pragma once

// Flushes pending messages, erases row 1 and writes the race's recall from row 1 down:
// its name and what the player has read of it. The caller saves and restores the screen.
void screen_roff(int r_idx);
