// The names of the effect numbers, as the data files write them.
#include "data/effect_list.h"

#include "core/strings.h"

// Four names a row; the comment gives the number of the row's first name. The table is
// constexpr so that a name left out (a null at the end) fails the build.
// clang-format off
constexpr const char *effect_list[EF_MAX] = {
    "XXX",                "POISON",             "BLIND",              "SCARE",              // 0
    "CONFUSE",            "HALLUC",             "PARALYZE",           "SLOW",               // 4
    "CURE_POISON",        "CURE_BLINDNESS",     "CURE_PARANOIA",      "CURE_CONFUSION",     // 8
    "CURE_MIND",          "CURE_BODY",          "CURE_LIGHT",         "CURE_SERIOUS",       // 12
    "CURE_CRITICAL",      "CURE_FULL",          "CURE_FULL2",         "CURE_NONORLYBIG",    // 16
    "CURE_TEMP",          "HEAL1",              "HEAL2",              "HEAL3",              // 20
    "GAIN_EXP",           "LOSE_EXP",           "RESTORE_EXP",        "RESTORE_MANA",       // 24
    "GAIN_STR",           "GAIN_INT",           "GAIN_WIS",           "GAIN_DEX",           // 28
    "GAIN_CON",           "GAIN_CHR",           "GAIN_ALL",           "BRAWN",              // 32
    "INTELLECT",          "CONTEMPLATION",      "TOUGHNESS",          "NIMBLENESS",         // 36
    "PLEASING",           "LOSE_STR",           "LOSE_INT",           "LOSE_WIS",           // 40
    "LOSE_DEX",           "LOSE_CON",           "LOSE_CHR",           "LOSE_CON2",          // 44
    "RESTORE_STR",        "RESTORE_INT",        "RESTORE_WIS",        "RESTORE_DEX",        // 48
    "RESTORE_CON",        "RESTORE_CHR",        "RESTORE_ALL",        "RESTORE_ST_LEV",     // 52
    "TMD_INFRA",          "TMD_SINVIS",         "TMD_ESP",            "ENLIGHTENMENT",      // 56
    "ENLIGHTENMENT2",     "SELF_KNOW",          "HERO",               "SHERO",              // 60
    "RESIST_ACID",        "RESIST_ELEC",        "RESIST_FIRE",        "RESIST_COLD",        // 64
    "RESIST_POIS",        "RESIST_ALL",         "DETECT_TREASURE",    "DETECT_TRAP",        // 68
    "DETECT_DOORSTAIR",   "DETECT_INVIS",       "DETECT_EVIL",        "DETECT_ALL",         // 72
    "ENCHANT_TOHIT",      "ENCHANT_TODAM",      "ENCHANT_WEAPON",     "ENCHANT_ARMOR",      // 76
    "ENCHANT_ARMOR2",     "IDENTIFY",           "REMOVE_CURSE",       "REMOVE_CURSE2",      // 80
    "LIGHT",              "SUMMON_MON",         "SUMMON_UNDEAD",      "TELE_PHASE",         // 84
    "TELE_LONG",          "TELE_LEVEL",         "CONFUSING",          "MAPPING",            // 88
    "RUNE",               "ACQUIRE",            "ACQUIRE2",           "ANNOY_MON",          // 92
    "CREATE_TRAP",        "DESTROY_TDOORS",     "RECHARGE",           "BANISHMENT",         // 96
    "DARKNESS",           "PROTEVIL",           "SATISFY",            "CURSE_WEAPON",       // 100
    "CURSE_ARMOR",        "BLESSING",           "BLESSING2",          "BLESSING3",          // 104
    "RECALL",             "DEEP_DESCENT",       "EARTHQUAKES",        "DESTRUCTION2",       // 108
    "LOSHASTE",           "LOSSLOW",            "LOSSLEEP",           "LOSCONF",            // 112
    "LOSKILL",            "ILLUMINATION",       "CLAIRVOYANCE",       "PROBING",            // 116
    "HASTE",              "HASTE1",             "HASTE2",             "DISPEL_EVIL",        // 120
    "DISPEL_EVIL60",      "DISPEL_UNDEAD",      "DISPEL_ALL",         "SLEEPII",            // 124
    "STAR_BALL",          "RAGE_BLESS_RESIST",  "RESTORE_LIFE",       "REM_FEAR_POIS",      // 128
    "FIREBRAND",          "FIRE_BOLT",          "FIRE_BOLT2",         "FIRE_BOLT3",         // 132
    "FIRE_BOLT72",        "FIRE_BALL",          "FIRE_BALL2",         "FIRE_BALL200",       // 136
    "COLD_BOLT",          "COLD_BOLT2",         "COLD_BALL2",         "COLD_BALL50",        // 140
    "COLD_BALL100",       "COLD_BALL160",       "ACID_BOLT",          "ACID_BOLT2",         // 144
    "ACID_BOLT3",         "ACID_BALL",          "ELEC_BOLT",          "ELEC_BALL",          // 148
    "ELEC_BALL2",         "DRAIN_LIFE1",        "DRAIN_LIFE2",        "DRAIN_LIFE3",        // 152
    "DRAIN_LIFE4",        "MISSILE",            "MANA_BOLT",          "BIZARRE",            // 156
    "ARROW",              "STINKING_CLOUD",     "STONE_TO_MUD",       "TELE_OTHER",         // 160
    "CONFUSE2",           "MON_HEAL",           "MON_HASTE",          "MON_SLOW",           // 164
    "MON_CONFUSE",        "MON_SLEEP",          "MON_CLONE",          "MON_SCARE",          // 168
    "LIGHT_LINE",         "DISARMING",          "TDOOR_DEST",         "POLYMORPH",          // 172
    "STARLIGHT",          "STARLIGHT2",         "BERSERKER",          "WONDER",             // 176
    "WAND_BREATH",        "STAFF_MAGI",         "STAFF_HOLY",         "DRINK_GOOD",         // 180
    "DRINK_BREATH",       "DRINK_SALT",         "DRINK_DEATH",        "DRINK_RUIN",         // 184
    "DRINK_DETONATE",     "FOOD_GOOD",          "FOOD_WAYBREAD",      "SHROOM_EMERGENCY",   // 188
    "SHROOM_TERROR",      "SHROOM_STONE",       "SHROOM_DEBILITY",    "SHROOM_SPRINTING",   // 192
    "SHROOM_PURGING",     "RING_ACID",          "RING_FLAMES",        "RING_ICE",           // 196
    "RING_LIGHTNING",     "DRAGON_BLUE",        "DRAGON_GREEN",       "DRAGON_RED",         // 200
    "DRAGON_MULTIHUED",   "DRAGON_BRONZE",      "DRAGON_GOLD",        "DRAGON_CHAOS",       // 204
    "DRAGON_LAW",         "DRAGON_BALANCE",     "DRAGON_SHINING",     "DRAGON_POWER",       // 208
    "TRAP_DOOR",          "TRAP_PIT",           "TRAP_PIT_SPIKES",    "TRAP_PIT_POISON",    // 212
    "TRAP_RUNE_SUMMON",   "TRAP_RUNE_TELEPORT", "TRAP_SPOT_FIRE",     "TRAP_SPOT_ACID",     // 216
    "TRAP_DART_SLOW",     "TRAP_DART_LOSE_STR", "TRAP_DART_LOSE_DEX", "TRAP_DART_LOSE_CON", // 220
    "TRAP_GAS_BLIND",     "TRAP_GAS_CONFUSE",   "TRAP_GAS_POISON",    "TRAP_GAS_SLEEP",     // 224
    "FIRE_HAND",          "FROST_HAND",         "ACID_HAND",          "ELEC_HAND",          // 228
    "SLOW_POISON",        "MULE_LEGS",          "CREATE_TREASURE",    "IDENTIFY2",          // 232
    "DETECT_OBJECT",      "GENOCIDE",           "GENOCIDE2",          "IDENTIFY_TRAP",      // 236
};
// clang-format on
static_assert(effect_list[EF_MAX - 1] != nullptr, "every effect number has its name");

int effect_index(const char *name)
{
    for (int i = 0; i < EF_MAX; i++) {
        if (streq(name, effect_list[i])) return i;
    }
    return -1;
}
