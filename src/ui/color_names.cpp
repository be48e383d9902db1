// Colour letters and names: one table row per colour and the extra spellings after it.
#include "ui/color_names.h"

#include <iterator>

#include "core/strings.h"

// Translates colour numbers to and from letters and names by searching small tables. In
// color_names, short_names and color_letters the position is the colour number, so their orders
// must agree. The spellings carry their number with them, so several names can share one colour.
const char *const color_names[COLOR_COUNT] = {
    "Dark",       "White",       "Slate",  "Orange", "Red",       "Green",       "Blue",       "Umber",
    "Light Dark", "Light Slate", "Violet", "Yellow", "Light Red", "Light Green", "Light Blue", "Light Umber",
};

static constexpr const char *short_names[] = {
    "Dark",   "White",   "Slate",  "Orange", "Red",   "Green",   "Blue",   "Umber",
    "L.Dark", "L.Slate", "Violet", "Yellow", "L.Red", "L.Green", "L.Blue", "L.Umber",
};
static_assert(std::size(short_names) == COLOR_COUNT);

// The names color_text_to_attr accepts.
struct color_spelling {
    const char *name;
    int attr;
};

// "umber" and "brown" both give 7. Entries can stand in any order while no name occurs twice,
// since the first match is returned.
static constexpr color_spelling spellings[] = {
    {"dark", 0},      {"white", 1},       {"slate", 2},      {"gray", 2},        {"grey", 2},
    {"orange", 3},    {"red", 4},         {"green", 5},      {"blue", 6},        {"umber", 7},
    {"brown", 7},     {"lightdark", 8},   {"lightwhite", 9}, {"violet", 10},     {"yellow", 11},
    {"lightred", 12}, {"lightgreen", 13}, {"lightblue", 14}, {"lightumber", 15}, {"lightbrown", 15},
};

int color_char_to_attr(char c)
{
    for (int i = 0; i < COLOR_COUNT; i++)
        if (c == color_letters[i]) return i;
    return -1;
}

int color_text_to_attr(const char *name)
{
    for (const color_spelling &s : spellings)
        if (my_stricmp(name, s.name) == 0) return s.attr;
    return -1;
}

const char *attr_to_text(int attr)
{
    // Both ends are checked before indexing: 12 gives "L.Red", while -1 and 16 give "Icky".
    if (attr < 0 || attr >= COLOR_COUNT) return "Icky";
    return short_names[attr];
}
