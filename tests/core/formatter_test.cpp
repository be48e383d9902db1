// The formatter: standard conversions, its own "^", "y" and "%n", errors and bounds.
#include "core/formatter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/fatal.h"
#include "support/fatal_hooks.h"

static std::string fmt(const char *f, ...)
{
    char buf[256];
    va_list vp;
    va_start(vp, f);
    vstrnfmt(buf, sizeof buf, f, vp);
    va_end(vp);
    return buf;
}

TEST(Formatter, Capitalisation)
{
    EXPECT_EQ(fmt("%^s", "hello"), "Hello");
    EXPECT_EQ(fmt("%^s", "  hi"), "  Hi");
    EXPECT_EQ(fmt("%^s", "9x"), "9x");
    EXPECT_EQ(fmt("%^s", "Abc"), "Abc");
    EXPECT_EQ(fmt("%^c", 'a'), "A");
    EXPECT_EQ(fmt("%-^6s|", "ab"), "Ab    |"); // "^" may stand anywhere before the letter
    EXPECT_EQ(fmt("x %s, %^s.", "one", "two"), "x one, Two.");
}

TEST(Formatter, StandardConversions)
{
    char want[64];
    std::snprintf(want, sizeof want, "%.2f", 1.005);
    EXPECT_EQ(fmt("%.2f", 1.005), want);
    EXPECT_EQ(fmt("%5d|%-5s|", 42, "ab"), "   42|ab   |");
    EXPECT_EQ(fmt("%*d", 4, 7), "   7");
    EXPECT_EQ(fmt("%*d|", -4, 7), "7   |");
    EXPECT_EQ(fmt("%ld %lu %lx", -5L, 6UL, 255UL), "-5 6 ff");
    EXPECT_EQ(fmt("%x %X %o %u", 255u, 255u, 8u, 3000000000u), "ff FF 10 3000000000");
    EXPECT_EQ(fmt("100%%"), "100%");
    EXPECT_EQ(fmt("%s", static_cast<const char *>(nullptr)), "");
    EXPECT_EQ(fmt(nullptr), "");
}

TEST(Formatter, TypedValues)
{
    EXPECT_EQ(fmt("%y", i2u(5)), "5");
    EXPECT_EQ(fmt("%y", s2u("text")), "text");
    EXPECT_EQ(fmt("%.1y", f2u(1.5f)), "1.5");
    EXPECT_EQ(fmt("%^y", c2u('q')), "Q");
    EXPECT_EQ(fmt("%5y|", i2u(-3)), "   -3|");
    char buf[32] = "junk";
    EXPECT_EQ(strnfmt(buf, sizeof buf, "ab%ycd", END), 0u);
    EXPECT_STREQ(buf, "");
}

TEST(Formatter, ErrorsEmptyTheWholeBuffer)
{
    const char *bad[] = {"ab%qcd", "ab%Ld", "ab%", "ab%5", "%hd", "%zd", "%ls", "%lc", "%lf", "%lld", "%ly"};
    for (const char *f : bad) {
        char buf[32] = "junk";
        EXPECT_EQ(strnfmt(buf, sizeof buf, f, 1, 2, 3), 0u) << f;
        EXPECT_STREQ(buf, "") << f;
    }
    // A directive beyond 100 characters is refused rather than overrun.
    std::string longspec = "%" + std::string(120, '0') + "d";
    char buf[32] = "junk";
    EXPECT_EQ(strnfmt(buf, sizeof buf, longspec.c_str(), 1), 0u);
    // Regression: huge widths reached the C library, which failed on them (glibc left the
    // scratch area unfilled, the Windows runtime overflowed its stack).
    for (const char *huge : {"ab%99999999999dcd", "ab%.10000fcd", "ab%*dcd"}) {
        std::strcpy(buf, "junk");
        EXPECT_EQ(strnfmt(buf, sizeof buf, huge, 100000000, 0), 0u) << huge;
        EXPECT_STREQ(buf, "") << huge;
    }
}

TEST(Formatter, CountAndTruncation)
{
    int at = -1;
    EXPECT_EQ(fmt("abc%ndef", &at), "abcdef");
    EXPECT_EQ(at, 3);

    char buf[5];
    EXPECT_EQ(strnfmt(buf, sizeof buf, "%s", "0123456789"), 4u);
    EXPECT_STREQ(buf, "0123");
    EXPECT_EQ(strnfmt(buf, sizeof buf, "ab%scd", "XYZ"), 4u);
    EXPECT_STREQ(buf, "abXY");

    // Widths beyond one conversion's scratch space are cut, never overrun.
    char big[2048];
    std::size_t n = strnfmt(big, sizeof big, "%1500d", 1);
    EXPECT_EQ(n, 1023u);
}

TEST(Formatter, Append)
{
    char buf[16] = "";
    std::size_t end = 0;
    strnfcat(buf, sizeof buf, &end, "%d,", 12);
    strnfcat(buf, sizeof buf, &end, "%s", "abc");
    EXPECT_STREQ(buf, "12,abc");
    EXPECT_EQ(end, 6u);
    end = sizeof buf;
    EXPECT_EQ(strnfcat(buf, sizeof buf, &end, "more"), sizeof buf);
    EXPECT_STREQ(buf, "12,abc");
}

TEST(Formatter, SharedBufferGrows)
{
    std::string text(3000, 'x');
    const char *res = format("%s%s%s", text.substr(0, 1000).c_str(), text.substr(0, 1000).c_str(),
                             text.substr(0, 1000).c_str());
    EXPECT_EQ(std::string(res), text);
    res = format("%d", 7);
    EXPECT_STREQ(res, "7");
    EXPECT_EQ(format(nullptr), res); // null keeps the previous result
    EXPECT_STREQ(res, "7");
    EXPECT_STREQ(format("%q"), ""); // an error ends the growth at once
}

static std::string logged;
static void log_to_string(const char *text)
{
    logged = text;
}

// Regression: given the previous result, format wrote over it while reading it, and read
// freed memory when its buffer grew.
TEST(Formatter, ThePreviousResultMayBeAnArgument)
{
    vformat_kill();
    std::string part(300, 'a'); // each conversion stays within its 1023 characters
    const char *res = format("%s", part.c_str());
    res = format("<%s%s>", res, res); // grows past the first buffer
    EXPECT_EQ(std::string(res), "<" + part + part + ">");
    res = format("%s%s", res, res);
    EXPECT_EQ(std::string(res), "<" + part + part + "><" + part + part + ">");
    res = format("%d: %s", 12, format("%s!", "go"));
    EXPECT_STREQ(res, "12: go!");

    auto old_plog = plog_aux;
    plog_aux = log_to_string;
    plog_fmt("%s and %s", format("%s", part.c_str()), "more");
    plog_aux = old_plog;
    EXPECT_EQ(logged, part + " and more");
    try {
        quit_fmt("Cannot open '%s' %s", format("%s%s%s%s", part.c_str(), part.c_str(), part.c_str(), "b"),
                 "now");
        FAIL() << "no quit";
    } catch (const quit_called &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open '" + part + part + part + "b' now");
    }
}

TEST(Formatter, ArgumentPositionsAndNegativePrecisions)
{
    // Regression: "$" reached the C library, which read arguments never passed.
    for (const char *positional : {"%3$p", "%2$s", "%1$d", "ab%1$*2$dcd", "%.*1$d"}) {
        char buf[32] = "junk";
        EXPECT_EQ(strnfmt(buf, sizeof buf, positional, 1, 2), 0u) << positional;
        EXPECT_STREQ(buf, "") << positional;
    }
    // Regression: a negative "*" precision made a directive the library refused; it is
    // no precision at all, as in C.
    EXPECT_EQ(fmt("%.*s|", -1, "abc"), "abc|");
    EXPECT_EQ(fmt("%.*d|", -5, 42), "42|");
    EXPECT_EQ(fmt("%6.*f|", -1, 1.5), "1.500000|"); // the default precision, 6 places
    EXPECT_EQ(fmt("%*.*s|", -5, -1, "ab"), "ab   |");
    EXPECT_EQ(fmt("%.*s|", 2, "abc"), "ab|");
}

TEST(Formatter, EmptyBufferIsFatal)
{
    char buf[1];
    try {
        strnfmt(buf, 0, "x");
        FAIL() << "no quit";
    } catch (const quit_called &e) {
        EXPECT_STREQ(e.what(), "Called vstrnfmt() with empty buffer!");
    }
}
