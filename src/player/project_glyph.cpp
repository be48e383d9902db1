// How a projection looks on the map: its colour by type and its glyph by direction.
#include "player/projection.h"

#include "core/color.h"
#include "core/front_end.h"
#include "ui/visuals.h"

byte spell_color(int typ)
{
    switch (typ) {
    case GF_MISSILE: return COLOR_VIOLET;
    case GF_MANA: return COLOR_L_DARK;
    case GF_HOLY_ORB: return COLOR_L_DARK;
    case GF_LIGHT_WEAK: return COLOR_ORANGE;
    case GF_DARK_WEAK: return COLOR_L_DARK;
    case GF_WATER: return COLOR_SLATE;
    case GF_PLASMA: return COLOR_RED;
    case GF_METEOR: return COLOR_RED;
    case GF_GRAVITY: return COLOR_L_SLATE;
    case GF_INERTIA: return COLOR_L_SLATE;
    case GF_FORCE: return COLOR_UMBER;
    case GF_TIME: return COLOR_L_BLUE;
    case GF_ACID: return COLOR_SLATE;
    case GF_ELEC: return COLOR_BLUE;
    case GF_FIRE: return COLOR_RED;
    case GF_POIS: return COLOR_GREEN;
    case GF_LIGHT: return COLOR_ORANGE;
    case GF_DARK: return COLOR_L_DARK;
    case GF_CONFUSION: return COLOR_L_UMBER;
    case GF_SOUND: return COLOR_YELLOW;
    case GF_SHARD: return COLOR_UMBER;
    case GF_NEXUS: return COLOR_L_RED;
    case GF_NETHER: return COLOR_L_GREEN;
    case GF_CHAOS: return COLOR_VIOLET;
    case GF_DISEN: return COLOR_VIOLET;
    default: return COLOR_WHITE; // arrows, ice, cold and every effect without an element
    }
}

// The tile set of graphics mode 3 draws a projection by its type and turns it by direction.
static constexpr int GRAPHICS_PROJECTION_TILES = 3;

u16b bolt_pict(int y, int x, int ny, int nx, int typ)
{
    int dy = ny - y, dx = nx - x;
    bool still = dy == 0 && dx == 0;
    // 0 no straight direction, 1 vertical, 2 horizontal, 3 rising, 4 falling to the right.
    int way = still ? 0 : dx == 0 ? 1 : dy == 0 ? 2 : dy == -dx ? 3 : dy == dx ? 4 : 0;

    int index;
    int turn = 0;
    if (use_graphics == GRAPHICS_PROJECTION_TILES) {
        index = (way ? 0x40 : 0) + (typ >= 0 && typ < 64 ? typ : 0);
        static constexpr int tile_turn[5] = {0, 0, 1, 2, 3};
        turn = tile_turn[way];
    } else {
        static constexpr int base[5] = {0x30, 0x40, 0x50, 0x60, 0x70};
        index = base[way] + spell_color(typ);
    }
    auto a = static_cast<u16b>(misc_to_attr[index]);
    auto c = static_cast<u16b>(static_cast<byte>(misc_to_char[index] + turn));
    return static_cast<u16b>(a << 8 | c);
}
