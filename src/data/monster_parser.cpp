// The monster file's line parser.
#include "data/monster_parser.h"

#include <cstring>

#include "core/strings.h"
#include "data/parse_fields.h"
#include "data/info_parse.h"
#include "data/monster_keywords.h"
#include "world/monster_race.h"

// The race being filled; valid while error_idx is not negative.
static monster_race *r_current;

// True when every value lies within its field's range.
static bool in_range(long value, long low, long high)
{
    return value >= low && value <= high;
}

static errr grab_flag_in(u32b *words[3], const char *const *tables[3], const char *what)
{
    for (int i = 0; i < 3; i++) {
        if (!grab_one_flag(words[i], tables[i], what)) return 0;
    }
    info_message("Unknown monster flag '%s'.", what);
    return PARSE_ERROR_INVALID_FLAG;
}

errr grab_one_basic_flag(monster_race *race, const char *what)
{
    u32b *words[3] = {&race->flags0, &race->flags1, &race->flags2};
    const char *const *tables[3] = {r_info_flags0, r_info_flags1, r_info_flags2};
    return grab_flag_in(words, tables, what);
}

errr grab_one_spell_flag(monster_race *race, const char *what)
{
    u32b *words[3] = {&race->spell_flags0, &race->spell_flags1, &race->spell_flags2};
    const char *const *tables[3] = {r_info_spell_flags0, r_info_spell_flags1, r_info_spell_flags2};
    return grab_flag_in(words, tables, what);
}

static errr grab_basic_keyword(void *record, const char *what)
{
    return grab_one_basic_flag(static_cast<monster_race *>(record), what);
}

// A spell line's keyword: the frequency "1_IN_x" or a spell.
static errr grab_spell_keyword(void *record, const char *what)
{
    auto *race = static_cast<monster_race *>(record);
    // The prefix first: a shorter keyword may end the line, with nothing after it.
    if (!prefix(what, "1_IN_")) return grab_one_spell_flag(race, what);
    const char *rest = what + 5;
    const char *digits = (*rest == '-' || *rest == '+') ? rest + 1 : rest;
    if (*digits >= '0' && *digits <= '9') {
        long x = info_read_int(rest);
        if (x < 1 || x > 100) return PARSE_ERROR_INVALID_SPELL_FREQ;
        race->freq_innate = race->freq_spell = static_cast<byte>(100 / x);
        return 0;
    }
    return grab_one_spell_flag(race, what);
}

// The index of a name in a blow table, or -1.
static int blow_index(const char *const *table, int count, const char *name)
{
    for (int i = 0; i < count; i++) {
        if (streq(name, table[i])) return i;
    }
    return -1;
}

// "B:method[:effect[:dice d sides]]" fills the race's first free blow.
static errr parse_blow(monster_race *race, char *text)
{
    monster_blow *blow = nullptr;
    for (monster_blow &b : race->blow) {
        if (!b.method) {
            blow = &b;
            break;
        }
    }
    if (!blow) return PARSE_ERROR_TOO_MANY_ENTRIES;

    char *effect = std::strchr(text, ':');
    if (effect) *effect++ = '\0';
    char *damage = effect ? std::strchr(effect, ':') : nullptr;
    if (damage) *damage++ = '\0';

    // The empty method is the end of the list, never a blow of its own.
    int method = blow_index(r_info_blow_method, RBM_MAX, text);
    if (method <= 0) return PARSE_ERROR_UNRECOGNISED_BLOW;
    int kind = effect ? blow_index(r_info_blow_effect, RBE_MAX, effect) : 0;
    if (kind < 0) return PARSE_ERROR_UNRECOGNISED_BLOW;

    long dice = 0, sides = 0;
    if (damage) {
        dice = info_read_int(damage);
        const char *d = std::strchr(damage, 'd');
        if (d) sides = info_read_int(d + 1);
    }
    if (!in_range(dice, 0, 255) || !in_range(sides, 0, 255)) return PARSE_ERROR_OUT_OF_BOUNDS;

    blow->method = static_cast<byte>(method);
    blow->effect = static_cast<byte>(kind);
    blow->dice = static_cast<byte>(dice);
    blow->sides = static_cast<byte>(sides);
    return 0;
}

// The fastest speed a race may have: speeds index the energy table, which ends at 199.
static constexpr int MONSTER_SPEED_MAX = 199;

// "I:speed:hp:vision:ac:sleep"
static errr parse_stats(monster_race *race, const char *text)
{
    int v[5];
    if (!info_scan_ints(text, v, 5)) return PARSE_ERROR_GENERIC;
    if (!in_range(v[0], 0, MONSTER_SPEED_MAX) || !in_range(v[1], 0, 32767) || !in_range(v[2], 0, 255) ||
        !in_range(v[3], -32768, 32767) || !in_range(v[4], 0, 32767))
        return PARSE_ERROR_OUT_OF_BOUNDS;
    race->speed = static_cast<byte>(v[0]);
    race->hit_points = static_cast<s16b>(v[1]);
    race->vision = static_cast<byte>(v[2]);
    race->armour = static_cast<s16b>(v[3]);
    race->sleep = static_cast<s16b>(v[4]);
    return 0;
}

// "W:level:rarity:power:exp"
static errr parse_worth(monster_race *race, const char *text)
{
    int v[4];
    if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
    // The allocation tables count depths 0-127 only.
    if (!in_range(v[0], 0, MONSTER_LEVEL_MAX) || !in_range(v[1], 0, 255) || !in_range(v[2], -32768, 32767))
        return PARSE_ERROR_OUT_OF_BOUNDS;
    race->level = static_cast<byte>(v[0]);
    race->rarity = static_cast<byte>(v[1]);
    race->power = static_cast<s16b>(v[2]);
    race->mexp = v[3];
    return 0;
}

errr parse_r_info(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *rec;
        errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &rec);
        if (!err) r_current = static_cast<monster_race *>(rec);
        return err;
    }
    if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;

    monster_race *race = r_current;
    char *text = line + 2;
    switch (line[0]) {
    case 'D': return add_text(&race->text, head, text);
    case 'G': return grab_glyph(line, &race->d_char, &race->d_attr);
    case 'I': return parse_stats(race, text);
    case 'W': return parse_worth(race, text);
    case 'B': return parse_blow(race, text);
    case 'F': return info_grab_flags(text, race, grab_basic_keyword);
    case 'S': return info_grab_flags(text, race, grab_spell_keyword);
    default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    }
}
