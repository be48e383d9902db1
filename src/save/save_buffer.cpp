// The savefile block buffer and its primitives.
#include "save/save_buffer.h"

#include <cstdint>

#include "core/check.h"
#include "core/memory.h"
#include "core/term.h"
#include "ui/message_line.h"

byte *buffer;
u32b buffer_size;
u32b buffer_pos;
u32b buffer_check;
u32b buffer_end;
bool buffer_failed;

// The rows the notes run over.
static constexpr int NOTE_FIRST_ROW = 2;
static constexpr int NOTE_LAST_ROW = 23;
static int note_row = NOTE_FIRST_ROW;

// The step by which a block being written grows.
static constexpr u32b BUFFER_STEP = 1024;

void sf_put(byte v)
{
    CRV_CHECK(buffer != nullptr);
    if (buffer_pos == buffer_size) {
        // The size is a 32-bit count. Without this check the step could wrap it round to a small
        // number, and the write below would land outside the buffer.
        CRV_CHECK(buffer_size <= UINT32_MAX - BUFFER_STEP);
        buffer = static_cast<byte *>(mem_realloc(buffer, buffer_size + BUFFER_STEP));
        buffer_size += BUFFER_STEP;
    }
    buffer[buffer_pos++] = v;
    buffer_check += v;
}

byte sf_get()
{
    // buffer_end keeps reads out of the filler and buffer_size keeps them inside the allocation. A
    // failed read moves neither the position nor the sum.
    if (buffer_failed || !buffer || buffer_pos >= buffer_end || buffer_pos >= buffer_size) {
        buffer_failed = true;
        return 0;
    }
    byte v = buffer[buffer_pos++];
    buffer_check += v;
    return v;
}

void wr_byte(byte v)
{
    sf_put(v);
}

void wr_u16b(u16b v)
{
    // Lowest byte first: 0x1234 goes out as 0x34, then 0x12.
    sf_put(static_cast<byte>(v & 0xFF));
    sf_put(static_cast<byte>(v >> 8));
}

void wr_s16b(s16b v)
{
    // The cast keeps the bit pattern: -2 is stored as 0xFFFE and rd_s16b turns it back into -2.
    wr_u16b(static_cast<u16b>(v));
}

void wr_u32b(u32b v)
{
    for (int shift = 0; shift < 32; shift += 8)
        sf_put(static_cast<byte>((v >> shift) & 0xFF));
}

void wr_s32b(s32b v)
{
    wr_u32b(static_cast<u32b>(v));
}

void wr_string(const char *s)
{
    while (*s)
        sf_put(static_cast<byte>(*s++));
    sf_put(0);
}

void rd_byte(byte *v)
{
    *v = sf_get();
}

void rd_u16b(u16b *v)
{
    // Two statements fix the order of the reads; inside one expression the two calls could run in
    // either order and swap the bytes.
    u16b low = sf_get();
    u16b high = sf_get();
    *v = static_cast<u16b>(low | (high << 8));
}

void rd_s16b(s16b *v)
{
    u16b raw;
    rd_u16b(&raw);
    *v = static_cast<s16b>(raw);
}

void rd_u32b(u32b *v)
{
    u32b value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<u32b>(sf_get()) << shift;
    *v = value;
}

void rd_s32b(s32b *v)
{
    u32b raw;
    rd_u32b(&raw);
    *v = static_cast<s32b>(raw);
}

void rd_string(char *buf, std::size_t max)
{
    CRV_CHECK(max >= 1);
    std::size_t len = 0;
    for (;;) {
        byte c = sf_get();
        if (c == 0 || buffer_failed) break;
        // With max 4, "sword" is kept as "swo"; the other letters are consumed so that the next
        // field starts in the right place.
        if (len < max - 1) buf[len++] = static_cast<char>(c);
    }
    buf[len] = '\0';
}

void strip_bytes(std::size_t n)
{
    // Stopping at the failure keeps a huge count from a damaged file from spinning through useless
    // reads.
    for (std::size_t i = 0; i < n && !buffer_failed; i++)
        sf_get();
}

void note(const char *text)
{
    prt(text, note_row, 0);
    note_row = note_row == NOTE_LAST_ROW ? NOTE_FIRST_ROW : note_row + 1;
    Term_fresh();
}

void save_buffer_reset()
{
    buffer = static_cast<byte *>(mem_free(buffer));
    buffer_size = buffer_pos = buffer_check = buffer_end = 0;
    buffer_failed = false;
    note_row = NOTE_FIRST_ROW;
}
