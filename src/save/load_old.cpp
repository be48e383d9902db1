// The older single-stream savefile format.
//
// The file is read whole and un-chained in memory; the game's block readers then run over
// the values in table order through the bounded primitives of the block buffer, so that
// the format has no second copy of them and a file that ends early fails at its first
// missing byte. The stored bytes are kept for the second sum.
#include "save/load_old.h"

#include <climits>
#include <cstring>

#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "data/limits.h"
#include "save/save_buffer.h"
#include "save/save_state.h"
#include "save/save_world.h"
#include "save/savefile.h"
#include "world/monster_race.h"

u32b old_format::randart_version;

// The file being read, and the chain: the last stored byte and the two sums.
static file_handle *fff;
static byte xor_byte;
static u32b v_check;
static u32b x_check;

// The ignored bytes between the version and the first section.
static constexpr u32b IGNORED_BYTES = 20;
static constexpr u32b VERSION_BYTES = 4;

// The next value of the chain from a stored byte.
static byte unchain(byte stored)
{
    const byte value = xor_byte ^ stored;
    xor_byte = stored;
    return value;
}

// The sum of n bytes.
static u32b sum_of(const byte *bytes, u32b n)
{
    u32b sum = 0;
    for (u32b i = 0; i < n; i++)
        sum += bytes[i];
    return sum;
}

// Runs the block readers over the values; false after a note when one fails or the
// stream ends inside a section.
static bool read_sections()
{
    for (const savefile_block &row : savefile_blocks) {
        // The player section has the layout of the player block's first version; every
        // other section is its block's only layout.
        const u32b block_randarts = randart_version;
        const int result = row.loader(1);
        if (!std::strcmp(row.name, "misc")) {
            old_format::randart_version = randart_version;
            randart_version = block_randarts;
        }
        if (result != 0) return false;
        if (buffer_failed) {
            char text[80];
            strnfmt(text, sizeof text, "The savefile ends inside section %s.", row.name);
            note(text);
            return false;
        }
    }
    return true;
}

// Reads a sum stored after the sections and compares it with the one counted.
static bool sum_matches(u32b counted, const char *problem)
{
    u32b stored = 0;
    rd_u32b(&stored);
    if (buffer_failed) {
        note("The savefile ends before its checksums.");
        return false;
    }
    if (stored != counted) {
        note(problem);
        return false;
    }
    return true;
}

int rd_savefile_new_aux()
{
    save_buffer_reset();
    char text[80];
    strnfmt(text, sizeof text, "Loading a %d.%d.%d savefile...", sf_major, sf_minor, sf_patch);
    note(text);

    std::uint64_t size = 0;
    if (!file_bytes_left(fff, &size) || size > old_format::MAX_SIZE || size > LONG_MAX) {
        note("The savefile is too large.");
        return -1;
    }
    if (size < VERSION_BYTES) {
        note("The savefile ends before its first section.");
        return -1;
    }
    const auto n = static_cast<u32b>(size);
    auto *stored = static_cast<byte *>(mem_alloc(n));
    if (file_read(fff, reinterpret_cast<char *>(stored), n) != static_cast<long>(n)) {
        mem_free(stored);
        note("The savefile cannot be read.");
        return -1;
    }

    // The values after the version bytes become the buffer the readers read.
    const u32b values = n - VERSION_BYTES;
    buffer = static_cast<byte *>(mem_alloc(values ? values : 1));
    buffer_size = values ? values : 1;
    buffer_end = values;
    xor_byte = sf_extra;
    for (u32b i = 0; i < values; i++)
        buffer[i] = unchain(stored[VERSION_BYTES + i]);

    strip_bytes(IGNORED_BYTES);
    bool ok = !buffer_failed;
    if (!ok) note("The savefile ends before its first section.");
    set_older_format(true);
    ok = ok && read_sections();
    set_older_format(false);

    // The value sum covers everything up to the end of the history; the sum of the stored
    // bytes also covers the stored bytes of the first sum.
    if (ok) {
        v_check = sum_of(buffer, buffer_pos);
        ok = sum_matches(v_check, "Invalid checksum");
    }
    if (ok) {
        x_check = sum_of(stored + VERSION_BYTES, buffer_pos);
        ok = sum_matches(x_check, "Invalid encoded checksum");
    }
    mem_free(stored);
    buffer = static_cast<byte *>(mem_free(buffer));
    buffer_size = buffer_pos = buffer_end = buffer_check = 0;
    buffer_failed = false;
    if (!ok) return -1;

    // The last race is a placeholder that no monster may be made of.
    if (z_info && z_info->r_max) r_info[z_info->r_max - 1].max_num = 0;
    return 0;
}

int rd_savefile_old()
{
    fff = file_open(savefile, MODE_READ, -1);
    if (!fff) return -1;
    const int result = rd_savefile_new_aux();
    file_close(fff);
    fff = nullptr;
    return result;
}
