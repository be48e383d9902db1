// The game's font drawings: both read, every printable character drawn, and no two alike,
// since the screenshots of the end-to-end tests are read back through them.
#include "font_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/temp_dir.h"

TEST(FontDrawings, EveryPrintableCharacterDrawnAndDistinct)
{
    struct font_case {
        const char *file;
        int width, height, ascent;
    } cases[] = {{"8x13.txt", 8, 13, 11}, {"6x10.txt", 6, 10, 8}};
    for (const font_case &c : cases) {
        font_drawing font;
        std::string error;
        ASSERT_TRUE(font_drawing_read(std::string(CARNVEL_TOOLS_DIR) + "font/" + c.file, font, error))
            << error;
        EXPECT_EQ(font.width, c.width);
        EXPECT_EQ(font.height, c.height);
        EXPECT_EQ(font.ascent, c.ascent);
        std::map<std::vector<std::string>, int> seen;
        for (int code = 32; code < 127; ++code) {
            ASSERT_TRUE(font.drawn(code)) << c.file << " " << code;
            const auto [it, fresh] = seen.emplace(font.glyphs[code], code);
            EXPECT_TRUE(fresh) << c.file << ": '" << char(code) << "' looks like '" << char(it->second)
                               << "'";
        }
        // Only the blank is empty, so an empty cell always reads as a space.
        for (int code = 33; code < 127; ++code) {
            bool any = false;
            for (int y = 0; y < font.height; ++y)
                for (int x = 0; x < font.width; ++x)
                    any = any || font.ink(code, x, y);
            EXPECT_TRUE(any) << c.file << " " << char(code);
        }
    }
}

TEST(FontDrawings, MalformedDrawingsNameTheLine)
{
    temp_dir dir;
    struct bad_case {
        const char *text;
        const char *where;
    } cases[] = {
        {"size 2 2\nascent 1\nchar 0x41 A\n#.\n#\n", ":5:"},                   // short row
        {"size 2 2\nascent 3\n", ":2:"},                                       // ascent past the height
        {"size 2 2\nascent 1\nchar 0x41 A\n#.\n", ":4:"},                      // ends inside a block
        {"size 2 2\nascent 1\nchar 0x141 A\n##\n##\n", ":3:"},                 // code past 255
        {"size 2 2\nascent 1\nchar 0x41 A\n#x\n..\n", ":4:"},                  // stray pixel
        {"size 2 2\nascent 1\nchar 0x41\n##\n..\nchar 0x41\n..\n##\n", ":6:"}, // drawn twice
        {"size 0 2\n", ":1:"},
    };
    for (const bad_case &c : cases) {
        const std::string path = dir.write("bad.txt", c.text);
        font_drawing font;
        std::string error;
        EXPECT_FALSE(font_drawing_read(path, font, error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}
