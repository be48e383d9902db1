// The reader of the older single-stream savefile format (version 3.0.14.0): the twenty
// blocks' data back to back with no headers, every byte chained to the stored byte before
// it, then a sum of the values and a sum of the stored bytes.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace old_format {

// The largest file read: far above any savefile this game writes. A longer file fails
// before anything is allocated for it.
inline constexpr std::uint64_t MAX_SIZE = 16u << 20;

// The random-artifact version of the file last read in this format.
extern u32b randart_version;

} // namespace old_format

// Reads the savefile named by savefile in the older format; 0 on success, non-zero on
// failure (-1 when the file cannot be opened) after a note saying what is wrong.
int rd_savefile_old();
// Reads the whole stream of the open file, from its first byte; 0 or -1.
int rd_savefile_new_aux();
