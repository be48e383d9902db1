// Levels drawn as text, for the tests of everything that reads the grid.
//
//     build_ascii_level({
//         "#######",
//         "#..@..#",
//         "#.....+.....",
//         "#######",
//     }, {
//         "RRRRRRR",
//         "RRRRRRR",
//         "RRRRRRR",
//         "RRRRRRR",
//     });
//
// The map's top-left character lands on grid (ASCII_MAP_Y, ASCII_MAP_X) = (1, 1); every
// other grid of the level, the added border around the map included, is permanent rock.
// Rows may differ in length; a short row is rock beyond its end. The grid store is
// allocated when needed and cleared first; features are set while character_dungeon is
// clear, so nothing is remembered or redrawn.
//
// Map characters:
//   .  floor           @  the player, on floor    ^  hidden trap     ;  glyph
//   '  open door       +  closed door             L  locked door     s  secret door
//   <  up staircase    >  down staircase          1-8  shop entrance 0-7
//   #  granite         :  rubble                  %  magma vein      X  permanent wall
//   (space) nothing (feature 0)
// Mark characters (optional, the same shape; anything else marks nothing):
//   r  room    g  glow (lit)    R  lit room    m  remembered    M  lit and remembered
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

inline constexpr int ASCII_MAP_Y = 1;
inline constexpr int ASCII_MAP_X = 1;

// The feature a map character stands for; a character the key does not know fails the
// test that used it.
int ascii_feature(char c);

// Builds the level; the player goes to '@' (pos_y, pos_x and cave_m_idx -1), or stays
// where it was when the map has none.
void build_ascii_level(const std::vector<std::string> &map, const std::vector<std::string> &marks = {});

// A rectangle of the level as text, one character per grid: `set` where the grid's
// cave_info has any of the bits, `clear` elsewhere. Rows and columns count from the
// map's top-left grid (1, 1), like the map itself.
std::vector<std::string> ascii_info_rows(int rows, int cols, int bits, char set = '*', char clear = '.');
