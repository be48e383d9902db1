// Building levels from text.
#include "support/ascii_map.h"

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/terrain.h"

// Turns rows of text into a level and reads info bits back as text, so a test can draw the grids
// it needs. build_ascii_level first fills the dungeon with FEAT_PERM_SOLID, then lays the map from
// ASCII_MAP_Y, ASCII_MAP_X, with features from ascii_feature and extra bits from mark_bits.
// ascii_info_rows starts at the same origin, so its first character belongs to the first map
// character.
int ascii_feature(char c)
{
    switch (c) {
    case ' ': return FEAT_NONE;
    case '.':
    case '@': return FEAT_FLOOR;
    case '^': return FEAT_HIDDEN_TRAP;
    case ';': return FEAT_GLYPH;
    case '\'': return FEAT_OPEN_DOOR;
    case '+': return FEAT_CLOSED_DOOR;
    case 'L': return FEAT_LOCKED_DOOR_FIRST;
    case 's': return FEAT_SECRET_DOOR;
    case '<': return FEAT_UP_STAIR;
    case '>': return FEAT_DOWN_STAIR;
    case '#': return FEAT_GRANITE_FILL;
    case ':': return FEAT_RUBBLE;
    case '%': return FEAT_MAGMA;
    case 'X': return FEAT_PERM_SOLID;
    default:
        // '1' gives FEAT_SHOP_FIRST itself and '8' gives FEAT_SHOP_FIRST + 7.
        if (c >= '1' && c <= '8') return FEAT_SHOP_FIRST + (c - '1');
        ADD_FAILURE() << "no feature for map character '" << c << "'";
        return FEAT_PERM_SOLID;
    }
}

static int mark_bits(char c)
{
    switch (c) {
    case 'r': return INFO_ROOM;
    case 'g': return INFO_GLOW;
    case 'R': return INFO_ROOM | INFO_GLOW;
    case 'm': return INFO_MARK;
    case 'M': return INFO_GLOW | INFO_MARK;
    default: return 0;
    }
}

void build_ascii_level(const std::vector<std::string> &map, const std::vector<std::string> &marks)
{
    grid_store_init();
    grid_store_clear();
    bool in_play = character_dungeon;
    // Kept false while the grids are set. A map that is too large only breaks out of the loops, so
    // the old value is still put back at the end.
    character_dungeon = false;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_set_feat(y, x, FEAT_PERM_SOLID);
    }
    for (std::size_t r = 0; r < map.size(); r++) {
        const int y = ASCII_MAP_Y + static_cast<int>(r);
        if (!in_bounds_fully(y, ASCII_MAP_X)) {
            ADD_FAILURE() << "the map has too many rows";
            break;
        }
        for (std::size_t c = 0; c < map[r].size(); c++) {
            const int x = ASCII_MAP_X + static_cast<int>(c);
            if (!in_bounds_fully(y, x)) {
                ADD_FAILURE() << "map row " << r << " is too long";
                break;
            }
            cave_set_feat(y, x, ascii_feature(map[r][c]));
            if (map[r][c] == '@') {
                p_ptr->pos_y = static_cast<s16b>(y);
                p_ptr->pos_x = static_cast<s16b>(x);
                cave_m_idx[y][x] = -1;
            }
            // The marks may have fewer or shorter rows than the map; grids without one keep the
            // bits they have. The bits are added after cave_set_feat, not stored over its result.
            if (r < marks.size() && c < marks[r].size())
                cave_info[y][x] |= static_cast<byte>(mark_bits(marks[r][c]));
        }
    }
    character_dungeon = in_play;
}

std::vector<std::string> ascii_info_rows(int rows, int cols, int bits, char set, char clear)
{
    std::vector<std::string> out;
    for (int r = 0; r < rows; r++) {
        std::string line;
        for (int c = 0; c < cols; c++) {
            // With several bits asked for, one of them is enough to give the set character.
            line += (cave_info[ASCII_MAP_Y + r][ASCII_MAP_X + c] & bits) ? set : clear;
        }
        out.push_back(line);
    }
    return out;
}
