// Acting on an adjacent grid by its kind: opening a door, disarming a trap, tunnelling.
#pragma once

// The alter command. The door, trap and tunnel workers come with those commands; until
// then it ends any repeat and does nothing.
void do_cmd_alter();
