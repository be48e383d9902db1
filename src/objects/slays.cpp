// The table of slays and brands.
#include "objects/slays.h"

#include "objects/obj_flags.h"
#include "world/monster_race.h"

// clang-format off
constexpr slay_type slay_table[SLAY_ROWS + 1] = {
    // object flag, hits, resisted by, multiplier, ranged verb, melee verb, description, brand
    {TR2_SLAY_ANIMAL, RF2_ANIMAL, 0, 2, "pierces", "smite", "animals", nullptr},
    {TR2_SLAY_EVIL, RF2_EVIL, 0, 2, "pierces", "smite", "evil creatures", nullptr},
    {TR2_SLAY_UNDEAD, RF2_UNDEAD, 0, 3, "pierces", "smite", "undead", nullptr},
    {TR2_SLAY_DEMON, RF2_DEMON, 0, 3, "pierces", "smite", "demons", nullptr},
    {TR2_SLAY_ORC, RF2_ORC, 0, 3, "pierces", "smite", "orcs", nullptr},
    {TR2_SLAY_TROLL, RF2_TROLL, 0, 3, "pierces", "smite", "trolls", nullptr},
    {TR2_SLAY_GIANT, RF2_GIANT, 0, 3, "pierces", "smite", "giants", nullptr},
    {TR2_SLAY_DRAGON, RF2_DRAGON, 0, 3, "pierces", "smite", "dragons", nullptr},
    {TR2_BRAND_ACID, 0, RF2_IM_ACID, 3, "corrodes", "corrode", "creatures not resistant to acid", "acid"},
    {TR2_BRAND_ELEC, 0, RF2_IM_ELEC, 3, "zaps", "zap", "creatures not resistant to electricity", "lightning"},
    {TR2_BRAND_FIRE, 0, RF2_IM_FIRE, 3, "burns", "burn", "creatures not resistant to fire", "flames"},
    {TR2_BRAND_COLD, 0, RF2_IM_COLD, 3, "freezes", "freeze", "creatures not resistant to cold", "frost"},
    {TR2_KILL_ANIMAL, RF2_ANIMAL, 0, 4, "deeply pierces", "fiercely smite", "animals", nullptr},
    {TR2_KILL_EVIL, RF2_EVIL, 0, 4, "deeply pierces", "fiercely smite", "evil creatures", nullptr},
    {TR2_KILL_UNDEAD, RF2_UNDEAD, 0, 5, "deeply pierces", "fiercely smite", "undead", nullptr},
    {TR2_KILL_DEMON, RF2_DEMON, 0, 5, "deeply pierces", "fiercely smite", "demons", nullptr},
    {TR2_KILL_ORC, RF2_ORC, 0, 5, "deeply pierces", "fiercely smite", "orcs", nullptr},
    {TR2_KILL_TROLL, RF2_TROLL, 0, 5, "deeply pierces", "fiercely smite", "trolls", nullptr},
    {TR2_KILL_GIANT, RF2_GIANT, 0, 5, "deeply pierces", "fiercely smite", "giants", nullptr},
    {TR2_KILL_DRAGON, RF2_DRAGON, 0, 5, "deeply pierces", "fiercely smite", "dragons", nullptr},
    {0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr},
};
// clang-format on

int num_slays()
{
    // The count comes from the constant, not from a walk of slay_table, so it holds only while
    // SLAY_ROWS matches the rows: 8 slays, 4 brands and 8 kills make 20, and the end row makes 21.
    // An extra row without a higher SLAY_ROWS does not compile, but a higher SLAY_ROWS without a
    // new row does, and leaves a second all-zero row. A loop up to this count also meets the end
    // row, whose strings are null and whose flags match nothing. New rows must keep the
    // multipliers from falling down the table, now 2, 3, 4, 5.
    return SLAY_ROWS + 1;
}
