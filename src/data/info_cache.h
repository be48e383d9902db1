// Loading one info array: from its binary cache in the data directory when the cache is
// whole and current, otherwise from its text file in the edit directory, rewriting the cache.
//
// A cache "<name>.raw" holds a 52-byte little-endian header (version 0,0,1,0; record count;
// record size; header size; array size; name and text pool sizes; seven words of which the
// last two are the format stamp and the file's key), the record array as laid out in memory,
// then the used parts of the name and text pools. It is used only when:
//   - it is not older than its text file nor than any file the text file's parse reads
//     through (the limits file for all, the object file for artifacts and classes);
//   - its first 16 bytes equal what init_header prepared, and its stamp and key match
//     (the stamp covers the format revision and the effect names; the loaders add the
//     keyword tables; the key is the monster file's rebalance setting);
//   - its length is exactly what its header promises, and each pool ends with a NUL;
//   - the header's check_fn, when set, accepts its records (string offsets inside their
//     pools, indices inside their tables).
// A cache is written under a temporary name and renamed into place only once every write
// and the close have succeeded, so a cache is never left half written.
#pragma once

#include <cstddef>

#include "core/types.h"

struct info_header;

// The size of an info header as stored at the start of a cache file.
inline constexpr u32b INFO_HEADER_SIZE = 52;

// Prepares a header for an array of count records of size bytes (both checked to fit 16
// bits): the version, the sizes, the format stamp; everything else zero. The caller then
// sets parse_fn, the pool capacities (0 for no pool), finish_fn, eval_fn and the key
// reserved[1].
void init_header(info_header *head, int count, std::size_t size);

// Loads one array from its cache or its text file "<name>.txt" (name without directory or
// suffix), using CARNVEL_DIR_EDIT and CARNVEL_DIR_DATA. Every failure but an unwritable
// cache ends the program; the result is 0.
errr init_info(const char *filename, info_header *head);

// Parses "<dir>/<name>.txt" into the header (records zeroed, pools of the header's
// capacities), runs its finish_fn and then its eval_fn, without any cache. Returns 0, an error code of the
// reader, or -1 when the file cannot be opened; error_line and error_idx describe an
// error, and line_buf (INFO_LINE_SIZE bytes, may be null) receives the failing line.
// The arrays stay allocated either way; release them with free_info.
errr info_parse_file(const char *dir, const char *filename, info_header *head, char *line_buf);

// Loads the cache at path into the header when it is valid (see above); false otherwise,
// with the header unchanged.
bool init_info_raw(const char *path, info_header *head);

// Releases the record array and both pools and sets their pointers to null. Returns 0.
errr free_info(info_header *head);
