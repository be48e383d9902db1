// The built-in word lists of the random-name generator, shared inside src/data only.
#pragma once

inline constexpr int VANDRELL_NAME_COUNT = 601;
inline constexpr int SCROLL_NAME_COUNT = 587;

// Lower-case words of the letters a-z, each list ended by an empty entry.
extern const char *const vandrell_names[VANDRELL_NAME_COUNT + 1]; // 3 to 13 letters
extern const char *const scroll_names[SCROLL_NAME_COUNT + 1];     // 2 to 15 letters
