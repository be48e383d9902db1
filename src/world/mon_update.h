// Monster visibility: whether the player perceives each monster now.
#pragma once

// Updates every monster's visibility; with full, its distance to the player first.
void update_monsters(bool full);
