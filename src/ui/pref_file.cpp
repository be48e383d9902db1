// Reading preference files: comments, conditions, includes, and the two directories.
//
// Conditions do not nest: each "?:" line replaces the last, so a true one ends a skipped
// block. Includes are searched like top-level files and read with the including file
// still open; a file may not include itself, directly or through others, and includes
// go at most PREF_INCLUDE_DEPTH deep, so a loop of includes is an error and not a
// recursion without end.
#include "ui/pref_file.h"

#include "core/file.h"
#include "core/strings.h"
#include "data/paths.h"
#include "ui/message_line.h"

#include <cstring>
#include <initializer_list>

static constexpr int PREF_INCLUDE_DEPTH = 20;
static constexpr std::size_t PATH_SIZE = 1024;

// The files being read, outermost first.
static char open_files[PREF_INCLUDE_DEPTH][PATH_SIZE];
static int open_count = 0;

static bool pref_file_is_open(const char *path)
{
    for (int i = 0; i < open_count; ++i)
        if (streq(open_files[i], path)) return true;
    return false;
}

// Includes the file named on a "%:" line; 1 when the line is bad or the include would
// loop or go too deep. What goes wrong inside the included file is its own affair.
static errr pref_include(const char *line)
{
    if (line[1] != ':' || !line[2]) return 1;
    if (open_count >= PREF_INCLUDE_DEPTH) return 1;
    const char *name = line + 2;
    for (const char *dir : {CARNVEL_DIR_PREF, CARNVEL_DIR_USER}) {
        if (!dir) continue;
        char path[PATH_SIZE];
        path_build(path, sizeof path, dir, name);
        if (pref_file_is_open(path)) return 1;
    }
    process_pref_file(name);
    return 0;
}

static void pref_error(errr err, int line, const char *path, const char *text)
{
    msg_format("Error %d in line %d of file '%s'.", static_cast<int>(err), line, path);
    msg_format("Parsing '%s'", text);
    message_flush();
}

static errr pref_read_lines(file_handle *f, const char *path)
{
    char buf[PREF_LINE_SIZE];
    char old[PREF_LINE_SIZE];
    bool skipping = false;
    int line = -1;

    while (file_getl(f, buf, sizeof buf)) {
        ++line;
        if (!buf[0] || buf[0] == ' ' || buf[0] == '#') continue;
        my_strcpy(old, buf, sizeof old);

        errr err = 0;
        if (buf[0] == '?' && buf[1] == ':') {
            char *s = buf + 2;
            char f_end = 0;
            skipping = streq(process_pref_file_expr(&s, &f_end), "0");
        } else if (skipping) {
            continue;
        } else if (buf[0] == '%') {
            err = pref_include(buf);
        } else {
            err = process_pref_file_command(buf);
        }

        if (err) {
            pref_error(err, line, path, old);
            return err;
        }
    }
    return 0;
}

errr process_pref_file_aux(const char *path)
{
    file_handle *f = file_open(path, MODE_READ, -1);
    if (!f) return -1;

    my_strcpy(open_files[open_count++], path, PATH_SIZE);
    const errr err = pref_read_lines(f, path);
    --open_count;
    file_close(f);
    return err;
}

// Reads the file from one directory; -1 without the directory or the file.
static errr process_pref_file_in(const char *dir, const char *name)
{
    if (!dir) return -1;
    char path[PATH_SIZE];
    path_build(path, sizeof path, dir, name);
    if (pref_file_is_open(path) || open_count >= PREF_INCLUDE_DEPTH) return -1;
    return process_pref_file_aux(path);
}

errr process_pref_file(const char *name)
{
    const errr standard = process_pref_file_in(CARNVEL_DIR_PREF, name);
    if (standard > 0) return standard;
    const errr user = process_pref_file_in(CARNVEL_DIR_USER, name);
    if (user > 0) return user;
    return standard == 0 || user == 0 ? 0 : -1;
}

int tokenize(char *buf, int num, char **tokens)
{
    int count = 0;
    char *s = buf;
    while (count < num - 1) {
        char *t = s;
        for (; *t && *t != ':'; ++t)
            if (*t == '\\' && !*++t) break; // a backslash keeps the character after it
        if (!*t) break;
        *t = '\0';
        tokens[count++] = s;
        s = t + 1;
    }
    tokens[count++] = s;
    return count;
}
