// Shared driver of the data-file fuzz targets: the arrays a file's parse needs are loaded
// from the game's real data files once per process, then each input is parsed as the file
// and, when accepted, walked as the game would read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The real data files of the source tree, without a trailing separator.
const char *fuzz_real_edit_dir();

// A directory of this process for scratch files, made on first use and removed at exit,
// without a trailing separator.
const char *fuzz_scratch_dir();

// Writes the input to the file of that leaf name in the scratch directory; its path.
std::string fuzz_write_file(const char *leaf, const std::uint8_t *data, std::size_t size);

// Loads the real limits unless they are loaded and unchanged, and when kinds is set the
// real object kinds unless some are loaded; the program stops if they do not load.
void fuzz_load_real(bool kinds);

// Parses the input as the data file of that name ("terrain", "monster", ...) through the
// game's loader; an accepted file is walked, a refused one goes through the error report.
// Always returns 0.
int fuzz_info_file(const char *name, const std::uint8_t *data, std::size_t size);
