// The monster race record: one per race, filled from the monster file at start-up.
#pragma once

#include "core/types.h"
#include "world/monster_flags.h"

// The most blows a race has.
inline constexpr int MONSTER_BLOW_MAX = 4;

// One melee blow; a method of 0 ends the race's list.
struct monster_blow {
    byte method; // index into the blow method names
    byte effect; // index into the blow effect names, 0 for none
    byte dice;
    byte sides;
};

struct monster_race {
    u32b name; // name-pool offset
    u32b text; // text-pool offset of the description

    s16b hit_points;
    s16b armour;
    s16b sleep;  // initial sleep
    byte vision; // detection range in grids
    byte speed;  // 110 is normal

    s32b mexp; // experience value

    s16b power;         // power rating, set by the start-up rating
    s16b damage_rating; // the rating's damage estimate

    byte freq_innate; // chance in percent of an innate ability
    byte freq_spell;  // chance in percent of a spell

    u32b flags0; // property flags, keywords r_info_flags0
    u32b flags1;
    u32b flags2;
    u32b spell_flags0; // spells, keywords r_info_spell_flags0
    u32b spell_flags1;
    u32b spell_flags2;

    monster_blow blow[MONSTER_BLOW_MAX];

    byte level;  // native depth, 0-127
    byte rarity; // generated one time in rarity; 0 never by depth

    byte d_attr; // default colour and glyph
    byte d_char;
    byte x_attr; // colour and glyph in use
    byte x_char;

    byte max_num; // how many may live (run time)
    byte cur_num; // how many live (run time)
};

// The highest native depth a race may have: the allocation tables count depths 0-127.
inline constexpr int MONSTER_LEVEL_MAX = 127;

// The loaded races and their pools; null until loaded. r_max (of z_info) races.
extern monster_race *r_info;
extern char *r_name;
extern char *r_text;
