// Older-format savefiles for tests.
#include "support/old_stream.h"

#include <cstddef>

// Turns a block-format savefile into the older single stream. sections_of cuts the file into
// blocks, old_stream_of joins their payloads, and old_stream encodes the result and adds two sums.
// One prev byte runs through all the encoding, so the pieces must be chained in file order. Bytes
// are summed as unsigned, whatever the sign of char.
static std::uint32_t sum_of(const std::string &bytes)
{
    std::uint32_t sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    return sum;
}

// Lowest byte first: 0x01020304 becomes 04 03 02 01.
static std::string u32_bytes(std::uint32_t v)
{
    std::string out;
    for (int i = 0; i < 4; i++)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

static std::uint32_t get_u32(const std::string &bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; i++)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

// From prev 0 the values 5, 3 are stored as 5, 6, as 3 XOR 5 is 6.
std::string chain_bytes(const std::string &values, unsigned char &prev)
{
    std::string out;
    for (char v : values) {
        prev = static_cast<unsigned char>(static_cast<unsigned char>(v) ^ prev);
        out += static_cast<char>(prev);
    }
    return out;
}

std::string old_stream(const std::string &values)
{
    unsigned char prev = 0;
    std::string stored = chain_bytes(values, prev);
    stored += chain_bytes(u32_bytes(sum_of(values)), prev);
    // This sum covers the stored bytes with the first sum among them, but not itself.
    stored += chain_bytes(u32_bytes(sum_of(stored)), prev);
    // The length is given because the text holds zero bytes and would otherwise end after the
    // first character.
    return std::string("\x03\x00\x0e\x00", 4) + stored;
}

std::vector<save_section> sections_of(const std::string &file)
{
    std::vector<save_section> out;
    std::size_t at = 8;
    while (at < file.size()) {
        // A block header takes 28 bytes: 16 of name, the version, the size and 4 that aren't read
        // here.
        if (file.size() - at < 28) return {};
        save_section s;
        // c_str() cuts the name at its first zero byte.
        s.name = file.substr(at, 16).c_str();
        s.version = get_u32(file, at + 16);
        const std::uint32_t size = get_u32(file, at + 20);
        if (file.size() - at - 28 < size) return {};
        s.payload = file.substr(at + 28, size);
        out.push_back(s);
        // Payloads are padded to a multiple of 4: one of 5 bytes moves on by 28 + 8.
        at += 28 + ((static_cast<std::size_t>(size) + 3) & ~static_cast<std::size_t>(3));
    }
    return out;
}

// Drops the birth social class of a version-2 player block: 52 bytes after its three
// strings (race to the birth weight), 2 bytes long.
static std::string first_player_layout(const std::string &payload)
{
    std::size_t at = 0;
    for (int strings = 0; strings < 3 && at < payload.size(); at++)
        if (payload[at] == '\0') strings++;
    // Here at is just past the third zero byte. The payload must reach at + 54, or substr throws.
    return payload.substr(0, at + 52) + payload.substr(at + 54);
}

std::string old_stream_of(const std::vector<save_section> &sections)
{
    std::string values(20, '\0');
    for (const save_section &s : sections)
        values += s.name == "player" && s.version == 2 ? first_player_layout(s.payload) : s.payload;
    return old_stream(values);
}
