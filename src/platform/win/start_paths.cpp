// The program's own paths and the savefile of the command line.
#include "platform/win/start_paths.h"

#include <cstring>

// Cuts file paths out of plain text into a caller's buffer. The public functions decide where a
// piece starts and ends; copy_part joins it to a fixed tail and checks that it fits. The
// comparison is >= so that the terminator has room too: a 10-character piece with a 4-character
// tail needs a size of 15. A failure leaves an empty string, and a size of 0 means out is not
// touched.
static bool copy_part(const char *from, std::size_t n, const char *tail, char *out, std::size_t size)
{
    const std::size_t tail_len = std::strlen(tail);
    if (size == 0 || n + tail_len >= size) {
        if (size) out[0] = '\0';
        return false;
    }
    std::memcpy(out, from, n);
    std::memcpy(out + n, tail, tail_len + 1);
    return true;
}

bool ini_path_for_program(const char *program, char *out, std::size_t size)
{
    const std::size_t len = std::strlen(program);
    if (len < 4) {
        if (size) out[0] = '\0';
        return false;
    }
    return copy_part(program, len - 4, ".INI", out, size);
}

bool lib_path_for_program(const char *program, char *out, std::size_t size)
{
    const char *slash = std::strrchr(program, '\\');
    // The backslash itself is kept; a bare program name keeps nothing and yields the relative
    // "lib\".
    const std::size_t keep = slash ? static_cast<std::size_t>(slash - program) + 1 : 0;
    return copy_part(program, keep, "lib\\", out, size);
}

static bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

bool save_file_from_command_line(const char *line, char *out, std::size_t size)
{
    if (size) out[0] = '\0';
    if (!line) return false;
    while (is_blank(*line))
        ++line;
    const char *start = line;
    const char *end;
    if (*line == '"') {
        start = line + 1;
        end = std::strchr(start, '"');
        // Without a closing quote the rest of the line is the name.
        if (!end) end = start + std::strlen(start);
    } else {
        end = start;
        while (*end && !is_blank(*end))
            ++end;
    }
    // Catches a blank line and an empty pair of quotes alike.
    if (end == start) return false;
    return copy_part(start, static_cast<std::size_t>(end - start), "", out, size);
}
