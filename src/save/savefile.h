// Saving and loading the game in progress.
//
// A savefile is the magic "Save", the tag "C65" and its NUL, then one block per row of the
// block table, in the table's order. A block is a 28-byte header (the row's name padded
// with NULs to 16 bytes, the row's version, the data size n and the sum of the n data
// bytes, all u32 lowest byte first), the n bytes its writer put, and 'x' filler up to a
// multiple of 4.
#pragma once

#include <cstddef>
#include <span>

#include "core/types.h"

struct file_handle;

// The path of the savefile.
extern char savefile[1024];

// Set when the game has just been saved; the key reader clears it as soon as it waits for
// input again, so it means "nothing happened since the last save".
extern bool character_saved;

// The file's first eight bytes.
extern const byte savefile_magic[4];
extern const byte savefile_name[4];

// The size of a block's header.
inline constexpr std::size_t SAVEFILE_HEAD_SIZE = 28;
inline constexpr std::size_t SAVEFILE_BLOCK_COUNT = 20;

// One block of the file.
struct savefile_block {
    char name[16]; // NUL-padded; byte 15 is always NUL
    // Reads the block from the buffer, given the version the file stored; 0 on success,
    // else non-zero after a note saying what is wrong. Null while the block has no reader:
    // then no load succeeds.
    int (*loader)(u32b version);
    // Appends the block's data to the buffer. Null while the block has no writer: then no
    // save succeeds.
    void (*saver)();
    u32b version; // written into the block's header
};

// The game's blocks in the order they are written; the readers rely on it ("misc" before
// the world blocks, "objects" before "monsters").
extern const savefile_block savefile_blocks[SAVEFILE_BLOCK_COUNT];

// The first four bytes of the file last loaded; the older format keeps its version there.
extern byte sf_major;
extern byte sf_minor;
extern byte sf_patch;
extern byte sf_extra;

// What try_load found.
enum : int {
    LOAD_OK = 0,         // every block of the table, once each, in its order
    LOAD_FAILED = -1,    // damaged framing, a bad sum, or a reader that failed
    LOAD_INCOMPLETE = 1, // the file lacks a block of the table
};

// Writes every block of the table to the open file, which stands just after the file's
// first eight bytes; false when a block has no writer or a write fails.
bool try_save(file_handle *file, std::span<const savefile_block> blocks = savefile_blocks);
// Reads blocks from the open file, which stands just after its first eight bytes, up to
// its end. Each block must be the next row of the table (none repeated or out of order),
// its size must fit in the file and its sum must match; one LOAD_* value.
int try_load(file_handle *file, std::span<const savefile_block> blocks = savefile_blocks);

// Writes the whole game to the savefile. The file goes to "<savefile>.new" first, reaches
// the disk, and then takes the savefile's place in one step, so the name always holds a
// whole savefile and a failure leaves the previous one. True (and character_saved set)
// only when the new file is in place; an empty savefile name fails before any file is touched.
bool old_save(std::span<const savefile_block> blocks = savefile_blocks);
// Reads the savefile into the freshly started game; on failure it has shown
// "Error (<reason>) reading <major>.<minor>.<patch> savefile." and returns false.
bool old_load(std::span<const savefile_block> blocks = savefile_blocks);
