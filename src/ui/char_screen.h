// The character screen command.
#pragma once

// Shows the character sheet; 'c' renames the character, 'f' writes the dump, 'h' and 'l'
// switch between the basic and the flag sheet, Escape leaves.
void do_cmd_change_name();
