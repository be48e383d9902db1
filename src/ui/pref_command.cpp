// The commands of preference lines: one letter, ':', and fields.
//
// Each command checks its whole line before it changes anything, so a bad line leaves
// the game as it was. Numbers are read as C reads them with base 0 (decimal, 0x hex,
// leading-zero octal); text that is no number reads as 0. Indices from a file are
// checked against the loaded arrays before use.
#include "core/front_end.h"
#include "core/memory.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "data/limits.h"
#include "data/options.h"
#include "objects/inscription.h"
#include "objects/obj_lookup.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "ui/color_names.h"
#include "ui/key_text.h"
#include "ui/keymap.h"
#include "ui/macro.h"
#include "ui/message_line.h"
#include "ui/pref_file.h"
#include "ui/visuals.h"
#include "ui/window_flags.h"
#include "world/feature.h"
#include "world/monster_race.h"

#include <cstdlib>
#include <cstring>

char macro_buffer[PREF_LINE_SIZE];

// Options that X and Y lines may name: everything but the adult and score copies.
static constexpr int PREF_OPTION_LIMIT = 192;
// Fields of a "T:" template line: the template, the modifier letters and one name each.
static constexpr int TRIGGER_FIELDS_MAX = 2 + MAX_MACRO_MOD;

static long pref_number(const char *s)
{
    return std::strtol(s, nullptr, 0);
}

static bool in_range(long n, long lo, long hi)
{
    return n >= lo && n <= hi;
}

// Sets a record's run-time colour and glyph from attr and char fields, a 0 keeping what
// is there.
template <typename record> static void set_display(record *r, const char *attr, const char *chr)
{
    const long a = pref_number(attr);
    const long c = pref_number(chr);
    if (a) r->x_attr = static_cast<byte>(a);
    if (c) r->x_char = static_cast<byte>(c);
}

// "R:", "F:" and "L:": index, attr and char of one record of an array of count records.
template <typename record> static errr pref_display(char *fields, record *info, int count)
{
    char *zz[3];
    if (tokenize(fields, 3, zz) != 3) return 1;
    const long i = pref_number(zz[0]);
    if (!info || !in_range(i, 0, count - 1)) return 1;
    set_display(&info[i], zz[1], zz[2]);
    return 0;
}

static bool starts_with_digit(const char *s)
{
    return (*s >= '0' && *s <= '9') || (*s == '-' && s[1] >= '0' && s[1] <= '9');
}

static errr pref_kind_display(char *fields)
{
    char *zz[4];
    if (tokenize(fields, 4, zz) != 4 || !k_info || !z_info) return 1;

    long tval = 0;
    if (starts_with_digit(zz[0]))
        tval = pref_number(zz[0]);
    else if ((tval = tval_find_idx(zz[0])) < 0)
        return 1;

    long sval = 0;
    if (starts_with_digit(zz[1]))
        sval = pref_number(zz[1]);
    else if ((sval = lookup_sval(static_cast<int>(tval), zz[1])) < 0)
        return 1;

    const int k = lookup_kind(static_cast<int>(tval), static_cast<int>(sval));
    if (!in_range(k, 0, z_info->k_max - 1)) return 1;
    set_display(&k_info[k], zz[2], zz[3]);
    return 0;
}

static errr pref_misc_display(char *fields)
{
    char *zz[3];
    if (tokenize(fields, 3, zz) != 3) return 1;
    const long i = pref_number(zz[0]);
    if (!in_range(i, 0, MISC_VISUAL_MAX - 1)) return 1;
    misc_to_attr[i] = static_cast<byte>(pref_number(zz[1]));
    misc_to_char[i] = static_cast<char>(pref_number(zz[2]));
    return 0;
}

static errr pref_tval_attr(char *fields)
{
    char *zz[2];
    if (tokenize(fields, 2, zz) != 2) return 1;
    const long entry = pref_number(zz[0]) % TVAL_ATTR_MAX; // truncates toward zero
    if (entry < 0) return 1;
    const long a = pref_number(zz[1]);
    if (a) tval_to_attr[entry] = static_cast<byte>(a);
    return 0;
}

// The kind a squelch line means: the index it gives when that kind has the class and
// subclass, else the first kind that has them; -1 for none.
static int pref_squelch_kind(long hint, long tval, long sval)
{
    if (!k_info || !z_info) return -1;
    auto matches = [tval, sval](const object_kind &k) { return k.tval == tval && k.sval == sval; };
    if (in_range(hint, 0, z_info->k_max - 1) && matches(k_info[hint])) return static_cast<int>(hint);
    for (int k = 1; k < z_info->k_max; ++k)
        if (matches(k_info[k])) return k;
    return -1;
}

static errr pref_squelch(char *fields)
{
    char *zz[4];
    const int num = tokenize(fields, 4, zz);
    if (num == 4) {
        const int k = pref_squelch_kind(pref_number(zz[0]), pref_number(zz[1]), pref_number(zz[2]));
        if (k < 0) return 1;
        k_info[k].squelch = static_cast<byte>(pref_number(zz[3]));
        return 0;
    }
    if (num != 2) return 1;
    // The quality menu names the level it shows, so a level past the last is refused.
    const long type = pref_number(zz[0]);
    const long level = pref_number(zz[1]);
    if (!in_range(type, 0, SQUELCH_TYPES - 1) || !in_range(level, 0, SQUELCH_LEVELS - 1)) return 1;
    squelch_level[type] = static_cast<byte>(level);
    return 0;
}

static errr pref_autoinscription(char *fields)
{
    char *zz[2];
    if (tokenize(fields, 2, zz) != 2) return 1;
    // A file from another set of data files may name kinds this one does not have.
    const long k = pref_number(zz[0]);
    if (!z_info || !in_range(k, 1, z_info->k_max - 1)) return 1;
    add_autoinscription(static_cast<int>(k), zz[1]);
    return 0;
}

static errr pref_macro(const char *text)
{
    char pattern[PREF_LINE_SIZE];
    text_to_ascii(pattern, sizeof pattern, text);
    return macro_add(pattern, macro_buffer) < 0 ? 1 : 0;
}

static errr pref_keymap(char *fields)
{
    char *zz[2];
    if (tokenize(fields, 2, zz) != 2) return 1;
    const long mode = pref_number(zz[0]);
    if (!in_range(mode, 0, KEYMAP_MODES - 1)) return 1;

    char key[PREF_LINE_SIZE];
    text_to_ascii(key, sizeof key, zz[1]);
    if (!key[0] || key[1]) return 1;

    char *&act = keymap_act[mode][static_cast<byte>(key[0])];
    string_free(act);
    act = string_make(macro_buffer);
    return 0;
}

static errr pref_color(char *fields)
{
    char *zz[5];
    if (tokenize(fields, 5, zz) != 5) return 1;
    const long i = pref_number(zz[0]);
    if (!in_range(i, 0, 255)) return 1;
    for (int b = 0; b < 4; ++b)
        carnvel_color_table[i][b] = static_cast<byte>(pref_number(zz[b + 1]));
    return 0;
}

// A trigger name keeps the character after each backslash, without the backslash.
static void unescape(char *dst, const char *src)
{
    for (; *src; ++src) {
        if (*src == '\\' && src[1]) ++src;
        *dst++ = *src;
    }
    *dst = '\0';
}

static errr pref_trigger(char *fields)
{
    char *zz[TRIGGER_FIELDS_MAX];
    const int num = tokenize(fields, TRIGGER_FIELDS_MAX, zz);

    if (num == 2 || num == 3) {
        if (max_macrotrigger >= MAX_MACRO_TRIGGER) {
            msg_print("Too many macro triggers!");
            return 1;
        }
        char name[PREF_LINE_SIZE];
        unescape(name, zz[0]);
        const int t = max_macrotrigger++;
        macro_trigger_name[t] = string_make(name);
        macro_trigger_keycode[0][t] = string_make(zz[1]);
        macro_trigger_keycode[1][t] = string_make(num == 3 ? zz[2] : zz[1]);
        return 0;
    }
    if (num < 4) return 0; // a lone field means nothing

    const bool has_template = zz[0][0] != '\0';
    if (has_template && num - 2 != static_cast<int>(std::strlen(zz[1]))) return 1;

    macro_trigger_free();
    if (!has_template) return 0;
    macro_template = string_make(zz[0]);
    macro_modifier_chr = string_make(zz[1]);
    for (int i = 0; i < num - 2; ++i)
        macro_modifier_name[i] = string_make(zz[i + 2]);
    return 0;
}

static void pref_option(const char *name, bool on)
{
    for (int opt = 0; opt < PREF_OPTION_LIMIT; ++opt) {
        const char *known = option_name(opt);
        if (known && streq(known, name)) {
            option_set(opt, on);
            return;
        }
    }
}

static errr pref_window(char *fields)
{
    char *zz[3];
    if (tokenize(fields, 3, zz) != 3) return 1;
    const long win = pref_number(zz[0]);
    const long flag = pref_number(zz[1]);
    if (!in_range(win, 1, CARNVEL_TERM_MAX - 1) || !in_range(flag, 0, WINDOW_FLAG_BITS - 1)) return 1;
    if (!window_flag_desc[flag]) return 0;
    const u32b bit = 1UL << flag;
    if (pref_number(zz[2]))
        op_ptr->window_flag[win] |= bit;
    else
        op_ptr->window_flag[win] &= ~bit;
    return 0;
}

static errr pref_message_color(char *fields)
{
    char *zz[2];
    if (tokenize(fields, 2, zz) != 2) return 1;
    const int attr = color_char_to_attr(zz[1][0]);
    if (attr < 0) return 1;
    message_color_define(static_cast<u16b>(pref_number(zz[0])), static_cast<byte>(attr));
    return 0;
}

errr process_pref_file_command(char *buf)
{
    if (!buf[0] || buf[1] != ':') return 1;
    char *fields = buf + 2;

    switch (buf[0]) {
    case 'R': return pref_display(fields, r_info, z_info ? z_info->r_max : 0);
    case 'F': return pref_display(fields, f_info, z_info ? z_info->f_max : 0);
    case 'L': return pref_display(fields, flavor_info, z_info ? z_info->flavor_max : 0);
    case 'K': return pref_kind_display(fields);
    case 'S': return pref_misc_display(fields);
    case 'E': return pref_tval_attr(fields);
    case 'Q': return pref_squelch(fields);
    case 'B': return pref_autoinscription(fields);
    case 'A': text_to_ascii(macro_buffer, sizeof macro_buffer, fields); return 0;
    case 'P': return pref_macro(fields);
    case 'C': return pref_keymap(fields);
    case 'V': return pref_color(fields);
    case 'T': return pref_trigger(fields);
    case 'X': pref_option(fields, false); return 0;
    case 'Y': pref_option(fields, true); return 0;
    case 'W': return pref_window(fields);
    case 'M': return pref_message_color(fields);
    default: return 1;
    }
}
