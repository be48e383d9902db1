// The info-array loaders: one table row per data file, read by one loader routine.
#include "data/info_load.h"

#include <iterator>

#include "core/check.h"
#include "core/strings.h"
#include "data/info_cache.h"
#include "data/info_check.h"
#include "data/limits.h"
#include "data/monster_keywords.h"
#include "data/monster_parser.h"
#include "data/parse_objects.h"
#include "data/parse_terrain.h"
#include "data/parse_vault.h"
#include "data/player_parser.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/store_owner.h"
#include "player/player_info.h"
#include "world/feature.h"
#include "world/mon_power.h"
#include "world/monster_race.h"
#include "world/vault.h"

info_header z_head;
info_header f_head;
info_header k_head;
info_header a_head;
info_header e_head;
info_header r_head;
info_header v_head;
info_header p_head;
info_header c_head;
info_header h_head;
info_header b_head;
info_header flavor_head;
info_header s_head;

// Points an array's globals at its header's arrays (null when released).
template <class T> static void publish(const info_header &head, T *&records, char **names, char **texts)
{
    records = static_cast<T *>(head.records);
    if (names) *names = head.names;
    if (texts) *texts = head.texts;
}

// The monster races also give the total of their powers.
static void publish_r()
{
    publish(r_head, r_info, &r_name, &r_text);
    tot_mon_power = 0;
    for (int i = 0; r_info && i < r_head.record_count; i++)
        tot_mon_power += r_info[i].power;
}

struct info_loader {
    const char *file; // the data file's name, without directory or suffix
    info_header *head;
    int (*count)();
    std::size_t record_size;
    parse_info_fn parse;
    eval_info_fn finish; // may be null
    eval_info_fn eval;   // may be null
    void (*publish)();
};

// Each row: the file, its header, its record count (from the limits), the record size,
// the parser, the check once the file is read, the hook over the parsed records, and
// the globals the loaded array is published in.
static const info_loader info_loaders[] = {
    {"limits", &z_head, [] { return 1; }, sizeof(maxima), parse_z_info, finish_z_info, nullptr,
     [] { publish(z_head, z_info, nullptr, nullptr); }},
    {"terrain", &f_head, [] { return int{z_info->f_max}; }, sizeof(feature_type), parse_f_info, nullptr,
     nullptr, [] { publish(f_head, f_info, &f_name, &f_text); }},
    {"object", &k_head, [] { return int{z_info->k_max}; }, sizeof(object_kind), parse_k_info, nullptr,
     nullptr, [] { publish(k_head, k_info, &k_name, &k_text); }},
    {"artifact", &a_head, [] { return int{z_info->a_max}; }, sizeof(artifact_type), parse_a_info, nullptr,
     nullptr, [] { publish(a_head, a_info, &a_name, &a_text); }},
    {"ego_item", &e_head, [] { return int{z_info->e_max}; }, sizeof(ego_item_type), parse_e_info, nullptr,
     nullptr, [] { publish(e_head, e_info, &e_name, &e_text); }},
    {"monster", &r_head, [] { return int{z_info->r_max}; }, sizeof(monster_race), parse_r_info, nullptr,
     eval_r_power, publish_r},
    {"vault", &v_head, [] { return int{z_info->v_max}; }, sizeof(vault_type), parse_v_info, finish_v_info,
     nullptr, [] { publish(v_head, v_info, &v_name, &v_text); }},
    {"p_race", &p_head, [] { return int{z_info->p_max}; }, sizeof(player_race), parse_p_info, nullptr,
     nullptr, [] { publish(p_head, p_info, &p_name, &p_text); }},
    {"p_class", &c_head, [] { return int{z_info->c_max}; }, sizeof(player_class), parse_c_info, nullptr,
     nullptr, [] { publish(c_head, c_info, &c_name, &c_text); }},
    {"p_hist", &h_head, [] { return int{z_info->h_max}; }, sizeof(hist_type), parse_h_info, nullptr, nullptr,
     [] { publish(h_head, h_info, nullptr, &h_text); }},
    {"shop_own", &b_head, [] { return z_info->b_max * MAX_STORES; }, sizeof(owner_type), parse_b_info,
     nullptr, nullptr, [] { publish(b_head, b_info, &b_name, &b_text); }},
    {"flavor", &flavor_head, [] { return int{z_info->flavor_max}; }, sizeof(flavor_type), parse_flavor_info,
     nullptr, nullptr, [] { publish(flavor_head, flavor_info, &flavor_name, &flavor_text); }},
    {"spell", &s_head, [] { return int{z_info->s_max}; }, sizeof(spell_type), parse_s_info, nullptr, nullptr,
     [] { publish(s_head, s_info, &s_name, &s_text); }},
};
static_assert(std::size(info_loaders) == 13);

// A hash of the keyword tables, whose positions are the bit and index numbers the records
// hold: a build that renumbers a keyword must not read the caches of one that did not.
static u32b vocabulary_stamp()
{
    struct keyword_table {
        const char *const *names;
        int count;
    };
    const keyword_table tables[] = {
        {f_info_flags, 32},
        {k_info_flags1, 32},
        {k_info_flags2, 32},
        {k_info_flags3, 32},
        {k_info_flags4, 32},
        {r_info_flags0, 32},
        {r_info_flags1, 32},
        {r_info_flags2, 32},
        {r_info_spell_flags0, 32},
        {r_info_spell_flags1, 32},
        {r_info_spell_flags2, 32},
        {r_info_blow_method, RBM_MAX},
        {r_info_blow_effect, RBE_MAX},
        {c_info_flags, 32},
    };
    u32b hash = 2166136261u;
    for (const keyword_table &t : tables) {
        for (int i = 0; i < t.count; i++) {
            for (const char *c = t.names[i] ? t.names[i] : ""; *c; c++)
                hash = (hash ^ static_cast<byte>(*c)) * 16777619u;
            hash = (hash ^ 0xFF) * 16777619u;
        }
    }
    return hash;
}

// The key of the monster cache: the rebalance setting and the rating's revision, since
// the rating's results travel in the cache.
static u32b monster_cache_key()
{
    return (EVAL_R_POWER_REVISION << 1) | (arg_rebalance ? 1u : 0u);
}

// Releases what the header holds and prepares it for the loader's file; false when the
// record count does not fit a header.
static bool info_prepare(const info_loader &l)
{
    free_info(l.head);
    l.publish();

    // Every array but the limits is sized by them.
    const bool is_limits = (l.head == &z_head);
    CRV_CHECK(is_limits || z_info);
    int count = l.count();
    if (count > 0xFFFF) return false;

    init_header(l.head, count, l.record_size);
    l.head->reserved[0] ^= vocabulary_stamp();
    l.head->parse_fn = l.parse;
    l.head->finish_fn = l.finish;
    l.head->check_fn = info_check_for(l.file);
    l.head->eval_fn = l.eval;
    if (!is_limits) {
        l.head->name_capacity = z_info->name_pool_size;
        l.head->text_capacity = z_info->text_pool_size;
    }
    if (l.eval == eval_r_power) l.head->reserved[1] = monster_cache_key();
    return true;
}

static const info_loader &info_loader_for(const char *file)
{
    for (const info_loader &l : info_loaders) {
        if (streq(l.file, file)) return l;
    }
    CRV_CHECK(!"a loader for every data file");
    return info_loaders[0];
}

static errr init_info_by_name(const char *file)
{
    const info_loader &l = info_loader_for(file);
    if (!info_prepare(l)) {
        info_message("The limits give the '%s' file more than 65535 records.", file);
        display_parse_error(file, PARSE_ERROR_OUT_OF_BOUNDS, "");
    }
    init_info(l.file, l.head);
    l.publish();
    return 0;
}

errr init_z_info()
{
    return init_info_by_name("limits");
}
errr init_f_info()
{
    return init_info_by_name("terrain");
}
errr init_k_info()
{
    return init_info_by_name("object");
}
errr init_a_info()
{
    return init_info_by_name("artifact");
}
errr init_e_info()
{
    return init_info_by_name("ego_item");
}
errr init_r_info()
{
    return init_info_by_name("monster");
}
errr init_v_info()
{
    return init_info_by_name("vault");
}
errr init_p_info()
{
    return init_info_by_name("p_race");
}
errr init_c_info()
{
    return init_info_by_name("p_class");
}
errr init_h_info()
{
    return init_info_by_name("p_hist");
}
errr init_b_info()
{
    return init_info_by_name("shop_own");
}
errr init_flavor_info()
{
    return init_info_by_name("flavor");
}
errr init_s_info()
{
    return init_info_by_name("spell");
}

errr parse_info_named(const char *dir, const char *name, char *line_buf)
{
    for (const info_loader &l : info_loaders) {
        if (!streq(l.file, name)) continue;
        if (!info_prepare(l)) return PARSE_ERROR_OUT_OF_BOUNDS;
        errr err = info_parse_file(dir, l.file, l.head, line_buf);
        l.publish();
        return err;
    }
    return -1;
}

void free_all_info()
{
    for (const info_loader &l : info_loaders) {
        free_info(l.head);
        *l.head = info_header{};
        l.publish();
    }
    tot_mon_power = 0;
}
