// Shared set-up of the fuzz targets: fatal exits become exceptions the target catches,
// so a refused input is an ordinary return and only real faults stop the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by the fuzzers' quit hook.
struct fuzz_quit {
    std::string text;
};

// Installs the throwing quit hook and silences warnings; safe to call on every input.
void fuzz_setup();

// Writes the input to a scratch file of this process and returns its path.
const char *fuzz_write_scratch(const std::uint8_t *data, std::size_t size, const char *leaf);
