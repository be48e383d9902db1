// Redrawing everything: the player's ^R, and what a resize or changed settings ask for.
#pragma once

// Flushes input, recomputes and redraws every part of the display, and repaints every
// terminal.
void do_cmd_redraw();
