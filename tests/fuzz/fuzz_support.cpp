// Shared set-up of the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <unistd.h>

#include "core/fatal.h"

// Turns the game's quits into fuzz_quit exceptions, drops its log messages, and puts fuzz input
// into a file that path-based readers can open.
static void fuzz_quit_hook(const char *text)
{
    throw fuzz_quit{text ? text : ""};
}

static void fuzz_plog_hook(const char *) {}

void fuzz_setup()
{
    quit_aux = fuzz_quit_hook;
    plog_aux = fuzz_plog_hook;
}

const char *fuzz_write_scratch(const std::uint8_t *data, std::size_t size, const char *leaf)
{
    // Static so the returned pointer outlives the call; the next call overwrites it.
    static std::string path;
    path = "/tmp/carnvel-fuzz-" + std::to_string(getpid()) + "-" + leaf;
    std::FILE *fp = std::fopen(path.c_str(), "wb");
    if (!fp) std::abort();
    if (size && std::fwrite(data, 1, size, fp) != size) std::abort();
    std::fclose(fp);
    return path.c_str();
}
