// The key sequences of special keys.
#include "platform/win/key_sequence.h"

// Writes the sequence front to back, counting bytes in n; with all three modifiers it fills
// exactly the 8 bytes of KEY_SEQUENCE_MAX. Scan code 0x4B ends it '4', 'B', 13.
std::size_t special_key_sequence(bool control, bool shift, bool alt, unsigned long lparam,
                                 byte out[KEY_SEQUENCE_MAX])
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const unsigned scan = (lparam >> 16) & 0xFF;
    std::size_t n = 0;
    out[n++] = 31;
    if (control) out[n++] = 'C';
    if (shift) out[n++] = 'S';
    if (alt) out[n++] = 'A';
    out[n++] = 'x';
    out[n++] = static_cast<byte>(hex[scan >> 4]);
    out[n++] = static_cast<byte>(hex[scan & 15]);
    out[n++] = 13;
    return n;
}
