// The names of the effect numbers, as the data files write them.
#include "data/effect_list.h"

#include <iterator>

// Six names a row; the comment gives the number of the row's first name.
const char *const effect_list[EF_MAX] = {
    "XXX",
    "POISON",
    "BLIND",
    "SCARE",
    "CONFUSE",
    "HALLUC", // 0
    "PARALYZE",
    "SLOW",
    "CURE_POISON",
    "CURE_BLINDNESS",
    "CURE_PARANOIA",
    "CURE_CONFUSION", // 6
    "CURE_MIND",
    "CURE_BODY",
    "CURE_LIGHT",
    "CURE_SERIOUS",
    "CURE_CRITICAL",
    "CURE_FULL", // 12
    "CURE_FULL2",
    "CURE_NONORLYBIG",
    "CURE_TEMP",
    "HEAL1",
    "HEAL2",
    "HEAL3", // 18
    "GAIN_EXP",
    "LOSE_EXP",
    "RESTORE_EXP",
    "RESTORE_MANA",
    "GAIN_STR",
    "GAIN_INT", // 24
    "GAIN_WIS",
    "GAIN_DEX",
    "GAIN_CON",
    "GAIN_CHR",
    "GAIN_ALL",
    "BRAWN", // 30
    "INTELLECT",
    "CONTEMPLATION",
    "TOUGHNESS",
    "NIMBLENESS",
    "PLEASING",
    "LOSE_STR", // 36
    "LOSE_INT",
    "LOSE_WIS",
    "LOSE_DEX",
    "LOSE_CON",
    "LOSE_CHR",
    "LOSE_CON2", // 42
    "RESTORE_STR",
    "RESTORE_INT",
    "RESTORE_WIS",
    "RESTORE_DEX",
    "RESTORE_CON",
    "RESTORE_CHR", // 48
    "RESTORE_ALL",
    "RESTORE_ST_LEV",
    "TMD_INFRA",
    "TMD_SINVIS",
    "TMD_ESP",
    "ENLIGHTENMENT", // 54
    "ENLIGHTENMENT2",
    "SELF_KNOW",
    "HERO",
    "SHERO",
    "RESIST_ACID",
    "RESIST_ELEC", // 60
    "RESIST_FIRE",
    "RESIST_COLD",
    "RESIST_POIS",
    "RESIST_ALL",
    "DETECT_TREASURE",
    "DETECT_TRAP", // 66
    "DETECT_DOORSTAIR",
    "DETECT_INVIS",
    "DETECT_EVIL",
    "DETECT_ALL",
    "ENCHANT_TOHIT",
    "ENCHANT_TODAM", // 72
    "ENCHANT_WEAPON",
    "ENCHANT_ARMOR",
    "ENCHANT_ARMOR2",
    "IDENTIFY",
    "REMOVE_CURSE",
    "REMOVE_CURSE2", // 78
    "LIGHT",
    "SUMMON_MON",
    "SUMMON_UNDEAD",
    "TELE_PHASE",
    "TELE_LONG",
    "TELE_LEVEL", // 84
    "CONFUSING",
    "MAPPING",
    "RUNE",
    "ACQUIRE",
    "ACQUIRE2",
    "ANNOY_MON", // 90
    "CREATE_TRAP",
    "DESTROY_TDOORS",
    "RECHARGE",
    "BANISHMENT",
    "DARKNESS",
    "PROTEVIL", // 96
    "SATISFY",
    "CURSE_WEAPON",
    "CURSE_ARMOR",
    "BLESSING",
    "BLESSING2",
    "BLESSING3", // 102
    "RECALL",
    "DEEP_DESCENT",
    "EARTHQUAKES",
    "DESTRUCTION2",
    "LOSHASTE",
    "LOSSLOW", // 108
    "LOSSLEEP",
    "LOSCONF",
    "LOSKILL",
    "ILLUMINATION",
    "CLAIRVOYANCE",
    "PROBING", // 114
    "HASTE",
    "HASTE1",
    "HASTE2",
    "DISPEL_EVIL",
    "DISPEL_EVIL60",
    "DISPEL_UNDEAD", // 120
    "DISPEL_ALL",
    "SLEEPII",
    "STAR_BALL",
    "RAGE_BLESS_RESIST",
    "RESTORE_LIFE",
    "REM_FEAR_POIS", // 126
    "FIREBRAND",
    "FIRE_BOLT",
    "FIRE_BOLT2",
    "FIRE_BOLT3",
    "FIRE_BOLT72",
    "FIRE_BALL", // 132
    "FIRE_BALL2",
    "FIRE_BALL200",
    "COLD_BOLT",
    "COLD_BOLT2",
    "COLD_BALL2",
    "COLD_BALL50", // 138
    "COLD_BALL100",
    "COLD_BALL160",
    "ACID_BOLT",
    "ACID_BOLT2",
    "ACID_BOLT3",
    "ACID_BALL", // 144
    "ELEC_BOLT",
    "ELEC_BALL",
    "ELEC_BALL2",
    "DRAIN_LIFE1",
    "DRAIN_LIFE2",
    "DRAIN_LIFE3", // 150
    "DRAIN_LIFE4",
    "MISSILE",
    "MANA_BOLT",
    "BIZARRE",
    "ARROW",
    "STINKING_CLOUD", // 156
    "STONE_TO_MUD",
    "TELE_OTHER",
    "CONFUSE2",
    "MON_HEAL",
    "MON_HASTE",
    "MON_SLOW", // 162
    "MON_CONFUSE",
    "MON_SLEEP",
    "MON_CLONE",
    "MON_SCARE",
    "LIGHT_LINE",
    "DISARMING", // 168
    "TDOOR_DEST",
    "POLYMORPH",
    "STARLIGHT",
    "STARLIGHT2",
    "BERSERKER",
    "WONDER", // 174
    "WAND_BREATH",
    "STAFF_MAGI",
    "STAFF_HOLY",
    "DRINK_GOOD",
    "DRINK_BREATH",
    "DRINK_SALT", // 180
    "DRINK_DEATH",
    "DRINK_RUIN",
    "DRINK_DETONATE",
    "FOOD_GOOD",
    "FOOD_WAYBREAD",
    "SHROOM_EMERGENCY", // 186
    "SHROOM_TERROR",
    "SHROOM_STONE",
    "SHROOM_DEBILITY",
    "SHROOM_SPRINTING",
    "SHROOM_PURGING",
    "RING_ACID", // 192
    "RING_FLAMES",
    "RING_ICE",
    "RING_LIGHTNING",
    "DRAGON_BLUE",
    "DRAGON_GREEN",
    "DRAGON_RED", // 198
    "DRAGON_MULTIHUED",
    "DRAGON_BRONZE",
    "DRAGON_GOLD",
    "DRAGON_CHAOS",
    "DRAGON_LAW",
    "DRAGON_BALANCE", // 204
    "DRAGON_SHINING",
    "DRAGON_POWER",
    "TRAP_DOOR",
    "TRAP_PIT",
    "TRAP_PIT_SPIKES",
    "TRAP_PIT_POISON", // 210
    "TRAP_RUNE_SUMMON",
    "TRAP_RUNE_TELEPORT",
    "TRAP_SPOT_FIRE",
    "TRAP_SPOT_ACID",
    "TRAP_DART_SLOW",
    "TRAP_DART_LOSE_STR", // 216
    "TRAP_DART_LOSE_DEX",
    "TRAP_DART_LOSE_CON",
    "TRAP_GAS_BLIND",
    "TRAP_GAS_CONFUSE",
    "TRAP_GAS_POISON",
    "TRAP_GAS_SLEEP", // 222
    "FIRE_HAND",
    "FROST_HAND",
    "ACID_HAND",
    "ELEC_HAND",
    "SLOW_POISON",
    "MULE_LEGS", // 228
    "CREATE_TREASURE",
    "IDENTIFY2",
    "DETECT_OBJECT",
    "GENOCIDE",
    "GENOCIDE2",
    "IDENTIFY_TRAP", // 234
};
static_assert(std::size(effect_list) == EF_MAX);
