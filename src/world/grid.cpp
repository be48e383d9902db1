// The level's grid store: allocation, clearing and the border check.
#include "world/grid.h"

#include <cstring>

#include "core/memory.h"
#include "world/feature.h"

// Holds the storage behind the level's per-grid arrays and the view and scratch lists, and gives
// them one life cycle. The per-grid arrays are walked through a single list, so allocating,
// zeroing and releasing cover the same set. The store must be allocated before the clearing or the
// border check runs, as both go straight to the cells.
grid_flags cave_info;
grid_flags cave_info2;
grid_array<byte, DUNGEON_WID> cave_feat;
grid_array<s16b, DUNGEON_WID> cave_m_idx;
grid_array<s16b, DUNGEON_WID> cave_o_idx;
grid_array<byte, DUNGEON_WID> cave_cost;
grid_array<byte, DUNGEON_WID> cave_when;

grid_code *view_g = nullptr;
int view_n = 0;
grid_code *temp_g = nullptr;
byte *temp_y = nullptr;
byte *temp_x = nullptr;
int temp_n = 0;

template <typename T, int Stride> static constexpr std::size_t grid_bytes(const grid_array<T, Stride> &)
{
    // The size follows the stride, not the level's width: a flag array takes 256 * 66 = 16896
    // bytes, cave_feat 198 * 66 = 13068.
    return sizeof(T) * Stride * DUNGEON_HGT;
}

template <typename T, int Stride> static void grid_alloc(grid_array<T, Stride> &a)
{
    a.cells = static_cast<T *>(mem_alloc(grid_bytes(a)));
    std::memset(a.cells, 0, grid_bytes(a));
}

template <typename T, int Stride> static void grid_release(grid_array<T, Stride> &a)
{
    a.cells = static_cast<T *>(mem_free(a.cells));
}

template <typename T, int Stride> static void grid_zero(grid_array<T, Stride> &a)
{
    std::memset(a.cells, 0, grid_bytes(a));
}

// Runs the operation on every per-grid array.
template <typename F> static void for_each_grid_array(F op)
{
    op(cave_info);
    op(cave_info2);
    op(cave_feat);
    op(cave_m_idx);
    op(cave_o_idx);
    op(cave_cost);
    op(cave_when);
}

void grid_store_init()
{
    // cave_feat stands for the whole store, since the arrays are allocated and released together.
    if (cave_feat.cells) return;
    for_each_grid_array([](auto &a) { grid_alloc(a); });
    view_g = static_cast<grid_code *>(mem_alloc(VIEW_MAX * sizeof(grid_code)));
    std::memset(view_g, 0, VIEW_MAX * sizeof(grid_code));
    temp_g = static_cast<grid_code *>(mem_alloc(TEMP_MAX * sizeof(grid_code)));
    std::memset(temp_g, 0, TEMP_MAX * sizeof(grid_code));
    // Both byte lists lie over temp_g's own storage: 1536 two-byte codes give 3072 bytes, split
    // into two halves of 1536. Writing one form therefore overwrites the other.
    temp_y = reinterpret_cast<byte *>(temp_g);
    temp_x = temp_y + TEMP_MAX;
    view_n = temp_n = 0;
}

void grid_store_free()
{
    for_each_grid_array([](auto &a) { grid_release(a); });
    view_g = static_cast<grid_code *>(mem_free(view_g));
    temp_g = static_cast<grid_code *>(mem_free(temp_g));
    // These two only point into temp_g's block, so they are reset and not freed.
    temp_y = temp_x = nullptr;
    view_n = temp_n = 0;
}

void grid_store_clear()
{
    // The view and scratch lists and their counts keep their contents here.
    for_each_grid_array([](auto &a) { grid_zero(a); });
}

bool level_boundary_ok()
{
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            int feat = cave_feat[y][x];
            // The range test comes first, so feat_is_permanent is asked only about values below
            // FEAT_COUNT.
            if (feat >= FEAT_COUNT) return false;
            bool edge = y == 0 || y == DUNGEON_HGT - 1 || x == 0 || x == DUNGEON_WID - 1;
            if (edge && !feat_is_permanent(feat)) return false;
        }
    }
    return true;
}
