// The binary caches of the info arrays and the loader that decides between cache and text.
#include "data/info_cache.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/check.h"
#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/strings.h"
#include "data/effect_list.h"
#include "data/info_parse.h"
#include "data/paths.h"
#include "world/mon_power.h"

// Raised whenever a record layout, a keyword table or a parser's meaning changes, so
// that caches of an earlier build are rebuilt even when their record sizes agree.
static constexpr u32b INFO_CACHE_REVISION = 1;

static constexpr std::size_t PATH_SIZE = 1024;

// Text files that a file's parse reads through besides its own: a change to any of them
// makes the file's cache stale. Every file but the limits file also depends on the limits.
struct info_dependency {
    const char *file;
    const char *depends_on;
};
static constexpr info_dependency info_dependencies[] = {
    {"artifact", "object"}, // kinds named by class and kind name
    {"p_class", "object"},  // starting items named by class and kind name
};

// The stamp of this build's cache format: the revision and the effect names, whose
// numbers the records hold.
static u32b info_cache_stamp()
{
    u32b hash = 2166136261u ^ INFO_CACHE_REVISION;
    for (const char *name : effect_list) {
        for (const char *s = name; *s; s++)
            hash = (hash ^ static_cast<byte>(*s)) * 16777619u;
        hash = (hash ^ 0xFF) * 16777619u;
    }
    return hash;
}

void init_header(info_header *head, int count, std::size_t size)
{
    CRV_CHECK(count >= 0 && count <= 0xFFFF);
    CRV_CHECK(size > 0 && size <= 0xFFFF);

    *head = info_header{};
    head->version[2] = 1;
    head->record_count = static_cast<u16b>(count);
    head->record_size = static_cast<u16b>(size);
    head->header_size = INFO_HEADER_SIZE;
    head->array_size = static_cast<u32b>(count) * static_cast<u32b>(size);
    head->reserved[0] = info_cache_stamp();
}

static void put_u16(byte *p, u16b v)
{
    p[0] = static_cast<byte>(v & 0xFF);
    p[1] = static_cast<byte>(v >> 8);
}

static void put_u32(byte *p, u32b v)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<byte>((v >> (8 * i)) & 0xFF);
}

static u32b get_u32(const byte *p)
{
    return static_cast<u32b>(p[0]) | (static_cast<u32b>(p[1]) << 8) | (static_cast<u32b>(p[2]) << 16) |
           (static_cast<u32b>(p[3]) << 24);
}

// Offsets within the stored header.
static constexpr int HDR_NAME_SIZE = 16;
static constexpr int HDR_TEXT_SIZE = 20;
static constexpr int HDR_STAMP = 44;
static constexpr int HDR_KEY = 48;

// The header as stored: the fields in order, little-endian; of the seven words after the
// pool sizes the first five (places of memory and hooks in the writer) are written as 0.
static void header_bytes(const info_header *head, byte out[INFO_HEADER_SIZE])
{
    std::memset(out, 0, INFO_HEADER_SIZE);
    std::memcpy(out, head->version, 4);
    put_u16(out + 4, head->record_count);
    put_u16(out + 6, head->record_size);
    put_u32(out + 8, head->header_size);
    put_u32(out + 12, head->array_size);
    put_u32(out + HDR_NAME_SIZE, head->name_size);
    put_u32(out + HDR_TEXT_SIZE, head->text_size);
    put_u32(out + HDR_STAMP, head->reserved[0]);
    put_u32(out + HDR_KEY, head->reserved[1]);
}

static bool read_block(file_handle *f, void *buf, u32b size)
{
    return file_read(f, static_cast<char *>(buf), size) == static_cast<long>(size);
}

bool init_info_raw(const char *path, info_header *head)
{
    std::error_code ec;
    std::uintmax_t length = std::filesystem::file_size(path, ec);
    if (ec || length < INFO_HEADER_SIZE || length > 0x7FFFFFFF) return false;

    file_handle *f = file_open(path, MODE_READ, -1);
    if (!f) return false;

    byte stored[INFO_HEADER_SIZE];
    byte wanted[INFO_HEADER_SIZE];
    header_bytes(head, wanted);
    bool valid = read_block(f, stored, INFO_HEADER_SIZE) && !std::memcmp(stored, wanted, HDR_NAME_SIZE) &&
                 !std::memcmp(stored + HDR_STAMP, wanted + HDR_STAMP, 8);

    u32b name_size = get_u32(stored + HDR_NAME_SIZE);
    u32b text_size = get_u32(stored + HDR_TEXT_SIZE);
    if (valid) {
        std::uintmax_t expected = std::uintmax_t{INFO_HEADER_SIZE} + head->array_size + name_size + text_size;
        valid = (expected == length);
    }

    void *records = nullptr;
    char *names = nullptr;
    char *texts = nullptr;
    if (valid && head->array_size) {
        records = mem_alloc(head->array_size);
        valid = read_block(f, records, head->array_size);
    }
    if (valid && name_size) {
        names = static_cast<char *>(mem_alloc(name_size));
        valid = read_block(f, names, name_size) && names[name_size - 1] == '\0';
    }
    if (valid && text_size) {
        texts = static_cast<char *>(mem_alloc(text_size));
        valid = read_block(f, texts, text_size) && texts[text_size - 1] == '\0';
    }
    file_close(f);

    // The records are only as sound as the file: their offsets and indices are checked
    // before anything follows them.
    if (valid && head->check_fn) {
        info_header loaded = *head;
        loaded.name_size = name_size;
        loaded.text_size = text_size;
        loaded.records = records;
        loaded.names = names;
        loaded.texts = texts;
        valid = head->check_fn(&loaded);
    }

    if (!valid) {
        mem_free(records);
        mem_free(names);
        mem_free(texts);
        return false;
    }

    head->name_size = name_size;
    head->text_size = text_size;
    head->records = records;
    head->names = names;
    head->texts = texts;
    head->name_capacity = name_size;
    head->text_capacity = text_size;
    head->text_owner = nullptr;
    return true;
}

// Writes the cache under a temporary name and moves it into place; false, with no file
// left behind but an older cache, when any step fails.
static bool write_info_raw(const char *path, const info_header *head)
{
    char temp[PATH_SIZE];
    if (strnfmt(temp, sizeof(temp), "%s.tmp", path) >= sizeof(temp) - 1) return false;

    file_handle *f = file_open(temp, MODE_WRITE, FTYPE_RAW);
    if (!f) return false;

    byte stored[INFO_HEADER_SIZE];
    header_bytes(head, stored);
    bool ok = file_write(f, reinterpret_cast<const char *>(stored), INFO_HEADER_SIZE);
    if (ok && head->array_size)
        ok = file_write(f, static_cast<const char *>(head->records), head->array_size);
    if (ok && head->name_size) ok = file_write(f, head->names, head->name_size);
    if (ok && head->text_size) ok = file_write(f, head->texts, head->text_size);
    ok = file_close(f) && ok;

    // Windows will not rename onto an existing file, so the old cache goes first.
    if (ok && file_exists(path)) ok = file_delete(path);
    if (ok) ok = file_move(temp, path);
    if (!ok) file_delete(temp);
    return ok;
}

// True when the cache exists and is not older than the text file or any file it depends on.
static bool info_cache_current(const char *raw_path, const char *filename)
{
    if (!file_exists(raw_path)) return false;

    auto newer_than = [raw_path](const char *name) {
        char path[PATH_SIZE];
        char leaf[PATH_SIZE];
        strnfmt(leaf, sizeof(leaf), "%s.txt", name);
        if (path_build(path, sizeof(path), CARNVEL_DIR_EDIT, leaf) >= sizeof(path)) return false;
        return file_newer(raw_path, path);
    };

    if (!newer_than(filename)) return false;
    if (!streq(filename, "limits") && !newer_than("limits")) return false;
    for (const info_dependency &dep : info_dependencies) {
        if (streq(filename, dep.file) && !newer_than(dep.depends_on)) return false;
    }
    return true;
}

errr info_parse_file(const char *dir, const char *filename, info_header *head, char *line_buf)
{
    CRV_CHECK(head->parse_fn);

    char leaf[PATH_SIZE];
    char path[PATH_SIZE];
    strnfmt(leaf, sizeof(leaf), "%s.txt", filename);
    bool path_whole = path_build(path, sizeof(path), dir, leaf) < sizeof(path);

    char spare[INFO_LINE_SIZE];
    if (!line_buf) line_buf = spare;
    line_buf[0] = '\0';

    head->records = mem_alloc(head->array_size);
    if (head->records) std::memset(head->records, 0, head->array_size);
    if (head->name_capacity) {
        head->names = static_cast<char *>(mem_alloc(head->name_capacity));
        std::memset(head->names, 0, head->name_capacity);
    }
    if (head->text_capacity) {
        head->texts = static_cast<char *>(mem_alloc(head->text_capacity));
        std::memset(head->texts, 0, head->text_capacity);
    }

    file_handle *f = path_whole ? file_open(path, MODE_READ, -1) : nullptr;
    if (!f) return -1;
    errr err = init_info_txt(f, line_buf, head, head->parse_fn);
    file_close(f);
    if (!err && head->finish_fn) err = head->finish_fn(head);
    if (err) return err;

    if (head->eval_fn) eval_info(head->eval_fn, head);
    return 0;
}

errr init_info(const char *filename, info_header *head)
{
    CRV_CHECK(CARNVEL_DIR_EDIT && CARNVEL_DIR_DATA);

    char leaf[PATH_SIZE];
    char raw_path[PATH_SIZE];
    strnfmt(leaf, sizeof(leaf), "%s.raw", filename);
    // A cut path names another file: then the cache is neither read nor written.
    bool cache_named = path_build(raw_path, sizeof(raw_path), CARNVEL_DIR_DATA, leaf) < sizeof(raw_path);

    if (cache_named && info_cache_current(raw_path, filename) && init_info_raw(raw_path, head)) return 0;

    char line[INFO_LINE_SIZE];
    errr err = info_parse_file(CARNVEL_DIR_EDIT, filename, head, line);
    if (err < 0) quit_fmt("Cannot open '%s.txt' file.", filename);
    if (err) display_parse_error(filename, err, line);

    if (!cache_named || !write_info_raw(raw_path, head)) {
        // The parsed arrays, with their pools at full capacity, serve this run.
        plog_fmt("Cannot write the '%s' file!", raw_path);
        return 0;
    }

    // The arrays in use always come from the cache, so a run from the cache and a run
    // from the text files see the same bytes.
    free_info(head);
    if (!init_info_raw(raw_path, head)) quit_fmt("Cannot load '%s.raw' file.", filename);
    return 0;
}

errr free_info(info_header *head)
{
    // The pools are released whenever they exist: a parse whose cache could not be
    // written keeps full-size pools that may be empty.
    head->records = mem_free(head->records);
    head->names = static_cast<char *>(mem_free(head->names));
    head->texts = static_cast<char *>(mem_free(head->texts));
    return 0;
}
