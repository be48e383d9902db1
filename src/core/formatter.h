// The one formatter of the game: bounded, always terminated, with its own conversions:
// "^" capitalises a conversion, "y" takes a typed_value, "%n" is handled here.
#pragma once

#include <cstdarg>
#include <cstddef>

#include "core/types.h"

// A value whose kind travels with it, for the "y" conversion.
struct typed_value {
    u32b tag; // one of the TYPED_* kinds
    union {
        s32b i;
        float f;
        char c;
        const char *s; // a pointer: the value is sized for one on every build
    } value;
};

enum : u32b { TYPED_NONE = 0, TYPED_INT = 1, TYPED_FLOAT = 2, TYPED_CHAR = 3, TYPED_TEXT = 4 };

inline constexpr typed_value END = {TYPED_NONE, {0}};
typed_value i2u(s32b value);
typed_value f2u(float value);
typed_value c2u(char value);
typed_value s2u(const char *value);

// Formats into buf, at most size - 1 characters and a terminator; returns the count.
// A format error empties the buffer and returns 0. A size of 0 is fatal.
std::size_t vstrnfmt(char *buf, std::size_t size, const char *fmt, va_list vp);
std::size_t strnfmt(char *buf, std::size_t size, const char *fmt, ...);
// Formats at *end when it is below size and advances it; returns the new end.
std::size_t strnfcat(char *buf, std::size_t size, std::size_t *end, const char *fmt, ...);

// Formats into one shared buffer that grows as needed. The result is valid until the
// next call of format, vformat, plog_fmt or quit_fmt: copy it to keep it.
char *vformat(const char *fmt, va_list vp);
char *format(const char *fmt, ...);
// Releases the shared buffer; the next call makes it again.
void vformat_kill();

void plog_fmt(const char *fmt, ...);
[[noreturn]] void quit_fmt(const char *fmt, ...);
