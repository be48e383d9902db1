// The terrain and vault parsers on small fixtures: their lines, their refusals, and the
// shape of vault maps.
#include "data/parse_terrain.h"
#include "data/parse_vault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fatal.h"
#include "data/effect_list.h"
#include "data/info_fixture.h"
#include "world/feature.h"
#include "world/vault.h"

// Static, like log_message below, so that the names stay private to this test program's source and
// cannot clash with the same names elsewhere at link time.
static std::vector<std::string> logged;
static void log_message(const char *text)
{
    logged.emplace_back(text);
}

// Holds no expected message: the terrain cases only check that flag errors log nothing, and the
// vault cases look at the code alone.
struct refusal {
    const char *what;
    std::string file; // data lines after the version line
    errr code;
};

// Uses slot 0 as a real record and skips slot 2, so it shows both that terrain counts from 0 and
// that gaps are allowed.
TEST(TerrainFile, Lines)
{
    info_text file(4, sizeof(feature_type), parse_f_info);
    // The F: line mixes bars, blanks, a double blank and a trailing bar on purpose, as all of them
    // separate flags. The glyphs include a blank and a colon, which works only if the glyph is
    // taken by its position and not by splitting the line at colons.
    ASSERT_EQ(file.parse_data("N:0:nothing\n"
                              "G: :w\n"
                              "N:1:open floor\n"
                              "G:.:White\n"
                              "P:5\n"
                              "F:PWALK | PPASS|LOOK  BORING |\n"
                              "X:1:2:3:250\n"
                              "N:3:concealed trap\n"
                              "M:1\n"
                              "G:::R\n"
                              "E:TRAP_DOOR\n"),
              0);
    const feature_type &none = file.record<feature_type>(0);
    const feature_type &floor = file.record<feature_type>(1);
    const feature_type &unnamed = file.record<feature_type>(2);
    const feature_type &trap = file.record<feature_type>(3);
    EXPECT_EQ(file.name(none.name), "nothing");
    EXPECT_EQ(none.mimic, 0);
    EXPECT_EQ(none.d_char, ' ');
    EXPECT_EQ(none.d_attr, 1) << "the colour letter w is white, as the name is";
    EXPECT_EQ(floor.mimic, 1) << "a feature without M: mimics itself";
    EXPECT_EQ(floor.d_char, '.');
    EXPECT_EQ(floor.d_attr, 1) << "colour names are read without regard to case";
    EXPECT_EQ(floor.priority, 5);
    EXPECT_EQ(floor.flags, FF_PWALK | FF_PPASS | FF_LOOK | FF_BORING);
    EXPECT_EQ(floor.extra[0], 1);
    // 250 is above 127, so this would fail if the extra values were kept in a signed byte.
    EXPECT_EQ(floor.extra[3], 250);
    EXPECT_EQ(unnamed.name, 0u) << "a record never named stays zero";
    EXPECT_EQ(trap.mimic, 1);
    EXPECT_EQ(trap.d_char, ':') << "the glyph may be the colon";
    EXPECT_EQ(trap.d_attr, 12);
    EXPECT_EQ(static_cast<int>(trap.effect), effect_index("TRAP_DOOR"));
}

// Four records make 3 the highest index, which bounds both N: and M:, so 4 is refused in either
// place, though with different codes. Too few X: values give the not-a-number code here, not the
// generic one.
TEST(TerrainFile, Refusals)
{
    const refusal cases[] = {
        {"line before a record", "G:.:w\n", PARSE_ERROR_MISSING_RECORD_HEADER},
        {"unknown letter", "N:1:x\nD:words\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        {"empty name", "N:1:\n", PARSE_ERROR_GENERIC},
        {"index past the features", "N:4:x\n", PARSE_ERROR_TOO_MANY_ENTRIES},
        {"indices must rise", "N:2:x\nN:1:y\n", PARSE_ERROR_NON_SEQUENTIAL_RECORDS},
        {"nothing after the glyph", "N:1:x\nG:x\n", PARSE_ERROR_GENERIC},
        {"no colour", "N:1:x\nG:x:\n", PARSE_ERROR_GENERIC},
        {"unknown colour letter", "N:1:x\nG:x:q\n", PARSE_ERROR_GENERIC},
        {"unknown colour name", "N:1:x\nG:x:mauve\n", PARSE_ERROR_GENERIC},
        {"unknown flag", "N:1:x\nF:PWALK | SWIM\n", PARSE_ERROR_INVALID_FLAG},
        {"flags starting with a blank", "N:1:x\nF: PWALK\n", PARSE_ERROR_INVALID_FLAG},
        {"no effect", "N:1:x\nE:XXX\n", PARSE_ERROR_GENERIC},
        {"mimic not a number", "N:1:x\nM:one\n", PARSE_ERROR_NOT_NUMBER},
        {"mimic outside the features", "N:1:x\nM:4\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"negative mimic", "N:1:x\nM:-1\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"priority beyond a byte", "N:1:x\nP:256\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"three extra values", "N:1:x\nX:1:2:3\n", PARSE_ERROR_NOT_NUMBER},
        {"extra value beyond a byte", "N:1:x\nX:1:2:3:256\n", PARSE_ERROR_OUT_OF_BOUNDS},
    };
    for (const refusal &c : cases) {
        // Must be emptied before each parse, or a message from an earlier case would break the
        // check for silence below.
        logged.clear();
        plog_aux = log_message;
        info_text file(4, sizeof(feature_type), parse_f_info);
        EXPECT_EQ(file.parse_data(c.file), c.code) << c.what;
        // The object parsers log the name of an unknown flag; the terrain parser returns only the
        // code, and this check holds it to that.
        if (c.code == PARSE_ERROR_INVALID_FLAG) {
            EXPECT_TRUE(logged.empty()) << "terrain flags fail silently";
        }
    }
}

// A vault file with the first record's map given as rows.
static std::string vault_file(const std::string &size, const std::vector<std::string> &rows)
{
    // The size text is type:rating:height:width. X: is written before the rows, the usual order;
    // cases that need the rows first spell out their own text. An empty list of rows suits the
    // cases where the X: line alone must fail.
    std::string text = "N:0:test\nX:" + size + "\n";
    for (const std::string &row : rows)
        text += "D:" + row + "\n";
    return text;
}

TEST(VaultFile, MapReadsBackRowByRow)
{
    info_text file(3, sizeof(vault_type), parse_v_info);
    // Has to be set before parse_data. A short map is noticed at the next N: line, but the last
    // record has none after it, so its row count can only be checked at the end of the file.
    file.head.finish_fn = finish_v_info;
    std::string wide(66, '%');
    ASSERT_EQ(file.parse_data(vault_file("6:10:3:11", {"%%%%%%%%%%%", "%.........%", "%%%%%%%%%%%"}) +
                              "N:2:long hall\nX:7:30:1:66\nD:" + wide + "\n"),
              0);
    const vault_type &v = file.record<vault_type>(0);
    EXPECT_EQ(file.name(v.name), "test");
    EXPECT_EQ(v.type, 6);
    EXPECT_EQ(v.rating, 10);
    EXPECT_EQ(v.height, 3);
    EXPECT_EQ(v.width, 11);
    // Rows are stored end to end with no separator, so 3 rows of 11 make 33 characters and row r
    // starts at r * 11. The middle row is therefore the 11 characters from offset 11.
    std::string map = file.text(v.text);
    ASSERT_EQ(map.size(), 33u);
    EXPECT_EQ(map.substr(11, 11), "%.........%");
    // 66 columns are accepted for type 7, while 67 are refused below.
    EXPECT_EQ(file.text(file.record<vault_type>(2).text), wide);
}

// Size limits depend on the type: 34 columns are too many for type 6 but fine for type 5. The
// other cases compare the map with its declared size, whichever of X: and D: comes first.
TEST(VaultFile, Refusals)
{
    const std::string row33(33, '#'), row34(34, '#');
    const refusal cases[] = {
        {"lesser vault one column too wide", vault_file("6:1:1:34", {row34}), PARSE_ERROR_VAULT_TOO_BIG},
        {"lesser vault one row too high", vault_file("6:1:23:33", {}), PARSE_ERROR_VAULT_TOO_BIG},
        {"greater vault too wide", vault_file("7:1:1:67", {}), PARSE_ERROR_VAULT_TOO_BIG},
        {"greater vault too high", vault_file("7:1:45:10", {}), PARSE_ERROR_VAULT_TOO_BIG},
        {"three size values", vault_file("6:1:1", {}), PARSE_ERROR_GENERIC},
        {"size beyond a byte", vault_file("5:1:1:256", {}), PARSE_ERROR_OUT_OF_BOUNDS},
        {"row too short", vault_file("6:1:2:3", {"###", "##"}), PARSE_ERROR_GENERIC},
        {"row too long", vault_file("6:1:2:3", {"####"}), PARSE_ERROR_GENERIC},
        {"a row too many", vault_file("6:1:2:3", {"###", "###", "###"}), PARSE_ERROR_GENERIC},
        {"a row missing, seen at the next record", vault_file("6:1:2:3", {"###"}) + "N:1:next\n",
         PARSE_ERROR_GENERIC},
        {"a row missing in the last record", vault_file("6:1:2:3", {"###"}), PARSE_ERROR_GENERIC},
        {"rows before the size, uneven", "N:0:x\nD:###\nD:##\nX:6:1:2:3\n", PARSE_ERROR_GENERIC},
        {"rows before the size, too narrow", "N:0:x\nD:##\nD:##\nX:6:1:2:3\n", PARSE_ERROR_GENERIC},
        {"row before a record", "D:###\n", PARSE_ERROR_MISSING_RECORD_HEADER},
        {"unknown letter", "N:0:x\nG:#:w\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
    };
    for (const refusal &c : cases) {
        info_text file(3, sizeof(vault_type), parse_v_info);
        file.head.finish_fn = finish_v_info;
        EXPECT_EQ(file.parse_data(c.file), c.code) << c.what;
    }

    // Counterparts to the refusals: 33 columns pass for type 6 where 34 fail, and two rows of ###
    // read before X:6:1:2:3 match its 2 by 3 size, where two rows of ## do not.
    const refusal accepted[] = {
        {"a wide template of another type", vault_file("5:1:1:34", {row34}), 0},
        {"a lesser vault at its limits", vault_file("6:1:1:33", {row33}), 0},
        {"rows before the size that fit it", "N:0:x\nD:###\nD:###\nX:6:1:2:3\n", 0},
    };
    for (const refusal &c : accepted) {
        info_text file(3, sizeof(vault_type), parse_v_info);
        file.head.finish_fn = finish_v_info;
        EXPECT_EQ(file.parse_data(c.file), 0) << c.what;
    }
}
