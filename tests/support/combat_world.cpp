// The combat tests' world.
#include "support/combat_world.h"

#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/update.h"

namespace {

// Adds a small table of object kinds and a class with fixed skills to the projection fixture.
// SetUp copies each row into combat_kinds at the row's own index and points k_info and k_name at
// the fixture's storage, which make then draws on. equip places such an object in a slot and calls
// recalc to bring the derived state up to date.
struct kind_row {
    int idx;
    const char *name;
    byte tval, sval;
    s16b weight;
    byte dd, ds;
    char glyph;
};

// index     name                tval        sval weight dice glyph
constexpr kind_row kind_rows[] = {
    {CK_SWORD, "& Long Sword~", TV_SWORD, 5, 130, 2, 5, '|'},
    {CK_BOW, "& Long Bow~", TV_BOW, 12, 40, 0, 0, '}'},
    {CK_ARROW, "& Arrow~", TV_ARROW, 1, 2, 1, 4, '{'},
    {CK_RING, "Slaying", TV_RING, 30, 1, 0, 0, '='},
    {CK_STONE, "& Stone~", TV_JUNK, 1, 30, 1, 2, '*'},
    {CK_FLASK, "& Flask~ of oil", TV_FLASK, 0, 10, 2, 6, '!'},
    {CK_WAND, "Magic Missile", TV_WAND, 1, 10, 1, 1, '-'},
    {CK_STAFF, "Light", TV_STAFF, 1, 50, 1, 2, '_'},
    {CK_FOOD, "& Ration~ of Food", TV_FOOD, 35, 8, 0, 0, ','},
    {CK_TORCH, "& Wooden Torch~", TV_LIGHT, 0, 30, 1, 1, '~'},
};

} // namespace

void CombatWorld::SetUp()
{
    ProjectionWorld::SetUp();
    kind_names.assign(1, '\0');
    combat_kinds.assign(CK_COUNT, object_kind{});
    for (const kind_row &row : kind_rows) {
        object_kind &k = combat_kinds[static_cast<std::size_t>(row.idx)];
        k.name = static_cast<u32b>(kind_names.size());
        kind_names += row.name;
        kind_names.push_back('\0');
        k.tval = row.tval;
        k.sval = row.sval;
        k.weight = row.weight;
        k.dd = row.dd;
        k.ds = row.ds;
        k.d_char = k.x_char = static_cast<byte>(row.glyph);
        k.d_attr = k.x_attr = 1;
        k.aware = 1;
    }
    // Taken after the loop, since appending a name can move the string and leave an earlier
    // pointer dangling.
    k_info = combat_kinds.data();
    k_name = kind_names.data();
    limits.k_max = CK_COUNT;

    cls.skills[SKILL_TO_HIT_MELEE] = 1000;
    cls.skills[SKILL_TO_HIT_BOW] = 1000;
    cls.skills[SKILL_TO_HIT_THROW] = 1000;
    cls.max_blows = 6;
    cls.blow_min_weight = 30;
    cls.blow_multiplier = 5;
    p_ptr->stat_max[A_STR] = p_ptr->stat_cur[A_STR] = 18;
    // Comes last, because the skills, blow figures and strength set above feed the bonus
    // calculation.
    recalc();
}

object_type CombatWorld::make(int k_idx, int number)
{
    object_type o;
    object_prep(&o, k_idx);
    o.number = static_cast<byte>(number);
    o.ident |= IDENT_KNOWN;
    return o;
}

void CombatWorld::equip(int slot, const object_type &o)
{
    inventory[slot] = o;
    // Adds one without looking at what the slot held, so fill each slot only once in a test.
    p_ptr->equip_cnt++;
    recalc();
}

void CombatWorld::recalc()
{
    // The flag tells update_stuff what to rebuild, so it is raised before the call.
    p_ptr->update |= PU_BONUS;
    update_stuff();
}
