// Savefile bytes built by hand, following the file's layout rather than the game's own
// writers, so that tests compare the writers with what the format says:
//
//     save_bytes data;
//     data.u16(3).str("kobold").u32(7);
//     std::string file = save_bytes::file_head() + save_bytes::block("misc", 1, data.bytes());
#pragma once

#include <cstdint>
#include <string>

class save_bytes {
public:
    // Numbers lowest byte first; signed ones as their two's-complement bits.
    save_bytes &u8(std::uint8_t v);
    save_bytes &u16(std::uint16_t v);
    save_bytes &s16(std::int16_t v) { return u16(static_cast<std::uint16_t>(v)); }
    save_bytes &u32(std::uint32_t v);
    save_bytes &s32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    // The text's bytes and a NUL.
    save_bytes &str(const std::string &text);
    // Bytes as they are.
    save_bytes &raw(const std::string &bytes);

    const std::string &bytes() const { return bytes_; }

    // "Save" and the tag "C65" with its NUL.
    static std::string file_head();
    // One block: the name padded with NULs to 16 bytes, the version, the payload's size and
    // the sum of its bytes, the payload, then 'x' up to a multiple of 4.
    static std::string block(const std::string &name, std::uint32_t version, const std::string &payload);

private:
    std::string bytes_;
};
