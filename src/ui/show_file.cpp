// The text-file viewer. Hidden lines ("***** ") carry the menu entries ("[x] file") and
// the anchors ("<tag>") of help files; everything else is shown a page at a time.
#include "ui/show_file.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "core/version.h"
#include "data/paths.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

static constexpr int LINE_SIZE = 1024;
static constexpr int MENU_ENTRIES = 26;
static constexpr int MENU_NAME_SIZE = 32;
static constexpr int PATTERN_SIZE = 80;

// The length does not change, so an offset in a lowered copy is also one in the original. The cast
// is required: tolower is undefined for negative values other than EOF.
void string_lower(char *text)
{
    for (char *s = text; *s; s++)
        *s = static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
}

static bool line_hidden(const char *line)
{
    return std::strncmp(line, "***** ", 6) == 0;
}

// What the first pass learns of a file.
struct file_outline {
    int count = 0;        // shown lines
    int anchor_line = -1; // shown lines before the anchor asked for, -1 when none
    bool has_menu = false;
    // There is one slot for each letter from a to z, and an empty name means the letter has no
    // entry. Names are cut to 31 characters.
    char menu[MENU_ENTRIES][MENU_NAME_SIZE] = {};
};

static void read_outline(file_handle *f, const char *tag, file_outline *out)
{
    char line[LINE_SIZE];
    while (file_getl(f, line, sizeof line)) {
        if (!line_hidden(line)) {
            out->count++;
            continue;
        }
        const char *rest = line + 6;
        // For "***** [b] fight.txt" menu[1] becomes "fight.txt"; a later entry for the same letter
        // replaces it. A key outside a to z still sets has_menu but gets no slot.
        if (rest[0] == '[' && rest[1] && rest[2] == ']' && rest[3] == ' ') {
            out->has_menu = true;
            if (rest[1] >= 'a' && rest[1] <= 'z')
                my_strcpy(out->menu[rest[1] - 'a'], rest + 4, MENU_NAME_SIZE);
            continue;
        }
        const std::size_t len = std::strlen(rest);
        // The tag "combat" matches a line of 8 characters, of which 8 - 2 = 6 are compared. The
        // test for len >= 2 comes first because len - 2 is unsigned and would wrap for a lone "<".
        // The first match wins, and count is then the index of the next shown line, which
        // show_file uses as top.
        if (tag && rest[0] == '<' && len >= 2 && rest[len - 1] == '>' && out->anchor_line < 0 &&
            std::strlen(tag) == len - 2 && std::strncmp(rest + 1, tag, len - 2) == 0)
            out->anchor_line = out->count;
    }
}

// Opens the file as show_file names it, setting the caption shown; null when none opens.
static file_handle *viewer_open(const char *name, const char *caption, char *path, std::size_t path_size,
                                char *shown_caption, std::size_t caption_size)
{
    // With a caption, name is the path itself and no directory is tried. Otherwise the help
    // directory comes first, so a name found in both opens there. path is left at the file opened,
    // since show_file reopens it for each page.
    if (caption) {
        my_strcpy(shown_caption, caption, caption_size);
        my_strcpy(path, name, path_size);
        return file_open(path, MODE_READ, FTYPE_TEXT);
    }
    const char *const dirs[] = {CARNVEL_DIR_HELP, CARNVEL_DIR_INFO};
    const char *const captions[] = {"Help file '%s'", "Info file '%s'"};
    for (int i = 0; i < 2; i++) {
        if (!dirs[i] || path_build(path, path_size, dirs[i], name) >= path_size) continue;
        file_handle *f = file_open(path, MODE_READ, FTYPE_TEXT);
        if (f) {
            strnfmt(shown_caption, caption_size, captions[i], name);
            return f;
        }
    }
    return nullptr;
}

// searched must match shown character for character apart from case, as an offset in it serves as
// the column. Matches do not overlap: "aa" in "aaaa" is marked at columns 0 and 2. An empty
// pattern has to return early, because strstr would find it at the same place forever.
void highlight_occurrences(const char *shown, const char *searched, const char *pattern, int row)
{
    const std::size_t n = std::strlen(pattern);
    if (!n) return;
    for (const char *at = std::strstr(searched, pattern); at; at = std::strstr(at + n, pattern)) {
        const int col = static_cast<int>(at - searched);
        Term_putstr(col, row, static_cast<int>(n), COLOR_YELLOW, shown + col);
    }
}

// A prompt on the bottom row editing buf; false when cancelled.
static bool bottom_prompt(const char *prompt, char *buf, std::size_t len)
{
    int w, h;
    Term_get_size(&w, &h);
    prt(prompt, h - 1, 0);
    return askfor_aux(buf, len, nullptr);
}

bool show_file(const char *name, const char *caption, int line, int mode)
{
    // "name#tag" starts at the anchor of that tag.
    char file_name[LINE_SIZE];
    my_strcpy(file_name, name, sizeof file_name);
    const char *tag = nullptr;
    if (char *hash = std::strchr(file_name, '#')) {
        *hash = '\0';
        tag = hash + 1;
    }

    char path[LINE_SIZE];
    char shown_caption[LINE_SIZE];
    file_handle *f = viewer_open(file_name, caption, path, sizeof path, shown_caption, sizeof shown_caption);
    if (!f) {
        msg_format("Cannot open '%s'.", file_name);
        message_flush();
        return true;
    }
    file_outline outline;
    read_outline(f, tag, &outline);
    file_close(f);
    f = nullptr;

    int top = outline.anchor_line >= 0 ? outline.anchor_line : line;
    bool case_sensitive = false;
    char shower[PATTERN_SIZE] = "";
    char finder[PATTERN_SIZE] = "";
    int search_start = 0; // where a pending search began

    bool result = true;
    for (bool done = false; !done;) {
        int width, height;
        Term_get_size(&width, &height);
        // The caption and the prompt take the first and last rows and a blank row sets off each: a
        // height of 24 leaves 20 lines of text, on rows 2 to 21.
        const int page = height - 4;
        Term_clear();
        // The keys below may move top out of range, and it is brought back here. The test for zero
        // comes last: 15 lines on a page of 20 give -5, then 0.
        if (top > outline.count - page) top = outline.count - page;
        if (top < 0) top = 0;

        f = file_open(path, MODE_READ, FTYPE_TEXT);
        if (!f) break;
        char buf[LINE_SIZE], lowered[LINE_SIZE];
        int shown = 0, row = 2;
        while (row < 2 + page && file_getl(f, buf, sizeof buf)) {
            if (line_hidden(buf)) continue;
            if (shown++ < top) continue;
            my_strcpy(lowered, buf, sizeof lowered);
            if (!case_sensitive) string_lower(lowered);
            // While a search is pending, a line without the text raises top instead of being
            // drawn, so top ends as the index of the match. From top 10 with the match at index
            // 14, it rises by 4.
            if (finder[0] && row == 2) {
                if (!std::strstr(lowered, finder)) {
                    top++;
                    continue;
                }
                finder[0] = '\0'; // found: the page starts here
            }
            Term_putstr(0, row, -1, COLOR_WHITE, buf);
            highlight_occurrences(buf, lowered, shower, row);
            row++;
        }
        // The file is closed before a key is awaited, so nested viewers do not hold a handle open
        // for each level.
        file_close(f);
        f = nullptr;

        if (finder[0]) {
            bell("Search string not found!");
            finder[0] = '\0';
            top = search_start;
            continue;
        }

        prt(format("[%s %s, %s, Line %d-%d/%d]", VERSION_NAME, VERSION_STRING, shown_caption, top, top + page,
                   outline.count),
            0, 0);
        if (outline.has_menu)
            prt("[Press a Number, or ESC to exit.]", height - 1, 0);
        else if (outline.count > page)
            prt("[Press Space to advance, or ESC to exit.]", height - 1, 0);
        else
            prt("[Press ESC to exit.]", height - 1, 0);

        const byte key = static_cast<byte>(inkey());
        switch (key) {
        // False tells a viewer that opened this one from a menu entry to close as well; Escape
        // returns true and closes this one alone.
        case '?':
            result = false;
            done = true;
            break;
        case KEY_ESCAPE: done = true; break;
        case '!': case_sensitive = !case_sensitive; break;
        case '&':
            // With case ignored the lines are compared in lower case, so a typed pattern must be
            // lowered too, or one with a capital would not match.
            if (bottom_prompt("Show: ", shower, sizeof shower) && !case_sensitive) string_lower(shower);
            break;
        case '/':
            if (bottom_prompt("Find: ", finder, sizeof finder)) {
                search_start = top;
                if (!case_sensitive) string_lower(finder);
                my_strcpy(shower, finder, sizeof shower);
                top++;
            } else {
                // The prompt may have changed the buffer before it was cancelled, and text left
                // there would start a search on the next pass.
                finder[0] = '\0';
            }
            break;
        case '#': {
            char number[80] = "0";
            if (bottom_prompt("Goto Line: ", number, sizeof number)) top = std::atoi(number);
            break;
        }
        case '%': {
            char other[80] = "help.hlp";
            if (bottom_prompt("Goto File: ", other, sizeof other) && !show_file(other, nullptr, 0, mode))
                done = true;
            break;
        }
        case KEY_ARROW_UP:
        case '8': top--; break;
        case KEY_ARROW_DOWN:
        case '2':
        case '\n':
        case '\r': top++; break;
        case '9':
        case '-': top -= page; break;
        case '3':
        case ' ': top += page; break;
        case '7': top = 0; break;
        case '1': top = outline.count; break;
        default:
            if (outline.has_menu && key >= 'a' && key <= 'z' && outline.menu[key - 'a'][0] &&
                !show_file(outline.menu[key - 'a'], nullptr, 0, mode)) {
                result = false;
                done = true;
            }
            break;
        }
    }
    return result;
}

void do_cmd_help()
{
    // show_file clears the terminal and does not restore it, so the screen is saved once here,
    // around all the viewers it may open.
    screen_save();
    show_file("help.hlp", nullptr, 0, 0);
    screen_load();
}
