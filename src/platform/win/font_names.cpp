// Font file names and the cell sizes they carry.
#include "platform/win/font_names.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

// Reads a decimal number of at most four digits; 0 when there is none.
static int leading_number(const char *s)
{
    int n = 0;
    for (int digits = 0; digits < 4 && std::isdigit(static_cast<unsigned char>(s[digits])); ++digits)
        n = n * 10 + (s[digits] - '0');
    return n;
}

char *analyze_font(char *path, int *wid, int *hgt)
{
    char *file = path;
    for (char *s = path; *s; ++s)
        if (*s == ':' || *s == '\\') file = s + 1;
    for (char *s = file; *s; ++s)
        *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
    *wid = leading_number(file);
    const char *x = std::strchr(file, 'X');
    *hgt = x ? leading_number(x + 1) : 0;
    return file;
}
