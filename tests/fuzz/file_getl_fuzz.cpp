// Line input over arbitrary bytes: every line fits its buffer, is terminated, and holds
// only printable characters, whatever the line ends, tabs and high bytes.
#include <cstdlib>
#include <cstring>

#include "core/file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz_setup();
    if (size < 1) return 0;
    // The first byte picks the buffer size, so short buffers and tab expansion at the
    // buffer's end are explored too.
    std::size_t bufsize = 2 + data[0] % 80;
    const char *path = fuzz_write_scratch(data + 1, size - 1, "lines");
    file_handle *f = file_open(path, MODE_READ, -1);
    if (!f) std::abort();
    char buf[96];
    std::memset(buf, 'Z', sizeof buf);
    while (file_getl(f, buf, bufsize)) {
        std::size_t len = std::strlen(buf);
        if (len >= bufsize) std::abort();
        for (std::size_t i = 0; i < len; ++i) {
            unsigned char c = static_cast<unsigned char>(buf[i]);
            if (c < 32 || c > 126) std::abort();
        }
        if (buf[bufsize] != 'Z' && bufsize < sizeof buf) std::abort(); // nothing past the buffer
    }
    file_close(f);
    return 0;
}
