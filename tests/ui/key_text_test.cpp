// Key text: escapes both ways, bracketed triggers, and output bounded by the buffer.
#include "ui/key_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/memory.h"

namespace {

std::string to_codes(const char *text, std::size_t size = 256)
{
    char buf[256];
    text_to_ascii(buf, size, text);
    return buf;
}

std::string to_text(const std::string &codes, std::size_t size = 256)
{
    char buf[256];
    ascii_to_text(buf, size, codes.c_str());
    return buf;
}

TEST(KeyText, EscapesBothWays)
{
    struct key_case {
        const char *text;
        std::string codes;
        const char *back; // null: the same text comes back
    } cases[] = {
        {"^A\\e\\s", "\x01\x1B ", nullptr},
        {"\\a\\b\\t\\n\\r\\\\\\^", "\a\b\t\n\r\\^", nullptr},
        {"\\x41", "A", "A"},
        {"\\xZ1", "?Z1", "?Z1"}, // not two hex digits: only the x is taken
        {"\\x4", "?4", "?4"},
        {"\\q!", "q!", "q!"}, // an escape without a meaning is the character
        {"^a^[", "\x01\x1B", "^A\\e"},
        {"ab\\", "ab", "ab"}, // a trailing backslash or caret ends the text
        {"ab^", "ab", "ab"},
        {"\\xc8\\x7F", "\xC8\x7F", "\\xC8\\x7F"},
    };
    for (const key_case &c : cases) {
        EXPECT_EQ(to_codes(c.text), c.codes) << c.text;
        EXPECT_EQ(to_text(c.codes), c.back ? c.back : c.text) << c.text;
    }
}

TEST(KeyText, HighCodesBecomeUpperCaseHex)
{
    for (int code = 127; code < 256; ++code) {
        std::string text = to_text(std::string(1, static_cast<char>(code)));
        char want[8];
        std::snprintf(want, sizeof(want), "\\x%02X", code);
        EXPECT_EQ(text, want);
        EXPECT_EQ(to_codes(text.c_str()), std::string(1, static_cast<char>(code)));
    }
}

TEST(KeyText, HexDigits)
{
    EXPECT_EQ(hexify(12), 'C');
    EXPECT_EQ(hexify(0x1F), 'F');
    EXPECT_EQ(dehex('7'), 7);
    EXPECT_EQ(dehex('b'), 11);
    EXPECT_EQ(dehex('B'), 11);
    EXPECT_EQ(dehex('g'), 16); // letters count on; callers check first
    EXPECT_EQ(dehex('?'), 0);
}

// A trigger form like the front end's: 31, modifier letters, 'x', the scan code, 13.
class KeyTriggers : public testing::Test {
protected:
    void SetUp() override
    {
        macro_template = string_make("&x#");
        macro_modifier_chr = string_make("CSA");
        macro_modifier_name[0] = string_make("Control-");
        macro_modifier_name[1] = string_make("Shift-");
        macro_modifier_name[2] = string_make("Alt-");
        add_trigger("F1", "3B", "54");
        add_trigger("Home", "47", "47");
    }
    void TearDown() override { macro_trigger_free(); }

    static void add_trigger(const char *name, const char *code, const char *shifted)
    {
        macro_trigger_name[max_macrotrigger] = string_make(name);
        macro_trigger_keycode[0][max_macrotrigger] = string_make(code);
        macro_trigger_keycode[1][max_macrotrigger] = string_make(shifted);
        ++max_macrotrigger;
    }
};

TEST_F(KeyTriggers, EncodeAndDecode)
{
    struct trigger_case {
        const char *text;
        std::string codes;
        const char *back; // null: the same text comes back
    } cases[] = {
        {"\\[F1]", "\x1Fx3B\r", nullptr},
        {"\\[alt-control-f1]",
         "\x1F"
         "CAx3B\r",
         "\\[Control-Alt-F1]"},                  // table order, defined case
        {"\\[Shift-F1]", "\x1FSx54\r", nullptr}, // shift picks row 1
        {"ab\\[Home]cd", "ab\x1Fx47\rcd", nullptr},
        {"\\[Nothing]z", "\x1F\rz", "^_\\rz"}, // unknown name: the bare 31 and 13
        {"\\[F1", "F1", "F1"},                 // no closing bracket: read on after the '['
        {"a\x1F", "a\x1F", "a^_"},             // a lone 31 at the end
    };
    for (const trigger_case &c : cases) {
        EXPECT_EQ(to_codes(c.text), c.codes) << c.text;
        EXPECT_EQ(to_text(c.codes), c.back ? c.back : c.text) << c.text;
    }
    // Codes that follow the template but name no trigger are not a trigger.
    EXPECT_EQ(to_text("\x1Fx99\r"), "^_x99\\r");
}

TEST_F(KeyTriggers, WithoutTemplateNothingIsEncoded)
{
    macro_trigger_free();
    EXPECT_EQ(max_macrotrigger, 0);
    EXPECT_EQ(to_codes("\\[F1]x"), "F1]x");
    EXPECT_EQ(to_text("\x1Fx3B\r"), "^_x3B\\r");
}

TEST_F(KeyTriggers, OutputStaysInsideTheBuffer)
{
    std::string long_name(40, 'N');
    add_trigger(long_name.c_str(), "7A", "7A");

    char buf[64];
    std::memset(buf, '#', sizeof(buf));
    text_to_ascii(buf, 1, "abc");
    EXPECT_EQ(buf[0], '\0');
    ascii_to_text(buf, 1, "abc");
    EXPECT_EQ(buf[0], '\0');

    // A trigger's text longer than the room left is not written in part: the text is
    // cut before it, never past the buffer.
    std::memset(buf, '#', sizeof(buf));
    ascii_to_text(buf, 20, "ab\x1Fx7A\rc");
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(buf[20], '#');
    ascii_to_text(buf, 64, "ab\x1Fx7A\rc");
    EXPECT_STREQ(buf, ("ab\\[" + long_name + "]c").c_str());

    // Encoding cuts the trigger's bytes where the buffer ends.
    std::memset(buf, '#', sizeof(buf));
    text_to_ascii(buf, 5, "a\\[Control-Shift-Alt-F1]b");
    EXPECT_STREQ(buf, "a\x1F"
                      "CS");
    EXPECT_EQ(buf[5], '#');
}

} // namespace
