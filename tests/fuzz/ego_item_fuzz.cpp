// The ego-item file over arbitrary text, walked as the game reads it when accepted.
#include "fuzz/info_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return fuzz_info_file("ego_item", data, size);
}
