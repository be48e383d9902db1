// The limits file: every letter into its field, the refusals, and the check that every
// field was given.
#include "data/limits.h"

#include <gtest/gtest.h>

#include <string>

#include "data/info_fixture.h"

// A complete file that the other tests vary by adding or cutting lines. 64 features is the
// smallest number accepted, as 63 is refused further down.
static const std::string full_limits = "M:T:200000\nM:N:40000\nM:F:64\nM:K:400\nM:A:130\nM:E:128\n"
                                       "M:R:600\nM:V:40\nM:P:10\nM:H:140\nM:B:4\nM:C:6\nM:L:300\n"
                                       "M:S:128\nM:O:1024\nM:M:1024\n";

TEST(LimitsFile, EveryLetterFillsItsField)
{
    // The file fills a single record, so every letter lands in record 0.
    info_text file(1, sizeof(maxima), parse_z_info, 0, 0);
    ASSERT_EQ(file.parse_data(full_limits), 0);
    const maxima &z = file.record<maxima>(0);
    EXPECT_EQ(z.text_pool_size, 200000u);
    EXPECT_EQ(z.name_pool_size, 40000u);
    EXPECT_EQ(z.f_max, 64);
    EXPECT_EQ(z.k_max, 400);
    EXPECT_EQ(z.a_max, 130);
    EXPECT_EQ(z.e_max, 128);
    EXPECT_EQ(z.r_max, 600);
    EXPECT_EQ(z.v_max, 40);
    EXPECT_EQ(z.p_max, 10);
    EXPECT_EQ(z.h_max, 140);
    EXPECT_EQ(z.b_max, 4);
    EXPECT_EQ(z.c_max, 6);
    EXPECT_EQ(z.flavor_max, 300);
    EXPECT_EQ(z.s_max, 128);
    EXPECT_EQ(z.o_max, 1024);
    EXPECT_EQ(z.m_max, 1024);
    // Completeness is judged here and not while parsing, since a missing letter can be known only
    // at the end of the file.
    EXPECT_EQ(finish_z_info(&file.head), 0);
    EXPECT_EQ(error_idx, -1) << "the limits file has no records";
}

TEST(LimitsFile, Refusals)
{
    struct refusal {
        const char *line;
        errr code;
    } cases[] = {
        {"M:k:5", PARSE_ERROR_UNDEFINED_DIRECTIVE}, // lower-case letter
        {"M:Q:5", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        {"X:K:5", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        {"M:K5", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        {"M:", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        {"M:K:", PARSE_ERROR_NOT_NUMBER},
        {"M:K:ten", PARSE_ERROR_NOT_NUMBER},
        {"M:K:12x", PARSE_ERROR_NOT_NUMBER},
        {"M:K:65536", PARSE_ERROR_OUT_OF_BOUNDS}, // would wrap to 0
        {"M:K:70000", PARSE_ERROR_OUT_OF_BOUNDS},
        {"M:K:-1", PARSE_ERROR_OUT_OF_BOUNDS},
        {"M:T:4294967296", PARSE_ERROR_OUT_OF_BOUNDS},
        {"M:T:99999999999999999999999", PARSE_ERROR_OUT_OF_BOUNDS},
    };
    // Each line gets a fresh parser and is refused by the parser itself; finish_z_info() is never
    // reached.
    for (const refusal &c : cases) {
        info_text file(1, sizeof(maxima), parse_z_info, 0, 0);
        EXPECT_EQ(file.parse_data(std::string(c.line) + "\n"), c.code) << c.line;
    }

    // The largest values that fit their fields, 16 bits for K and 32 bits for T. One more of
    // either is refused in the cases above.
    info_text edge(1, sizeof(maxima), parse_z_info, 0, 0);
    ASSERT_EQ(edge.parse_data("M:K:65535\nM:T:4294967295\n"), 0);
    EXPECT_EQ(edge.record<maxima>(0).k_max, 65535);
    EXPECT_EQ(edge.record<maxima>(0).text_pool_size, 4294967295u);
}

TEST(LimitsFile, EveryFieldMustBeGiven)
{
    struct incomplete {
        std::string what;
        std::string file;
        // What finish_z_info() returns. The parser must accept every one of these lines, because
        // the values fit their fields and only break the tighter limits checked at the end.
        errr code;
    } cases[] = {
        {"no spells", "M:S:0\n", PARSE_ERROR_MISSING_FIELD},
        {"no object list", "M:O:0\n", PARSE_ERROR_MISSING_FIELD},
        {"no name pool", "M:N:0\n", PARSE_ERROR_MISSING_FIELD},
        {"too few features", "M:F:63\n", PARSE_ERROR_OUT_OF_BOUNDS},
        // Larger arrays than the fields that refer to them would be named by wrapped numbers.
        {"artifacts beyond a byte's index", "M:A:257\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"ego items beyond a byte's index", "M:E:300\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"kinds beyond a signed index", "M:K:32769\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"objects beyond a signed count", "M:O:32768\n", PARSE_ERROR_OUT_OF_BOUNDS},
        // Regression: the owners of all eight stores overflowed their 16-bit count.
        {"owners beyond the stores' count", "M:B:8192\n", PARSE_ERROR_OUT_OF_BOUNDS},
        {"the largest arrays", "M:A:256\nM:E:256\nM:K:32768\nM:R:32768\nM:O:32767\nM:M:32767\nM:B:8191\n", 0},
    };
    // The limits follow from how the numbers are used: 256 artifacts have indices 0 to 255, which
    // fit a byte, and 32768 kinds end at index 32767. Objects and monsters stop at 32767. For
    // owners, 8191 * 8 = 65528 fits 16 bits, while 8192 * 8 = 65536 would wrap to 0.
    for (const incomplete &c : cases) {
        // A later line for a letter replaces the earlier value.
        info_text file(1, sizeof(maxima), parse_z_info, 0, 0);
        ASSERT_EQ(file.parse_data(full_limits + c.file), 0) << c.what;
        EXPECT_EQ(finish_z_info(&file.head), c.code) << c.what;
    }

    info_text missing(1, sizeof(maxima), parse_z_info, 0, 0);
    std::string without_s = full_limits;
    // The 8 is the seven characters of the line and its newline. If the S line of full_limits
    // changes, this must follow; otherwise find() fails and erase() throws.
    without_s.erase(without_s.find("M:S:128\n"), 8);
    ASSERT_EQ(missing.parse_data(without_s), 0);
    // A field never given stays 0, so leaving out a letter and giving it as 0 get the same
    // refusal.
    EXPECT_EQ(missing.record<maxima>(0).s_max, 0);
    EXPECT_EQ(finish_z_info(&missing.head), PARSE_ERROR_MISSING_FIELD);
}
