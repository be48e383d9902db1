// Long text written through one sink, the screen or a file, wrapped at word boundaries.
#include "ui/text_out.h"

#include "core/file.h"
#include "core/formatter.h"
#include "core/term.h"
#include "ui/color_names.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

// The widest row a terminal has.
static constexpr int ROW_CELLS = 256;
// Tags longer than the longest colour name ("lightbrown") are plain text.
static constexpr std::size_t TAG_MAX = 10;
static constexpr int FILE_WRAP = 75;

text_out_hook_fn text_out_hook = text_out_to_screen;
int text_out_wrap = 0;
int text_out_indent = 0;
file_handle *text_out_file = nullptr;

// The column the file sink has reached on its current line.
static int file_pos = 0;

void text_out_reset()
{
    text_out_hook = text_out_to_screen;
    text_out_wrap = 0;
    text_out_indent = 0;
    text_out_file = nullptr;
    file_pos = 0;
}

static char printable(char c)
{
    return std::isprint(static_cast<unsigned char>(c)) ? c : ' ';
}

// Starts a fresh row at the indent, blanked to its end; false past the bottom.
static bool screen_new_row(int *x, int *y)
{
    int w, h;
    Term_get_size(&w, &h);
    if (*y + 1 >= h) return false;
    *x = text_out_indent;
    (*y)++;
    Term_erase(*x, *y, 255);
    return true;
}

void text_out_to_screen(byte attr, const char *text)
{
    int w, h, x, y;
    Term_get_size(&w, &h);
    Term_locate(&x, &y);
    const int wrap = (text_out_wrap > 0 && text_out_wrap < w) ? text_out_wrap : w;

    for (const char *s = text; *s; s++) {
        if (*s == '\n') {
            if (!screen_new_row(&x, &y)) return;
            continue;
        }
        const char ch = printable(*s);

        if (x >= wrap - 1 && ch != ' ') {
            // The word in progress ends at wrap - 2; find where it starts. A word that
            // fills the row from the indent (or from column 0) stays where it is, as it
            // would fill the next row just the same, and so does one that already sits
            // behind a blank in the last column.
            byte av[ROW_CELLS];
            char cv[ROW_CELLS];
            int start = 0;
            if (x < wrap) {
                for (int i = wrap - 2; i >= 0; i--) {
                    Term_what(i, y, &av[i], &cv[i]);
                    if (cv[i] == ' ') break;
                    start = i;
                }
            }
            if (start == 0 || start <= text_out_indent) start = wrap;

            Term_erase(start, y, 255);
            if (!screen_new_row(&x, &y)) return;
            for (int i = start; i < wrap - 1; i++) {
                Term_addch(av[i], cv[i]);
                if (++x > wrap) x = wrap;
            }
        }

        Term_addch(attr, ch);
        if (++x > wrap) x = wrap;
    }
}

static void file_put_chars(const char *s, int n)
{
    for (int i = 0; i < n; i++)
        file_writec(text_out_file, static_cast<byte>(printable(s[i])));
    file_pos += n;
}

static void file_new_line()
{
    file_writec(text_out_file, '\n');
    file_pos = 0;
}

void text_out_to_file(byte attr, const char *text)
{
    (void)attr;
    const int wrap = text_out_wrap > 0 ? text_out_wrap : FILE_WRAP;
    const char *s = text;

    while (*s) {
        // The room is measured before the indent, as the line had it.
        const int room = wrap - file_pos;
        // A line that stays empty gets no indent either: no line ends in blanks.
        if (file_pos == 0 && *s != '\n') {
            for (int i = 0; i < text_out_indent; i++)
                file_writec(text_out_file, ' ');
            file_pos = text_out_indent;
        }

        // A blank at the very start is no place to break.
        int n = 0;
        int last_blank = 0;
        while (n < room && s[n] && s[n] != '\n') {
            if (s[n] == ' ') last_blank = n;
            n++;
        }

        int len;
        if (last_blank == 0 && n >= room) {
            if (file_pos == text_out_indent) {
                len = n; // a word longer than the line is cut
            } else if (s[0] == ' ' || s[0] == ',' || s[0] == '.') {
                len = 1; // punctuation stays with the word before it
            } else {
                file_new_line();
                continue;
            }
        } else if (s[n] == '\n' || s[n] == '\0') {
            len = n;
        } else {
            len = last_blank;
        }

        file_put_chars(s, len);
        s += len;
        if (*s == '\0') return;
        if (*s == '\n') s++;
        file_new_line();
        while (*s == ' ')
            s++;
    }
}

// The first "{letters}" tag at or after s, with 1 to TAG_MAX letters; null for none.
static const char *find_tag(const char *s, std::size_t *taglen)
{
    for (const char *p = std::strchr(s, '{'); p; p = std::strchr(p + 1, '{')) {
        std::size_t n = 0;
        while (std::isalpha(static_cast<unsigned char>(p[1 + n])))
            n++;
        if (n >= 1 && n <= TAG_MAX && p[1 + n] == '}') {
            *taglen = n;
            return p;
        }
    }
    return nullptr;
}

bool next_section(const char *source, std::size_t start, const char **text, std::size_t *len,
                  const char **tag, std::size_t *taglen, std::size_t *next)
{
    const char *s = source + start;
    if (!*s) return false;

    std::size_t n = 0;
    const char *open = find_tag(s, &n);
    const char *close = open ? std::strstr(open + n + 2, "{/}") : nullptr;

    *tag = nullptr;
    *taglen = 0;
    if (!close) {
        *text = s;
        *len = std::strlen(s);
        *next = static_cast<std::size_t>(s + *len - source);
    } else if (open == s) {
        *tag = open + 1;
        *taglen = n;
        *text = open + n + 2;
        *len = static_cast<std::size_t>(close - *text);
        *next = static_cast<std::size_t>(close + 3 - source);
    } else {
        *text = s;
        *len = static_cast<std::size_t>(open - s);
        *next = static_cast<std::size_t>(open - source);
    }
    return true;
}

void text_out(const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof(buf), fmt, vp);
    va_end(vp);
    text_out_hook(COLOR_WHITE, buf);
}

void text_out_c(byte attr, const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof(buf), fmt, vp);
    va_end(vp);
    text_out_hook(attr, buf);
}

void text_out_e(const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof(buf), fmt, vp);
    va_end(vp);

    std::size_t at = 0;
    const char *text;
    const char *tag;
    std::size_t len, taglen;
    while (next_section(buf, at, &text, &len, &tag, &taglen, &at)) {
        char section[1024];
        std::memcpy(section, text, len);
        section[len] = '\0';

        int attr = COLOR_WHITE;
        if (tag) {
            char name[TAG_MAX + 1];
            std::memcpy(name, tag, taglen);
            name[taglen] = '\0';
            const int c = color_text_to_attr(name);
            if (c >= 0) attr = c;
        }
        text_out_hook(static_cast<byte>(attr), section);
    }
}
