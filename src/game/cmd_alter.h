// Acting on an adjacent grid by its kind: opening a door, disarming a trap, tunnelling.
#pragma once

// The alter command: the action the aimed grid calls for, as the player remembers it. A
// confused player may act on another grid, with the action chosen all the same.
void do_cmd_alter();
