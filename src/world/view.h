// The player's view: which grids are in line of sight and which of them are seen.
#pragma once

// Clears the view marks of every grid in view.
void forget_view();
// Recomputes the view around the player.
void update_view();
