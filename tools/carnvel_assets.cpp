// Build helper: writes the game's binary assets from their text drawings.
//
//   carnvel_assets bdf DRAWING FACE OUT   a BDF bitmap font (fontforge turns it into a .FON)
//   carnvel_assets icon DRAWING OUT       a 32-bit Windows icon
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "font_drawing.h"

namespace {

bool write_bdf(const font_drawing &font, const std::string &face, const std::string &out_path)
{
    std::ofstream out(out_path);
    if (!out) return false;
    const int descent = font.height - font.ascent;
    out << "STARTFONT 2.1\n";
    out << "FONT -carnvel-" << face << "-medium-r-normal--" << font.height << "-" << font.height * 10
        << "-75-75-c-" << font.width * 10 << "-iso8859-1\n";
    out << "SIZE " << font.height << " 75 75\n";
    out << "FONTBOUNDINGBOX " << font.width << " " << font.height << " 0 " << -descent << "\n";
    out << "STARTPROPERTIES 6\n";
    out << "FAMILY_NAME \"" << face << "\"\n";
    out << "FONT_ASCENT " << font.ascent << "\n";
    out << "FONT_DESCENT " << descent << "\n";
    out << "DEFAULT_CHAR 32\n";
    out << "SPACING \"C\"\n";
    out << "COPYRIGHT \"Drawn for Carnvel\"\n";
    out << "ENDPROPERTIES\n";
    // Every code is present, so no character falls back to a substitute; the undrawn
    // ones are blank.
    out << "CHARS 256\n";
    const int row_bytes = (font.width + 7) / 8;
    for (int code = 0; code < 256; ++code) {
        char name[16];
        std::snprintf(name, sizeof name, "c%02X", code);
        out << "STARTCHAR " << name << "\nENCODING " << code << "\n";
        out << "SWIDTH " << font.width * 1000 / font.height << " 0\nDWIDTH " << font.width << " 0\n";
        out << "BBX " << font.width << " " << font.height << " 0 " << -descent << "\nBITMAP\n";
        for (int y = 0; y < font.height; ++y) {
            std::vector<unsigned> bytes(row_bytes, 0);
            for (int x = 0; x < font.width; ++x)
                if (font.ink(code, x, y)) bytes[x / 8] |= 0x80u >> (x % 8);
            for (unsigned b : bytes) {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02X", b);
                out << hex;
            }
            out << "\n";
        }
        out << "ENDCHAR\n";
    }
    out << "ENDFONT\n";
    return static_cast<bool>(out);
}

struct legend_colour {
    char key;
    std::uint8_t r, g, b;
};

// The icon's colours are the game's own basic colours.
constexpr legend_colour icon_legend[] = {
    {'k', 0x00, 0x00, 0x00}, {'d', 0x60, 0x60, 0x60}, {'s', 0x80, 0x80, 0x80}, {'l', 0xC0, 0xC0, 0xC0},
    {'u', 0x80, 0x40, 0x00}, {'o', 0xFF, 0x80, 0x00}, {'y', 0xFF, 0xFF, 0x00}, {'w', 0xFF, 0xFF, 0xFF},
};

void put16(std::vector<std::uint8_t> &v, unsigned x)
{
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

bool write_icon(const picture_drawing &pic, const std::string &out_path, std::string &error)
{
    if (pic.width != 32 || pic.height != 32) {
        error = "the icon must be 32 by 32 pixels";
        return false;
    }
    const int n = 32;
    std::vector<std::uint8_t> image;
    // The image: a bitmap header of twice the height (colour rows, then the mask rows).
    put32(image, 40);
    put32(image, n);
    put32(image, 2 * n);
    put16(image, 1);
    put16(image, 32);
    put32(image, 0);
    put32(image, n * n * 4 + n * 4);
    for (int i = 0; i < 4; ++i)
        put32(image, 0);
    std::vector<std::uint8_t> mask;
    for (int y = n - 1; y >= 0; --y) {
        std::uint32_t mask_row = 0;
        for (int x = 0; x < n; ++x) {
            const char key = pic.rows[y][x];
            if (key == '.') {
                put32(image, 0);
                mask_row |= 0x80000000u >> x;
                continue;
            }
            const legend_colour *found = nullptr;
            for (const legend_colour &c : icon_legend)
                if (c.key == key) found = &c;
            if (!found) {
                error = std::string("no colour for the pixel key '") + key + "'";
                return false;
            }
            image.push_back(found->b);
            image.push_back(found->g);
            image.push_back(found->r);
            image.push_back(0xFF);
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            mask.push_back((mask_row >> shift) & 0xFF);
    }
    image.insert(image.end(), mask.begin(), mask.end());

    std::vector<std::uint8_t> file;
    put16(file, 0);
    put16(file, 1); // an icon
    put16(file, 1); // one image
    file.push_back(n);
    file.push_back(n);
    file.push_back(0);
    file.push_back(0);
    put16(file, 1);
    put16(file, 32);
    put32(file, static_cast<std::uint32_t>(image.size()));
    put32(file, 22);
    file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(out_path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) error = "cannot write " + out_path;
    return static_cast<bool>(out);
}

int usage()
{
    std::fprintf(stderr, "usage: carnvel_assets bdf DRAWING FACE OUT | icon DRAWING OUT\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) return usage();
    std::string error;
    const std::string what = argv[1];
    if (what == "bdf" && argc == 5) {
        font_drawing font;
        if (!font_drawing_read(argv[2], font, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (!write_bdf(font, argv[3], argv[4])) {
            std::fprintf(stderr, "cannot write %s\n", argv[4]);
            return 1;
        }
        return 0;
    }
    if (what == "icon" && argc == 4) {
        picture_drawing pic;
        if (!picture_drawing_read(argv[2], pic, error) || !write_icon(pic, argv[3], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    return usage();
}
