// The class file, with the real object kinds to name over arbitrary text, walked as the game reads it when
// accepted.
#include "fuzz/info_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return fuzz_info_file("p_class", data, size);
}
