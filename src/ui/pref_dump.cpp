// Titled sections of preference files: writing one, and removing the old one first.
//
// The old section is removed by copying the file, line by line and byte for byte, into
// path.new without it; then the file becomes path.old, path.new becomes the file, and
// only then is path.old deleted. A failure at any step leaves the original file in place.
#include "ui/pref_dump.h"

#include "core/file.h"
#include "core/formatter.h"
#include "ui/message_line.h"

#include <cstring>
#include <string>
#include <vector>

static constexpr const char *DUMP_SEPARATOR = "#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#";
static constexpr std::size_t PATH_SIZE = 1024;

bool (*pref_file_move)(const char *from, const char *to) = file_move;

void pref_header(file_handle *f, const char *title)
{
    file_putf(f, "%s begin %s\n", DUMP_SEPARATOR, title);
    file_put(f, "# *Warning!*  The lines below are an automatic dump.\n");
    file_put(f, "# Don't edit them; changes will be deleted and replaced automatically.\n");
}

void pref_footer(file_handle *f, const char *title)
{
    file_put(f, "# *Warning!*  The lines above are an automatic dump.\n");
    file_put(f, "# Don't edit them; changes will be deleted and replaced automatically.\n");
    file_putf(f, "%s end %s\n", DUMP_SEPARATOR, title);
}

// The file's bytes, or false when it cannot be read.
static bool read_whole_file(const char *path, std::string *bytes)
{
    file_handle *f = file_open(path, MODE_READ, -1);
    if (!f) return false;
    char chunk[4096];
    long n = 0;
    while ((n = file_read(f, chunk, sizeof chunk)) > 0)
        bytes->append(chunk, static_cast<std::size_t>(n));
    file_close(f);
    return n == 0;
}

// The file's lines, each with its own line end.
static std::vector<std::string> split_lines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Whether the line, without its line end, is exactly the marker.
static bool is_marker(const std::string &line, const std::string &marker)
{
    std::size_t n = line.size();
    if (n && line[n - 1] == '\n') --n;
    if (n && line[n - 1] == '\r') --n;
    return line.compare(0, n, marker) == 0 && n == marker.size();
}

// The lines kept: all but complete sections of the title. A begin marker whose end
// never comes keeps itself and everything after it.
static std::vector<std::string> lines_without_section(const std::vector<std::string> &lines,
                                                      const std::string &begin, const std::string &end,
                                                      bool *removed)
{
    std::vector<std::string> kept;
    std::size_t open_at = 0;
    bool inside = false;
    *removed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!inside && is_marker(lines[i], begin)) {
            inside = true;
            open_at = i;
        } else if (is_marker(lines[i], end)) {
            inside = false;
            *removed = true;
        } else if (!inside) {
            kept.push_back(lines[i]);
        }
    }
    if (inside) kept.insert(kept.end(), lines.begin() + static_cast<long>(open_at), lines.end());
    return kept;
}

// Puts new_path in the place of path, keeping path until new_path has its name.
static void replace_file(const char *path, const char *new_path, const char *old_path)
{
    if (!pref_file_move(path, old_path)) return;
    if (pref_file_move(new_path, path)) {
        file_delete(old_path);
    } else {
        pref_file_move(old_path, path);
        file_delete(new_path);
    }
}

void remove_old_dump(const char *path, const char *title)
{
    const std::string begin = std::string(DUMP_SEPARATOR) + " begin " + title;
    const std::string end = std::string(DUMP_SEPARATOR) + " end " + title;
    char new_path[PATH_SIZE];
    char old_path[PATH_SIZE];
    strnfmt(new_path, sizeof new_path, "%s.new", path);
    strnfmt(old_path, sizeof old_path, "%s.old", path);

    std::string bytes;
    if (!read_whole_file(path, &bytes)) return;

    bool removed = false;
    const std::vector<std::string> kept = lines_without_section(split_lines(bytes), begin, end, &removed);

    file_handle *out = file_open(new_path, MODE_WRITE, FTYPE_TEXT);
    if (!out) {
        msg_format("Failed to create file %s", new_path);
        return;
    }
    bool written = true;
    for (const std::string &line : kept)
        written = written && file_write(out, line.data(), line.size());
    const bool closed = file_close(out);

    if (!removed || !written || !closed) {
        file_delete(new_path);
        return;
    }
    replace_file(path, new_path, old_path);
}

bool prefs_save(const char *path, pref_writer writer, const char *title)
{
    remove_old_dump(path, title);

    file_handle *f = file_open(path, MODE_APPEND, FTYPE_TEXT);
    if (!f) return false;

    pref_header(f, title);
    file_put(f, "\n\n");
    const char *blank = std::strchr(title, ' ');
    file_putf(f, "# %s definitions\n\n", blank ? blank : "");
    writer(f);
    file_put(f, "\n\n\n");
    pref_footer(f, title);
    file_close(f);
    return true;
}
