// Colour letters and names.
#include "ui/color_names.h"

#include <gtest/gtest.h>

#include <string>

// Checks the lookups between colour numbers, letters and names, including what unknown input
// gives.
TEST(ColorNames, LettersAndNames)
{
    // A letter's position is its colour number: 'd' is 0, 'U' is 15.
    const std::string letters = "dwsorgbuDWvyRGBU";
    for (int i = 0; i < COLOR_COUNT; i++)
        EXPECT_EQ(color_char_to_attr(letters[i]), i) << letters[i];
    EXPECT_EQ(color_char_to_attr('x'), -1);
    EXPECT_EQ(color_char_to_attr('\0'), -1);

    // Case is ignored, but a blank inside a name or a bare letter gives -1.
    struct name_case {
        const char *name;
        int attr;
    } cases[] = {{"white", 1},     {"GREY", 2},       {"gray", 2},        {"Slate", 2}, {"brown", 7},
                 {"lightdark", 8}, {"lightwhite", 9}, {"LightBrown", 15}, {"w", -1},    {"light red", -1}};
    for (const name_case &c : cases)
        EXPECT_EQ(color_text_to_attr(c.name), c.attr) << c.name;

    EXPECT_STREQ(attr_to_text(12), "L.Red");
    // Just past the last colour, 15.
    EXPECT_STREQ(attr_to_text(16), "Icky");
    EXPECT_STREQ(attr_to_text(-1), "Icky");
    EXPECT_STREQ(color_names[9], "Light Slate");
}
