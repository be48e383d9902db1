// Making artifacts: the special ones drawn on their own, the others made from an object
// of their kind, and the fake ones built only to be described.
#include "core/rand.h"
#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make.h"
#include "objects/obj_make_local.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "player/player.h"

static int artifact_count()
{
    return (z_info && a_info) ? z_info->a_max : 0;
}

// Whether artifacts may be made here at all.
static bool artifacts_allowed()
{
    return !op_ptr->opt[OPT_adult_no_artifacts] && p_ptr->depth != 0;
}

// An artifact deeper than the current depth is made only now and then.
static bool out_of_depth_passes(const artifact_type *a)
{
    if (a->level <= p_ptr->depth) return true;
    return Rand_div(static_cast<u32b>(2 * (a->level - p_ptr->depth))) == 0;
}

// The nine values an artifact gives its object.
static void copy_artifact_values(object_type *o, const artifact_type *a)
{
    o->pval = a->pval;
    o->p2val = a->p2val;
    o->ac = a->ac;
    o->dice_num = a->dd;
    o->dice_sides = a->ds;
    o->to_ac = a->to_a;
    o->to_hit = a->to_h;
    o->to_dam = a->to_d;
    o->weight = a->weight;
}

void copy_artifact_data(object_type *o, const artifact_type *a)
{
    copy_artifact_values(o, a);
    o->flags4 |= a->flags4 & TR4_CURSE_MASK;
    rating = static_cast<s16b>(rating + 10);
    if (a->cost > 50000) rating = static_cast<s16b>(rating + 10);
    good_item_flag = true;
    if (op_ptr->opt[OPT_cheat_peek]) object_mention(o);
}

// Makes artifact a_idx of o and counts it as made.
static void become_artifact(object_type *o, int a_idx)
{
    o->name1 = static_cast<byte>(a_idx);
    copy_artifact_data(o, &a_info[a_idx]);
    a_info[a_idx].cur_num = 1;
}

bool make_artifact_special(object_type *o, int lev)
{
    if (!artifacts_allowed()) return false;
    const int count = artifact_count() < ART_SPECIAL_MAX ? artifact_count() : ART_SPECIAL_MAX;
    for (int i = 0; i < count; i++) {
        const artifact_type *a = &a_info[i];
        if (!a->name || a->cur_num) continue;
        if (!out_of_depth_passes(a)) continue;
        if (Rand_div(a->rarity) != 0) continue;
        const int k_idx = lookup_kind(a->tval, a->sval);
        if (!k_idx) continue;
        const int k_level = k_info[k_idx].level;
        if (k_level > lev && Rand_div(static_cast<u32b>(5 * (k_level - lev))) != 0) continue;
        object_prep(o, k_idx);
        become_artifact(o, i);
        return true;
    }
    return false;
}

bool make_artifact(object_type *o)
{
    if (!artifacts_allowed() || o->number != 1) return false;
    for (int i = ART_SPECIAL_MAX; i < artifact_count(); i++) {
        const artifact_type *a = &a_info[i];
        if (!a->name || a->cur_num) continue;
        if (a->tval != o->tval || a->sval != o->sval) continue;
        if (!out_of_depth_passes(a)) continue;
        if (Rand_div(a->rarity) != 0) continue;
        become_artifact(o, i);
        return true;
    }
    return false;
}

bool make_artifact_insta(object_type *o)
{
    for (int i = 1; i < artifact_count(); i++) {
        const artifact_type *a = &a_info[i];
        if (!a->name || a->cur_num) continue;
        if (a->tval != o->tval || a->sval != o->sval) continue;
        become_artifact(o, i);
        return true;
    }
    return false;
}

bool make_fake_artifact(object_type *o, int a_idx)
{
    if (a_idx <= 0 || a_idx >= artifact_count()) return false;
    const artifact_type *a = &a_info[a_idx];
    if (!a->name) return false;
    const int k_idx = lookup_kind(a->tval, a->sval);
    if (!k_idx) return false;

    // A staff or wand would roll its charges: take the kind's base without a draw, so that
    // describing an artifact never moves the generator. The artifact's pval replaces it.
    object_wipe(o);
    const object_kind *k = &k_info[k_idx];
    o->k_idx = static_cast<s16b>(k_idx);
    o->tval = k->tval;
    o->sval = k->sval;
    o->number = 1;
    if (k->flags4 & TR4_LIGHT_CURSE) o->flags4 |= TR4_LIGHT_CURSE;
    o->name1 = static_cast<byte>(a_idx);
    copy_artifact_values(o, a);
    if (a->flags4 & TR4_LIGHT_CURSE) o->flags4 |= TR4_LIGHT_CURSE;
    return true;
}
