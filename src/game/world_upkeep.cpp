// The world's upkeep.
#include "game/world_upkeep.h"

void process_world() {}

void play_ambient_sound() {}
