// The text-file viewer: pages through a file, skipping its hidden lines.
#include "ui/show_file.h"

#include <cstring>

#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/paths.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

static constexpr int LINE_SIZE = 1024;

static bool line_hidden(const char *line)
{
    return std::strncmp(line, "***** ", 6) == 0;
}

// Opens the file as show_file names it, setting the caption shown; null when none opens.
static file_handle *viewer_open(const char *name, const char *caption, char *path, std::size_t path_size,
                                char *shown_caption, std::size_t caption_size)
{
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

static int count_shown_lines(file_handle *f)
{
    char line[LINE_SIZE];
    int count = 0;
    while (file_getl(f, line, sizeof(line)))
        if (!line_hidden(line)) count++;
    return count;
}

// Draws the page of shown lines from top on, reading the file from its start.
static bool draw_page(const char *path, int top, int page)
{
    file_handle *f = file_open(path, MODE_READ, FTYPE_TEXT);
    if (!f) return false;
    char line[LINE_SIZE];
    int shown = 0;
    int row = 2;
    while (row < 2 + page && file_getl(f, line, sizeof(line))) {
        if (line_hidden(line)) continue;
        if (shown++ < top) continue;
        Term_putstr(0, row++, -1, COLOR_WHITE, line);
    }
    file_close(f);
    return true;
}

bool show_file(const char *name, const char *caption, int line, int mode)
{
    (void)mode; // only nested viewers would read it
    char path[LINE_SIZE];
    char shown_caption[LINE_SIZE];
    file_handle *f = viewer_open(name, caption, path, sizeof(path), shown_caption, sizeof(shown_caption));
    if (!f) {
        msg_format("Cannot open '%s'.", name);
        message_flush();
        return true;
    }
    const int count = count_shown_lines(f);
    file_close(f);

    int top = line;
    while (true) {
        int width, height;
        Term_get_size(&width, &height);
        const int page = height - 4;
        Term_clear();
        if (top > count - page) top = count - page;
        if (top < 0) top = 0;
        if (!draw_page(path, top, page)) return true;
        prt(format("[Carnvel/65 0.0.1 dev, %s, Line %d-%d/%d]", shown_caption, top, top + page, count), 0, 0);
        prt(count > page ? "[Press Space to advance, or ESC to exit.]" : "[Press ESC to exit.]", height - 1,
            0);

        switch (inkey()) {
        case '?': return false;
        case KEY_ESCAPE: return true;
        case '8': top--; break;
        case '2':
        case '\n':
        case '\r': top++; break;
        case '9':
        case '-': top -= page; break;
        case '3':
        case ' ': top += page; break;
        case '7': top = 0; break;
        case '1': top = count; break;
        default: break;
        }
    }
}
