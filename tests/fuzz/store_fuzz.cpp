// The store stock file over arbitrary text, with the real object kinds to name; the
// tables of an accepted file hold only kinds that exist.
#include <cstdlib>
#include <string>

#include "core/file.h"
#include "data/info_parse.h"
#include "data/store_parser.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/info_driver.h"
#include "fuzz/info_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz_load_real(true);
    std::string path = fuzz_write_file("store.txt", data, size);
    file_handle *fp = file_open(path.c_str(), MODE_READ, -1);
    if (!fp) std::abort();
    char line[INFO_LINE_SIZE];
    errr err = init_store_txt(fp, line);
    file_close(fp);
    if (!err) {
        store_walk();
        return 0;
    }
    try {
        display_parse_error("store", err, line);
    } catch (const fuzz_quit &) {
    }
    return 0;
}
