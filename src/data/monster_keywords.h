// The keywords of the monster file: blow methods and effects, property flags and spells.
#pragma once

// Blow methods and effects: a blow's method and effect are indices into these tables;
// entry 0 is the empty name (no method ends a race's blows; no effect does no more harm).
inline constexpr int RBM_MAX = 25;
inline constexpr int RBE_MAX = 30;
extern const char *const r_info_blow_method[RBM_MAX];
extern const char *const r_info_blow_effect[RBE_MAX];

// The named blow methods and effects: each is its keyword's index in the tables above (the
// tables' file checks that they agree); the placeholder methods (XXX...) have no name.
inline constexpr int RBM_HIT = 1, RBM_TOUCH = 2, RBM_PUNCH = 3, RBM_KICK = 4, RBM_CLAW = 5, RBM_BITE = 6,
                     RBM_STING = 7, RBM_BUTT = 9, RBM_CRUSH = 10, RBM_ENGULF = 11, RBM_CRAWL = 13,
                     RBM_DROOL = 14, RBM_SPIT = 15, RBM_GAZE = 17, RBM_WAIL = 18, RBM_SPORE = 19,
                     RBM_BEG = 21, RBM_INSULT = 22, RBM_MOAN = 23;
inline constexpr int RBE_HURT = 1, RBE_POISON = 2, RBE_UN_BONUS = 3, RBE_UN_POWER = 4, RBE_EAT_GOLD = 5,
                     RBE_EAT_ITEM = 6, RBE_EAT_FOOD = 7, RBE_EAT_LITE = 8, RBE_ACID = 9, RBE_ELEC = 10,
                     RBE_FIRE = 11, RBE_COLD = 12, RBE_BLIND = 13, RBE_CONFUSE = 14, RBE_TERRIFY = 15,
                     RBE_PARALYZE = 16, RBE_LOSE_STR = 17, RBE_LOSE_INT = 18, RBE_LOSE_WIS = 19,
                     RBE_LOSE_DEX = 20, RBE_LOSE_CON = 21, RBE_LOSE_CHR = 22, RBE_LOSE_ALL = 23,
                     RBE_SHATTER = 24, RBE_EXP_10 = 25, RBE_EXP_20 = 26, RBE_EXP_40 = 27, RBE_EXP_80 = 28,
                     RBE_HALLU = 29;

// Bit i of a race's flag word n is keyword i of r_info_flags<n>; likewise for the spell
// words. The spell number of bit i is i + 1 in word 0, i + 33 in word 1, i + 65 in word 2.
extern const char *const r_info_flags0[32];
extern const char *const r_info_flags1[32];
extern const char *const r_info_flags2[32];
extern const char *const r_info_spell_flags0[32];
extern const char *const r_info_spell_flags1[32];
extern const char *const r_info_spell_flags2[32];
