// The records of the race, class, history and spell files.
#pragma once

#include "core/types.h"

// Statistics, indexing every per-statistic array of the race, class and player records.
inline constexpr int A_STR = 0;
inline constexpr int A_INT = 1;
inline constexpr int A_WIS = 2;
inline constexpr int A_DEX = 3;
inline constexpr int A_CON = 4;
inline constexpr int A_CHR = 5;
inline constexpr int A_MAX = 6;

// Skills, indexing every skills array of the race, class and player records.
inline constexpr int SKILL_DISARM = 0;
inline constexpr int SKILL_DEVICE = 1;
inline constexpr int SKILL_SAVE = 2;
inline constexpr int SKILL_STEALTH = 3;
inline constexpr int SKILL_SEARCH = 4;
inline constexpr int SKILL_SEARCH_FREQUENCY = 5;
inline constexpr int SKILL_TO_HIT_MELEE = 6;
inline constexpr int SKILL_TO_HIT_BOW = 7;
inline constexpr int SKILL_TO_HIT_THROW = 8;
inline constexpr int SKILL_DIGGING = 9;
inline constexpr int SKILL_MAX = 10;

inline constexpr int PY_MAX_TITLES = 10;  // class titles, one per band of levels
inline constexpr int MAX_START_ITEMS = 9; // starting items of a class
inline constexpr int PY_MAX_SPELLS = 64;  // spells of one realm
inline constexpr int PY_MAX_CLASSES = 8;  // classes a race's class_choice can name

// A playable race (records of p_info).
struct player_race {
    u32b name; // name-pool offset
    u32b text; // text-pool offset (the race file has no texts)

    s16b stat_adj[A_MAX];
    s16b skills[SKILL_MAX];

    byte hit_die;
    byte exp_factor;
    byte base_age;
    byte age_range;

    byte male_height;
    byte male_height_range;
    byte male_weight;
    byte male_weight_range;
    byte female_height;
    byte female_height_range;
    byte female_weight;
    byte female_weight_range;

    byte infravision;
    byte class_choice;  // bit n set: class n may be chosen with this race
    u16b history_chart; // the first chart of the race's background

    u32b flags1; // object flag words the race grants
    u32b flags2;
    u32b flags3;
    u32b flags4;
};

// An item a new character of the class starts with; tval 0 marks an empty entry.
struct start_item {
    byte tval;
    byte sval;
    byte min;
    byte max;
};

// One spell's cost for a class, indexed by the spell's number within its realm.
struct spell_info {
    byte level;
    byte mana;
    byte fail;
    byte exp;
};

struct player_magic {
    spell_info spells[PY_MAX_SPELLS];
};

// Class keyword bits of player_class::flags, in the order of the class file's keywords.
inline constexpr u32b CF_EXTRA_SHOT = 0x01;    // an extra shot with arrows at levels 20 and 40
inline constexpr u32b CF_BRAVERY_30 = 0x02;    // resists fear from level 30
inline constexpr u32b CF_BLESS_WEAPON = 0x04;  // fights badly with unblessed swords and polearms
inline constexpr u32b CF_CUMBER_GLOVE = 0x08;  // gloves hinder spellcasting
inline constexpr u32b CF_ZERO_FAIL = 0x10;     // spells can reach no chance of failure
inline constexpr u32b CF_BEAM = 0x20;          // bolt spells beam more often
inline constexpr u32b CF_CHOOSE_SPELLS = 0x40; // picks the spells it learns

// A playable class (records of c_info).
struct player_class {
    u32b name;                  // name-pool offset
    u32b titles[PY_MAX_TITLES]; // text-pool offsets

    s16b stat_adj[A_MAX];
    s16b skills[SKILL_MAX];
    s16b skill_gain[SKILL_MAX]; // growth of each skill with level

    s16b hit_die;
    s16b exp_factor;

    u32b flags; // CF_* class keyword bits

    s16b max_blows;
    s16b blow_min_weight;
    s16b blow_multiplier;

    byte book_tval; // object class of the class's spellbooks, 0 for none
    s16b spell_stat;
    s16b spell_first_level;
    s16b spell_weight_limit;

    s32b sense_base; // pseudo-identification timing
    s16b sense_divisor;

    start_item start_items[MAX_START_ITEMS];

    player_magic magic;
};

// One line of a background history chart (records of h_info, in file order).
struct hist_type {
    u32b text; // text-pool offset
    byte roll; // selection roll of the line within its chart
    byte chart;
    byte next_chart;
    byte bonus;
};

// A spell's description (records of s_info).
struct spell_type {
    u32b name;
    u32b text;
    byte realm; // 0 for magic books (class 85), 1 for prayer books (class 86)
    byte tval;  // the book's class and kind
    byte sval;
    byte book_slot;   // position in the book, 0-8
    byte realm_index; // number within the realm: the index into a class's magic
};

// The bounds of the spell layout: kinds of book and positions in a book per realm.
inline constexpr int SPELL_REALMS = 2;
inline constexpr int BOOKS_PER_REALM = 9;
inline constexpr int SPELLS_PER_BOOK = 9;

// Per realm, book (the book's sval) and place in the book, the index of the spell record
// that stands there, or -1; built at start-up.
extern s16b spell_list[SPELL_REALMS][BOOKS_PER_REALM][SPELLS_PER_BOOK];

// The loaded arrays and their pools; null until loaded. Their sizes are the p_max, c_max,
// h_max and s_max fields of z_info.
extern player_race *p_info;
extern char *p_name;
extern char *p_text;
extern player_class *c_info;
extern char *c_name;
extern char *c_text;
extern hist_type *h_info;
extern char *h_text;
extern spell_type *s_info;
extern char *s_name;
extern char *s_text;
