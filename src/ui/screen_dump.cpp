// Screen dumps. The HTML and forum dumps show the screen as the data files draw it, in
// characters even while tiles are in use: the player's own pictures and colour table
// are kept in memory meanwhile and put back afterwards.
#include "ui/screen_dump.h"

#include <cstring>
#include <vector>

#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/strings.h"
#include "core/term.h"
#include "core/version.h"
#include "data/limits.h"
#include "data/paths.h"
#include "objects/object_info.h"
#include "ui/cmd_redraw.h"
#include "ui/color_names.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/visuals.h"
#include "world/feature.h"
#include "world/monster_race.h"

namespace {

// do_cmd_save_screen_text and do_cmd_load_screen must agree on this size: the loader finds the
// colour rows by counting the character rows before them.
constexpr int DUMP_ROWS = 24;
constexpr int DUMP_COLS = 79;
constexpr const char *TEXT_DUMP = "dump.txt";

// The pictures in use of one kind of record, to be put back later.
struct saved_pictures {
    // attr and chr run in parallel by record index. The templates fit any record type that keeps
    // the picture in use in x_attr and x_char and the default in d_attr and d_char.
    std::vector<byte> attr, chr;

    template <typename record> void take(const record *info, int count)
    {
        attr.clear();
        chr.clear();
        for (int i = 0; info && i < count; i++) {
            attr.push_back(info[i].x_attr);
            chr.push_back(info[i].x_char);
        }
    }
    template <typename record> void give(record *info, int count) const
    {
        // This stops at the number of pictures taken, so a table that was null at the take, or a
        // give without a take, changes nothing.
        for (int i = 0; info && i < count && i < static_cast<int>(attr.size()); i++) {
            info[i].x_attr = attr[static_cast<std::size_t>(i)];
            info[i].x_char = chr[static_cast<std::size_t>(i)];
        }
    }
    template <typename record> static void use_defaults(record *info, int count)
    {
        for (int i = 0; info && i < count; i++) {
            info[i].x_attr = info[i].d_attr;
            info[i].x_char = info[i].d_char;
        }
    }
};

// Every picture and colour the player may have changed, and the graphics mode.
struct saved_visuals {
    saved_pictures features, kinds, races, flavors;
    std::array<byte, TVAL_ATTR_MAX> tval_attrs{};
    byte colors[256][4]{};
    int graphics = 0;
    bool bigtile = false;

    void take()
    {
        // z_info holds the table sizes. Without it take, use_text and give leave the picture
        // tables alone but still handle the global settings below.
        if (z_info) {
            features.take(f_info, z_info->f_max);
            kinds.take(k_info, z_info->k_max);
            races.take(r_info, z_info->r_max);
            flavors.take(flavor_info, z_info->flavor_max);
        }
        tval_attrs = tval_to_attr;
        std::memcpy(colors, carnvel_color_table, sizeof colors);
        graphics = use_graphics;
        bigtile = use_bigtile;
    }
    // The plain characters and colours of the data files, and no tiles.
    static void use_text()
    {
        if (z_info) {
            saved_pictures::use_defaults(f_info, z_info->f_max);
            saved_pictures::use_defaults(k_info, z_info->k_max);
            saved_pictures::use_defaults(r_info, z_info->r_max);
            saved_pictures::use_defaults(flavor_info, z_info->flavor_max);
        }
        tval_to_attr.fill(COLOR_WHITE);
        use_graphics = 0;
        use_bigtile = false;
    }
    void give() const
    {
        if (z_info) {
            features.give(f_info, z_info->f_max);
            kinds.give(k_info, z_info->k_max);
            races.give(r_info, z_info->r_max);
            flavors.give(flavor_info, z_info->flavor_max);
        }
        tval_to_attr = tval_attrs;
        std::memcpy(carnvel_color_table, colors, sizeof colors);
        use_graphics = graphics;
        use_bigtile = bigtile;
    }
};

// The file of the user directory, or false when the path does not fit.
bool user_path(char *path, std::size_t size, const char *name)
{
    return path_build(path, size, CARNVEL_DIR_USER ? CARNVEL_DIR_USER : "", name) < size;
}

// The tags of one markup.
struct markup {
    // open and close_open are format strings that take three numbers, while header, close and
    // footer are printed through "%s". A null header means the opening is written elsewhere, as
    // write_html_header does for HTML.
    const char *header;
    const char *open; // with the colour's red, green and blue
    const char *close;
    const char *close_open; // closing one colour and opening the next
    const char *footer;
};

constexpr markup html_markup = {
    nullptr,
    "<font color=\"#%02X%02X%02X\">",
    "</font>",
    "</font><font color=\"#%02X%02X%02X\">",
    "</pre>\n</body>\n</html>\n",
};

// The header opens white for the whole text, as the HTML body's style does, because
// write_screen_markup starts in COLOR_WHITE and writes no tag for it.
constexpr markup forum_markup = {
    "[CODE][TT][BC=black][COLOR=white]\n", "[COLOR=\"#%02X%02X%02X\"]",   "[/COLOR]",
    "[/COLOR][COLOR=\"#%02X%02X%02X\"]",   "[/COLOR][/BC][/TT][/CODE]\n",
};

bool write_html_header(file_handle *f, const char *name)
{
    bool ok = file_putf(f, "<!DOCTYPE html><html><head>\n");
    // The call stands before "&& ok" so that the write is still tried after a failure, while one
    // failure keeps the result false.
    ok = file_putf(f, "  <meta name=\"generator\" content=\"%s %s\">\n", VERSION_NAME, VERSION_STRING) && ok;
    ok = file_putf(f, "  <title>") && ok;
    for (const char *s = name; *s; s++)
        write_html_escape_char(f, *s);
    ok = file_putf(f, "</title>\n</head>\n\n") && ok;
    ok = file_putf(f, "<body style='color: #fff; background: #000;'>\n<pre>\n") && ok;
    return ok;
}

bool write_colour_tag(file_handle *f, const char *fmt, byte a)
{
    // A table entry has four bytes; the red, green and blue the tags need are bytes 1 to 3, and
    // byte 0 is left out.
    const byte *rgb = carnvel_color_table[a];
    return file_putf(f, fmt, rgb[1], rgb[2], rgb[3]);
}

// The body, cell by cell; blanks never change the colour.
bool write_screen_markup(file_handle *f, const markup &m, bool html)
{
    int width, height;
    Term_get_size(&width, &height);
    bool ok = true;
    byte current = COLOR_WHITE;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            byte a = COLOR_WHITE;
            char c = ' ';
            Term_what(x, y, &a, &c);
            if (c == '\0') c = ' ';
            // A tag is written just where a visible cell differs from the colour now in force. A
            // white "a", a red "b c" and a white "d" give: a, the opening tag, b c, the closing
            // tag, d. current carries over from row to row, so a colour can span a line end.
            if (a != current && c != ' ') {
                if (current == COLOR_WHITE)
                    ok = write_colour_tag(f, m.open, a) && ok;
                else if (a == COLOR_WHITE)
                    ok = file_putf(f, "%s", m.close) && ok;
                else
                    ok = write_colour_tag(f, m.close_open, a) && ok;
                current = a;
            }
            if (html)
                write_html_escape_char(f, c);
            else
                ok = file_putf(f, "%c", c) && ok;
        }
        ok = file_putf(f, "\n") && ok;
    }
    if (current != COLOR_WHITE) ok = file_putf(f, "%s", m.close) && ok;
    return ok;
}

} // namespace

void write_html_escape_char(file_handle *f, char c)
{
    // The ampersand is escaped as well, or screen text that looks like an entity would be read as
    // one. Quotes pass through, so the result suits element text and not attribute values.
    switch (c) {
    case '&': file_putf(f, "&amp;"); break;
    case '<': file_putf(f, "&lt;"); break;
    case '>': file_putf(f, "&gt;"); break;
    default: file_putf(f, "%c", c); break;
    }
}

bool html_screenshot(const char *name, bool forum)
{
    char path[1024];
    file_handle *f = user_path(path, sizeof path, name) ? file_open(path, MODE_WRITE, FTYPE_TEXT) : nullptr;
    if (!f) {
        plog_fmt("Cannot write the '%s' file!", path);
        return false;
    }
    const markup &m = forum ? forum_markup : html_markup;
    bool ok = forum ? file_putf(f, "%s", m.header) : write_html_header(f, name);
    ok = write_screen_markup(f, m, !forum) && ok;
    ok = file_putf(f, "%s", m.footer) && ok;
    // file_close stands first in the expression, so the file is closed even after a failed write,
    // and a failure to close makes the dump a failed one.
    ok = file_close(f) && ok;
    if (!ok) plog_fmt("Cannot write the '%s' file!", path);
    return ok;
}

void do_cmd_save_screen_html(bool forum)
{
    // Not the text dump's name: that file is the one the game loads back.
    char name[256], path[1024];
    my_strcpy(name, forum ? "dump-forum.txt" : "dump.html", sizeof name);
    if (!get_user_file("File: ", name, sizeof name, path, sizeof path)) return;

    // The pictures are taken before use_text, which would otherwise leave just the defaults to
    // save. A redraw follows each change because html_screenshot reads the cells of the terminal,
    // not the tables. Nothing may return between take and give, or the player would be left with
    // the defaults.
    saved_visuals visuals;
    visuals.take();
    saved_visuals::use_text();
    do_cmd_redraw();
    const bool saved = html_screenshot(name, forum);
    visuals.give();
    do_cmd_redraw();
    if (saved) msg_print("HTML screen dump saved.");
    message_flush();
}

void do_cmd_save_screen_text()
{
    char path[1024];
    if (!user_path(path, sizeof path, TEXT_DUMP)) return;
    file_handle *f = file_open(path, MODE_WRITE, FTYPE_TEXT);
    if (!f) return;
    screen_save();
    char line[DUMP_COLS + 1];
    // The first pass writes the characters and the second the colours of the same cells, each
    // followed by an empty line. The loader relies on that single line between the two blocks.
    for (int pass = 0; pass < 2; pass++) {
        for (int y = 0; y < DUMP_ROWS; y++) {
            for (int x = 0; x < DUMP_COLS; x++) {
                byte a = 0;
                char c = ' ';
                Term_what(x, y, &a, &c);
                if (c == '\0') c = ' ';
                // The mask keeps the index between 0 and 15: attribute 18 gives 18 & 15 = 2.
                line[x] = pass == 0 ? c : color_letters[a & 0x0f];
            }
            line[DUMP_COLS] = '\0';
            file_putf(f, "%s\n", line);
        }
        file_putf(f, "\n");
    }
    file_close(f);
    msg_print("Screen dump saved.");
    message_flush();
    screen_load();
}

void do_cmd_load_screen()
{
    char path[1024];
    if (!user_path(path, sizeof path, TEXT_DUMP)) return;
    file_handle *f = file_open(path, MODE_READ, -1);
    if (!f) return;
    screen_save();
    Term_clear();

    char line[1024];
    // more turns false at the first missing line and stops the steps after it, so a short file
    // shows what it has and is not read past its end.
    bool more = true;
    for (int y = 0; more && y < DUMP_ROWS; y++) {
        more = file_getl(f, line, sizeof line);
        if (more) Term_putstr(0, y, DUMP_COLS, COLOR_WHITE, line);
    }
    more = more && file_getl(f, line, sizeof line);
    for (int y = 0; more && y < DUMP_ROWS; y++) {
        more = file_getl(f, line, sizeof line);
        // The characters are already on the screen in white, so each one is read back and put
        // again with its colour. Where a colour row is shorter than its text the rest stays white,
        // as does a cell whose letter is not a known colour.
        for (int x = 0; more && x < DUMP_COLS && line[x]; x++) {
            byte a;
            char c;
            Term_what(x, y, &a, &c);
            const int colour = color_char_to_attr(line[x]);
            Term_putch(x, y, colour < 0 ? COLOR_WHITE : static_cast<byte>(colour), c);
        }
    }
    file_close(f);
    msg_print("Screen dump loaded.");
    message_flush();
    screen_load();
}

void do_cmd_save_screen()
{
    prt("Dump type [(t)ext; (h)tml; (f)orum embedded html]:", 0, 0);
    while (true) {
        const char c = inkey();
        switch (c) {
        case KEY_ESCAPE: prt("", 0, 0); return;
        case 't': do_cmd_save_screen_text(); return;
        case 'h': do_cmd_save_screen_html(false); return;
        case 'f': do_cmd_save_screen_html(true); return;
        default: break;
        }
    }
}
