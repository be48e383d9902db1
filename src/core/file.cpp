// The file layer over the runtime's streams. Writes are flushed at once, so what the game
// has written is on disk even if it stops right after.
#include "core/file.h"

#include <sys/stat.h>

#include <bit>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "core/check.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/strings.h"

const char PATH_SEPC = static_cast<char>(std::filesystem::path::preferred_separator);
const char PATH_SEP[2] = {PATH_SEPC, '\0'};

// Names given to file_open, file_delete and file_move must fit this size.
static constexpr std::size_t NAME_BUF = 1024;
// Block reads and writes go in chunks of this many bytes.
static constexpr std::size_t CHUNK = 16384;

std::size_t path_parse(char *buf, std::size_t size, const char *name)
{
    return my_strcpy(buf, name, size);
}

// The returned length is counted from the whole parts, not from what landed in buf: "lib" and
// "save" give 3 + 1 + 4 = 8, which fits a size of 9 but is cut at 8.
std::size_t path_build(char *buf, std::size_t size, const char *base, const char *leaf)
{
    bool no_base = !base || !base[0];
    bool no_leaf = !leaf || !leaf[0];
    std::size_t whole = 0;
    // Both names may be empty; buf is then an empty text and the result 0.
    if (size > 0) buf[0] = '\0';
    if (no_leaf) {
        if (!no_base) whole = my_strcpy(buf, base, size);
    } else if (no_base || leaf[0] == PATH_SEPC) {
        whole = my_strcpy(buf, leaf, size);
    } else {
        whole = std::strlen(base) + 1 + std::strlen(leaf);
        my_strcpy(buf, base, size);
        my_strcat(buf, PATH_SEP, size);
        my_strcat(buf, leaf, size);
    }
    return whole;
}

// Copies a name into a buffer of NAME_BUF bytes; false when it does not fit, since a cut
// name is another file.
static bool name_fits(char (&buf)[NAME_BUF], const char *name)
{
    // my_strcpy reports the full length, so 1023 characters plus the terminator fit and 1024 are
    // refused.
    return path_parse(buf, sizeof buf, name) < sizeof buf;
}

file_handle *file_open(const char *name, int mode, int kind)
{
    (void)kind;
    const char *how = nullptr;
    switch (mode) {
    case MODE_WRITE: how = "wb"; break;
    case MODE_READ: how = "rb"; break;
    // In this mode each write lands at the end, wherever file_seek has put the position.
    case MODE_APPEND: how = "a+"; break;
    default: return nullptr;
    }
    char path[NAME_BUF];
    if (!name_fits(path, name)) return nullptr;
    // Some systems open a directory as an empty stream, others refuse it: refuse it here.
    struct stat st;
    // A failed stat is no refusal: a file about to be created has no status yet, and fopen
    // decides.
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode)) return nullptr;
    std::FILE *stream = std::fopen(path, how);
    if (!stream) return nullptr;
    auto *f = static_cast<file_handle *>(mem_alloc(sizeof(file_handle)));
    f->stream = stream;
    // The handle owns this copy: file_bytes_left looks the size up by it and file_close frees it.
    f->path = string_make(path);
    f->mode = mode;
    return f;
}

bool file_close(file_handle *f)
{
    if (std::fclose(f->stream) != 0) return false;
    string_free(f->path);
    mem_free(f);
    return true;
}

bool file_exists(const char *name)
{
    struct stat st;
    return stat(name, &st) == 0;
}

bool file_newer(const char *first, const char *second)
{
    struct stat a;
    struct stat b;
    if (stat(first, &a) != 0) return false;
    if (stat(second, &b) != 0) return true;
    // Equal times, in whole seconds, count as newer.
    return a.st_mtime >= b.st_mtime;
}

bool file_delete(const char *name)
{
    char path[NAME_BUF];
    if (!name_fits(path, name)) return false;
    return std::remove(path) == 0;
}

bool file_move(const char *old_name, const char *new_name)
{
    char from[NAME_BUF];
    char to[NAME_BUF];
    if (!name_fits(from, old_name) || !name_fits(to, new_name)) return false;
    // Whether an existing target is replaced depends on the platform; file_replace is the call
    // that promises it.
    return std::rename(from, to) == 0;
}

void file_lock(file_handle *) {}
void file_unlock(file_handle *) {}
void safe_setuid_drop() {}
void safe_setuid_grab() {}

bool file_seek(file_handle *f, u32b pos)
{
    // Where long has 32 bits, a position above 2147483647 would turn negative in the cast below.
    if (pos > static_cast<u32b>(LONG_MAX)) return false;
    return std::fseek(f->stream, static_cast<long>(pos), SEEK_SET) == 0;
}

bool file_readc(file_handle *f, byte *b)
{
    int c = std::fgetc(f->stream);
    if (c == EOF) return false;
    *b = static_cast<byte>(c);
    return true;
}

bool file_writec(file_handle *f, byte b)
{
    char c = static_cast<char>(b);
    return file_write(f, &c, 1);
}

long file_read(file_handle *f, char *buf, std::size_t count)
{
    std::size_t total = 0;
    // Only full chunks are read here: a count of 40000 takes two of 16384 and leaves 7232 for the
    // read below.
    while (count - total >= CHUNK) {
        std::size_t got = std::fread(buf + total, 1, CHUNK, f->stream);
        if (std::ferror(f->stream)) return -1;
        total += got;
        if (got < CHUNK) return static_cast<long>(total);
    }
    std::size_t rest = count - total;
    std::size_t got = rest ? std::fread(buf + total, 1, rest, f->stream) : 0;
    if (std::ferror(f->stream)) return -1;
    return static_cast<long>(total + got);
}

// Writes one piece and pushes it out of the runtime's buffer.
static bool write_piece(file_handle *f, const char *buf, std::size_t count)
{
    if (std::fwrite(buf, 1, count, f->stream) != count) return false;
    // fwrite may only fill the runtime's buffer, so a full disk can first show up in this flush.
    return std::fflush(f->stream) == 0;
}

bool file_write(file_handle *f, const char *buf, std::size_t count)
{
    // A failure in a later chunk leaves the earlier ones in the file.
    while (count > CHUNK - 1) {
        if (!write_piece(f, buf, CHUNK)) return false;
        buf += CHUNK;
        count -= CHUNK;
    }
    return count == 0 || write_piece(f, buf, count);
}

bool file_bytes_left(file_handle *f, std::uint64_t *left)
{
    long pos = std::ftell(f->stream);
    if (pos < 0) return false;
    std::error_code ec;
    // The size comes from the file's name and the position from the stream; writes flushed at once
    // keep the two in step.
    std::uintmax_t size = std::filesystem::file_size(f->path, ec);
    if (ec) return false;
    *left = size > static_cast<std::uintmax_t>(pos) ? size - static_cast<std::uintmax_t>(pos) : 0;
    return true;
}

bool file_getl(file_handle *f, char *buf, std::size_t size)
{
    // With a size of 1 the loop would never run, and each call would return true without reading
    // anything.
    CRV_CHECK(size >= 2);
    std::size_t len = 0;
    bool after_cr = false;
    while (len < size - 1) {
        int c = std::fgetc(f->stream);
        if (c == EOF) {
            buf[len] = '\0';
            // A last line without an ending is still delivered; the following call reads nothing
            // and returns false.
            return len > 0;
        }
        if (c == '\r') {
            after_cr = true;
            continue;
        }
        if (after_cr && c != '\n') {
            // The CR stood alone, so this character belongs to the next line.
            std::ungetc(c, f->stream);
            break;
        }
        if (c == '\n') break;
        if (c == '\t') {
            // Rounds up past len: from 5 the next stop is 8, and from 4 it is 8 too.
            std::size_t next = (len + 4) & ~static_cast<std::size_t>(3);
            if (next >= size) break;
            while (len < next)
                buf[len++] = ' ';
            continue;
        }
        buf[len++] = (c >= 32 && c <= 126) ? static_cast<char>(c) : '?';
    }
    buf[len] = '\0';
    return true;
}

bool file_put(file_handle *f, const char *text)
{
    return file_write(f, text, std::strlen(text));
}

bool file_putf(file_handle *f, const char *fmt, ...)
{
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof buf, fmt, vp);
    va_end(vp);
    return file_put(f, buf);
}

bool is_bigendian()
{
    return std::endian::native == std::endian::big;
}

u16b flip_u16b(u16b value)
{
    if (is_bigendian()) return value;
    // 0x1234 becomes 0x3412; the cast drops the bits the left shift pushes above 16.
    return static_cast<u16b>((value >> 8) | (value << 8));
}

u32b flip_u32b(u32b value)
{
    if (is_bigendian()) return value;
    // Each byte moves to its mirrored place: 0x11223344 becomes 0x44332211.
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}
