// The list of the monsters the player perceives, one line per race.
#pragma once

// Draws the list on the active terminal. On the main screen it sits beside the sidebar and
// pages with "-- more --", ending with a prompt for a key that the caller waits for; in a
// subwindow it fills the window and ends with how many were left out.
void display_monlist();
