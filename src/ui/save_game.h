// How a game pauses or ends: the save command, suicide and retiring, the end of play and
// the emergency save.
#pragma once

// Saves the game and says whether it worked; the cause of death reads "(saved)" in the
// file and "(alive and well)" afterwards.
void do_cmd_save_game();
// Ends a living character's game (confirmed with "@") or retires a winner.
void do_cmd_suicide();
// The end of play: a dead character goes through the death screen; a living one is saved
// and may see where it would stand among the scores. False only when a living character
// could not be saved: the game is still in memory and play can go on.
bool close_game();
// The emergency exit: saves a playable game if it is not saved already, then quits.
[[noreturn]] void exit_game_panic();
