// Bounded string helpers: every size is the whole buffer, terminator included.
#pragma once

#include <cstddef>

// Copies at most size - 1 characters and terminates (nothing for size 0). Returns the
// source's length: a result not less than size means the copy was cut.
std::size_t my_strcpy(char *buf, const char *src, std::size_t size);
// Appends when there is room; returns the length the joined text would have.
std::size_t my_strcat(char *buf, const char *src, std::size_t size);
// Case-blind comparison: 0 when equal, else the difference of the first upper-cased pair.
int my_stricmp(const char *a, const char *b);
// Case-blind comparison of at most n characters: -1, 0 or 1.
int my_strnicmp(const char *a, const char *b, int n);
// Where part first occurs in text ignoring case, or null (an empty part is never found).
const char *my_stristr(const char *text, const char *part);

bool streq(const char *a, const char *b);
// True when text begins with start (always for an empty start).
bool prefix(const char *text, const char *start);
// True when text ends with end.
bool suffix(const char *text, const char *end);
