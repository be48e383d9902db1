// Named bits of a race's flag and spell words. Bit i of word n is keyword i of the monster
// file's keyword table for that word, so the names follow the tables row by row; the
// placeholder keywords (XXX...) have no name, and their bits stay unused.
#pragma once

#include "core/types.h"

// Property flags, word 0: kind, gender, display, generation and drops.
inline constexpr u32b RF0_UNIQUE = 1u << 0;
inline constexpr u32b RF0_QUESTOR = 1u << 1;
inline constexpr u32b RF0_MALE = 1u << 2;
inline constexpr u32b RF0_FEMALE = 1u << 3;
inline constexpr u32b RF0_CHAR_CLEAR = 1u << 4;
inline constexpr u32b RF0_CHAR_MULTI = 1u << 5;
inline constexpr u32b RF0_ATTR_CLEAR = 1u << 6;
inline constexpr u32b RF0_ATTR_MULTI = 1u << 7;
inline constexpr u32b RF0_FORCE_DEPTH = 1u << 8;
inline constexpr u32b RF0_FORCE_MAXHP = 1u << 9;
inline constexpr u32b RF0_FORCE_SLEEP = 1u << 10;
inline constexpr u32b RF0_FORCE_EXTRA = 1u << 11;
inline constexpr u32b RF0_FRIEND = 1u << 12;
inline constexpr u32b RF0_FRIENDS = 1u << 13;
inline constexpr u32b RF0_ESCORT = 1u << 14;
inline constexpr u32b RF0_ESCORTS = 1u << 15;
inline constexpr u32b RF0_NEVER_BLOW = 1u << 16;
inline constexpr u32b RF0_NEVER_MOVE = 1u << 17;
inline constexpr u32b RF0_RAND_25 = 1u << 18;
inline constexpr u32b RF0_RAND_50 = 1u << 19;
inline constexpr u32b RF0_ONLY_GOLD = 1u << 20;
inline constexpr u32b RF0_ONLY_ITEM = 1u << 21;
inline constexpr u32b RF0_DROP_40 = 1u << 22;
inline constexpr u32b RF0_DROP_60 = 1u << 23;
inline constexpr u32b RF0_DROP_1 = 1u << 24;
inline constexpr u32b RF0_DROP_2 = 1u << 25;
inline constexpr u32b RF0_DROP_3 = 1u << 26;
inline constexpr u32b RF0_DROP_4 = 1u << 27;
inline constexpr u32b RF0_DROP_GOOD = 1u << 28;
inline constexpr u32b RF0_DROP_GREAT = 1u << 29;
inline constexpr u32b RF0_DROP_20 = 1u << 30;
inline constexpr u32b RF0_DROP_CHOSEN = 1u << 31;

// Property flags, word 1: mind, movement and abilities.
inline constexpr u32b RF1_STUPID = 1u << 0;
inline constexpr u32b RF1_SMART = 1u << 1;
// bit 2 unused (XXX1X2)
// bit 3 unused (XXX2X2)
inline constexpr u32b RF1_INVISIBLE = 1u << 4;
inline constexpr u32b RF1_COLD_BLOOD = 1u << 5;
inline constexpr u32b RF1_EMPTY_MIND = 1u << 6;
inline constexpr u32b RF1_WEIRD_MIND = 1u << 7;
inline constexpr u32b RF1_MULTIPLY = 1u << 8;
inline constexpr u32b RF1_REGENERATE = 1u << 9;
// bit 10 unused (XXX3X2)
// bit 11 unused (XXX4X2)
inline constexpr u32b RF1_POWERFUL = 1u << 12;
// bit 13 unused (XXX5X2)
// bit 14 unused (XXX7X2)
// bit 15 unused (XXX6X2)
inline constexpr u32b RF1_OPEN_DOOR = 1u << 16;
inline constexpr u32b RF1_BASH_DOOR = 1u << 17;
inline constexpr u32b RF1_PASS_WALL = 1u << 18;
inline constexpr u32b RF1_KILL_WALL = 1u << 19;
inline constexpr u32b RF1_MOVE_BODY = 1u << 20;
inline constexpr u32b RF1_KILL_BODY = 1u << 21;
inline constexpr u32b RF1_TAKE_ITEM = 1u << 22;
inline constexpr u32b RF1_KILL_ITEM = 1u << 23;
inline constexpr u32b RF1_BRAIN_1 = 1u << 24;
inline constexpr u32b RF1_BRAIN_2 = 1u << 25;
inline constexpr u32b RF1_BRAIN_3 = 1u << 26;
inline constexpr u32b RF1_BRAIN_4 = 1u << 27;
inline constexpr u32b RF1_BRAIN_5 = 1u << 28;
inline constexpr u32b RF1_BRAIN_6 = 1u << 29;
inline constexpr u32b RF1_BRAIN_7 = 1u << 30;
inline constexpr u32b RF1_BRAIN_8 = 1u << 31;

// Property flags, word 2: race groups, vulnerabilities and resistances.
inline constexpr u32b RF2_ORC = 1u << 0;
inline constexpr u32b RF2_TROLL = 1u << 1;
inline constexpr u32b RF2_GIANT = 1u << 2;
inline constexpr u32b RF2_DRAGON = 1u << 3;
inline constexpr u32b RF2_DEMON = 1u << 4;
inline constexpr u32b RF2_UNDEAD = 1u << 5;
inline constexpr u32b RF2_EVIL = 1u << 6;
inline constexpr u32b RF2_ANIMAL = 1u << 7;
inline constexpr u32b RF2_METAL = 1u << 8;
// bit 9 unused (XXX2X3)
// bit 10 unused (XXX3X3)
// bit 11 unused (XXX4X3)
inline constexpr u32b RF2_HURT_LITE = 1u << 12;
inline constexpr u32b RF2_HURT_ROCK = 1u << 13;
inline constexpr u32b RF2_HURT_FIRE = 1u << 14;
inline constexpr u32b RF2_HURT_COLD = 1u << 15;
inline constexpr u32b RF2_IM_ACID = 1u << 16;
inline constexpr u32b RF2_IM_ELEC = 1u << 17;
inline constexpr u32b RF2_IM_FIRE = 1u << 18;
inline constexpr u32b RF2_IM_COLD = 1u << 19;
inline constexpr u32b RF2_IM_POIS = 1u << 20;
// bit 21 unused (XXX5X3)
inline constexpr u32b RF2_RES_NETH = 1u << 22;
inline constexpr u32b RF2_IM_WATER = 1u << 23;
inline constexpr u32b RF2_RES_PLAS = 1u << 24;
inline constexpr u32b RF2_RES_NEXUS = 1u << 25;
inline constexpr u32b RF2_RES_DISE = 1u << 26;
// bit 27 unused (XXX6X3)
inline constexpr u32b RF2_NO_FEAR = 1u << 28;
inline constexpr u32b RF2_NO_STUN = 1u << 29;
inline constexpr u32b RF2_NO_CONF = 1u << 30;
inline constexpr u32b RF2_NO_SLEEP = 1u << 31;

// Spells, word 0: innate attacks (spell numbers 1-32).
inline constexpr u32b RSF0_SHRIEK = 1u << 0;
// bit 1 unused (XXX2X4)
// bit 2 unused (XXX3X4)
// bit 3 unused (XXX4X4)
inline constexpr u32b RSF0_ARROW_1 = 1u << 4;
inline constexpr u32b RSF0_ARROW_2 = 1u << 5;
inline constexpr u32b RSF0_ARROW_3 = 1u << 6;
inline constexpr u32b RSF0_ARROW_4 = 1u << 7;
inline constexpr u32b RSF0_BR_ACID = 1u << 8;
inline constexpr u32b RSF0_BR_ELEC = 1u << 9;
inline constexpr u32b RSF0_BR_FIRE = 1u << 10;
inline constexpr u32b RSF0_BR_COLD = 1u << 11;
inline constexpr u32b RSF0_BR_POIS = 1u << 12;
inline constexpr u32b RSF0_BR_NETH = 1u << 13;
inline constexpr u32b RSF0_BR_LITE = 1u << 14;
inline constexpr u32b RSF0_BR_DARK = 1u << 15;
inline constexpr u32b RSF0_BR_CONF = 1u << 16;
inline constexpr u32b RSF0_BR_SOUN = 1u << 17;
inline constexpr u32b RSF0_BR_CHAO = 1u << 18;
inline constexpr u32b RSF0_BR_DISE = 1u << 19;
inline constexpr u32b RSF0_BR_NEXU = 1u << 20;
inline constexpr u32b RSF0_BR_TIME = 1u << 21;
inline constexpr u32b RSF0_BR_INER = 1u << 22;
inline constexpr u32b RSF0_BR_GRAV = 1u << 23;
inline constexpr u32b RSF0_BR_SHAR = 1u << 24;
inline constexpr u32b RSF0_BR_PLAS = 1u << 25;
inline constexpr u32b RSF0_BR_WALL = 1u << 26;
inline constexpr u32b RSF0_BR_MANA = 1u << 27;
// bit 28 unused (XXX5X4)
// bit 29 unused (XXX6X4)
// bit 30 unused (XXX7X4)
inline constexpr u32b RSF0_BOULDER = 1u << 31;

// Spells, word 1: balls, bolts and curses (spell numbers 33-64).
inline constexpr u32b RSF1_BA_ACID = 1u << 0;
inline constexpr u32b RSF1_BA_ELEC = 1u << 1;
inline constexpr u32b RSF1_BA_FIRE = 1u << 2;
inline constexpr u32b RSF1_BA_COLD = 1u << 3;
inline constexpr u32b RSF1_BA_POIS = 1u << 4;
inline constexpr u32b RSF1_BA_NETH = 1u << 5;
inline constexpr u32b RSF1_BA_WATE = 1u << 6;
inline constexpr u32b RSF1_BA_MANA = 1u << 7;
inline constexpr u32b RSF1_BA_DARK = 1u << 8;
inline constexpr u32b RSF1_DRAIN_MANA = 1u << 9;
inline constexpr u32b RSF1_MIND_BLAST = 1u << 10;
inline constexpr u32b RSF1_BRAIN_SMASH = 1u << 11;
inline constexpr u32b RSF1_CAUSE_1 = 1u << 12;
inline constexpr u32b RSF1_CAUSE_2 = 1u << 13;
inline constexpr u32b RSF1_CAUSE_3 = 1u << 14;
inline constexpr u32b RSF1_CAUSE_4 = 1u << 15;
inline constexpr u32b RSF1_BO_ACID = 1u << 16;
inline constexpr u32b RSF1_BO_ELEC = 1u << 17;
inline constexpr u32b RSF1_BO_FIRE = 1u << 18;
inline constexpr u32b RSF1_BO_COLD = 1u << 19;
inline constexpr u32b RSF1_BO_POIS = 1u << 20;
inline constexpr u32b RSF1_BO_NETH = 1u << 21;
inline constexpr u32b RSF1_BO_WATE = 1u << 22;
inline constexpr u32b RSF1_BO_MANA = 1u << 23;
inline constexpr u32b RSF1_BO_PLAS = 1u << 24;
inline constexpr u32b RSF1_BO_ICEE = 1u << 25;
inline constexpr u32b RSF1_MISSILE = 1u << 26;
inline constexpr u32b RSF1_SCARE = 1u << 27;
inline constexpr u32b RSF1_BLIND = 1u << 28;
inline constexpr u32b RSF1_CONF = 1u << 29;
inline constexpr u32b RSF1_SLOW = 1u << 30;
inline constexpr u32b RSF1_HOLD = 1u << 31;

// Spells, word 2: movement, tricks and summons (spell numbers 65-96).
inline constexpr u32b RSF2_HASTE = 1u << 0;
// bit 1 unused (XXX1X6)
inline constexpr u32b RSF2_HEAL = 1u << 2;
// bit 3 unused (XXX2X6)
inline constexpr u32b RSF2_BLINK = 1u << 4;
inline constexpr u32b RSF2_TPORT = 1u << 5;
// bit 6 unused (XXX3X6)
// bit 7 unused (XXX4X6)
inline constexpr u32b RSF2_TELE_TO = 1u << 8;
inline constexpr u32b RSF2_TELE_AWAY = 1u << 9;
inline constexpr u32b RSF2_TELE_LEVEL = 1u << 10;
// bit 11 unused (XXX5)
inline constexpr u32b RSF2_DARKNESS = 1u << 12;
inline constexpr u32b RSF2_TRAPS = 1u << 13;
inline constexpr u32b RSF2_FORGET = 1u << 14;
// bit 15 unused (XXX6X6)
inline constexpr u32b RSF2_S_KIN = 1u << 16;
inline constexpr u32b RSF2_S_HI_DEMON = 1u << 17;
inline constexpr u32b RSF2_S_MONSTER = 1u << 18;
inline constexpr u32b RSF2_S_MONSTERS = 1u << 19;
inline constexpr u32b RSF2_S_ANIMAL = 1u << 20;
inline constexpr u32b RSF2_S_SPIDER = 1u << 21;
inline constexpr u32b RSF2_S_HOUND = 1u << 22;
inline constexpr u32b RSF2_S_HYDRA = 1u << 23;
inline constexpr u32b RSF2_S_ANGEL = 1u << 24;
inline constexpr u32b RSF2_S_DEMON = 1u << 25;
inline constexpr u32b RSF2_S_UNDEAD = 1u << 26;
inline constexpr u32b RSF2_S_DRAGON = 1u << 27;
inline constexpr u32b RSF2_S_HI_UNDEAD = 1u << 28;
inline constexpr u32b RSF2_S_HI_DRAGON = 1u << 29;
inline constexpr u32b RSF2_S_WRAITH = 1u << 30;
inline constexpr u32b RSF2_S_UNIQUE = 1u << 31;
