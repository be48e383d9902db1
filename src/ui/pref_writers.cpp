// The writers of preference sections: each writes lines the preference reader reads
// back to the same settings.
#include "core/file.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/quark.h"
#include "data/limits.h"
#include "data/options.h"
#include "data/option_numbers.h"
#include "objects/inscription.h"
#include "objects/object_info.h"
#include "player/player.h"
#include "ui/color_names.h"
#include "ui/key_text.h"
#include "ui/keymap.h"
#include "ui/macro.h"
#include "ui/pref_dump.h"
#include "ui/window_flags.h"
#include "world/feature.h"
#include "world/monster_race.h"

// Options a dump holds: the interface and birth options, not the cheat options nor the
// adult and score copies the game keeps itself.
static constexpr int OPT_DUMPED = OPT_CHEAT;
// Room for the key text of the longest action, four characters a key at most.
static constexpr std::size_t KEY_TEXT_SIZE = 4096;

// A prefix, key codes as key text, and a line end; put whole, since key text can be
// longer than one formatted write.
static void put_key_text(file_handle *f, const char *prefix, const char *codes)
{
    char text[KEY_TEXT_SIZE];
    ascii_to_text(text, sizeof text, codes);
    file_put(f, prefix);
    file_put(f, text);
    file_put(f, "\n");
}

static void option_window_dump(file_handle *f)
{
    for (int win = 1; win < CARNVEL_TERM_MAX; ++win) {
        if (!carnvel_term[win]) continue;
        for (int flag = 0; flag < WINDOW_FLAG_BITS; ++flag) {
            if (!window_flag_desc[flag]) continue;
            file_putf(f, "# Window '%s', Flag '%s'\n", carnvel_term_name[win], window_flag_desc[flag]);
            const bool on = op_ptr->window_flag[win] & (1UL << flag);
            file_putf(f, "W:%d:%d:%d\n\n", win, flag, on ? 1 : 0);
        }
    }
}

void autoinsc_dump(file_handle *f)
{
    if (!inscriptions) return;
    file_put(f, "# Autoinscription settings\n");
    file_put(f, "# B:item kind:inscription\n\n");
    for (int i = 0; i < inscriptions_count; ++i) {
        const autoinscription_type &row = inscriptions[i];
        const object_kind *kind = k_info && row.k_idx < z_info->k_max ? &k_info[row.k_idx] : nullptr;
        file_putf(f, "# Autoinscription for %s\n", kind ? k_name + kind->name : "");
        file_putf(f, "B:%d:", row.k_idx);
        file_put(f, quark_str(row.inscription));
        file_put(f, "\n\n");
    }
    file_put(f, "\n");
}

void option_dump(file_handle *f)
{
    for (int opt = 0; opt < OPT_DUMPED; ++opt) {
        const char *name = option_name(opt);
        if (!name) continue;
        file_putf(f, "# Option '%s'\n", option_desc(opt));
        file_putf(f, "%c:%s\n\n", op_ptr->opt[opt] ? 'Y' : 'X', name);
    }
    option_window_dump(f);
    autoinsc_dump(f);
}

void squelch_dump(file_handle *f)
{
    file_put(f, "# Squelch settings\n");
    for (int k = 1; k_info && k < z_info->k_max; ++k) {
        const object_kind *kind = &k_info[k];
        if (!kind->tval && !kind->sval) continue;
        file_putf(f, "Q:%d:%d:%d:%d\n", k, kind->tval, kind->sval, kind->squelch);
    }
    file_put(f, "\n");
}

void macro_dump(file_handle *f)
{
    for (int i = 0; i < macro_num; ++i) {
        file_putf(f, "# Macro '%d'\n", i);
        put_key_text(f, "A:", macro_act[i]);
        put_key_text(f, "P:", macro_pat[i]);
        file_put(f, "\n");
    }
}

void keymap_dump(file_handle *f)
{
    const int mode = op_ptr->opt[OPT_rogue_like_commands] ? KEYMAP_MODE_ROGUE : KEYMAP_MODE_STANDARD;
    // Key 0 ends a text, so no line can name it and none is written.
    for (int k = 1; k < KEYMAP_KEYS; ++k) {
        const char *act = keymap_act[mode][k];
        if (!act) continue;
        put_key_text(f, "A:", act);
        const char key[] = {static_cast<char>(k), '\0'};
        char prefix[8];
        strnfmt(prefix, sizeof prefix, "C:%d:", mode);
        put_key_text(f, prefix, key);
        file_put(f, "\n");
    }
}

void dump_monsters(file_handle *f)
{
    for (int i = 0; r_info && i < z_info->r_max; ++i) {
        const monster_race *race = &r_info[i];
        if (!race->name) continue;
        file_putf(f, "# Monster: %s\n", r_name + race->name);
        file_putf(f, "R:%d:0x%02X:0x%02X\n", i, race->x_attr, race->x_char);
    }
}

void dump_objects(file_handle *f)
{
    for (int i = 0; k_info && i < z_info->k_max; ++i) {
        const object_kind *kind = &k_info[i];
        if (!kind->name) continue;
        file_putf(f, "# Object: %s\n", k_name + kind->name);
        file_putf(f, "K:%d:%d:0x%02X:0x%02X\n", kind->tval, kind->sval, kind->x_attr, kind->x_char);
    }
}

void dump_features(file_handle *f)
{
    // Feature 2 is written though it may be shown as another.
    constexpr int FEAT_ALWAYS_DUMPED = 2;
    for (int i = 0; f_info && i < z_info->f_max; ++i) {
        const feature_type *feat = &f_info[i];
        if (!feat->name) continue;
        if (feat->mimic != i && i != FEAT_ALWAYS_DUMPED) continue;
        file_putf(f, "# Terrain: %s\n", f_name + feat->name);
        file_putf(f, "F:%d:0x%02X:0x%02X\n", i, feat->x_attr, feat->x_char);
    }
}

void dump_flavors(file_handle *f)
{
    for (int i = 0; flavor_info && i < z_info->flavor_max; ++i) {
        const flavor_type *flavor = &flavor_info[i];
        file_putf(f, "# Item flavor: %s\n", flavor_text + flavor->text);
        file_putf(f, "L:%d:0x%02X:0x%02X\n\n", i, flavor->x_attr, flavor->x_char);
    }
}

void dump_colors(file_handle *f)
{
    for (int i = 0; i < 256; ++i) {
        const byte *c = carnvel_color_table[i];
        if (!c[0] && !c[1] && !c[2] && !c[3]) continue;
        file_putf(f, "# Color: %s\n", i < COLOR_COUNT ? color_names[i] : "unknown");
        file_putf(f, "V:%d:0x%02X:0x%02X:0x%02X:0x%02X\n\n", i, c[0], c[1], c[2], c[3]);
    }
}
