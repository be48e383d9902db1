// Checks of an info array's records as a cache hands them back.
#include "data/info_check.h"

#include <cstring>
#include <iterator>

#include "core/strings.h"
#include "data/effect_list.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "data/monster_keywords.h"
#include "objects/object_info.h"
#include "objects/store_owner.h"
#include "objects/tval.h"
#include "player/player_info.h"
#include "ui/color_names.h"
#include "world/feature.h"
#include "world/monster_race.h"
#include "world/vault.h"

// The fastest speed a race may have, as its parser allows: speeds index the energy table.
static constexpr int MONSTER_SPEED_LIMIT = 199;

// A pool offset the game may follow: 0 (no string) or inside the pool, whose last byte is
// a NUL, so the string ends within it.
static bool string_sound(const char *pool, u32b size, u32b offset)
{
    return !offset || (pool && offset < size && pool[size - 1] == '\0');
}

static bool name_sound(const info_header *head, u32b offset)
{
    return string_sound(head->names, head->name_size, offset);
}

static bool text_sound(const info_header *head, u32b offset)
{
    return string_sound(head->texts, head->text_size, offset);
}

// The string at a text offset that text_sound accepted.
static const char *text_at(const info_header *head, u32b offset)
{
    return offset ? head->texts + offset : "";
}

// Runs the record check over every record of the header.
template <class T>
static bool all_records(const info_header *head, bool (*check)(const info_header *, const T &))
{
    if (head->record_size != sizeof(T)) return false;
    if (head->record_count && !head->records) return false;
    const T *records = static_cast<const T *>(head->records);
    for (int i = 0; i < head->record_count; i++) {
        if (!check(head, records[i])) return false;
    }
    return true;
}

static bool check_z_records(const info_header *head)
{
    if (head->record_count != 1 || head->record_size != sizeof(maxima) || !head->records) return false;
    // The limits file's own closing check says what limits are whole.
    info_header copy = *head;
    return finish_z_info(&copy) == 0;
}

// The pictures in use are the preference files' to set; a cache carries them as the
// parsers left them, empty.
template <typename T> static bool no_picture_in_use(const T &record)
{
    return record.x_attr == 0 && record.x_char == 0;
}

static bool feature_sound(const info_header *head, const feature_type &f)
{
    return name_sound(head, f.name) && text_sound(head, f.text) && f.mimic < head->record_count &&
           f.effect < EF_MAX && f.d_attr < COLOR_COUNT && no_picture_in_use(f);
}

static bool check_f_records(const info_header *head)
{
    return all_records(head, feature_sound);
}

static bool kind_sound(const info_header *head, const object_kind &k)
{
    if (!name_sound(head, k.name) || !text_sound(head, k.text)) return false;
    if (k.effect >= EF_MAX || k.d_attr >= COLOR_COUNT || !no_picture_in_use(k)) return false;
    // Scroll titles and spell-class names are looked up by sval.
    if ((k.tval == TV_SCROLL || k.tval == TV_SPELL) && k.sval >= SV_SCROLL_TITLES) return false;
    // Flavours are given out when a game starts; the file gives none.
    return k.flavour == 0;
}

static bool check_k_records(const info_header *head)
{
    return all_records(head, kind_sound);
}

static bool artifact_sound(const info_header *head, const artifact_type &a)
{
    return name_sound(head, a.name) && text_sound(head, a.text) && text_sound(head, a.effect_msg) &&
           a.effect < EF_MAX;
}

static bool check_a_records(const info_header *head)
{
    return all_records(head, artifact_sound);
}

static bool ego_sound(const info_header *head, const ego_item_type &e)
{
    return name_sound(head, e.name) && text_sound(head, e.text) && e.level <= EGO_LEVEL_MAX &&
           e.xtra <= EGO_XTRA_POWER;
}

static bool check_e_records(const info_header *head)
{
    return all_records(head, ego_sound);
}

static bool race_sound(const info_header *head, const monster_race &r)
{
    if (!name_sound(head, r.name) || !text_sound(head, r.text)) return false;
    if (r.level > MONSTER_LEVEL_MAX || r.speed > MONSTER_SPEED_LIMIT || r.d_attr >= COLOR_COUNT) return false;
    if (!no_picture_in_use(r)) return false;
    // The blows are read up to the first empty method.
    bool ended = false;
    for (const monster_blow &b : r.blow) {
        if (b.method >= RBM_MAX || b.effect >= RBE_MAX) return false;
        if (ended && b.method) return false;
        if (!b.method) ended = true;
    }
    return true;
}

static bool check_r_records(const info_header *head)
{
    return all_records(head, race_sound);
}

static bool vault_sound(const info_header *head, const vault_type &v)
{
    if (!name_sound(head, v.name) || !text_sound(head, v.text)) return false;
    // The builder reads height rows of width characters from the map.
    if (std::strlen(text_at(head, v.text)) != std::size_t{v.height} * v.width) return false;
    if (v.type == VAULT_LESSER && (v.height > VAULT_LESSER_HGT || v.width > VAULT_LESSER_WID)) return false;
    if (v.type == VAULT_GREATER && (v.height > VAULT_GREATER_HGT || v.width > VAULT_GREATER_WID))
        return false;
    return true;
}

static bool check_v_records(const info_header *head)
{
    return all_records(head, vault_sound);
}

static bool player_race_sound(const info_header *head, const player_race &p)
{
    return name_sound(head, p.name) && text_sound(head, p.text);
}

static bool check_p_records(const info_header *head)
{
    return all_records(head, player_race_sound);
}

static bool class_sound(const info_header *head, const player_class &c)
{
    if (!name_sound(head, c.name)) return false;
    // The casting statistic indexes the statistic tables; the sense timing divides by
    // the level plus the divisor.
    if (c.spell_stat < 0 || c.spell_stat >= A_MAX || c.sense_base < 0 || c.sense_divisor < 0) return false;
    for (u32b title : c.titles) {
        if (!text_sound(head, title)) return false;
    }
    return true;
}

static bool check_c_records(const info_header *head)
{
    return all_records(head, class_sound);
}

static bool history_sound(const info_header *head, const hist_type &h)
{
    return text_sound(head, h.text);
}

static bool check_h_records(const info_header *head)
{
    return all_records(head, history_sound);
}

static bool owner_sound(const info_header *head, const owner_type &b)
{
    return name_sound(head, b.owner_name);
}

static bool check_b_records(const info_header *head)
{
    return all_records(head, owner_sound);
}

static bool flavor_sound(const info_header *head, const flavor_type &f)
{
    return text_sound(head, f.text) && f.d_attr < COLOR_COUNT && no_picture_in_use(f);
}

static bool check_flavor_records(const info_header *head)
{
    return all_records(head, flavor_sound);
}

static bool spell_sound(const info_header *head, const spell_type &s)
{
    return name_sound(head, s.name) && text_sound(head, s.text) && s.realm < SPELL_REALMS &&
           s.realm_index < PY_MAX_SPELLS && s.sval < BOOKS_PER_REALM && s.book_slot < SPELLS_PER_BOOK;
}

static bool check_s_records(const info_header *head)
{
    return all_records(head, spell_sound);
}

struct info_check {
    const char *file;
    check_info_fn check;
};

static constexpr info_check info_checks[] = {
    {"limits", check_z_records},   {"terrain", check_f_records},  {"object", check_k_records},
    {"artifact", check_a_records}, {"ego_item", check_e_records}, {"monster", check_r_records},
    {"vault", check_v_records},    {"p_race", check_p_records},   {"p_class", check_c_records},
    {"p_hist", check_h_records},   {"shop_own", check_b_records}, {"flavor", check_flavor_records},
    {"spell", check_s_records},
};
static_assert(std::size(info_checks) == 13);

check_info_fn info_check_for(const char *file)
{
    for (const info_check &c : info_checks) {
        if (streq(c.file, file)) return c.check;
    }
    return nullptr;
}
