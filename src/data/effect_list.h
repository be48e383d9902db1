// The names of the effect numbers: the vocabulary of the data files' effect fields, and
// the EF_* constants the code uses for them.
#pragma once

// Every effect in number order, four to a row (the comment numbers the row's first).
// X(name) is applied to each; the constants and the name table are both made from this
// one list, so they cannot fall out of step.
// clang-format off
#define CARNVEL_EFFECTS(X) \
    X(XXX)                 X(POISON)              X(BLIND)               X(SCARE)               /*   0 */ \
    X(CONFUSE)             X(HALLUC)              X(PARALYZE)            X(SLOW)                /*   4 */ \
    X(CURE_POISON)         X(CURE_BLINDNESS)      X(CURE_PARANOIA)       X(CURE_CONFUSION)      /*   8 */ \
    X(CURE_MIND)           X(CURE_BODY)           X(CURE_LIGHT)          X(CURE_SERIOUS)        /*  12 */ \
    X(CURE_CRITICAL)       X(CURE_FULL)           X(CURE_FULL2)          X(CURE_NONORLYBIG)     /*  16 */ \
    X(CURE_TEMP)           X(HEAL1)               X(HEAL2)               X(HEAL3)               /*  20 */ \
    X(GAIN_EXP)            X(LOSE_EXP)            X(RESTORE_EXP)         X(RESTORE_MANA)        /*  24 */ \
    X(GAIN_STR)            X(GAIN_INT)            X(GAIN_WIS)            X(GAIN_DEX)            /*  28 */ \
    X(GAIN_CON)            X(GAIN_CHR)            X(GAIN_ALL)            X(BRAWN)               /*  32 */ \
    X(INTELLECT)           X(CONTEMPLATION)       X(TOUGHNESS)           X(NIMBLENESS)          /*  36 */ \
    X(PLEASING)            X(LOSE_STR)            X(LOSE_INT)            X(LOSE_WIS)            /*  40 */ \
    X(LOSE_DEX)            X(LOSE_CON)            X(LOSE_CHR)            X(LOSE_CON2)           /*  44 */ \
    X(RESTORE_STR)         X(RESTORE_INT)         X(RESTORE_WIS)         X(RESTORE_DEX)         /*  48 */ \
    X(RESTORE_CON)         X(RESTORE_CHR)         X(RESTORE_ALL)         X(RESTORE_ST_LEV)      /*  52 */ \
    X(TMD_INFRA)           X(TMD_SINVIS)          X(TMD_ESP)             X(ENLIGHTENMENT)       /*  56 */ \
    X(ENLIGHTENMENT2)      X(SELF_KNOW)           X(HERO)                X(SHERO)               /*  60 */ \
    X(RESIST_ACID)         X(RESIST_ELEC)         X(RESIST_FIRE)         X(RESIST_COLD)         /*  64 */ \
    X(RESIST_POIS)         X(RESIST_ALL)          X(DETECT_TREASURE)     X(DETECT_TRAP)         /*  68 */ \
    X(DETECT_DOORSTAIR)    X(DETECT_INVIS)        X(DETECT_EVIL)         X(DETECT_ALL)          /*  72 */ \
    X(ENCHANT_TOHIT)       X(ENCHANT_TODAM)       X(ENCHANT_WEAPON)      X(ENCHANT_ARMOR)       /*  76 */ \
    X(ENCHANT_ARMOR2)      X(IDENTIFY)            X(REMOVE_CURSE)        X(REMOVE_CURSE2)       /*  80 */ \
    X(LIGHT)               X(SUMMON_MON)          X(SUMMON_UNDEAD)       X(TELE_PHASE)          /*  84 */ \
    X(TELE_LONG)           X(TELE_LEVEL)          X(CONFUSING)           X(MAPPING)             /*  88 */ \
    X(RUNE)                X(ACQUIRE)             X(ACQUIRE2)            X(ANNOY_MON)           /*  92 */ \
    X(CREATE_TRAP)         X(DESTROY_TDOORS)      X(RECHARGE)            X(BANISHMENT)          /*  96 */ \
    X(DARKNESS)            X(PROTEVIL)            X(SATISFY)             X(CURSE_WEAPON)        /* 100 */ \
    X(CURSE_ARMOR)         X(BLESSING)            X(BLESSING2)           X(BLESSING3)           /* 104 */ \
    X(RECALL)              X(DEEP_DESCENT)        X(EARTHQUAKES)         X(DESTRUCTION2)        /* 108 */ \
    X(LOSHASTE)            X(LOSSLOW)             X(LOSSLEEP)            X(LOSCONF)             /* 112 */ \
    X(LOSKILL)             X(ILLUMINATION)        X(CLAIRVOYANCE)        X(PROBING)             /* 116 */ \
    X(HASTE)               X(HASTE1)              X(HASTE2)              X(DISPEL_EVIL)         /* 120 */ \
    X(DISPEL_EVIL60)       X(DISPEL_UNDEAD)       X(DISPEL_ALL)          X(SLEEPII)             /* 124 */ \
    X(STAR_BALL)           X(RAGE_BLESS_RESIST)   X(RESTORE_LIFE)        X(REM_FEAR_POIS)       /* 128 */ \
    X(FIREBRAND)           X(FIRE_BOLT)           X(FIRE_BOLT2)          X(FIRE_BOLT3)          /* 132 */ \
    X(FIRE_BOLT72)         X(FIRE_BALL)           X(FIRE_BALL2)          X(FIRE_BALL200)        /* 136 */ \
    X(COLD_BOLT)           X(COLD_BOLT2)          X(COLD_BALL2)          X(COLD_BALL50)         /* 140 */ \
    X(COLD_BALL100)        X(COLD_BALL160)        X(ACID_BOLT)           X(ACID_BOLT2)          /* 144 */ \
    X(ACID_BOLT3)          X(ACID_BALL)           X(ELEC_BOLT)           X(ELEC_BALL)           /* 148 */ \
    X(ELEC_BALL2)          X(DRAIN_LIFE1)         X(DRAIN_LIFE2)         X(DRAIN_LIFE3)         /* 152 */ \
    X(DRAIN_LIFE4)         X(MISSILE)             X(MANA_BOLT)           X(BIZARRE)             /* 156 */ \
    X(ARROW)               X(STINKING_CLOUD)      X(STONE_TO_MUD)        X(TELE_OTHER)          /* 160 */ \
    X(CONFUSE2)            X(MON_HEAL)            X(MON_HASTE)           X(MON_SLOW)            /* 164 */ \
    X(MON_CONFUSE)         X(MON_SLEEP)           X(MON_CLONE)           X(MON_SCARE)           /* 168 */ \
    X(LIGHT_LINE)          X(DISARMING)           X(TDOOR_DEST)          X(POLYMORPH)           /* 172 */ \
    X(STARLIGHT)           X(STARLIGHT2)          X(BERSERKER)           X(WONDER)              /* 176 */ \
    X(WAND_BREATH)         X(STAFF_MAGI)          X(STAFF_HOLY)          X(DRINK_GOOD)          /* 180 */ \
    X(DRINK_BREATH)        X(DRINK_SALT)          X(DRINK_DEATH)         X(DRINK_RUIN)          /* 184 */ \
    X(DRINK_DETONATE)      X(FOOD_GOOD)           X(FOOD_WAYBREAD)       X(SHROOM_EMERGENCY)    /* 188 */ \
    X(SHROOM_TERROR)       X(SHROOM_STONE)        X(SHROOM_DEBILITY)     X(SHROOM_SPRINTING)    /* 192 */ \
    X(SHROOM_PURGING)      X(RING_ACID)           X(RING_FLAMES)         X(RING_ICE)            /* 196 */ \
    X(RING_LIGHTNING)      X(DRAGON_BLUE)         X(DRAGON_GREEN)        X(DRAGON_RED)          /* 200 */ \
    X(DRAGON_MULTIHUED)    X(DRAGON_BRONZE)       X(DRAGON_GOLD)         X(DRAGON_CHAOS)        /* 204 */ \
    X(DRAGON_LAW)          X(DRAGON_BALANCE)      X(DRAGON_SHINING)      X(DRAGON_POWER)        /* 208 */ \
    X(TRAP_DOOR)           X(TRAP_PIT)            X(TRAP_PIT_SPIKES)     X(TRAP_PIT_POISON)     /* 212 */ \
    X(TRAP_RUNE_SUMMON)    X(TRAP_RUNE_TELEPORT)  X(TRAP_SPOT_FIRE)      X(TRAP_SPOT_ACID)      /* 216 */ \
    X(TRAP_DART_SLOW)      X(TRAP_DART_LOSE_STR)  X(TRAP_DART_LOSE_DEX)  X(TRAP_DART_LOSE_CON)  /* 220 */ \
    X(TRAP_GAS_BLIND)      X(TRAP_GAS_CONFUSE)    X(TRAP_GAS_POISON)     X(TRAP_GAS_SLEEP)      /* 224 */ \
    X(FIRE_HAND)           X(FROST_HAND)          X(ACID_HAND)           X(ELEC_HAND)           /* 228 */ \
    X(SLOW_POISON)         X(MULE_LEGS)           X(CREATE_TREASURE)     X(IDENTIFY2)           /* 232 */ \
    X(DETECT_OBJECT)       X(GENOCIDE)            X(GENOCIDE2)           X(IDENTIFY_TRAP)       /* 236 */

// Effect numbers run from 0 (EF_XXX, no effect) to EF_MAX - 1; EF_CURE_LIGHT is 14.
enum : int {
// Pastes EF_ onto each listed name and ends it with a comma, so POISON becomes the enumerator
// "EF_POISON," and the last entry's comma lets EF_MAX follow directly. An operand of ## is not
// macro-expanded first, so a macro elsewhere that shares a listed name, such as LIGHT, cannot
// change the constant; the # in effect_list.cpp protects the spelling of the name table in the
// same way. A name listed twice would define one enumerator twice and stop the build. The macro is
// needed only for the next line and is undefined right after it, which keeps it out of the files
// that include this header.
#define CARNVEL_EFFECT_NUMBER(name) EF_##name,
    // No entry has an initializer, so its position alone sets its number: FIRE_BALL, second in the
    // row marked 136, is 137, and EF_MAX lands one past the last entry. Inserting, removing or
    // moving an entry renumbers those behind it. The assertion below catches a changed count, but
    // not two entries that swap places. Caches store these numbers in their records;
    // info_cache_stamp hashes the names in list order, so a reordered list also changes the stamp
    // and old caches are parsed again from text. effect_index returns the same positions, and the
    // record checks refuse effects of EF_MAX or more.
    CARNVEL_EFFECTS(CARNVEL_EFFECT_NUMBER)
#undef CARNVEL_EFFECT_NUMBER
    EF_MAX
};
// clang-format on
static_assert(EF_MAX == 240, "the data files number 240 effects");

// effect_list[n] is the name of effect n; the effect table keeps the same order.
extern const char *const effect_list[EF_MAX];

// The number of the effect with that name, or -1 when no effect has it.
int effect_index(const char *name);
