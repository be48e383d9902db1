// The derived player state: speed, blows, shots, armour, combat bonuses, skills and the
// protections, rebuilt from the race, class, equipment, statistics and timed effects.
#pragma once

struct object_type;
struct player_state;

// Fills state from scratch from an inventory of INVEN_TOTAL slots (the player's own or a
// copy with a candidate item in place) and the player record. With known_only, an item
// counts only for what the player knows of it. Allocates nothing.
void calc_bonuses(const object_type *inven, player_state *state, bool known_only);

// Rebuilds p_ptr->state from the inventory and turns the changes into update and redraw
// bits, and (unless character_xtra) into messages about the weapon and launcher.
void update_bonuses();

// The ammunition class and multiplier of a launcher of the sval; false for a sval that
// fires nothing.
bool launcher_fires(int sval, int *ammo_tval, int *mult);

// Blows per turn with the weapon for the statistics of state; at least 1.
int calc_blows(const object_type *weapon, const player_state *state);

// The burden the player carries without being slowed, in tenths of a pound.
int weight_limit(const player_state *state);
