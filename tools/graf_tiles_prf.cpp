// Writing the tile modes' preference file.
#include "graf_tiles_prf.h"

#include <cstdio>

#include "data/limits.h"
#include "objects/object_info.h"
#include "tile_layout.h"
#include "ui/visuals.h"
#include "world/feature.h"
#include "world/monster_race.h"

// Builds the text of a preference file that places game pictures on tiles. tile_pair turns a
// colour and a glyph into two hex bytes, row then column, and graf_tiles_prf applies it to five
// global tables in turn, adding one line per record kept. Those tables must be loaded and hold
// their text-mode visuals before the call; the result is returned as a string, and the caller
// saves it.
static std::string tile_pair(byte attr, byte glyph, bool lit_forms)
{
    // 0 can mean "no lit forms" because the plain columns start at 2.
    const int lit = lit_forms ? lit_tile_column(static_cast<char>(glyph)) : 0;
    char text[16];
    // Colour 11 with '#' gives 0x8B:0x8A for terrain, from column 10, but 0x8B:0xA3 elsewhere,
    // from the character code 0x23.
    std::snprintf(text, sizeof text, "0x%02X:0x%02X", 0x80 | (attr & 0x7F),
                  0x80 | (lit ? lit : glyph & 0x7F));
    return text;
}

std::string graf_tiles_prf()
{
    std::string out = "# Carnvel: the pictures of the tile modes, each record's text picture at the\n"
                      "# tile of its glyph in its colour. Written by tools/graf_tiles from the data\n"
                      "# files: run it again after changing a picture there.\n";
    char line[64];
    out += "\n# Terrain: what the map lights and darkens sits beside its lit and dark tiles.\n";
    for (int i = 0; i < z_info->f_max; ++i) {
        const feature_type &f = f_info[i];
        // The temporary string lives until the end of the full expression, so c_str() stays valid
        // throughout the snprintf call.
        std::snprintf(line, sizeof line, "F:%d:%s\n", i, tile_pair(f.x_attr, f.x_char, true).c_str());
        out += line;
    }
    out += "\n# Object kinds\n";
    for (int i = 1; i < z_info->k_max; ++i) {
        const object_kind &k = k_info[i];
        if (!k.name) continue;
        // Kinds are keyed by tval and sval, not by their index as in the other tables.
        std::snprintf(line, sizeof line, "K:%d:%d:%s\n", k.tval, k.sval,
                      tile_pair(k.x_attr, k.x_char, false).c_str());
        out += line;
    }
    out += "\n# Flavours\n";
    for (int i = 1; i < z_info->flavor_max; ++i) {
        const flavor_type &fl = flavor_info[i];
        if (!fl.d_char) continue;
        std::snprintf(line, sizeof line, "L:%d:%s\n", i, tile_pair(fl.x_attr, fl.x_char, false).c_str());
        out += line;
    }
    out += "\n# Monster races, the player first\n";
    for (int i = 0; i < z_info->r_max; ++i) {
        const monster_race &r = r_info[i];
        if (!r.d_char) continue;
        std::snprintf(line, sizeof line, "R:%d:%s\n", i, tile_pair(r.x_attr, r.x_char, false).c_str());
        out += line;
    }
    out += "\n# Spells and breaths in flight\n";
    for (int i = 0; i < MISC_VISUAL_MAX; ++i) {
        if (!misc_to_char[i]) continue;
        std::snprintf(line, sizeof line, "S:0x%02X:%s\n", i,
                      tile_pair(misc_to_attr[i], static_cast<byte>(misc_to_char[i]), false).c_str());
        out += line;
    }
    return out;
}
