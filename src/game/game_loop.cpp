// The top of the game.
#include "game/game_loop.h"

#include "data/init.h"

void play_game()
{
    init_carnvel();
}
