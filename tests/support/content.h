// The game's real data files for content tests: each file read through its real parser
// straight from the source tree's lib/edit, with no cache.
//
// Use:
//   content_load loaded = load_content({"object", "artifact"});
//   ASSERT_TRUE(loaded) << loaded.where;
//   ... read k_info, a_info, z_info and the other globals ...
//
// The limits file is always loaded first, since it sizes every other array. The arrays
// stay loaded until the next test starts (the shared reset releases them).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/types.h"

// The outcome of loading data files: the first error code (0 when every file loaded) and,
// on failure, the file, line, record and reason, ready for a test's failure output.
struct content_load {
    errr code = 0;
    std::string where;
    explicit operator bool() const { return code == 0; }
};

// The directory holding the real data files, without a trailing separator.
std::string content_edit_dir();

// Copies the whole shipped lib directory to the path given (which must not exist yet), for
// tests that start the game over it and may write into it.
void content_copy_lib(const std::string &to);

// Loads the limits and then the named files ("object", "monster", ... as the loaders name
// them), in the order given, into the game's arrays and globals. A file whose parse names
// kinds ("artifact", "p_class") needs "object" before it. Stops at the first failure.
content_load load_content(std::initializer_list<const char *> names);

// The lines of a real data file, as stored (line ends removed), for checks of the text
// itself; empty when the file cannot be read.
std::vector<std::string> content_file_lines(const char *name);

// Problems of a data file's text that the parsers accept silently, one entry each: a byte
// outside printable ASCII (the reader shows it as '?') and a tab; with joined_words, also
// a text line (D:, M:) followed by another line of the same text where neither side has
// the blank that must separate their words (the reader joins the lines with nothing
// between them). Pass false for files whose D: lines are not prose, such as vault maps.
std::vector<std::string> content_text_problems(const char *name, bool joined_words = true);

// Sets the pictures in use (x_attr, x_char) of the loaded features, kinds, races and
// flavours to the files' own (d_attr, d_char), as the visuals reset does when a game
// starts; until then they are 0. Arrays not loaded are skipped.
void content_use_file_pictures();
