// The four object flag words: what each bit means, the data-file keyword that sets it,
// and how the words of kind, artifact, ego item and object combine.
#pragma once

#include "core/types.h"

struct object_type;

// Word 1: numeric abilities: bits 0-16 add the object's pval, bits 17-31 its p2val.
enum : u32b {
    TR1_STR1 = 0x00000001u,
    TR1_INT1 = 0x00000002u,
    TR1_WIS1 = 0x00000004u,
    TR1_DEX1 = 0x00000008u,
    TR1_CON1 = 0x00000010u,
    TR1_CHR1 = 0x00000020u,
    TR1_STEALTH1 = 0x00000040u,
    TR1_SEARCH1 = 0x00000080u,
    TR1_INFRA1 = 0x00000100u,
    TR1_TUNNEL1 = 0x00000200u,
    TR1_BLOWS1 = 0x00000400u,
    TR1_SPEED1 = 0x00000800u,
    TR1_SHOTS1 = 0x00001000u,
    TR1_MIGHT1 = 0x00002000u,
    TR1_MAGIC1 = 0x00004000u,
    TR1_VAMPIRIC1 = 0x00008000u,
    TR1_LITE1 = 0x00010000u,
    TR1_STR2 = 0x00020000u,
    TR1_INT2 = 0x00040000u,
    TR1_WIS2 = 0x00080000u,
    TR1_DEX2 = 0x00100000u,
    TR1_CON2 = 0x00200000u,
    TR1_CHR2 = 0x00400000u,
    TR1_STEALTH2 = 0x00800000u,
    TR1_SEARCH2 = 0x01000000u,
    TR1_INFRA2 = 0x02000000u,
    TR1_TUNNEL2 = 0x04000000u,
    TR1_BLOWS2 = 0x08000000u,
    TR1_SPEED2 = 0x10000000u,
    TR1_SHOTS2 = 0x20000000u,
    TR1_MAGIC2 = 0x40000000u,
    TR1_LITE2 = 0x80000000u,
};

// Word 2: slays, kills and brands.
enum : u32b {
    TR2_SLAY_ANIMAL = 0x00000001u,
    TR2_SLAY_DEMON = 0x00000002u,
    TR2_SLAY_DRAGON = 0x00000004u,
    TR2_SLAY_EVIL = 0x00000008u,
    TR2_SLAY_GIANT = 0x00000010u,
    TR2_SLAY_ORC = 0x00000020u,
    TR2_SLAY_TROLL = 0x00000040u,
    TR2_SLAY_UNDEAD = 0x00000080u,
    TR2_KILL_ANIMAL = 0x00000100u,
    TR2_KILL_DEMON = 0x00000200u,
    TR2_KILL_DRAGON = 0x00000400u,
    TR2_KILL_EVIL = 0x00000800u,
    TR2_KILL_GIANT = 0x00001000u,
    TR2_KILL_ORC = 0x00002000u,
    TR2_KILL_TROLL = 0x00004000u,
    TR2_KILL_UNDEAD = 0x00008000u,
    TR2_BRAND_ACID = 0x00010000u,
    TR2_BRAND_ELEC = 0x00020000u,
    TR2_BRAND_FIRE = 0x00040000u,
    TR2_BRAND_COLD = 0x00080000u,
    TR2_XXX1 = 0x00100000u,  // no property
    TR2_XXX2 = 0x00200000u,  // no property
    TR2_XXX3 = 0x00400000u,  // no property
    TR2_XXX4 = 0x00800000u,  // no property
    TR2_XXX5 = 0x01000000u,  // no property
    TR2_XXX6 = 0x02000000u,  // no property
    TR2_XXX7 = 0x04000000u,  // no property
    TR2_XXX8 = 0x08000000u,  // no property
    TR2_XXX9 = 0x10000000u,  // no property
    TR2_XXX10 = 0x20000000u, // no property
    TR2_XXX11 = 0x40000000u, // no property
    TR2_XXX12 = 0x80000000u, // no property
};

// Word 3: sustains, immunities, vulnerabilities and resistances.
enum : u32b {
    TR3_SUST_STR = 0x00000001u,
    TR3_SUST_INT = 0x00000002u,
    TR3_SUST_WIS = 0x00000004u,
    TR3_SUST_DEX = 0x00000008u,
    TR3_SUST_CON = 0x00000010u,
    TR3_SUST_CHR = 0x00000020u,
    TR3_HOLD_LIFE = 0x00000040u,
    TR3_VULN_ACID = 0x00000080u,
    TR3_VULN_ELEC = 0x00000100u,
    TR3_VULN_FIRE = 0x00000200u,
    TR3_VULN_COLD = 0x00000400u,
    TR3_IM_ACID = 0x00000800u,
    TR3_IM_ELEC = 0x00001000u,
    TR3_IM_FIRE = 0x00002000u,
    TR3_IM_COLD = 0x00004000u,
    TR3_RES_ACID = 0x00008000u,
    TR3_RES_ELEC = 0x00010000u,
    TR3_RES_FIRE = 0x00020000u,
    TR3_RES_COLD = 0x00040000u,
    TR3_RES_POIS = 0x00080000u,
    TR3_RES_FEAR = 0x00100000u,
    TR3_RES_LITE = 0x00200000u,
    TR3_RES_DARK = 0x00400000u,
    TR3_RES_BLIND = 0x00800000u,
    TR3_RES_CONFU = 0x01000000u,
    TR3_RES_SOUND = 0x02000000u,
    TR3_RES_SHARD = 0x04000000u,
    TR3_RES_NEXUS = 0x08000000u,
    TR3_RES_NETHR = 0x10000000u,
    TR3_RES_CHAOS = 0x20000000u,
    TR3_RES_DISEN = 0x40000000u,
    TR3_XXX13 = 0x80000000u, // no property
};

// Word 4: miscellaneous properties and curses.
enum : u32b {
    TR4_ACTIVATE = 0x00000001u,
    TR4_BLESSED = 0x00000002u,
    TR4_EASY_KNOW = 0x00000004u,
    TR4_FEATHER = 0x00000008u,
    TR4_FREE_ACT = 0x00000010u,
    TR4_HIDE_TYPE = 0x00000020u,
    TR4_IGNORE_ACID = 0x00000040u,
    TR4_IGNORE_COLD = 0x00000080u,
    TR4_IGNORE_ELEC = 0x00000100u,
    TR4_IGNORE_FIRE = 0x00000200u,
    TR4_IMPACT = 0x00000400u,
    TR4_INSTA_ART = 0x00000800u,
    TR4_INSTA_EGO = 0x00001000u,
    TR4_COULD2H = 0x00002000u,
    TR4_MUST2H = 0x00004000u,
    TR4_REGEN = 0x00008000u,
    TR4_SEE_INVIS = 0x00010000u,
    TR4_SHOW_MODS = 0x00020000u,
    TR4_SLOW_DIGEST = 0x00040000u,
    TR4_SOMELITE = 0x00080000u,
    TR4_TELEPATHY = 0x00100000u,
    TR4_TELEPORT = 0x00200000u,
    TR4_DRAIN_EXP = 0x00400000u,
    TR4_AGGRAVATE = 0x00800000u,
    TR4_AFRAID = 0x01000000u,
    TR4_LIGHT_CURSE = 0x02000000u,
    TR4_PERMA_CURSE = 0x04000000u,
    TR4_HEAVY_CURSE = 0x08000000u,
    TR4_XXX14 = 0x10000000u, // no property
    TR4_XXX15 = 0x20000000u, // no property
    TR4_XXX16 = 0x40000000u, // no property
    TR4_XXX17 = 0x80000000u, // no property
};

// The curses; an object is cursed only by its own word 4.
inline constexpr u32b TR4_CURSE_MASK = TR4_LIGHT_CURSE | TR4_PERMA_CURSE | TR4_HEAVY_CURSE;

// Whether the object carries any of the curses.
bool obj_is_cursed(const object_type *o);

// The bits an object shows once worn or tried, before it is known.
inline constexpr u32b TR1_OBVIOUS_MASK = 0xBE7F3F3Fu; // stats, infravision, tunnelling, blows, speed,
                                                      // shots, might and light; not stealth,
                                                      // searching, devices or vampiric
inline constexpr u32b TR2_OBVIOUS_MASK = 0x000F0000u; // the brands
inline constexpr u32b TR3_OBVIOUS_MASK = 0;
inline constexpr u32b TR4_OBVIOUS_MASK = 0x0F190002u; // blessed, see invisible, light, telepathy,
                                                      // fear and the curses
static_assert(TR4_OBVIOUS_MASK ==
              (TR4_BLESSED | TR4_SEE_INVIS | TR4_SOMELITE | TR4_TELEPATHY | TR4_AFRAID | TR4_CURSE_MASK));

// The data-file keywords of each word: entry i sets bit i.
extern const char *const k_info_flags1[32];
extern const char *const k_info_flags2[32];
extern const char *const k_info_flags3[32];
extern const char *const k_info_flags4[32];

// Sets the bit of the keyword in the first of the four tables that holds it (exact
// match): 0, or -1 when no table does.
int grab_one_object_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f4, const char *keyword);

// The effective words of an object: its kind's (or its artifact's), its ego's and its own;
// curses count only from the object's own word 4.
void object_flags(const object_type *o, u32b *f1, u32b *f2, u32b *f3, u32b *f4);
// The words as the player knows them: all of them once the object is known, the obvious
// bits once it has been tried, nothing before.
void object_flags_known(const object_type *o, u32b *f1, u32b *f2, u32b *f3, u32b *f4);
// True when the object's effective word 4 has TR4_BLESSED.
bool is_blessed(const object_type *o);
