// Monster spells: whether a monster casts this turn, which of its spells, and what the
// spell does. Spells are numbered 1 to 96 over the race's three spell words: number n is
// bit (n - 1) % 32 of word (n - 1) / 32. Numbers 1-32 are innate attacks that never fail.
#pragma once

#include "core/types.h"

struct monster_race;

// The spell numbers, in the order of the spell words' bits; the XXX numbers are unused.
enum monster_spell : int {
    RSF_SHRIEK = 1,
    RSF_XXX2X4,
    RSF_XXX3X4,
    RSF_XXX4X4,
    RSF_ARROW_1,
    RSF_ARROW_2,
    RSF_ARROW_3,
    RSF_ARROW_4,
    RSF_BR_ACID,
    RSF_BR_ELEC,
    RSF_BR_FIRE,
    RSF_BR_COLD,
    RSF_BR_POIS,
    RSF_BR_NETH,
    RSF_BR_LITE,
    RSF_BR_DARK,
    RSF_BR_CONF,
    RSF_BR_SOUN,
    RSF_BR_CHAO,
    RSF_BR_DISE,
    RSF_BR_NEXU,
    RSF_BR_TIME,
    RSF_BR_INER,
    RSF_BR_GRAV,
    RSF_BR_SHAR,
    RSF_BR_PLAS,
    RSF_BR_WALL,
    RSF_BR_MANA,
    RSF_XXX5X4,
    RSF_XXX6X4,
    RSF_XXX7X4,
    RSF_BOULDER,
    RSF_BA_ACID,
    RSF_BA_ELEC,
    RSF_BA_FIRE,
    RSF_BA_COLD,
    RSF_BA_POIS,
    RSF_BA_NETH,
    RSF_BA_WATE,
    RSF_BA_MANA,
    RSF_BA_DARK,
    RSF_DRAIN_MANA,
    RSF_MIND_BLAST,
    RSF_BRAIN_SMASH,
    RSF_CAUSE_1,
    RSF_CAUSE_2,
    RSF_CAUSE_3,
    RSF_CAUSE_4,
    RSF_BO_ACID,
    RSF_BO_ELEC,
    RSF_BO_FIRE,
    RSF_BO_COLD,
    RSF_BO_POIS,
    RSF_BO_NETH,
    RSF_BO_WATE,
    RSF_BO_MANA,
    RSF_BO_PLAS,
    RSF_BO_ICEE,
    RSF_MISSILE,
    RSF_SCARE,
    RSF_BLIND,
    RSF_CONF,
    RSF_SLOW,
    RSF_HOLD,
    RSF_HASTE,
    RSF_XXX1X6,
    RSF_HEAL,
    RSF_XXX2X6,
    RSF_BLINK,
    RSF_TPORT,
    RSF_XXX3X6,
    RSF_XXX4X6,
    RSF_TELE_TO,
    RSF_TELE_AWAY,
    RSF_TELE_LEVEL,
    RSF_XXX5,
    RSF_DARKNESS,
    RSF_TRAPS,
    RSF_FORGET,
    RSF_XXX6X6,
    RSF_S_KIN,
    RSF_S_HI_DEMON,
    RSF_S_MONSTER,
    RSF_S_MONSTERS,
    RSF_S_ANIMAL,
    RSF_S_SPIDER,
    RSF_S_HOUND,
    RSF_S_HYDRA,
    RSF_S_ANGEL,
    RSF_S_DEMON,
    RSF_S_UNDEAD,
    RSF_S_DRAGON,
    RSF_S_HI_UNDEAD,
    RSF_S_HI_DRAGON,
    RSF_S_WRAITH,
    RSF_S_UNIQUE,
};
inline constexpr int RSF_MAX = RSF_S_UNIQUE;
// The last innate attack.
inline constexpr int RSF_INNATE_LAST = RSF_BOULDER;

// A set of spells: the three spell words.
struct spell_set {
    u32b w[3];
};

// The spell's word and bit in a set.
constexpr int spell_word(int spell)
{
    return (spell - 1) / 32;
}
constexpr u32b spell_bit(int spell)
{
    return 1u << ((spell - 1) % 32);
}

// Whether the set is empty, has any of another, or holds the spell.
bool spells_empty(const spell_set &s);
bool spells_any(const spell_set &s, const spell_set &of);
bool spells_has(const spell_set &s, int spell);

// The spell groups the choice works with.
extern const spell_set SPELLS_BOLT;
extern const spell_set SPELLS_SUMMON;
extern const spell_set SPELLS_ESCAPE;
extern const spell_set SPELLS_ATTACK;
extern const spell_set SPELLS_ANNOY;
extern const spell_set SPELLS_SPEED;
extern const spell_set SPELLS_HEAL;
extern const spell_set SPELLS_TACTIC;
// What a smart monster near death keeps: the tricks, the escapes and the summons.
extern const spell_set SPELLS_DESPERATE;

// A test of prob in 100, halved for a race that is not SMART.
bool int_outof(int race_idx, int prob);
// Takes from the set the spells the monster believes the player shrugs off: what it
// learned, and under adult_ai_cheat what the player really has.
void remove_bad_spells(int m_idx, spell_set *spells);
// Whether a monster on the grid has room to summon: a free grid in its sight within 2.
bool summon_possible(int y, int x);
// The spell to cast out of the set: under adult_ai_smart a tactic first narrows the set,
// then one is drawn at random; 0 for none.
int choose_attack_spell(int m_idx, spell_set spells);

// A bolt from the monster at the player, stopped by the first monster in the way.
bool bolt(int m_idx, int typ, int dam);
// A breath or ball from the monster at the player: radius 3 for a POWERFUL race, else 2.
bool breath(int m_idx, int typ, int dam);

// The most hit points the spell takes from a player who resists nothing, cast by a race
// at its race's hit points; 0 for a spell that does not hurt.
int spell_damage_most(const monster_race *race, int spell);

// Monster m_idx casts the spell at the player: its message, its effect, what the monster
// learns and what the lore records.
void cast_monster_spell(int m_idx, int spell);

// Lets monster m_idx cast a spell at the player if it will; true when it used its turn so.
bool make_attack_spell(int m_idx);
