// The block table and the two drivers that write and read a savefile's blocks.
#include <climits>
#include <cstdint>
#include <cstring>

#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "save/save_buffer.h"
#include "save/savefile.h"
#include "save/save_state.h"
#include "save/save_world.h"

// A row without a reader or writer would make neither driver succeed, so that no save
// drops a block and reports success.
const savefile_block savefile_blocks[SAVEFILE_BLOCK_COUNT] = {
    {"rng", rd_randomizer, wr_randomizer, 1},
    {"options", rd_options, wr_options, 1},
    {"messages", rd_messages, wr_messages, 1},
    {"monster memory", rd_monster_memory, wr_monster_memory, 1},
    {"object memory", rd_object_memory, wr_object_memory, 1},
    {"quests", rd_quests, wr_quests, 1},
    {"artifacts", rd_artifacts, wr_artifacts, 1},
    {"player", rd_player, wr_player, 2},
    {"squelch", rd_squelch, wr_squelch, 1},
    {"misc", rd_misc, wr_misc, 1},
    {"player hp", rd_player_hp, wr_player_hp, 1},
    {"player spells", rd_player_spells, wr_player_spells, 1},
    {"randarts", rd_randarts, wr_randarts, 1},
    {"inventory", rd_inventory, wr_inventory, 1},
    {"stores", rd_stores, wr_stores, 1},
    {"dungeon", rd_dungeon, wr_dungeon, 1},
    {"objects", rd_objects, wr_objects, 1},
    {"monsters", rd_monsters, wr_monsters, 1},
    {"ghost", rd_ghost, wr_ghost, 1},
    {"history", rd_history, wr_history, 1},
};

// Offsets of the header's fields.
static constexpr std::size_t HEAD_NAME = 0;
static constexpr std::size_t HEAD_VERSION = 16;
static constexpr std::size_t HEAD_SIZE = 20;
static constexpr std::size_t HEAD_SUM = 24;

// The size of the writer's buffer, which grows as a block needs it.
static constexpr u32b WRITE_BUFFER_START = 1024;

// The buffer belongs to one driver call; this releases it on every way out.
namespace {
struct buffer_scope {
    buffer_scope() = default;
    buffer_scope(const buffer_scope &) = delete;
    buffer_scope &operator=(const buffer_scope &) = delete;
    ~buffer_scope() { release(); }
    static void release()
    {
        buffer = static_cast<byte *>(mem_free(buffer));
        buffer_size = buffer_pos = buffer_check = buffer_end = 0;
        buffer_failed = false;
    }
};
} // namespace

static void put_u32(byte *at, u32b v)
{
    for (int i = 0; i < 4; i++)
        at[i] = static_cast<byte>((v >> (8 * i)) & 0xFF);
}

static u32b get_u32(const byte *at)
{
    u32b v = 0;
    for (int i = 0; i < 4; i++)
        v |= static_cast<u32b>(at[i]) << (8 * i);
    return v;
}

// Frames the buffer's bytes as one block of the row and writes it.
static bool write_block(file_handle *file, const savefile_block &row)
{
    byte head[SAVEFILE_HEAD_SIZE] = {};
    std::memcpy(head + HEAD_NAME, row.name, sizeof row.name);
    head[HEAD_NAME + sizeof row.name - 1] = 0;
    put_u32(head + HEAD_VERSION, row.version);
    put_u32(head + HEAD_SIZE, buffer_pos);
    put_u32(head + HEAD_SUM, buffer_check);
    if (!file_write(file, reinterpret_cast<const char *>(head), sizeof head)) return false;
    if (!file_write(file, reinterpret_cast<const char *>(buffer), buffer_pos)) return false;
    static constexpr char filler[4] = {'x', 'x', 'x', 'x'};
    u32b odd = buffer_pos % 4;
    return odd == 0 || file_write(file, filler, 4 - odd);
}

bool try_save(file_handle *file, std::span<const savefile_block> blocks)
{
    // A save that cannot be whole writes nothing.
    for (const savefile_block &row : blocks) {
        if (!row.saver) return false;
    }
    buffer_scope scope;
    buffer = static_cast<byte *>(mem_alloc(WRITE_BUFFER_START));
    buffer_size = WRITE_BUFFER_START;
    for (const savefile_block &row : blocks) {
        buffer_pos = 0;
        buffer_check = 0;
        row.saver();
        if (!write_block(file, row)) return false;
    }
    return true;
}

// A note naming the block.
static void note_block(const char *fmt, const char *name)
{
    char text[80];
    strnfmt(text, sizeof text, fmt, name);
    note(text);
}

// The row the header names, or blocks.size() when none has that name.
static std::size_t find_row(const byte *head, std::span<const savefile_block> blocks)
{
    for (std::size_t i = 0; i < blocks.size(); i++)
        if (std::memcmp(head + HEAD_NAME, blocks[i].name, sizeof blocks[i].name) == 0) return i;
    return blocks.size();
}

// Reads the block's data and filler into a fresh buffer, refusing a size the rest of the
// file cannot hold before anything is allocated for it.
static bool read_block_bytes(file_handle *file, const savefile_block &row, u32b size)
{
    std::uint64_t padded = (static_cast<std::uint64_t>(size) + 3) & ~static_cast<std::uint64_t>(3);
    std::uint64_t left = 0;
    if (!file_bytes_left(file, &left) || padded > left || padded > LONG_MAX) {
        note_block("The savefile ends inside block %s.", row.name);
        return false;
    }
    buffer = static_cast<byte *>(mem_alloc(static_cast<std::size_t>(padded)));
    buffer_size = static_cast<u32b>(padded);
    buffer_end = size;
    buffer_pos = 0;
    buffer_check = 0;
    buffer_failed = false;
    if (padded && file_read(file, reinterpret_cast<char *>(buffer), padded) != static_cast<long>(padded)) {
        note_block("The savefile ends inside block %s.", row.name);
        return false;
    }
    return true;
}

static u32b data_sum()
{
    u32b sum = 0;
    for (u32b i = 0; i < buffer_end; i++)
        sum += buffer[i];
    return sum;
}

int try_load(file_handle *file, std::span<const savefile_block> blocks)
{
    std::size_t next = 0; // no block may come before this row
    bool missing = false;
    for (;;) {
        byte head[SAVEFILE_HEAD_SIZE];
        long got = file_read(file, reinterpret_cast<char *>(head), sizeof head);
        if (got == 0) break;
        if (got != static_cast<long>(sizeof head)) {
            note("The savefile ends inside a block header.");
            return LOAD_FAILED;
        }
        if (head[HEAD_NAME + 15] != 0) {
            note("A savefile block has a damaged name.");
            return LOAD_FAILED;
        }
        std::size_t r = find_row(head, blocks);
        if (r == blocks.size()) {
            note("The savefile holds a block of an unknown name.");
            return LOAD_FAILED;
        }
        const savefile_block &row = blocks[r];
        if (r < next) {
            note_block("Block %s is repeated or out of order.", row.name);
            return LOAD_FAILED;
        }
        // Every save writes every block: a skipped row means a broken file, though the
        // blocks after it still come in their order.
        if (r > next) missing = true;

        buffer_scope scope;
        if (!read_block_bytes(file, row, get_u32(head + HEAD_SIZE))) return LOAD_FAILED;
        if (data_sum() != get_u32(head + HEAD_SUM)) {
            note_block("Bad checksum in block %s.", row.name);
            return LOAD_FAILED;
        }
        if (!row.loader) {
            note_block("Block %s cannot be read yet.", row.name);
            return LOAD_FAILED;
        }
        if (row.loader(get_u32(head + HEAD_VERSION)) != 0) return LOAD_FAILED;
        if (buffer_failed) {
            note_block("Block %s is shorter than its contents.", row.name);
            return LOAD_FAILED;
        }
        next = r + 1;
    }
    return missing || next != blocks.size() ? LOAD_INCOMPLETE : LOAD_OK;
}
