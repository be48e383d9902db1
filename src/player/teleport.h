// Moving the player and monsters by magic, and the random effects of nexus.
#pragma once

struct monster_type;

// Moves the monster to a random grid about dis away: no wall, no other occupant, no glyph
// of warding. The search widens from dis (at least 1) to the whole level; a monster with
// nowhere to go stays put.
void teleport_away(int m_idx, int dis);
// Moves the player to a random empty floor grid outside vaults about dis away, searching
// as teleport_away does; the player stays put, silently, on a level without one.
void teleport_player(int dis);
// Moves the player to the empty floor grid nearest (y, x), drawn at random among equals;
// the player stays put on a level without one.
void teleport_player_to(int y, int x);
// Sends the player one level up or down; an ironman goes nowhere.
void teleport_player_level();
// One random effect of nexus from the monster m: a teleport, a teleport to it, a level
// teleport or two statistics swapped, the last two open to a saving throw.
void apply_nexus(const monster_type *m);
