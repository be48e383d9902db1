// The noise flow: how far the player is from each grid nearby, for monsters that follow
// the sound of the player instead of seeing the player.
#pragma once

// The flow counter: 0 when no flow exists, else 1-255. The grids the latest flood reached
// carry exactly this in cave_when.
extern int flow_save;

// The flood never goes further than this many steps from the player.
inline constexpr int FLOW_MAX_COST = 31;

// Floods outward from the player's grid (when the sound option is on), stamping each grid
// it reaches with the new counter in cave_when and its step count in cave_cost. Grids out
// of reach keep their old stamp and cost.
void update_flow();

// Erases every stamp and cost, and the counter.
void forget_flow();

// What the latest flood found, for measuring it.
struct flow_stats {
    int grids;      // grids stamped, the player's included
    int queue_peak; // most grids waiting in the queue at once
};
extern flow_stats last_flow_stats;
