// The recalculations that follow the derived state: learnable spells, maximum mana,
// maximum hit points and the light radius. Each acts on p_ptr and raises the redraw or
// update bits of what it changed.
#pragma once

// How many spells may still be learned; forgets spells the level or the casting statistic
// no longer allows and remembers those it allows again. Nothing for a class without
// spells, before a character exists or while a level is set up.
void calc_spells();
// The maximum mana, less for unsuitable gloves and for armour over the class's limit.
void calc_mana();
// The maximum hit points from the rolled table and constitution; at least level + 1.
void calc_hitpoints();
// The light radius 0-5 from the light source and the glowing items worn.
void calc_torch();
