// The base name derived from the character's name: the name preference files and the
// savefile go by.
#pragma once

// Builds op_ptr->base_name from op_ptr->full_name: ASCII letters and digits kept, any
// other byte "_", at most 8 characters, "PLAYER" when empty. A control character in the
// name ends the program. With make_savefile, savefile becomes the base name in the save
// directory; when another character's savefile has that name, the first of "-2", "-3"...
// that names no file is added, with a message. The savefile already in use is kept.
void process_player_name(bool make_savefile);
