// Saving and loading the game in progress.
#include "save/savefile.h"

bool character_saved;
