// The game's name with its savefile generation, and its version, as every screen and
// file written for the player shows them.
#pragma once

inline constexpr char VERSION_NAME[] = "Carnvel/65";
inline constexpr char VERSION_STRING[] = "0.0.1 dev";
