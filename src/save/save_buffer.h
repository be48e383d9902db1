// The byte buffer that holds one savefile block while it is written or read, and the
// primitives every block reader and writer goes through.
//
// Numbers go lowest byte first; a string is its bytes and a NUL. Reading never passes the
// block's data bytes: a read beyond them gives 0 (or an empty string) and sets a failure
// that stays until the next block, so a reader whose counts lie stops at once and the
// load fails.
#pragma once

#include <cstddef>

#include "core/types.h"

// The block's bytes; buffer_size is its allocated size, buffer_pos the next byte to put
// or get, buffer_check the running sum of the bytes put or got.
extern byte *buffer;
extern u32b buffer_size;
extern u32b buffer_pos;
extern u32b buffer_check;
// While reading: how many of the buffer's bytes are the block's data (the filler is not).
extern u32b buffer_end;
// Set by a read past buffer_end; every later read of the block gives nothing.
extern bool buffer_failed;

// Appends one byte, growing the buffer by 1024 bytes when it is full.
void sf_put(byte v);
// The next data byte, or 0 (and the failure set) past the block's data.
byte sf_get();

void wr_byte(byte v);
void wr_u16b(u16b v);
void wr_s16b(s16b v);
void wr_u32b(u32b v);
void wr_s32b(s32b v);
// The text's bytes and its NUL.
void wr_string(const char *s);

void rd_byte(byte *v);
void rd_u16b(u16b *v);
void rd_s16b(s16b *v);
void rd_u32b(u32b *v);
void rd_s32b(s32b *v);
// Reads a string up to and including its NUL, keeping its first max - 1 characters (max
// at least 1); buf is always terminated and a longer string is still read to its end.
void rd_string(char *buf, std::size_t max);
// Reads and drops n bytes.
void strip_bytes(std::size_t n);

// A progress or problem line of the readers: shown on the next note row (2 to 23, then
// 2 again) and refreshed at once.
void note(const char *text);

// Forgets any buffer and its failure and puts the note row back to 2, as at start-up.
void save_buffer_reset();
