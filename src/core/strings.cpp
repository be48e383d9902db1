// Bounded string helpers.
#include "core/strings.h"

#include <cctype>
#include <cstring>

// Copies, joins and compares terminated strings, folding case through one helper that casts to
// unsigned char first, since std::toupper is undefined for negative values other than EOF.
static int upper(char c)
{
    return std::toupper(static_cast<unsigned char>(c));
}

std::size_t my_strcpy(char *buf, const char *src, std::size_t size)
{
    std::size_t len = std::strlen(src);
    if (size == 0) return len;
    // With size 5, "abcdefg" is stored as "abcd" and 7 is returned.
    std::size_t n = len < size - 1 ? len : size - 1;
    std::memcpy(buf, src, n);
    buf[n] = '\0';
    return len;
}

std::size_t my_strcat(char *buf, const char *src, std::size_t size)
{
    std::size_t dlen = std::strlen(buf);
    // "abc" in a buffer of 6 joined with "defg" becomes "abcde" and gives 7.
    if (size > 0 && dlen < size - 1) return dlen + my_strcpy(buf + dlen, src, size - dlen);
    return dlen + std::strlen(src);
}

int my_stricmp(const char *a, const char *b)
{
    for (;; ++a, ++b) {
        int ca = upper(*a), cb = upper(*b);
        if (ca != cb) return ca - cb;
        if (!*a) return 0;
    }
}

int my_strnicmp(const char *a, const char *b, int n)
{
    for (int i = 0; i < n; ++i) {
        // As signed char, a folded value of 0x80 or more is negative and orders before ASCII,
        // unlike in my_stricmp.
        auto ca = static_cast<signed char>(upper(a[i]));
        auto cb = static_cast<signed char>(upper(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!a[i]) return 0;
    }
    return 0;
}

const char *my_stristr(const char *text, const char *part)
{
    std::size_t plen = std::strlen(part);
    if (plen == 0) return nullptr;
    for (const char *s = text; *s; ++s) {
        if (my_strnicmp(s, part, static_cast<int>(plen)) == 0) return s;
    }
    return nullptr;
}

bool streq(const char *a, const char *b)
{
    return std::strcmp(a, b) == 0;
}

bool prefix(const char *text, const char *start)
{
    return std::strncmp(text, start, std::strlen(start)) == 0;
}

bool suffix(const char *text, const char *end)
{
    std::size_t tlen = std::strlen(text), elen = std::strlen(end);
    // The length test comes first because tlen - elen is unsigned and would wrap for an end longer
    // than the text.
    return elen <= tlen && std::strcmp(text + tlen - elen, end) == 0;
}
