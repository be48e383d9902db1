// Savefiles of the older single-stream format, made for tests from values or from a
// savefile of the block format:
//
//     std::string file = old_stream(std::string(20, '\0') + sections);
//     std::vector<save_section> s = sections_of(block_file);   // edit a payload, then
//     std::string file = old_stream_of(s);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Each value XOR the byte stored before it (prev, which follows along).
std::string chain_bytes(const std::string &values, unsigned char &prev);

// The file: the version 3, 0, 14, 0, then the values (the 20 ignored bytes and the
// sections) chained from 0, then the sum of the values and the sum of the stored bytes,
// each a chained u32.
std::string old_stream(const std::string &values);

// One block of a block-format savefile.
struct save_section {
    std::string name;
    std::uint32_t version;
    std::string payload;
};
// The blocks of a block-format file, in order; empty when the framing is broken.
std::vector<save_section> sections_of(const std::string &file);
// The older file of the sections: 20 zero bytes, then each payload (a version-2 player
// block without its birth social class, the first layout), through old_stream.
std::string old_stream_of(const std::vector<save_section> &sections);
