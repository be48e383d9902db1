// The screen of what the character knows of itself: its states, protections and powers.
#pragma once

// Shows the lines, a page at a time. With full the equipment's every property counts,
// otherwise what the player knows of it.
void self_knowledge(bool full);
