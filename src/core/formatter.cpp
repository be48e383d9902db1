// The formatter. Each conversion directive is collected here, checked against the
// argument type it implies, and only then handed to snprintf; "%n", "^" and "y" never
// reach the library.
#include "core/formatter.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"

static constexpr std::size_t DIRECTIVE_MAX = 100; // longest directive accepted
static constexpr std::size_t SCRATCH = 1024;      // one conversion's output, terminator included
static constexpr std::size_t FORMAT_START = 1024;
// Widths and precisions past the scratch area are cut to it; far past it they are refused,
// since some C libraries fail on them instead of cutting (one overflows its stack).
static constexpr long NUMBER_MAX = 9999;

// The shared buffer of format and the one the next call formats into: a call may be given
// the previous result as an argument, so it never writes over it.
static char *format_bufs[2] = {};
static std::size_t format_lens[2] = {};
static int format_current = 0;

typed_value i2u(s32b value)
{
    typed_value t{TYPED_INT, {0}};
    t.value.i = value;
    return t;
}

typed_value f2u(float value)
{
    typed_value t{TYPED_FLOAT, {0}};
    t.value.f = value;
    return t;
}

typed_value c2u(char value)
{
    typed_value t{TYPED_CHAR, {0}};
    t.value.c = value;
    return t;
}

typed_value s2u(const char *value)
{
    typed_value t{TYPED_TEXT, {0}};
    t.value.s = value;
    return t;
}

// The directive so far, starting with '%'.
struct directive_buffer {
    char text[DIRECTIVE_MAX + 2];
    std::size_t len = 0;

    bool add(char c)
    {
        if (len >= DIRECTIVE_MAX) return false;
        text[len++] = c;
        text[len] = '\0';
        return true;
    }
};

// True when no width or precision in the directive is above NUMBER_MAX.
static bool numbers_fit(const char *directive)
{
    long number = 0;
    for (const char *s = directive; *s; ++s) {
        if (*s < '0' || *s > '9') {
            number = 0;
            continue;
        }
        number = number * 10 + (*s - '0');
        if (number > NUMBER_MAX) return false;
    }
    return true;
}

// Converts one argument by the finished directive into out; false on a bad letter or
// when the library refuses the directive.
static bool convert(char *out, const directive_buffer &directive, char letter, bool is_long, bool typed,
                    const typed_value &tv, va_list *vp)
{
    int written = -1;
    // snprintf sees a format built here from checked parts only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    switch (letter) {
    case 'c': {
        int c = typed ? tv.value.c : va_arg(*vp, int);
        written = std::snprintf(out, SCRATCH, directive.text, c);
        break;
    }
    case 'd':
    case 'i':
        if (typed)
            written = std::snprintf(out, SCRATCH, directive.text, static_cast<int>(tv.value.i));
        else if (is_long)
            written = std::snprintf(out, SCRATCH, directive.text, va_arg(*vp, long));
        else
            written = std::snprintf(out, SCRATCH, directive.text, va_arg(*vp, int));
        break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        if (is_long)
            written = std::snprintf(out, SCRATCH, directive.text, va_arg(*vp, unsigned long));
        else
            written = std::snprintf(out, SCRATCH, directive.text, va_arg(*vp, unsigned int));
        break;
    case 'e':
    case 'E':
    case 'f':
    case 'g':
    case 'G': {
        double d = typed ? static_cast<double>(tv.value.f) : va_arg(*vp, double);
        written = std::snprintf(out, SCRATCH, directive.text, d);
        break;
    }
    case 'p': written = std::snprintf(out, SCRATCH, directive.text, va_arg(*vp, void *)); break;
    case 's': {
        const char *s = typed ? tv.value.s : va_arg(*vp, const char *);
        char cut[SCRATCH];
        if (!s) s = "";
        std::size_t n = std::strlen(s);
        if (n > SCRATCH - 1) n = SCRATCH - 1;
        std::memcpy(cut, s, n);
        cut[n] = '\0';
        written = std::snprintf(out, SCRATCH, directive.text, cut);
        break;
    }
    default: return false;
    }
#pragma GCC diagnostic pop
    // On a refusal the scratch area holds nothing that can be trusted.
    return written >= 0;
}

// Raises the first character that is not white space, when it is a lower-case letter.
static void capitalise(char *text)
{
    for (char *s = text; *s; ++s) {
        auto c = static_cast<unsigned char>(*s);
        if (std::isspace(c)) continue;
        if (std::islower(c)) *s = static_cast<char>(std::toupper(c));
        return;
    }
}

// Formats into buf; returns the count, or -1 on a format error.
static long format_into(char *buf, std::size_t size, const char *fmt, va_list *vp)
{
    std::size_t n = 0;
    const std::size_t limit = size - 1;
    char scratch[SCRATCH];

    for (const char *s = fmt; *s && n < limit;) {
        if (*s != '%') {
            buf[n++] = *s++;
            continue;
        }
        if (s[1] == '%') {
            buf[n++] = '%';
            s += 2;
            continue;
        }
        if (s[1] == 'n') {
            *va_arg(*vp, int *) = static_cast<int>(n);
            s += 2;
            continue;
        }

        directive_buffer directive;
        directive.add('%');
        bool capital = false, is_long = false;
        char letter = 0;
        for (++s; !letter; ++s) {
            char c = *s;
            if (!c) return -1;
            if (c == '*') {
                int number = va_arg(*vp, int);
                // A negative precision is no precision at all; a negative width is a
                // left-aligned one, as the sign reads in the directive.
                if (number < 0 && directive.text[directive.len - 1] == '.') {
                    directive.text[--directive.len] = '\0';
                    continue;
                }
                char digits[16];
                std::snprintf(digits, sizeof digits, "%d", number);
                for (const char *d = digits; *d; ++d)
                    if (!directive.add(*d)) return -1;
            } else if (c == '$') {
                // An argument position would let the library read arguments never passed.
                return -1;
            } else if (c == '^') {
                capital = true;
            } else if (c == 'l') {
                if (is_long) return -1; // "%lld" would expect a wider type than is passed
                is_long = true;
                if (!directive.add(c)) return -1;
            } else if (c == 'L') {
                return -1;
            } else if (!std::isalpha(static_cast<unsigned char>(c))) {
                if (!directive.add(c)) return -1;
            } else {
                letter = c;
            }
        }

        bool typed = false;
        typed_value tv = END;
        if (letter == 'y') {
            if (is_long) return -1;
            tv = va_arg(*vp, typed_value);
            typed = true;
            switch (tv.tag) {
            case TYPED_INT: letter = 'd'; break;
            case TYPED_FLOAT: letter = 'f'; break;
            case TYPED_CHAR: letter = 'c'; break;
            case TYPED_TEXT: letter = 's'; break;
            default: return -1;
            }
        }
        // A long mark only fits the integer conversions.
        if (is_long && !std::strchr("diuoxX", letter)) return -1;
        if (!directive.add(letter) || !numbers_fit(directive.text)) return -1;
        if (!convert(scratch, directive, letter, is_long, typed, tv, vp)) return -1;
        if (capital) capitalise(scratch);

        for (const char *t = scratch; *t && n < limit;)
            buf[n++] = *t++;
    }
    buf[n] = '\0';
    return static_cast<long>(n);
}

std::size_t vstrnfmt(char *buf, std::size_t size, const char *fmt, va_list vp)
{
    if (size == 0) quit("Called vstrnfmt() with empty buffer!");
    if (!fmt) fmt = "";
    va_list args;
    va_copy(args, vp);
    long n = format_into(buf, size, fmt, &args);
    va_end(args);
    if (n < 0) {
        buf[0] = '\0';
        return 0;
    }
    return static_cast<std::size_t>(n);
}

std::size_t strnfmt(char *buf, std::size_t size, const char *fmt, ...)
{
    va_list vp;
    va_start(vp, fmt);
    std::size_t n = vstrnfmt(buf, size, fmt, vp);
    va_end(vp);
    return n;
}

std::size_t strnfcat(char *buf, std::size_t size, std::size_t *end, const char *fmt, ...)
{
    if (*end >= size) return *end;
    va_list vp;
    va_start(vp, fmt);
    *end += vstrnfmt(buf + *end, size - *end, fmt, vp);
    va_end(vp);
    return *end;
}

// Makes buffer i hold at least len bytes; its old contents are not kept.
static void format_reserve(int i, std::size_t len)
{
    if (format_lens[i] >= len) return;
    mem_free(format_bufs[i]);
    format_bufs[i] = static_cast<char *>(mem_alloc(len));
    format_bufs[i][0] = '\0';
    format_lens[i] = len;
}

char *vformat(const char *fmt, va_list vp)
{
    if (!format_bufs[format_current]) format_reserve(format_current, FORMAT_START);
    if (!fmt) return format_bufs[format_current];

    int next = 1 - format_current;
    format_reserve(next, FORMAT_START);
    for (;;) {
        std::size_t n = vstrnfmt(format_bufs[next], format_lens[next], fmt, vp);
        if (n == 0 || n < format_lens[next] - 1) break;
        format_reserve(next, format_lens[next] * 2);
    }
    format_current = next;
    return format_bufs[next];
}

char *format(const char *fmt, ...)
{
    va_list vp;
    va_start(vp, fmt);
    char *res = vformat(fmt, vp);
    va_end(vp);
    return res;
}

void vformat_kill()
{
    for (int i = 0; i < 2; i++) {
        format_bufs[i] = static_cast<char *>(mem_free(format_bufs[i]));
        format_lens[i] = 0;
    }
    format_current = 0;
}

void plog_fmt(const char *fmt, ...)
{
    va_list vp;
    va_start(vp, fmt);
    char *res = vformat(fmt, vp);
    va_end(vp);
    plog(res);
}

void quit_fmt(const char *fmt, ...)
{
    va_list vp;
    va_start(vp, fmt);
    char *res = vformat(fmt, vp);
    va_end(vp);
    quit(res);
}
