// Object lookups: linear searches of the class table and the loaded kind and artifact
// arrays, used at start-up and on rare occasions in play.
#include "objects/obj_lookup.h"

#include <iterator>

#include "core/strings.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "objects/tval.h"

// The class names, in the order they are searched.
struct tval_name {
    int tval;
    const char *name;
};

static constexpr tval_name tval_names[] = {
    {TV_SKELETON, "skeleton"},
    {TV_BOTTLE, "bottle"},
    {TV_JUNK, "junk"},
    {TV_SPIKE, "spike"},
    {TV_CHEST, "chest"},
    {TV_SHOT, "shot"},
    {TV_ARROW, "arrow"},
    {TV_BOLT, "bolt"},
    {TV_BOW, "bow"},
    {TV_DIGGER, "digger"},
    {TV_HAFTED, "hafted"},
    {TV_POLEARM, "polearm"},
    {TV_SWORD, "sword"},
    {TV_BOOTS, "boots"},
    {TV_GLOVES, "gloves"},
    {TV_HELM, "helm"},
    {TV_CROWN, "crown"},
    {TV_SHIELD, "shield"},
    {TV_CLOAK, "cloak"},
    {TV_SOFT_ARMOR, "soft armor"},
    {TV_HARD_ARMOR, "hard armor"},
    {TV_DRAGON_ARMOR, "dragon armor"},
    {TV_LIGHT, "light"},
    {TV_AMULET, "amulet"},
    {TV_RING, "ring"},
    {TV_STAFF, "staff"},
    {TV_WAND, "wand"},
    {TV_ROD, "rod"},
    {TV_SCROLL, "scroll"},
    {TV_SPELL, "spell"},
    {TV_POTION, "potion"},
    {TV_FLASK, "flask"},
    {TV_FOOD, "food"},
    {TV_BOOK, "book"},
    {TV_PRAYER_BOOK, "prayer book"},
    {TV_GOLD, "gold"},
};
static_assert(std::size(tval_names) == 36, "every object class has a name");

int tval_find_idx(const char *name)
{
    for (const tval_name &row : tval_names)
        if (my_stricmp(name, row.name) == 0) return row.tval;
    return -1;
}

const char *tval_find_name(int tval)
{
    for (const tval_name &row : tval_names)
        if (row.tval == tval) return row.name;
    return "unknown";
}

// Kinds 1 to k_max - 1 exist once the object file is loaded.
static int kind_count()
{
    return (z_info && k_info) ? z_info->k_max : 0;
}

int lookup_kind(int tval, int sval)
{
    for (int k = 1; k < kind_count(); k++)
        if (k_info[k].tval == tval && k_info[k].sval == sval) return k;
    info_message("No object (%s,%d)", tval_find_name(tval), sval);
    return 0;
}

bool lookup_reverse(int k_idx, int *tval, int *sval)
{
    if (k_idx < 1 || k_idx >= kind_count()) return false;
    *tval = k_info[k_idx].tval;
    *sval = k_info[k_idx].sval;
    return true;
}

// A kind's name as the lookups compare it: without its article mark and the character
// after it.
static const char *kind_lookup_name(const object_kind *k)
{
    const char *name = k_name + k->name;
    if (name[0] == '&' && name[1]) name += 2;
    return name;
}

int lookup_name(int tval, const char *name)
{
    for (int k = 1; k < kind_count(); k++) {
        const object_kind *kind = &k_info[k];
        if (!kind->name || kind->tval != tval) continue;
        if (streq(kind_lookup_name(kind), name)) return k;
    }
    info_message("No object (\"%s\",\"%s\")", tval_find_name(tval), name);
    return -1;
}

int lookup_sval(int tval, const char *name)
{
    int k = lookup_name(tval, name);
    return k < 0 ? -1 : k_info[k].sval;
}

int lookup_artifact_name(const char *name)
{
    if (!z_info || !a_info) return -1;
    for (int a = 1; a < z_info->a_max; a++)
        if (a_info[a].name && streq(a_name + a_info[a].name, name)) return a;
    return -1;
}
