// Magic that works on objects: enchanting their bonuses, identifying one, recharging
// staffs and wands, cursing what is worn, branding weapons and ammunition, and the wild
// powers of the Ring of Power.
#pragma once

#include "core/types.h"

struct object_type;

// What enchant raises.
inline constexpr int ENCH_TOHIT = 0x01;
inline constexpr int ENCH_TODAM = 0x02;
inline constexpr int ENCH_TOAC = 0x04;

// The ego items a branding makes: fiery and frosty weapons, and the same for ammunition.
inline constexpr int EGO_BRAND_FIRE = 74;
inline constexpr int EGO_BRAND_COLD = 75;
inline constexpr int EGO_AMMO_FIRE = 122;
inline constexpr int EGO_AMMO_COLD = 123;

// Out of 1000, how likely each bonus from 0 to 15 is to resist rising.
extern const s16b enchant_table[16];

// n tries at raising each bonus of eflag by one; true when any rose. Large stacks and
// artifacts resist, and a bonus brought back to 0 or more may break a curse.
bool enchant(object_type *o, int n, int eflag);
// Asks for a weapon (or with num_ac armour) and enchants it; false when cancelled.
bool enchant_spell(int num_hit, int num_dam, int num_ac);
// Asks for an object not yet known and identifies it; false when cancelled.
bool ident_spell();
// Asks for a staff or wand and adds charges, or destroys one of the stack when the
// magic is too weak for it; false when cancelled.
bool recharge(int num);
// A curse on the body armour or the weapon: their bonuses fall and they become heavily
// cursed; an artifact resists half the time. False when the slot is empty.
bool curse_armor();
bool curse_weapon();
// Makes the object the ego item brand_type and enchants it, unless it is cursed,
// worthless, an artifact or an ego item already.
void brand_object(object_type *o, int brand_type);
// Brands the wielded weapon with fire or frost.
void brand_weapon();
// Asks for ammunition, or bolts, and brands it; false when cancelled.
bool brand_ammo();
bool brand_bolts();
// The Ring of Power's activation in direction dir: a malignant aura most unkind to the
// wearer, a dispelling aura, a ball or a bolt of mana.
void ring_of_power(int dir);

// The item prompt's filters for these magics.
bool item_tester_hook_weapon(const object_type *o);
bool item_tester_hook_armor(const object_type *o);
bool item_tester_unknown(const object_type *o);
bool item_tester_hook_recharge(const object_type *o);
bool item_tester_hook_ammo(const object_type *o);
