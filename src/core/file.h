// The file layer: every file the game reads or writes goes through these handles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "core/types.h"

// The platform's directory separator ('\' on Windows, '/' elsewhere), as a character
// and as a one-character text.
extern const char PATH_SEPC;
extern const char PATH_SEP[2];

// Open modes of file_open.
enum : int {
    MODE_WRITE = 0,  // create or truncate, binary
    MODE_READ = 1,   // an existing file, binary
    MODE_APPEND = 2, // read and append, text
};

// File kinds callers pass to file_open (-1 when reading); the layer ignores them.
enum : int { FTYPE_TEXT = 1, FTYPE_SAVE = 2, FTYPE_RAW = 3 };

// An open file.
struct file_handle {
    std::FILE *stream;
    char *path; // a copy of the name it was opened with
    int mode;   // one of the MODE_* values
};

// Copies the name into buf (bounded as my_strcpy); returns the name's length.
std::size_t path_parse(char *buf, std::size_t size, const char *name);
// Joins base and leaf with one separator, bounded by size; an empty leaf gives the base,
// an empty base or a leaf that starts with the separator gives the leaf. Returns the
// length the whole path has: a result not less than size means the path was cut, and a
// caller must then not use it, since a cut path names another file.
std::size_t path_build(char *buf, std::size_t size, const char *base, const char *leaf);

// File calls refuse a name of 1024 characters or more as they refuse a missing file.
//
// A new handle, or null when the file cannot be opened in that mode.
file_handle *file_open(const char *name, int mode, int kind);
// Closes and releases the handle; false (handle kept) when the stream will not close.
bool file_close(file_handle *f);
// True when the file's status can be read.
bool file_exists(const char *name);
// True when first exists and second does not, or first is not older than second.
bool file_newer(const char *first, const char *second);
bool file_delete(const char *name);
bool file_move(const char *old_name, const char *new_name);
// Puts the new file in the old one's place in one step: the name holds either the old
// file or the new one at every moment, and an existing file is replaced. False (both
// files as they were) when the platform refuses.
bool file_replace(const char *new_name, const char *old_name);

// No file is locked and no privileges change on this platform; the calls mark the places.
void file_lock(file_handle *f);
void file_unlock(file_handle *f);
void safe_setuid_drop();
void safe_setuid_grab();

// Positions the file at that many bytes from its start.
bool file_seek(file_handle *f, u32b pos);
// One byte; false at the end of the file.
bool file_readc(file_handle *f, byte *b);
bool file_writec(file_handle *f, byte b);
// Reads up to count bytes in chunks; the number read, or -1 on a read error.
long file_read(file_handle *f, char *buf, std::size_t count);
// True only when every byte was written.
bool file_write(file_handle *f, const char *buf, std::size_t count);
// Pushes what was written down to the disk itself, so that it survives a power cut; true
// once the platform says the bytes are there.
bool file_sync(file_handle *f);
// The bytes from the current position to the end of the file; false when they cannot be
// told.
bool file_bytes_left(file_handle *f, std::uint64_t *left);

// Reads one line into buf (size at least 2). LF, CR LF or a lone CR ends a line; tabs
// become spaces to the next multiple of 4; bytes outside 32-126 become '?'; a line too
// long for the buffer continues in the next call. False at the end of the file.
bool file_getl(file_handle *f, char *buf, std::size_t size);
// Writes the text without its terminator.
bool file_put(file_handle *f, const char *text);
// Formats at most 1023 characters and writes them like file_put.
bool file_putf(file_handle *f, const char *fmt, ...);

// Byte order: on a little-endian machine the flips reverse the bytes, on a big-endian
// machine they return the value unchanged.
bool is_bigendian();
u16b flip_u16b(u16b value);
u32b flip_u32b(u32b value);
