// What the game reads from the loaded info arrays, each value checked before it is followed.
#include "fuzz/info_walk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/strings.h"
#include "data/effect_list.h"
#include "data/info_load.h"
#include "data/limits.h"
#include "data/monster_keywords.h"
#include "objects/object_info.h"
#include "objects/store.h"
#include "objects/store_owner.h"
#include "objects/tval.h"
#include "player/player_info.h"
#include "ui/color_names.h"
#include "world/feature.h"
#include "world/monster_race.h"
#include "world/vault.h"

// The deepest level the allocation tables of egos count.
static constexpr int ALLOC_LEVEL_MAX = 127;
// Monster speeds index the energy table, of this many entries.
static constexpr int ENERGY_TABLE_SIZE = 200;

// Reports the record number and failed condition, then aborts so that the fuzzer sees a crash. An
// index of -1 marks a fault that belongs to no single record: walk_records, info_walk and the
// first check of store_walk use it.
[[noreturn]] static void walk_fault(const char *file, int index, const char *what)
{
    std::fprintf(stderr, "walk: %s record %d: %s\n", file, index, what);
    std::abort();
}

// Reads the names file and i from the scope it is used in, so a function must have both before its
// first check. The text of the condition becomes the message. The do-while wrapper makes it one
// statement, which lets it stand as the body of an if without braces.
#define WALK_NEED(cond)                                                                                      \
    do {                                                                                                     \
        if (!(cond)) walk_fault(file, i, #cond);                                                             \
    } while (0)

// A string the game follows from a pool: 0 is no string, anything else starts inside the
// pool and ends at a NUL within it. Returns the string (or "").
static const char *walk_string(const char *file, int i, const char *pool, u32b size, u32b offset)
{
    // Returned before the pool is looked at, so records without strings pass even when the pool is
    // null.
    if (!offset) return "";
    // This has to come before the search below: the sizes are unsigned, and an offset past the end
    // would make size - offset wrap to a huge count. With a size of 10, offset 9 passes and offset
    // 10 stops.
    WALK_NEED(pool && offset < size);
    // The search is bounded by the bytes left in the pool, so a last string without its NUL is
    // caught without reading beyond the pool.
    WALK_NEED(std::memchr(pool + offset, '\0', size - offset));
    return pool + offset;
}

// The records of a header: present whenever there are any.
static void walk_records(const char *file, const info_header &head, const void *records)
{
    int i = -1;
    // A null array is accepted only with a count of 0, in which case the caller's loop never runs.
    // The two pools below follow the same rule.
    WALK_NEED(records || !head.record_count);
    WALK_NEED(head.names || !head.name_size);
    WALK_NEED(head.texts || !head.text_size);
}

// The limits are one structure and not an array, so a fault is given as record 0.
static void walk_limits()
{
    const char *file = "limits";
    int i = 0;
    WALK_NEED(z_info);
    const maxima *z = z_info;
    WALK_NEED(z->text_pool_size && z->name_pool_size);
    // None of the counts may be zero, and the terrain count has a floor of its own, F_MAX_LEAST.
    WALK_NEED(z->f_max >= F_MAX_LEAST && z->k_max && z->a_max && z->e_max && z->r_max && z->v_max);
    WALK_NEED(z->p_max && z->h_max && z->b_max && z->c_max && z->flavor_max && z->s_max && z->o_max &&
              z->m_max);
}

static void walk_terrain()
{
    const char *file = "terrain";
    walk_records(file, f_head, f_info);
    for (int i = 0; i < f_head.record_count; i++) {
        const feature_type &f = f_info[i];
        walk_string(file, i, f_name, f_head.name_size, f.name);
        walk_string(file, i, f_text, f_head.text_size, f.text);
        // An index back into f_info itself, so it is bounded by the number of records loaded and
        // not by a constant.
        WALK_NEED(f.mimic < f_head.record_count);
        WALK_NEED(f.effect < EF_MAX);
        WALK_NEED(f.d_attr < COLOR_COUNT);
    }
}

static void walk_object()
{
    const char *file = "object";
    walk_records(file, k_head, k_info);
    for (int i = 0; i < k_head.record_count; i++) {
        const object_kind &k = k_info[i];
        walk_string(file, i, k_name, k_head.name_size, k.name);
        walk_string(file, i, k_text, k_head.text_size, k.text);
        WALK_NEED(k.effect < EF_MAX);
        WALK_NEED(k.d_attr < COLOR_COUNT);
        // The bound on sval holds for these two tvals alone; other kinds pass with whatever sval
        // they have.
        if (k.tval == TV_SCROLL || k.tval == TV_SPELL) WALK_NEED(k.sval < SV_SCROLL_TITLES);
        WALK_NEED(k.flavour == 0); // given out at the start of a game
    }
}

static void walk_artifact()
{
    const char *file = "artifact";
    walk_records(file, a_head, a_info);
    for (int i = 0; i < a_head.record_count; i++) {
        const artifact_type &a = a_info[i];
        walk_string(file, i, a_name, a_head.name_size, a.name);
        walk_string(file, i, a_text, a_head.text_size, a.text);
        // The effect message lies in the same pool as the description, so both offsets are held to
        // text_size.
        walk_string(file, i, a_text, a_head.text_size, a.effect_msg);
        WALK_NEED(a.effect < EF_MAX);
    }
}

static void walk_ego_item()
{
    const char *file = "ego_item";
    walk_records(file, e_head, e_info);
    for (int i = 0; i < e_head.record_count; i++) {
        const ego_item_type &e = e_info[i];
        walk_string(file, i, e_name, e_head.name_size, e.name);
        walk_string(file, i, e_text, e_head.text_size, e.text);
        // Inclusive, unlike the index checks written with <: level 127 passes and 128 stops.
        WALK_NEED(e.level <= ALLOC_LEVEL_MAX);
    }
}

static void walk_monster()
{
    const char *file = "monster";
    walk_records(file, r_head, r_info);
    for (int i = 0; i < r_head.record_count; i++) {
        const monster_race &r = r_info[i];
        walk_string(file, i, r_name, r_head.name_size, r.name);
        walk_string(file, i, r_text, r_head.text_size, r.text);
        WALK_NEED(r.level <= MONSTER_LEVEL_MAX);
        WALK_NEED(r.speed < ENERGY_TABLE_SIZE);
        WALK_NEED(r.d_attr < COLOR_COUNT);
        // Set afresh for each race. Methods 5, 0, 0, 0 pass; with 5, 0, 3, 0 the second blow sets
        // the flag and the third, not being empty, fails the check at the end of the loop.
        bool ended = false;
        for (const monster_blow &b : r.blow) {
            // Empty blows are checked too, so an effect out of range is caught even where the
            // method is 0.
            WALK_NEED(b.method < RBM_MAX && b.effect < RBE_MAX);
            // The list ends at the first empty method.
            if (!b.method) ended = true;
            WALK_NEED(!ended || !b.method);
        }
    }
}

static void walk_vault()
{
    const char *file = "vault";
    walk_records(file, v_head, v_info);
    for (int i = 0; i < v_head.record_count; i++) {
        const vault_type &v = v_info[i];
        walk_string(file, i, v_name, v_head.name_size, v.name);
        // A vault without text gives "", which passes the length check only if its height or width
        // is 0. A vault of 3 rows by 5 columns needs exactly 15 characters.
        const char *map = walk_string(file, i, v_text, v_head.text_size, v.text);
        // The builder reads height rows of width characters.
        WALK_NEED(std::strlen(map) == std::size_t{v.height} * v.width);
        // The size caps depend on the type: a vault that is neither lesser nor greater is held
        // only to the length of its map.
        if (v.type == VAULT_LESSER) WALK_NEED(v.height <= VAULT_LESSER_HGT && v.width <= VAULT_LESSER_WID);
        if (v.type == VAULT_GREATER) WALK_NEED(v.height <= VAULT_GREATER_HGT && v.width <= VAULT_GREATER_WID);
    }
}

static void walk_p_race()
{
    const char *file = "p_race";
    walk_records(file, p_head, p_info);
    for (int i = 0; i < p_head.record_count; i++) {
        walk_string(file, i, p_name, p_head.name_size, p_info[i].name);
        walk_string(file, i, p_text, p_head.text_size, p_info[i].text);
    }
}

static void walk_p_class()
{
    const char *file = "p_class";
    walk_records(file, c_head, c_info);
    for (int i = 0; i < c_head.record_count; i++) {
        const player_class &c = c_info[i];
        walk_string(file, i, c_name, c_head.name_size, c.name);
        WALK_NEED(c.spell_stat >= 0 && c.spell_stat < A_MAX);
        // A bad title is reported under the number of its class, as i counts classes and not
        // titles.
        for (u32b title : c.titles)
            walk_string(file, i, c_text, c_head.text_size, title);
    }
}

static void walk_p_hist()
{
    const char *file = "p_hist";
    walk_records(file, h_head, h_info);
    for (int i = 0; i < h_head.record_count; i++)
        walk_string(file, i, h_text, h_head.text_size, h_info[i].text);
}

static void walk_shop_own()
{
    const char *file = "shop_own";
    walk_records(file, b_head, b_info);
    for (int i = 0; i < b_head.record_count; i++)
        walk_string(file, i, b_name, b_head.name_size, b_info[i].owner_name);
}

static void walk_flavor()
{
    const char *file = "flavor";
    walk_records(file, flavor_head, flavor_info);
    for (int i = 0; i < flavor_head.record_count; i++) {
        walk_string(file, i, flavor_text, flavor_head.text_size, flavor_info[i].text);
        WALK_NEED(flavor_info[i].d_attr < COLOR_COUNT);
    }
}

static void walk_spell()
{
    const char *file = "spell";
    walk_records(file, s_head, s_info);
    for (int i = 0; i < s_head.record_count; i++) {
        const spell_type &s = s_info[i];
        walk_string(file, i, s_name, s_head.name_size, s.name);
        walk_string(file, i, s_text, s_head.text_size, s.text);
        // Two pairs of indices are checked: realm with the place in the realm here, book with the
        // slot in the book on the next line.
        WALK_NEED(s.realm < SPELL_REALMS && s.realm_index < PY_MAX_SPELLS);
        WALK_NEED(s.sval < BOOKS_PER_REALM && s.book_slot < SPELLS_PER_BOOK);
    }
}

struct info_walker {
    const char *file;
    void (*walk)();
};

// The names match the file strings inside the walks, so a fault carries the name that was asked
// for. "store" is not among them; store_walk covers the stores.
static constexpr info_walker info_walkers[] = {
    {"limits", walk_limits},     {"terrain", walk_terrain},   {"object", walk_object},
    {"artifact", walk_artifact}, {"ego_item", walk_ego_item}, {"monster", walk_monster},
    {"vault", walk_vault},       {"p_race", walk_p_race},     {"p_class", walk_p_class},
    {"p_hist", walk_p_hist},     {"shop_own", walk_shop_own}, {"flavor", walk_flavor},
    {"spell", walk_spell},
};

void info_walk(const char *name)
{
    for (const info_walker &w : info_walkers) {
        if (streq(w.file, name)) {
            w.walk();
            return;
        }
    }
    // Reached only when no name matched, since a match returns from inside the loop.
    walk_fault(name, -1, "no walk for this file");
}

void store_walk()
{
    const char *file = "store";
    // Declared outside the loop because the check before it needs an i as well: -1 there, the
    // store's number afterwards.
    int i = -1;
    WALK_NEED(store && z_info && k_info);
    for (i = 0; i < MAX_STORES; i++) {
        const store_type &st = store[i];
        // Together with the next check this guards the loop below: a count above 0 means a size
        // above 0, and a size above 0 means the table is not null.
        WALK_NEED(st.table_num >= 0 && st.table_num <= st.table_size);
        WALK_NEED(st.table || !st.table_size);
        // Kind 0 is refused along with those past the end, so valid entries run from 1 to k_max -
        // 1.
        for (int n = 0; n < st.table_num; n++)
            WALK_NEED(st.table[n] > 0 && st.table[n] < z_info->k_max);
    }
}
