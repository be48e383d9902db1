// The game's progress flags that every subsystem may read.
#pragma once

// Set once play begins: a character exists. Before that messages are not logged and
// the redraw pass does nothing.
extern bool character_generated;
