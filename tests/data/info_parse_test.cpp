// The data-file reader: line rules, version gate, record order, pools, keyword lists,
// effect names, recharge times and the error report.
#include "data/info_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/message_log.h"
#include "data/info_fixture.h"
#include "game/game_state.h"
#include "support/fatal_hooks.h"
#include "support/test_term.h"

namespace {

// A tiny record and parser: N: opens, D: and M: are two texts, F: flags, E: an effect.
struct tiny_record {
    // An offset into the name pool, as text and msg are into the text pool; 0 means that no string
    // was given.
    u32b name;
    u32b text;
    u32b msg;
    u32b flags;
    int effect;
};

// A keyword's position is its bit: ALPHA gives 0x1, BETA 0x2 and GAMMA 0x4. The remaining entries
// are null.
constexpr const char *tiny_flags[32] = {"ALPHA", "BETA", "GAMMA"};
// Points into the records of the header being parsed, so it may be used only while error_idx says
// that a record is open. It is left dangling when that header is freed.
tiny_record *tiny_current;

// Called by info_grab_flags for a keyword of the line. It turns the nonzero result of
// grab_one_flag into the parse error that the reader reports.
errr grab_tiny_flag(void *record, const char *keyword)
{
    auto *r = static_cast<tiny_record *>(record);
    return grab_one_flag(&r->flags, tiny_flags, keyword) ? PARSE_ERROR_INVALID_FLAG : 0;
}

errr parse_tiny(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *rec;
        // On failure the previous tiny_current is kept, since rec is meaningful only when the call
        // returns 0.
        errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &rec);
        if (!err) tiny_current = static_cast<tiny_record *>(rec);
        return err;
    }
    // Unknown letters are refused before the open record is checked, so a bad letter ahead of the
    // first N: line counts as an undefined directive and not as a missing header.
    if (line[0] != 'D' && line[0] != 'M' && line[0] != 'F' && line[0] != 'E')
        return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
    switch (line[0]) {
    // Skipping two characters stays within the string, because the reader has already refused
    // lines without a colon in second place. The text may still be empty.
    case 'D': return add_text(&tiny_current->text, head, line + 2);
    case 'M': return add_text(&tiny_current->msg, head, line + 2);
    case 'F': return info_grab_flags(line + 2, tiny_current, grab_tiny_flag);
    default:
        // Only E: gets here, the filter above having removed other letters. An effect of 0 is
        // treated as an error, which includes the name "XXX" although grab_one_effect accepts it
        // silently.
        tiny_current->effect = grab_one_effect(line + 2);
        return tiny_current->effect ? 0 : PARSE_ERROR_GENERIC;
    }
}

struct reader_case {
    const char *what;
    std::string file;
    errr code;
    // On success this is the number of the last line read; for an empty file it stays 0.
    int line; // error_line afterwards
};

// Captures what the game shows through the warning hook.
std::vector<std::string> shown;
void capture(const char *text)
{
    shown.emplace_back(text);
}

} // namespace

TEST(InfoReader, LineRulesVersionGateAndRecordOrder)
{
    // Two characters for "D:" and INFO_LINE_SIZE - 3 for the rest make INFO_LINE_SIZE - 1, the
    // longest line that leaves room for the NUL. One more x must be refused.
    const std::string long_line = "D:" + std::string(INFO_LINE_SIZE - 3, 'x'); // 1023 characters
    // Comments and blank lines count towards the line number, so the file with only comments ends
    // at 3. Indices may leave gaps but must rise, and with eight records 7 is the last one
    // allowed.
    const reader_case cases[] = {
        {"empty file", "", PARSE_ERROR_OBSOLETE_FILE, 0},
        {"comments only", "# one\n\n# two\n", PARSE_ERROR_OBSOLETE_FILE, 3},
        {"data before version", "# c\nN:0:a\nV:1.0.0\n", PARSE_ERROR_OBSOLETE_FILE, 2},
        {"second version line", "V:1.2.3\nV:9.9.9\nN:0:a\n", 0, 3},
        {"leading space", "V:0.1.0\n N:0:a\n", PARSE_ERROR_MISSING_COLON, 2},
        {"no colon", "V:0.1.0\nN0:a\n", PARSE_ERROR_MISSING_COLON, 2},
        {"one letter", "V:0.1.0\nN\n", PARSE_ERROR_MISSING_COLON, 2},
        {"rising indices", "V:0.1.0\nN:0:a\nN:1:b\nN:5:c\n", 0, 4},
        {"falling index", "V:0.1.0\nN:0:a\nN:5:c\nN:3:d\n", PARSE_ERROR_NON_SEQUENTIAL_RECORDS, 4},
        {"repeated index", "V:0.1.0\nN:2:a\nN:2:b\n", PARSE_ERROR_NON_SEQUENTIAL_RECORDS, 3},
        {"negative index", "V:0.1.0\nN:-1:a\n", PARSE_ERROR_NON_SEQUENTIAL_RECORDS, 2},
        {"index at count", "V:0.1.0\nN:8:a\n", PARSE_ERROR_TOO_MANY_ENTRIES, 2},
        {"no name colon", "V:0.1.0\nN:3\n", PARSE_ERROR_MISSING_COLON, 2},
        {"empty name", "V:0.1.0\nN:3:\n", PARSE_ERROR_GENERIC, 2},
        {"record line first", "V:0.1.0\nD:text\n", PARSE_ERROR_MISSING_RECORD_HEADER, 2},
        {"unknown letter", "V:0.1.0\nN:0:a\nQ:what\n", PARSE_ERROR_UNDEFINED_DIRECTIVE, 3},
        {"line of 1023 characters", "V:0.1.0\nN:0:a\n" + long_line + "\n", 0, 3},
        {"line of 1024 characters", "V:0.1.0\nN:0:a\n" + long_line + "x\n", PARSE_ERROR_TOO_MANY_ENTRIES, 3},
        // Regression: a text line after another text started must not run into that text.
        {"interleaved texts", "V:0.1.0\nN:0:a\nD:one \nM:msg\nD:two\n", PARSE_ERROR_GENERIC, 5},
    };
    for (const reader_case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case keeps records and pool contents from carrying over.
        info_text t(8, sizeof(tiny_record), parse_tiny);
        // The cases bring their own version line, or leave it out on purpose, so parse is used and
        // not parse_data.
        EXPECT_EQ(t.parse(c.file), c.code);
        EXPECT_EQ(error_line, c.line);
    }
}

TEST(InfoReader, RecordsNamesAndJoinedTexts)
{
    info_text t(8, sizeof(tiny_record), parse_tiny);
    // Consecutive D: lines are joined with nothing between them: "ab " and "cd" give "ab cd",
    // while "ab" and "cd" give "abcd". A space has to be written at the end of the line.
    ASSERT_EQ(t.parse_data("N:1:first\nD:ab \nD:cd\nN:4:second\nD:ab\nD:cd\nM:said\n"), 0);
    EXPECT_EQ(error_idx, 4);

    auto &first = t.record<tiny_record>(1);
    auto &second = t.record<tiny_record>(4);
    // The first string starts at 1, which keeps offset 0 free to mean "none".
    EXPECT_EQ(first.name, 1u);
    EXPECT_EQ(t.name(first.name), "first");
    EXPECT_EQ(t.name(second.name), "second");
    EXPECT_EQ(t.text(first.text), "ab cd");
    EXPECT_EQ(t.text(second.text), "abcd");
    EXPECT_EQ(t.text(second.msg), "said");
    // Records that the file skips stay zeroed.
    EXPECT_EQ(t.record<tiny_record>(0).name, 0u);

    // Each pool's size counts the NUL after its last string.
    EXPECT_EQ(t.head.name_size, std::string("_first_second_").size());
    EXPECT_EQ(t.head.names[t.head.name_size - 1], '\0');
    // Each underscore stands for one NUL. The first is the reserved byte at offset 0, so the text
    // pool holds 1 + 6 + 5 + 5 = 17 bytes.
    EXPECT_EQ(t.head.text_size, std::string("_ab cd_abcd_said_").size());
}

TEST(InfoReader, PoolCapacityKeepsEightBytesSpare)
{
    // A string of n characters fits while the used size + n + 8 is at most the capacity.
    // Regression: a string that brings the sum exactly to the capacity was refused.
    const struct {
        const char *name;
        // The offset add_name returns, with 0 for a refusal. A string that fits starts one past
        // the used size, at 80 + 1 = 81.
        u32b offset;
    } cases[] = {
        {"abcdefghijkl", 81}, // 80 + 12 + 8 = 100
        {"abcdefghijk", 81},  // 80 + 11 + 8 = 99
        {"abcdefghijklm", 0}, // 80 + 13 + 8 > 100
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        info_header head{};
        char pool[100] = {};
        // The pool is a local array, so this header must not be passed to free_info.
        head.names = pool;
        head.name_capacity = 100;
        head.name_size = 80;
        EXPECT_EQ(add_name(&head, c.name), c.offset);
        if (c.offset) {
            EXPECT_STREQ(pool + 81, c.name);
        }
    }

    // The text pool follows the same rule: 10 characters fit a pool of 18, 11 do not.
    for (u32b capacity : {18u, 17u}) {
        info_text t(8, sizeof(tiny_record), parse_tiny, 4096, capacity);
        EXPECT_EQ(t.parse_data("N:0:a\nD:0123456789\n"), capacity == 18 ? 0 : PARSE_ERROR_OUT_OF_MEMORY);
    }
    info_text t(8, sizeof(tiny_record), parse_tiny, 4096, 20);
    // The first line fits, as 10 + 8 = 18 is within 20. Appending "more" needs at least 10 + 4 + 8
    // = 22 and fails, so the rule also holds for a text that is being continued.
    EXPECT_EQ(t.parse_data("N:0:a\nD:0123456789\nD:more\n"), PARSE_ERROR_OUT_OF_MEMORY);
    EXPECT_EQ(error_line, 4);
}

TEST(InfoReader, FlagKeywordSeparators)
{
    // After a keyword, spaces and bars separate in any mix and may end the line. A leading space
    // is not skipped, and case matters. ALPHA with GAMMA gives 0x1 + 0x4 = 0x5.
    const struct {
        const char *line;
        errr code;
        u32b flags;
    } cases[] = {
        {"F:ALPHA|GAMMA", 0, 0x5},
        {"F:ALPHA | BETA", 0, 0x3},
        {"F:ALPHA  || |GAMMA", 0, 0x5},
        {"F:BETA |", 0, 0x2},
        {"F:", 0, 0},
        {"F: ALPHA", PARSE_ERROR_INVALID_FLAG, 0},
        {"F:alpha", PARSE_ERROR_INVALID_FLAG, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        info_text t(8, sizeof(tiny_record), parse_tiny);
        EXPECT_EQ(t.parse_data(std::string("N:0:a\n") + c.line + "\n"), c.code);
        if (!c.code) {
            EXPECT_EQ(t.record<tiny_record>(0).flags, c.flags);
        }
    }
}

TEST(InfoReader, EffectNames)
{
    plog_aux = capture;
    // The list is shared by the tests of this file, so it has to be emptied before its size means
    // anything.
    shown.clear();
    EXPECT_EQ(grab_one_effect("POISON"), 1);
    EXPECT_EQ(grab_one_effect("IDENTIFY_TRAP"), 239);
    EXPECT_TRUE(shown.empty());

    // "XXX" and an unknown name both return 0; only the message tells them apart.
    EXPECT_EQ(grab_one_effect("XXX"), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(grab_one_effect("poison"), 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Unknown effect 'poison'.");
}

TEST(InfoReader, RechargeForms)
{
    // A missing dice count means one die, so "d50" is 1d50. A plain number is all base, with no
    // dice. "40000" fails because it does not fit an s16b, whose largest value is 32767.
    const struct {
        const char *text;
        bool ok;
        int base, dice, sides;
    } cases[] = {
        {"d50", true, 0, 1, 50},   {"10+d10", true, 10, 1, 10}, {"2d6", true, 0, 2, 6},
        {"5+2d6", true, 5, 2, 6},  {"500", true, 500, 0, 0},    {"x5", false, 7, 7, 7},
        {"", false, 7, 7, 7},      {"5+", false, 7, 7, 7},      {"2d6x", false, 7, 7, 7},
        {"40000", false, 7, 7, 7}, {"d", false, 7, 7, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The 7s are markers: a refused text must leave all three outputs as they were, even when
        // it starts well, as "5+" does.
        s16b base = 7, dice = 7, sides = 7;
        EXPECT_EQ(grab_one_timeout(c.text, &dice, &sides, &base), c.ok);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(dice, c.dice);
        EXPECT_EQ(sides, c.sides);
    }
}

TEST(InfoReader, NumberReaders)
{
    int v[3] = {};
    EXPECT_TRUE(info_scan_ints("1:-2:30", v, 3));
    EXPECT_EQ(v[1], -2);
    // The count must match exactly: too few numbers, too many, a non-number or one too large for
    // an int each make the call fail.
    EXPECT_FALSE(info_scan_ints("1:2", v, 3));
    EXPECT_FALSE(info_scan_ints("1:2:3:4", v, 3));
    EXPECT_FALSE(info_scan_ints("1:x:3", v, 3));
    EXPECT_FALSE(info_scan_ints("1:2:99999999999", v, 3));

    // Unlike info_scan_ints, this reader cannot report failure: it ignores what follows the
    // number, gives 0 when there is none and stops at LONG_MAX on overflow.
    EXPECT_EQ(info_read_int("12:rest"), 12);
    EXPECT_EQ(info_read_int("abc"), 0);
    EXPECT_EQ(info_read_int("-4"), -4);
    EXPECT_EQ(info_read_int("999999999999999999999999"), LONG_MAX);
}

TEST(InfoReader, ErrorReportNamesFileLineRecordAndReason)
{
    plog_aux = capture;
    const struct {
        errr code;
        const char *reason;
    } cases[] = {{PARSE_ERROR_MISSING_COLON, "missing colon"},
                 {PARSE_ERROR_VAULT_TOO_BIG, "vault too big"},
                 {0, "unknown"},
                 {20, "unknown"}};
    for (const auto &c : cases) {
        shown.clear();
        // The report takes the line and the record from these globals, not from its arguments, so
        // they are set before each call.
        error_line = 12;
        error_idx = 3;
        try {
            display_parse_error("monster", c.code, "B:HIT");
            FAIL() << "the report must end the program";
        } catch (const quit_called &q) {
            // The hook turns the end of the program into an exception, which lets the test go on
            // to examine the messages.
            EXPECT_STREQ(q.what(), "Error in 'monster.txt' file.");
        }
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], "Error at line 12 of 'monster.txt'.");
        EXPECT_EQ(shown[1], std::string("Record 3 contains a '") + c.reason + "' error.");
        EXPECT_EQ(shown[2], "Parsing 'B:HIT'.");
    }
}

TEST(InfoReader, ErrorReportGoesToTheMessageLineAndWaitsToBeRead)
{
    messages_init();
    character_generated = true; // so that the log keeps what the line shows
    test_term tt;
    tt.keys("  "); // one "-more-" when the row fills, one before the end
    error_line = 4;
    error_idx = 1;
    EXPECT_THROW(display_parse_error("p_race", PARSE_ERROR_MISSING_FIELD, "R:"), quit_called);
    // Nothing left over proves that both key presses were waited for.
    EXPECT_EQ(tt.script_left(), 0u);
    ASSERT_GE(messages_num(), 3);
    // Index 0 is the newest message, so the three lines of the report appear in reverse order.
    EXPECT_STREQ(message_str(2), "Error at line 4 of 'p_race.txt'.");
    EXPECT_STREQ(message_str(1), "Record 1 contains a 'missing field' error.");
    EXPECT_STREQ(message_str(0), "Parsing 'R:'.");
}
