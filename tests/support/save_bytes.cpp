// Savefile bytes built by hand for tests.
#include "support/save_bytes.h"

// Assembles savefile bytes in memory. Each appending call adds to one string and returns the
// object, so calls chain; wider numbers are split into halves, low half first, down to single
// bytes, which keeps the result independent of the host's byte order. The static functions join
// such pieces into a file head and whole blocks.
save_bytes &save_bytes::u8(std::uint8_t v)
{
    bytes_ += static_cast<char>(v);
    return *this;
}

save_bytes &save_bytes::u16(std::uint16_t v)
{
    return u8(static_cast<std::uint8_t>(v & 0xFF)).u8(static_cast<std::uint8_t>(v >> 8));
}

save_bytes &save_bytes::u32(std::uint32_t v)
{
    return u16(static_cast<std::uint16_t>(v & 0xFFFF)).u16(static_cast<std::uint16_t>(v >> 16));
}

save_bytes &save_bytes::str(const std::string &text)
{
    bytes_ += text;
    bytes_ += '\0';
    return *this;
}

save_bytes &save_bytes::raw(const std::string &bytes)
{
    bytes_ += bytes;
    return *this;
}

std::string save_bytes::file_head()
{
    // The explicit length 4 keeps the tag's NUL, which a plain C string would lose; the head is 8
    // bytes long.
    return std::string("Save") + std::string("C65\0", 4);
}

std::string save_bytes::block(const std::string &name, std::uint32_t version, const std::string &payload)
{
    // Cutting at 15 before growing to 16 leaves at least one NUL after the name.
    std::string padded_name = name.substr(0, 15);
    padded_name.resize(16, '\0');
    std::uint32_t sum = 0;
    // Read as unsigned, so a byte of 0xFF adds 255 and not -1.
    for (unsigned char c : payload)
        sum += c;
    save_bytes head;
    head.raw(padded_name).u32(version).u32(static_cast<std::uint32_t>(payload.size())).u32(sum);
    std::string out = head.bytes() + payload;
    // A payload of 5 bytes gets 3 fill bytes; for 8 the outer remainder turns 4 into 0. The fill
    // counts in neither the size nor the sum.
    out.append((4 - payload.size() % 4) % 4, 'x');
    return out;
}
