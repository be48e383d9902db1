// The squelch settings and the test that applies them.
#include "objects/squelch.h"

#include <initializer_list>

#include "objects/inscription.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "player/player.h"

// Decides whether an object is uninteresting enough to hide, drop or destroy, and holds the tables
// and levels that the decision reads. squelch_item_ok first keeps artifacts and protected
// inscriptions, then tries the chest rule and the kind's own squelch mark, and last the quality
// test. For that test squelch_type_of turns the tval into a class, the class picks a level from
// squelch_level, and squelched_by_quality weighs the feeling and bonuses against it. The name
// tables are indexed by the same class and level numbers, so their order must follow the enums.
const char *const type_names[SQUELCH_TYPES] = {
    "Melee weapons", "Missile weapons", "Ammunition", "Armor", "Jewelry", "Diggers",
};

const squelch_type_tval type_tvals[18] = {
    {SQUELCH_MELEE, TV_SWORD},      {SQUELCH_MELEE, TV_POLEARM},  {SQUELCH_MELEE, TV_HAFTED},
    {SQUELCH_MISSILE, TV_BOW},      {SQUELCH_AMMO, TV_ARROW},     {SQUELCH_AMMO, TV_BOLT},
    {SQUELCH_AMMO, TV_SHOT},        {SQUELCH_ARMOR, TV_SHIELD},   {SQUELCH_ARMOR, TV_HELM},
    {SQUELCH_ARMOR, TV_GLOVES},     {SQUELCH_ARMOR, TV_BOOTS},    {SQUELCH_ARMOR, TV_HARD_ARMOR},
    {SQUELCH_ARMOR, TV_SOFT_ARMOR}, {SQUELCH_ARMOR, TV_CLOAK},    {SQUELCH_ARMOR, TV_CROWN},
    {SQUELCH_JEWELRY, TV_RING},     {SQUELCH_JEWELRY, TV_AMULET}, {SQUELCH_DIGGER, TV_DIGGER},
};

const char *const quality_names[SQUELCH_LEVELS] = {
    "none", "bad", "average", "good", "excellent", "everything except artifacts",
};

// Rings and amulets are also in type_tvals, so they can go either by kind or by quality.
const squelch_class sval_dependent[14] = {
    {TV_STAFF, "Staffs"},
    {TV_WAND, "Wands"},
    {TV_ROD, "Rods"},
    {TV_SCROLL, "Scrolls"},
    {TV_POTION, "Potions"},
    {TV_RING, "Rings"},
    {TV_AMULET, "Amulets"},
    {TV_FOOD, "Food"},
    {TV_BOOK, "Books"},
    {TV_PRAYER_BOOK, "Prayer Books"},
    {TV_SPIKE, "Spikes"},
    {TV_LIGHT, "Lights"},
    {TV_FLASK, "Flasks of oil"},
    {TV_DRAGON_ARMOR, "Dragon Mail Armor"},
};

byte squelch_level[SQUELCH_TYPES];

int squelch_type_of(int tval)
{
    for (const squelch_type_tval &row : type_tvals)
        if (row.tval == tval) return row.type;
    return -1;
}

bool squelch_tval(int tval)
{
    for (const squelch_class &row : sval_dependent)
        if (row.tval == tval) return true;
    return false;
}

// All three bonuses at most 0, or with positive true at least 0.
static bool bonuses_all(const object_type *o, bool positive)
{
    // Zero passes both ways, but mixed signs pass neither: +3 to hit with -1 to damage fails both
    // tests.
    if (positive) return o->to_ac >= 0 && o->to_hit >= 0 && o->to_dam >= 0;
    return o->to_ac <= 0 && o->to_hit <= 0 && o->to_dam <= 0;
}

static bool feel_in(int feel, std::initializer_list<int> feelings)
{
    for (int f : feelings)
        if (f == feel) return true;
    return false;
}

// The quality test of a sensed object at the level of its class.
static bool squelched_by_quality(const object_type *o, int level, int feel, bool known)
{
    const bool plain = !o->name1 && !o->name2;
    switch (level) {
    case SQUELCH_BAD:
        // A decisive feeling settles the matter before the bonuses are looked at; only the
        // remaining feelings reach the last test, which needs a known object because it reads the
        // real bonuses.
        if (feel_in(feel, {INSCRIP_TERRIBLE, INSCRIP_WORTHLESS, INSCRIP_CURSED})) return true;
        if (feel_in(feel, {INSCRIP_EXCELLENT, INSCRIP_SPECIAL, INSCRIP_AVERAGE})) return false;
        return known && bonuses_all(o, false);
    case SQUELCH_AVERAGE:
        if (feel_in(feel, {INSCRIP_TERRIBLE, INSCRIP_WORTHLESS, INSCRIP_CURSED, INSCRIP_AVERAGE}))
            return true;
        if (feel_in(feel, {INSCRIP_EXCELLENT, INSCRIP_SPECIAL})) return false;
        return known && bonuses_all(o, false);
    case SQUELCH_GOOD:
        if (feel_in(feel,
                    {INSCRIP_TERRIBLE, INSCRIP_WORTHLESS, INSCRIP_CURSED, INSCRIP_AVERAGE, INSCRIP_MAGICAL}))
            return true;
        return known && plain && bonuses_all(o, true);
    case SQUELCH_EXCELLENT:
        // Special, strange, uncursed, indestructible and unfelt objects are kept; known
        // plain ones fall to the test of the level below.
        if (feel_in(feel, {INSCRIP_TERRIBLE, INSCRIP_WORTHLESS, INSCRIP_CURSED, INSCRIP_AVERAGE,
                           INSCRIP_MAGICAL, INSCRIP_EXCELLENT}))
            return true;
        return known && plain && bonuses_all(o, true);
    case SQUELCH_ALL: return true;
    default: return false;
    }
}

bool squelch_item_ok(const object_type *o)
{
    const object_kind *k = &k_info[o->k_idx];
    const bool known = object_is_known(o);
    const bool sensed = known || (o->ident & IDENT_SENSED);
    // A known object's feeling is worked out afresh, while an unknown one has only the feeling
    // stored on it.
    const int feel = known ? object_pseudo(o) : o->pseudo;

    if (o->name1) return false;
    if (check_for_inscrip(o, "!k") || check_for_inscrip(o, "!*")) return false;
    if (o->tval == TV_CHEST && o->pval == 0) return true;
    // A flavoured kind the player is not yet aware of is passed over here, but a ring or amulet
    // can still fall to the quality test. This rule needs no sensing, so it stands before the
    // sensed check.
    if (k->squelch && (!k->flavour || k->aware) && squelch_tval(o->tval)) return true;
    if (!sensed) return false;
    const int type = squelch_type_of(o->tval);
    // Keeps -1 from being used as an index into squelch_level.
    if (type < 0) return false;
    return squelched_by_quality(o, squelch_level[type], feel, known);
}

bool squelch_hide_item(const object_type *o)
{
    return op_ptr->opt[OPT_hide_squelchable] && squelch_item_ok(o);
}
