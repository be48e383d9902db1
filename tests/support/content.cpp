// Loading the real data files for content tests.
#include "support/content.h"

#include <filesystem>
#include <fstream>

#include "data/info_load.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "world/feature.h"
#include "world/monster_race.h"
#include "data/info_parse.h"

#ifndef CARNVEL_SOURCE_LIB
#error "CARNVEL_SOURCE_LIB must name the source tree's lib directory"
#endif

// Reads the source tree's data files in two ways: through the game's parser into its global
// arrays, and as plain lines whose text can be checked. Loading takes one file at a time and turns
// an error code into a sentence saying where it arose. The text checks open the file themselves
// and need nothing loaded, while content_use_file_pictures works on the arrays a load has filled.
std::string content_edit_dir()
{
    // The macro's value must end in a separator, since "edit" is appended directly.
    return std::string(CARNVEL_SOURCE_LIB) + "edit";
}

void content_copy_lib(const std::string &to)
{
    // Without its trailing separator, which the Windows file system refuses on a source.
    std::string from = CARNVEL_SOURCE_LIB;
    from.pop_back();
    // No error code is passed, so a failed copy throws.
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// Loads one file and describes a failure.
static content_load load_one(const std::string &dir, const char *name)
{
    content_load result;
    char line[INFO_LINE_SIZE] = {};
    result.code = parse_info_named(dir.c_str(), name, line);
    // With -1 the file could not be read, so the message names the directory instead of a line and
    // record.
    if (result.code == -1) {
        result.where = std::string("cannot read '") + name + ".txt' in " + dir;
    } else if (result.code) {
        // The bound keeps a code beyond the table from indexing past err_str.
        const char *reason = result.code < PARSE_ERROR_MAX ? err_str[result.code] : "unknown";
        result.where = std::string(name) + ".txt line " + std::to_string(error_line) + ", record " +
                       std::to_string(error_idx) + ": " + reason + " in '" + line + "'";
    }
    return result;
}

content_load load_content(std::initializer_list<const char *> names)
{
    const std::string dir = content_edit_dir();
    content_load result = load_one(dir, "limits");
    for (const char *name : names) {
        // Tested before each load, so a failure, even one in the limits file, is not overwritten
        // by a later success.
        if (!result) break;
        result = load_one(dir, name);
    }
    return result;
}

std::vector<std::string> content_file_lines(const char *name)
{
    std::vector<std::string> lines;
    // Binary mode does no line-end conversion, so a stored carriage return arrives on each
    // platform and is stripped below.
    std::ifstream in(content_edit_dir() + "/" + name + ".txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A line of a joined text: the letters whose lines continue one another.
static bool is_text_line(const std::string &line)
{
    return line.size() >= 2 && line[1] == ':' && (line[0] == 'D' || line[0] == 'M');
}

std::vector<std::string> content_text_problems(const char *name, bool joined_words)
{
    std::vector<std::string> problems;
    const std::vector<std::string> lines = content_file_lines(name);
    if (lines.empty()) problems.push_back(std::string("cannot read '") + name + ".txt'");
    for (std::size_t i = 0; i < lines.size(); i++) {
        const std::string &line = lines[i];
        const std::string at = std::string(name) + ".txt line " + std::to_string(i + 1);
        // Stops at the first bad byte, so a line adds at most one entry here.
        for (unsigned char c : line) {
            if (c == '\t') {
                problems.push_back(at + ": tab");
                break;
            }
            if (c < 32 || c > 126) {
                problems.push_back(at + ": byte outside printable ASCII");
                break;
            }
        }
        if (joined_words && i + 1 < lines.size() && is_text_line(line) && is_text_line(lines[i + 1]) &&
            line[0] == lines[i + 1][0]) {
            const std::string &next = lines[i + 1];
            // "D:the dark" followed by "D:cave" would join as "the darkcave" and is reported,
            // while "D: cave" passes. The size test keeps a bare "D:" from counting as a blank.
            bool blank_before = line.size() > 2 && line.back() == ' ';
            bool blank_after = next.size() > 2 && next[2] == ' ';
            if (!blank_before && !blank_after) problems.push_back(at + ": words run into the next line");
        }
    }
    return problems;
}

template <typename T> static void use_file_pictures(T *records, int count)
{
    for (int i = 0; records && i < count; i++) {
        records[i].x_attr = records[i].d_attr;
        records[i].x_char = records[i].d_char;
    }
}

void content_use_file_pictures()
{
    // The counts come from z_info, so without it there is nothing to bound the loops.
    if (!z_info) return;
    use_file_pictures(f_info, z_info->f_max);
    use_file_pictures(k_info, z_info->k_max);
    use_file_pictures(r_info, z_info->r_max);
    use_file_pictures(flavor_info, z_info->flavor_max);
}
