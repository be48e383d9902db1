// Shared driver of the data-file fuzz targets.
#include "fuzz/info_driver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/strings.h"
#include "data/info_check.h"
#include "data/info_load.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/info_walk.h"
#include "objects/object_info.h"

#ifndef CARNVEL_SOURCE_LIB
#error "CARNVEL_SOURCE_LIB must name the source tree's lib directory"
#endif

const char *fuzz_real_edit_dir()
{
    return CARNVEL_SOURCE_LIB "edit";
}

static std::string scratch;

static void remove_scratch()
{
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

const char *fuzz_scratch_dir()
{
    if (scratch.empty()) {
        // Memory-backed when there is such a place: every input is written to a file.
        std::error_code ec;
        const char *root = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
        scratch = std::string(root) + "/carnvel-fuzz-" + std::to_string(getpid());
        std::filesystem::create_directories(scratch);
        std::atexit(remove_scratch);
    }
    return scratch.c_str();
}

// Loads one real file, ending the program when it does not load.
static void load_real(const char *name)
{
    char line[INFO_LINE_SIZE] = {};
    errr err = parse_info_named(fuzz_real_edit_dir(), name, line);
    if (err) {
        std::fprintf(stderr, "cannot load the real '%s' file (%d) at '%s'\n", name, err, line);
        std::abort();
    }
}

void fuzz_load_real(bool kinds)
{
    // A copy of the real limits tells whether an input has replaced them since.
    static maxima real_limits;
    static bool limits_known = false;
    fuzz_setup();
    if (!z_info || !limits_known || std::memcmp(z_info, &real_limits, sizeof(maxima))) {
        load_real("limits");
        real_limits = *z_info;
        limits_known = true;
    }
    if (kinds && !k_info) load_real("object");
}

std::string fuzz_write_file(const char *leaf, const std::uint8_t *data, std::size_t size)
{
    std::string path = std::string(fuzz_scratch_dir()) + "/" + leaf;
    std::FILE *fp = std::fopen(path.c_str(), "wb");
    if (!fp) std::abort();
    if (size && std::fwrite(data, 1, size, fp) != size) std::abort();
    std::fclose(fp);
    return path;
}

// The header the loader of a data file fills.
static const info_header *loaded_header(const char *name)
{
    struct named_header {
        const char *file;
        const info_header *head;
    };
    static const named_header headers[] = {
        {"limits", &z_head},   {"terrain", &f_head}, {"object", &k_head},   {"artifact", &a_head},
        {"ego_item", &e_head}, {"monster", &r_head}, {"vault", &v_head},    {"p_race", &p_head},
        {"p_class", &c_head},  {"p_hist", &h_head},  {"shop_own", &b_head}, {"flavor", &flavor_head},
        {"spell", &s_head},
    };
    for (const named_header &h : headers) {
        if (streq(h.file, name)) return h.head;
    }
    return nullptr;
}

int fuzz_info_file(const char *name, const std::uint8_t *data, std::size_t size)
{
    // The limits file needs nothing before it; the artifact and class files name kinds.
    if (!streq(name, "limits")) fuzz_load_real(streq(name, "artifact") || streq(name, "p_class"));
    fuzz_setup();

    fuzz_write_file((std::string(name) + ".txt").c_str(), data, size);

    char line[INFO_LINE_SIZE];
    errr err = parse_info_named(fuzz_scratch_dir(), name, line);
    if (err < 0) std::abort(); // the file is there
    if (!err) {
        info_walk(name);
        // What the parser accepts, a cache of it must hold too, or every start would
        // refuse the cache and parse again.
        const info_header *head = loaded_header(name);
        if (!head || !info_check_for(name)(head)) {
            std::fprintf(stderr, "the cache check refuses the records of an accepted '%s' file\n", name);
            std::abort();
        }
        return 0;
    }
    try {
        display_parse_error(name, err, line);
    } catch (const fuzz_quit &) {
    }
    return 0;
}
