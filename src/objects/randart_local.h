// The random-artifact generator's shared state and steps, for its own files (and tests):
// the measurements of the standard set, the learned ability frequencies, the operations
// on one record and the construction of one artifact.
#pragma once

#include "core/types.h"

struct artifact_type;
struct file_handle;

// ------------------------------------------------------------ the driver (randart.cpp)

// Artifacts that are never rebuilt. The specials, below ART_SPECIAL_MAX, keep their base.
inline constexpr int ART_POWER_KALDRIM = 13;
inline constexpr int ART_ZHARGUL = 34;
inline constexpr int ART_THUNMAR = 111;
bool randart_fixed(int a_idx);

// The log switch: on, every step writes its line to log_file while a full generation has
// it open.
extern int verbose;
extern file_handle *log_file;
// Writes one line to the log when it is open and the switch is on.
void randart_log(const char *fmt, ...);

// The measurements of the standard set, one entry per artifact index (null between
// generations).
extern s32b *base_power;
extern byte *base_item_level;
extern byte *base_item_prob;
extern byte *base_art_rarity;

// How many records of each class the measured set holds, over all indices.
extern s16b art_bow_total, art_melee_total, art_boot_total, art_glove_total, art_headgear_total,
    art_shield_total, art_cloak_total, art_armor_total, art_other_total, art_total;

// Fills the measurements and class counts from the current records.
void store_base_power();
// The power of artifact a_idx as its record stands; 0 for an empty record.
s32b artifact_power(int a_idx);
// Names every artifact anew from the current seed and replaces the name pool.
errr init_names();
// True when every class quota is met over indices 16 and up.
bool artifacts_acceptable();
// Rebuilds every artifact until the set is acceptable (or the passes run out).
void scramble();

// ----------------------------------------------------- frequencies (randart_freq.cpp)

inline constexpr int ART_ABILITY_MAX = 82;

// The abilities drawn by number; the numbers the other steps name.
enum : int {
    ART_IDX_BOW_SHOTS = 0,
    ART_IDX_BOW_MIGHT = 1,
    ART_IDX_WEAPON_HIT = 2,
    ART_IDX_WEAPON_DAM = 3,
    ART_IDX_NONWEAPON_HIT = 4,
    ART_IDX_NONWEAPON_DAM = 5,
    ART_IDX_NONWEAPON_HIT_DAM = 6,
    ART_IDX_MELEE_BLESS = 7,
    ART_IDX_MELEE_BRAND = 8,
    ART_IDX_MELEE_SINV = 9,
    ART_IDX_MELEE_BLOWS = 10,
    ART_IDX_MELEE_AC = 11,
    ART_IDX_MELEE_DICE = 12,
    ART_IDX_MELEE_WEIGHT = 13,
    ART_IDX_MELEE_TUNN = 14,
    ART_IDX_ALLARMOR_WEIGHT = 15,
    ART_IDX_BOOT_AC = 16,
    ART_IDX_BOOT_FEATHER = 17,
    ART_IDX_BOOT_STEALTH = 18,
    ART_IDX_BOOT_SPEED = 19,
    ART_IDX_GLOVE_AC = 20,
    ART_IDX_GLOVE_FA = 21,
    ART_IDX_GLOVE_DEX = 22,
    ART_IDX_HELM_AC = 23,
    ART_IDX_HELM_RBLIND = 24,
    ART_IDX_HELM_ESP = 25,
    ART_IDX_HELM_SINV = 26,
    ART_IDX_HELM_WIS = 27,
    ART_IDX_HELM_INT = 28,
    ART_IDX_SHIELD_AC = 29,
    ART_IDX_SHIELD_LRES = 30,
    ART_IDX_CLOAK_AC = 31,
    ART_IDX_CLOAK_STEALTH = 32,
    ART_IDX_ARMOR_AC = 33,
    ART_IDX_ARMOR_STEALTH = 34,
    ART_IDX_ARMOR_HLIFE = 35,
    ART_IDX_ARMOR_CON = 36,
    ART_IDX_ARMOR_LRES = 37,
    ART_IDX_ARMOR_ALLRES = 38,
    ART_IDX_ARMOR_HRES = 39,
    ART_IDX_GEN_STAT = 40,
    ART_IDX_GEN_SUST = 41,
    ART_IDX_GEN_STEALTH = 42,
    ART_IDX_GEN_SEARCH = 43,
    ART_IDX_GEN_INFRA = 44,
    ART_IDX_GEN_SPEED = 45,
    ART_IDX_GEN_IMMUNE = 46,
    ART_IDX_GEN_FA = 47,
    ART_IDX_GEN_HLIFE = 48,
    ART_IDX_GEN_FEATHER = 49,
    ART_IDX_GEN_LITE = 50,
    ART_IDX_GEN_SINV = 51,
    ART_IDX_GEN_ESP = 52,
    ART_IDX_GEN_SDIG = 53,
    ART_IDX_GEN_REGEN = 54,
    ART_IDX_GEN_LRES = 55,
    ART_IDX_GEN_RPOIS = 56, // the high resists follow in word-3 order to disenchantment, 67
    ART_IDX_GEN_RFEAR = 57,
    ART_IDX_GEN_RBLIND = 60,
    ART_IDX_GEN_RDISEN = 67,
    ART_IDX_GEN_AC = 68,
    ART_IDX_GEN_TUNN = 69,
    ART_IDX_MELEE_DICE_SUPER = 70,
    ART_IDX_BOW_SHOTS_SUPER = 71,
    ART_IDX_BOW_MIGHT_SUPER = 72,
    ART_IDX_GEN_SPEED_SUPER = 73,
    ART_IDX_WEAPON_AGGR = 74,
    ART_IDX_NONWEAPON_AGGR = 75,
    ART_IDX_MELEE_SLAY = 76,
    ART_IDX_MELEE_BLOWS_SUPER = 77,
    ART_IDX_NONWEAPON_BRAND = 78,
    ART_IDX_NONWEAPON_SLAY = 79,
    ART_IDX_BOW_BRAND = 80,
    ART_IDX_BOW_SLAY = 81,
};

// The bonuses a new base item starts with, and the typical step of a bonus ability.
inline constexpr int MEAN_HIT_STARTVAL = 10;
inline constexpr int MEAN_DAM_STARTVAL = 10;
inline constexpr int MEAN_AC_STARTVAL = 15;
inline constexpr int MEAN_HIT_INCREMENT = 3;
inline constexpr int MEAN_DAM_INCREMENT = 3;
inline constexpr int MEAN_AC_INCREMENT = 5;

// How often each ability occurs in the measured set, scaled by class; and the cumulative
// table of the artifact being built.
extern s16b artprobs[ART_ABILITY_MAX];
extern s16b art_freq[ART_ABILITY_MAX];

// Learns artprobs from the records and the measurements (store_base_power first).
void parse_frequencies();
// The minimums and halvings applied to the learned counts.
void adjust_freqs();
// The cumulative frequencies of the abilities the record's class may get.
void build_freq_table(const artifact_type *a, s16b *table);
// An ability drawn from a cumulative table.
int choose_ability(const s16b *table);

// The numbers of slay (and kill) and of brand rows whose bit the flags2 word has.
int count_slays(u32b f2);
int count_brands(u32b f2);

// ------------------------------------------------------ operations (randart_ability.cpp)

// Adds one drawn ability to the record; target is the record's target power.
void add_ability(artifact_type *a, int target);
// Applies ability index (0 to ART_ABILITY_MAX - 1).
void add_ability_aux(artifact_type *a, int index, int target);
// Strips what the record's other properties make pointless.
void remove_contradictory(artifact_type *a);
// Assigns or grows the shared first modifier.
void do_pval(artifact_type *a);
// Sets TR4_BLESSED.
void add_bless_weapon(artifact_type *a);

// --------------------------------------------------- construction (randart_build.cpp)

// Replaces artifact a_idx by a random one of about its measured power.
void scramble_artifact(int a_idx);
// Gives the record a new base item with its starting bonuses; the kind, or 0 (record
// unchanged) when the table names no kind.
int choose_item(int a_idx);
// The base item a level roll gives in the class item_choices chose (TV_SOFT_ARMOR stands
// for all body armour, TV_HELM for all headgear).
void randart_base_item(int choice_tval, int roll, int *tval, int *sval);
// The i-th (tval, sval) of every base item the generator may choose; false past the last.
bool randart_base_item_at(int i, int *tval, int *sval);
// May give the record one unusually strong property.
void try_supercharge(artifact_type *a, int target);
// Adds bad properties and curses.
void do_curse(artifact_type *a);
