// Reading the layout of BMP files.
//
// The file header (14 bytes: "BM", the file size, two reserved words, the pixel offset) is
// followed by a bitmap header whose first four bytes give its size: 12 for the old core
// header (16-bit width and height), 40 for the info header and more for its later forms,
// which begin with the same 40 bytes. The colour table comes right after the bitmap
// header, after three masks for 40-byte headers with bit fields; the pixels come at the
// pixel offset, or after the table when that offset is 0.
#include "platform/win/bmp_layout.h"

static std::uint32_t u16_at(const std::uint8_t *p)
{
    return p[0] | (std::uint32_t{p[1]} << 8);
}

static std::uint32_t u32_at(const std::uint8_t *p)
{
    return u16_at(p) | (u16_at(p + 2) << 16);
}

static constexpr std::size_t FILE_HEADER = 14;
static constexpr std::int32_t SIDE_MOST = 32767;

bool bmp_layout_read(const std::uint8_t *file, std::size_t size, bmp_layout &out)
{
    out = bmp_layout{};
    if (size < FILE_HEADER + 12 || file[0] != 'B' || file[1] != 'M') return false;
    const std::uint32_t pixel_offset = u32_at(file + 10);
    const std::uint8_t *h = file + FILE_HEADER;
    out.header_size = u32_at(h);

    std::uint32_t used = 0;
    if (out.header_size == 12) {
        out.width = static_cast<std::int32_t>(u16_at(h + 4));
        out.height = static_cast<std::int32_t>(u16_at(h + 6));
        out.bits = static_cast<int>(u16_at(h + 10));
        out.colour_entry = 3;
    } else if (out.header_size >= 40 && out.header_size <= 1024) {
        if (size < FILE_HEADER + out.header_size) return false;
        out.width = static_cast<std::int32_t>(u32_at(h + 4));
        out.height = static_cast<std::int32_t>(u32_at(h + 8));
        out.bits = static_cast<int>(u16_at(h + 14));
        out.compression = u32_at(h + 16);
        used = u32_at(h + 32);
        out.colour_entry = 4;
    } else {
        return false;
    }
    if (out.height < 0) {
        if (out.height < -SIDE_MOST) return false;
        out.height = -out.height;
        out.top_down = true;
    }
    if (out.width < 1 || out.width > SIDE_MOST || out.height < 1 || out.height > SIDE_MOST) return false;

    const int b = out.bits;
    if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) return false;
    const bool fields = out.compression == 3 && (b == 16 || b == 32);
    if (out.compression != 0 && !fields) return false;

    // A count of 0 means a full table only up to 8 bits; deeper images need none.
    if (used > 256) return false;
    out.colours = used ? static_cast<int>(used) : b <= 8 ? 1 << b : 0;

    out.table_offset = FILE_HEADER + out.header_size + (fields && out.header_size == 40 ? 12 : 0);
    const std::size_t table_end = out.table_offset + static_cast<std::size_t>(out.colours) * out.colour_entry;
    if (table_end > size) return false;

    const std::uint64_t row =
        ((static_cast<std::uint64_t>(b) * static_cast<std::uint64_t>(out.width) + 31) / 32) * 4;
    const std::uint64_t image = row * static_cast<std::uint64_t>(out.height);
    out.pixel_offset = pixel_offset ? pixel_offset : table_end;
    if (out.pixel_offset < table_end || out.pixel_offset > size || image > size - out.pixel_offset)
        return false;
    out.row_size = static_cast<std::size_t>(row);
    out.image_size = static_cast<std::size_t>(image);
    return true;
}
