// Wrapped text to the screen and to files, and the colour markup.
#include "ui/text_out.h"

#include "core/file.h"
#include "core/term.h"
#include "support/temp_dir.h"
#include "support/test_term.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Checks text output through its three sinks: the terminal, a file and a recording hook. Wrap
// column, indent, hook and file are globals that text_out, text_out_c and text_out_e read, so a
// reset comes first and the settings a case needs follow it. The screen cases look at rows and
// colours, the file cases read back the finished file, and the markup cases compare the pieces of
// text and their colours as the hook received them.
class TextOutScreen : public testing::Test {
protected:
    test_term tt;
    void SetUp() override
    {
        text_out_reset();
        Term_clear();
        text_out_wrap = 20;
    }
    std::string row(int y) { return rtrim(tt.wanted_row_text(y)); }
    byte attr_at(int x, int y)
    {
        byte a;
        char c;
        Term_what(x, y, &a, &c);
        return a;
    }
};

// The word four starts at column 14 and fits, but teen, arriving as a separate section, takes it
// past the limit. The letters already on the row have to move with it, red ones staying red, and
// their old cells must be blanked.
TEST_F(TextOutScreen, WordReachingTheWrapColumnMovesWholeWithItsColours)
{
    Term_gotoxy(0, 0);
    text_out_e("one two three {red}four{/}teen and on");
    EXPECT_EQ(row(0), "one two three");
    EXPECT_EQ(row(1), "fourteen and on");
    EXPECT_EQ(attr_at(0, 1), 4);
    EXPECT_EQ(attr_at(4, 1), 1);
    EXPECT_EQ(tt.wanted_row_text(0).substr(13, 7), std::string(7, ' ')) << "first-row cells blanked";
}

// The first row starts where the cursor stands, at column 0. The indent of 3 applies to rows begun
// by wrapping and also to the one begun by the newline.
TEST_F(TextOutScreen, ContinuationRowsAreIndented)
{
    text_out_indent = 3;
    Term_gotoxy(0, 0);
    text_out("alpha beta gamma delta epsilon\nzeta");
    EXPECT_EQ(row(0), "alpha beta gamma");
    EXPECT_EQ(row(1), "   delta epsilon");
    EXPECT_EQ(row(2), "   zeta");
}

// Keeps a word that fills an indented row from being moved on again, leaving that row empty.
TEST_F(TextOutScreen, WordFillingAnIndentedRowStaysAndContinuesBelow)
{
    text_out_indent = 3;
    Term_gotoxy(0, 0);
    // With wrap at 20 a row is used up to column 18, so an indented row has room for 19 - 3 = 16
    // letters. The other 2 of the 18 go to the row below.
    text_out("alpha beta gamma %s end", std::string(18, 'x').c_str());
    EXPECT_EQ(row(0), "alpha beta gamma");
    EXPECT_EQ(row(1), "   " + std::string(16, 'x'));
    EXPECT_EQ(row(2), "   xx end");
}

TEST_F(TextOutScreen, WordAfterABlankInTheLastColumnJustStartsTheNextRow)
{
    Term_gotoxy(0, 0);
    // Nineteen letters fill columns 0 to 18 and the blank falls into the last column. The next
    // word starts at column 0, without that blank in front of it.
    text_out("%s bbb", std::string(19, 'a').c_str());
    EXPECT_EQ(row(0), std::string(19, 'a'));
    EXPECT_EQ(row(1), "bbb");
}

TEST_F(TextOutScreen, WordLongerThanTheRowIsNotMoved)
{
    Term_gotoxy(0, 0);
    // The word already starts at the row's beginning, so moving it would gain nothing; it is split
    // into 19 and 6.
    text_out("%s", std::string(25, 'x').c_str());
    EXPECT_EQ(row(0), std::string(19, 'x'));
    EXPECT_EQ(row(1), std::string(6, 'x'));
}

TEST_F(TextOutScreen, TextPastTheBottomRowIsDropped)
{
    // Row 23 is the last of the screen. The text after the newline neither scrolls the screen nor
    // starts again at the top.
    Term_gotoxy(0, 23);
    text_out("last row\nbeyond");
    EXPECT_EQ(row(23), "last row");
    EXPECT_EQ(row(0), "");
}

class TextOutFile : public testing::Test {
protected:
    temp_dir dir;
    // Built from dir, so it has to be declared after it.
    std::string path = dir.file("out.txt");
    void SetUp() override
    {
        text_out_reset();
        text_out_hook = text_out_to_file;
        text_out_file = file_open(path.c_str(), MODE_WRITE, FTYPE_TEXT);
        ASSERT_NE(text_out_file, nullptr);
    }
    // Ends the output: the file is closed before it is read, so that everything written has
    // reached it, and the global is cleared so that it does not keep a closed file.
    std::string contents()
    {
        file_close(text_out_file);
        text_out_file = nullptr;
        return dir.read("out.txt");
    }
};

TEST_F(TextOutFile, WrapsAtTheLastBlankAndDropsLeadingBlanks)
{
    text_out_wrap = 20;
    // With foxes the first line would have 21 characters, one over the limit, so it breaks at the
    // blank before that word. The three blanks inside the second line stay as they are.
    text_out("the quick brown foxes   jump over\nthe lazy dog");
    EXPECT_EQ(contents(), "the quick brown\nfoxes   jump over\nthe lazy dog");
}

// No wrap is set, and lines then end at 75. The first word is cut into 75 and 25. After " abc "
// the second does not fit on the started line, so it moves whole to a new one and is cut there;
// the blank after abc stays.
TEST_F(TextOutFile, OverlongWordIsCutOnlyAtALineStart)
{
    const std::string word(100, 'w');
    text_out("%s", word.c_str());
    text_out(" abc ");
    text_out("%s", word.c_str());
    EXPECT_EQ(contents(), word.substr(0, 75) + "\n" + word.substr(75) + " abc \n" + word.substr(0, 75) +
                              "\n" + word.substr(75));
}

TEST_F(TextOutFile, PunctuationStaysAtTheEndOfAFullLine)
{
    text_out_wrap = 20;
    // This text is exactly 20 characters long, so the comma from the next call arrives on a full
    // line and may stand one past the limit.
    text_out("aaaa bbbb cccc ddddd");
    text_out(", then more.");
    EXPECT_EQ(contents(), "aaaa bbbb cccc ddddd,\nthen more.");
}

TEST_F(TextOutFile, IndentStartsEveryLineAndTheColumnCarriesOver)
{
    text_out_wrap = 16;
    text_out_indent = 2;
    // The column is remembered between calls: "  one two three" is 15 wide, so four goes to a new
    // line although it came in the same call as three. The tab comes out as a blank, and the
    // colour leaves no trace in a file.
    text_out("one two ");
    text_out("three four");
    text_out_c(4, " five\tsix");
    EXPECT_EQ(contents(), "  one two three\n  four five six");
}

struct hook_call {
    byte attr;
    std::string text;
    // The defaulted comparison lets whole lists of calls be compared at once.
    bool operator==(const hook_call &) const = default;
};
// The hook is a plain function with no place for a context, so it records into a variable of the
// file.
static std::vector<hook_call> hook_calls;

static void record_hook(byte attr, const char *text)
{
    hook_calls.push_back({attr, text});
}

// Colour names match in any case, and an unknown name gives colour 1. Braces that form no complete
// section stay as text and reach the hook joined with the words around them, in one call.
TEST(TextOutMarkup, SectionsReachTheSinkInTheirColours)
{
    struct markup_case {
        const char *text;
        std::vector<hook_call> calls;
    };
    const markup_case cases[] = {
        {"plain {lightgreen}word{/} after", {{1, "plain "}, {13, "word"}, {1, " after"}}},
        {"{lightgreen}never closed", {{1, "{lightgreen}never closed"}}},
        {"{nocolour}x{/}", {{1, "x"}}},
        {"{GREY}x{/}{LightBrown}y{/}", {{2, "x"}, {15, "y"}}},
        {"a { b {} {red}c{/}", {{1, "a { b {} "}, {4, "c"}}},
        // Longer than any colour name: plain text, not a failed check.
        {"{lightbrownish}x{/}", {{1, "{lightbrownish}x{/}"}}},
    };
    text_out_reset();
    text_out_hook = record_hook;
    for (const markup_case &c : cases) {
        SCOPED_TRACE(c.text);
        hook_calls.clear();
        // The text is passed as an argument, so markup is looked for after the formatting is done.
        text_out_e("%s", c.text);
        EXPECT_EQ(hook_calls, c.calls);
    }
}

TEST(TextOutMarkup, FileTextGoesInAsAnArgumentAndKeepsItsPercentSigns)
{
    text_out_reset();
    text_out_hook = record_hook;
    hook_calls.clear();
    // The text holds its own percent signs. As an argument it is formatted just once, so the final
    // %d is printed and not looked up as a missing argument.
    text_out_e("%s", "100% {red}sure{/} %d");
    EXPECT_EQ(hook_calls, (std::vector<hook_call>{{1, "100% "}, {4, "sure"}, {1, " %d"}}));
}
