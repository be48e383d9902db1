// Display colours and glyphs, and putting them back to their defaults.
#include "ui/visuals.h"

#include "core/color.h"
#include "core/front_end.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "ui/pref_file.h"
#include "world/feature.h"
#include "world/monster_race.h"

// Holds the colours and glyphs that can change while the program runs, and restores them. A reset
// copies the default pair of each loaded record over the pair in use, turns the object classes
// white, and only then reads the preference file, whose settings would otherwise be overwritten.
static constexpr std::array<byte, TVAL_ATTR_MAX> all_white()
{
    std::array<byte, TVAL_ATTR_MAX> table{};
    table.fill(COLOR_WHITE);
    return table;
}

std::array<byte, TVAL_ATTR_MAX> tval_to_attr = all_white();
byte misc_to_attr[MISC_VISUAL_MAX];
char misc_to_char[MISC_VISUAL_MAX];

byte tval_attr(int tval)
{
    // The table size is a power of two, so the mask keeps any number in range: 130 reads entry 2.
    return tval_to_attr[tval & (TVAL_ATTR_MAX - 1)];
}

template <typename record> static void reset_records(record *info, int count)
{
    if (!info) return;
    for (int i = 0; i < count; ++i) {
        info[i].x_attr = info[i].d_attr;
        info[i].x_char = info[i].d_char;
    }
}

void reset_visuals()
{
    if (z_info) {
        reset_records(f_info, z_info->f_max);
        reset_records(k_info, z_info->k_max);
        reset_records(r_info, z_info->r_max);
        reset_records(flavor_info, z_info->flavor_max);
    }
    tval_to_attr.fill(COLOR_WHITE);

    process_pref_file(use_graphics ? "graf.prf" : "font.prf");
}
