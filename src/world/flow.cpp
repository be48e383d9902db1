// The noise flow.
//
// A breadth-first flood from the player's grid through everything the noise passes
// (features up to the secret door), at most FLOW_MAX_COST steps. Instead of clearing the
// arrays before each flood, every flood stamps the grids it reaches with a new counter
// value; a grid whose stamp is the current counter has been reached already. The counter
// is one byte: at 256 every stamp is moved down by 128 (older ones are forgotten) and
// counting goes on from 128. No bounds test is made on neighbours: the permanent border
// that surrounds every level stops the flood.
#include "world/flow.h"

#include <cstring>

#include "player/player.h"
#include "world/feature.h"
#include "world/grid.h"

int flow_save = 0;
flow_stats last_flow_stats = {};

// The ring of grids waiting to spread: a row and a column byte each.
static constexpr int FLOW_QUEUE_SIZE = 2048;
static constexpr int FLOW_QUEUE_MASK = FLOW_QUEUE_SIZE - 1;
static_assert((FLOW_QUEUE_SIZE & FLOW_QUEUE_MASK) == 0, "the ring wraps by masking");

// Moves every stamp down by 128, forgetting those older than that.
static void flow_rebase()
{
    for (int y = 0; y < DUNGEON_HGT; y++) {
        byte *when = cave_when[y];
        for (int x = 0; x < DUNGEON_WID; x++) {
            when[x] = when[x] >= 128 ? static_cast<byte>(when[x] - 128) : 0;
        }
    }
    flow_save = 128;
}

void update_flow()
{
    if (!op_ptr->opt[OPT_adult_ai_sound]) return;

    if (++flow_save == 256) flow_rebase();
    const byte stamp = static_cast<byte>(flow_save);

    byte queue_y[FLOW_QUEUE_SIZE];
    byte queue_x[FLOW_QUEUE_SIZE];
    int head = 0, tail = 0;
    int grids = 1, peak = 1;

    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    cave_when[py][px] = stamp;
    cave_cost[py][px] = 0;
    queue_y[tail] = static_cast<byte>(py);
    queue_x[tail] = static_cast<byte>(px);
    tail++;

    while (head != tail) {
        int y = queue_y[head], x = queue_x[head];
        head = (head + 1) & FLOW_QUEUE_MASK;

        int cost = cave_cost[y][x] + 1;
        if (cost > FLOW_MAX_COST) continue;

        for (int d = 0; d < 8; d++) {
            int y2 = y + ddy_ddd[d], x2 = x + ddx_ddd[d];
            if (cave_when[y2][x2] == stamp) continue;
            if (!feat_passes_flow(cave_feat[y2][x2])) continue;
            cave_when[y2][x2] = stamp;
            cave_cost[y2][x2] = static_cast<byte>(cost);
            grids++;

            // A full ring keeps the stamp but does not queue the grid.
            int next = (tail + 1) & FLOW_QUEUE_MASK;
            if (next == head) continue;
            queue_y[tail] = static_cast<byte>(y2);
            queue_x[tail] = static_cast<byte>(x2);
            tail = next;
            int waiting = (tail - head) & FLOW_QUEUE_MASK;
            if (waiting > peak) peak = waiting;
        }
    }
    last_flow_stats = {grids, peak};
}

void forget_flow()
{
    if (!flow_save) return;
    std::memset(cave_cost.cells, 0, DUNGEON_HGT * DUNGEON_WID);
    std::memset(cave_when.cells, 0, DUNGEON_HGT * DUNGEON_WID);
    flow_save = 0;
}
