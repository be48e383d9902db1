// The keywords of the monster file: blow methods and effects, property flags and spells.
#include "data/monster_keywords.h"

// In every table the comment gives the index (or bit) of the row's first keyword. The tables
// are constexpr so that a keyword left out (a null at the end) fails the build.

constexpr const char *r_info_blow_method[RBM_MAX] = {
    "",     "HIT",   "TOUCH", "PUNCH", "KICK",   "CLAW",   // 0
    "BITE", "STING", "XXX1",  "BUTT",  "CRUSH",  "ENGULF", // 6
    "XXX2", "CRAWL", "DROOL", "SPIT",  "XXX3",   "GAZE",   // 12
    "WAIL", "SPORE", "XXX4",  "BEG",   "INSULT", "MOAN",   // 18
    "XXX5",                                                // 24
};
// A short initialiser list leaves null in the entries it does not reach, and the compiler rejects
// one that is too long, so together they hold the table to exactly RBM_MAX names. Order and
// spelling are checked further down.
static_assert(r_info_blow_method[RBM_MAX - 1] != nullptr);

// parse_blow searches this table from the front and stores the index it finds, so the order here
// fixes what a loaded race holds: "B:BITE:FIRE" gives method 6 and effect 11. A line that names no
// effect gets 0, so the empty name must stay first.
constexpr const char *r_info_blow_effect[RBE_MAX] = {
    "",         "HURT",     "POISON",   "UN_BONUS", "UN_POWER", "EAT_GOLD", // 0
    "EAT_ITEM", "EAT_FOOD", "EAT_LITE", "ACID",     "ELEC",     "FIRE",     // 6
    "COLD",     "BLIND",    "CONFUSE",  "TERRIFY",  "PARALYZE", "LOSE_STR", // 12
    "LOSE_INT", "LOSE_WIS", "LOSE_DEX", "LOSE_CON", "LOSE_CHR", "LOSE_ALL", // 18
    "SHATTER",  "EXP_10",   "EXP_20",   "EXP_40",   "EXP_80",   "HALLU",    // 24
};
// HALLU, index 29, is the last entry. A new effect goes after it, with RBE_MAX raised, so that the
// existing indices do not shift.
static_assert(r_info_blow_effect[RBE_MAX - 1] != nullptr);

// The named methods and effects of the header stand where their keywords do.
static constexpr bool same(const char *a, const char *b)
{
    // Testing only a for its end is enough: if b ends first, its zero differs from a's character
    // and the loop stops, so neither string is read past its terminator.
    while (*a && *a == *b)
        a++, b++;
    // Equal only when both strings stopped at their terminators. "EXP_1" against "EXP_10" stops
    // with a zero facing '0' and gives false, so a mere prefix does not match.
    return *a == *b;
}
// Catches what the count cannot: two methods swapped, or one inserted and another dropped. A
// keyword put in before BITE would move BITE to 7 while RBM_BITE stayed 6. The empty name and the
// placeholders at 8, 12, 16, 20 and 24 have no constant and are not compared.
static_assert(same(r_info_blow_method[RBM_HIT], "HIT") && same(r_info_blow_method[RBM_TOUCH], "TOUCH") &&
              same(r_info_blow_method[RBM_PUNCH], "PUNCH") && same(r_info_blow_method[RBM_KICK], "KICK") &&
              same(r_info_blow_method[RBM_CLAW], "CLAW") && same(r_info_blow_method[RBM_BITE], "BITE") &&
              same(r_info_blow_method[RBM_STING], "STING") && same(r_info_blow_method[RBM_BUTT], "BUTT") &&
              same(r_info_blow_method[RBM_CRUSH], "CRUSH") &&
              same(r_info_blow_method[RBM_ENGULF], "ENGULF") &&
              same(r_info_blow_method[RBM_CRAWL], "CRAWL") && same(r_info_blow_method[RBM_DROOL], "DROOL") &&
              same(r_info_blow_method[RBM_SPIT], "SPIT") && same(r_info_blow_method[RBM_GAZE], "GAZE") &&
              same(r_info_blow_method[RBM_WAIL], "WAIL") && same(r_info_blow_method[RBM_SPORE], "SPORE") &&
              same(r_info_blow_method[RBM_BEG], "BEG") && same(r_info_blow_method[RBM_INSULT], "INSULT") &&
              same(r_info_blow_method[RBM_MOAN], "MOAN"));
// Covers indices 1 to 29, so every effect except the empty name at 0 is tied to its constant.
static_assert(
    same(r_info_blow_effect[RBE_HURT], "HURT") && same(r_info_blow_effect[RBE_POISON], "POISON") &&
    same(r_info_blow_effect[RBE_UN_BONUS], "UN_BONUS") &&
    same(r_info_blow_effect[RBE_UN_POWER], "UN_POWER") &&
    same(r_info_blow_effect[RBE_EAT_GOLD], "EAT_GOLD") &&
    same(r_info_blow_effect[RBE_EAT_ITEM], "EAT_ITEM") &&
    same(r_info_blow_effect[RBE_EAT_FOOD], "EAT_FOOD") &&
    same(r_info_blow_effect[RBE_EAT_LITE], "EAT_LITE") && same(r_info_blow_effect[RBE_ACID], "ACID") &&
    same(r_info_blow_effect[RBE_ELEC], "ELEC") && same(r_info_blow_effect[RBE_FIRE], "FIRE") &&
    same(r_info_blow_effect[RBE_COLD], "COLD") && same(r_info_blow_effect[RBE_BLIND], "BLIND") &&
    same(r_info_blow_effect[RBE_CONFUSE], "CONFUSE") && same(r_info_blow_effect[RBE_TERRIFY], "TERRIFY") &&
    same(r_info_blow_effect[RBE_PARALYZE], "PARALYZE") &&
    same(r_info_blow_effect[RBE_LOSE_STR], "LOSE_STR") &&
    same(r_info_blow_effect[RBE_LOSE_INT], "LOSE_INT") &&
    same(r_info_blow_effect[RBE_LOSE_WIS], "LOSE_WIS") &&
    same(r_info_blow_effect[RBE_LOSE_DEX], "LOSE_DEX") &&
    same(r_info_blow_effect[RBE_LOSE_CON], "LOSE_CON") &&
    same(r_info_blow_effect[RBE_LOSE_CHR], "LOSE_CHR") &&
    same(r_info_blow_effect[RBE_LOSE_ALL], "LOSE_ALL") && same(r_info_blow_effect[RBE_SHATTER], "SHATTER") &&
    same(r_info_blow_effect[RBE_EXP_10], "EXP_10") && same(r_info_blow_effect[RBE_EXP_20], "EXP_20") &&
    same(r_info_blow_effect[RBE_EXP_40], "EXP_40") && same(r_info_blow_effect[RBE_EXP_80], "EXP_80") &&
    same(r_info_blow_effect[RBE_HALLU], "HALLU"));

// The first property table grab_one_basic_flag tries. It stops at the first table that knows the
// word, so a keyword must not appear in two of the three. DROP_GOOD is entry 28 and so stands for
// 0x10000000.
constexpr const char *r_info_flags0[32] = {
    "UNIQUE",     "QUESTOR",     "MALE",        "FEMALE",      "CHAR_CLEAR",  "CHAR_MULTI",  // 0
    "ATTR_CLEAR", "ATTR_MULTI",  "FORCE_DEPTH", "FORCE_MAXHP", "FORCE_SLEEP", "FORCE_EXTRA", // 6
    "FRIEND",     "FRIENDS",     "ESCORT",      "ESCORTS",     "NEVER_BLOW",  "NEVER_MOVE",  // 12
    "RAND_25",    "RAND_50",     "ONLY_GOLD",   "ONLY_ITEM",   "DROP_40",     "DROP_60",     // 18
    "DROP_1",     "DROP_2",      "DROP_3",      "DROP_4",      "DROP_GOOD",   "DROP_GREAT",  // 24
    "DROP_20",    "DROP_CHOSEN",                                                             // 30
};
// This only counts the names. No same() check covers the flag tables, so their order has to be
// kept by hand.
static_assert(r_info_flags0[32 - 1] != nullptr);

// Position alone decides the bit, so the rows must not be sorted or tidied: XXX7X2 is bit 14 and
// XXX6X2 bit 15.
constexpr const char *r_info_flags1[32] = {
    "STUPID",     "SMART",      "XXX1X2",    "XXX2X2",     "INVISIBLE", "COLD_BLOOD", // 0
    "EMPTY_MIND", "WEIRD_MIND", "MULTIPLY",  "REGENERATE", "XXX3X2",    "XXX4X2",     // 6
    "POWERFUL",   "XXX5X2",     "XXX7X2",    "XXX6X2",     "OPEN_DOOR", "BASH_DOOR",  // 12
    "PASS_WALL",  "KILL_WALL",  "MOVE_BODY", "KILL_BODY",  "TAKE_ITEM", "KILL_ITEM",  // 18
    "BRAIN_1",    "BRAIN_2",    "BRAIN_3",   "BRAIN_4",    "BRAIN_5",   "BRAIN_6",    // 24
    "BRAIN_7",    "BRAIN_8",                                                          // 30
};
static_assert(r_info_flags1[32 - 1] != nullptr);

// Searched last for an "F:" line: a word missing here too is reported as unknown. EVIL fails in
// the first two tables and then sets bit 6, 0x40, of flags2.
constexpr const char *r_info_flags2[32] = {
    "ORC",       "TROLL",     "GIANT",     "DRAGON",    "DEMON",    "UNDEAD",   // 0
    "EVIL",      "ANIMAL",    "METAL",     "XXX2X3",    "XXX3X3",   "XXX4X3",   // 6
    "HURT_LITE", "HURT_ROCK", "HURT_FIRE", "HURT_COLD", "IM_ACID",  "IM_ELEC",  // 12
    "IM_FIRE",   "IM_COLD",   "IM_POIS",   "XXX5X3",    "RES_NETH", "IM_WATER", // 18
    "RES_PLAS",  "RES_NEXUS", "RES_DISE",  "XXX6X3",    "NO_FEAR",  "NO_STUN",  // 24
    "NO_CONF",   "NO_SLEEP",                                                    // 30
};
static_assert(r_info_flags2[32 - 1] != nullptr);

// Placeholders keep their bits occupied, so removing one would renumber every spell after it. The
// frequency "1_IN_x" shares the "S:" line but is taken out by grab_spell_keyword before this table
// is searched.
constexpr const char *r_info_spell_flags0[32] = {
    "SHRIEK",  "XXX2X4",  "XXX3X4",  "XXX4X4",  "ARROW_1", "ARROW_2", // 0
    "ARROW_3", "ARROW_4", "BR_ACID", "BR_ELEC", "BR_FIRE", "BR_COLD", // 6
    "BR_POIS", "BR_NETH", "BR_LITE", "BR_DARK", "BR_CONF", "BR_SOUN", // 12
    "BR_CHAO", "BR_DISE", "BR_NEXU", "BR_TIME", "BR_INER", "BR_GRAV", // 18
    "BR_SHAR", "BR_PLAS", "BR_WALL", "BR_MANA", "XXX5X4",  "XXX6X4",  // 24
    "XXX7X4",  "BOULDER",                                             // 30
};
static_assert(r_info_spell_flags0[32 - 1] != nullptr);

// Spell numbers run on from the table before: BA_ACID, bit 0, is 33 and BO_FIRE, bit 18, is 51.
constexpr const char *r_info_spell_flags1[32] = {
    "BA_ACID", "BA_ELEC", "BA_FIRE", "BA_COLD",    "BA_POIS",    "BA_NETH",     // 0
    "BA_WATE", "BA_MANA", "BA_DARK", "DRAIN_MANA", "MIND_BLAST", "BRAIN_SMASH", // 6
    "CAUSE_1", "CAUSE_2", "CAUSE_3", "CAUSE_4",    "BO_ACID",    "BO_ELEC",     // 12
    "BO_FIRE", "BO_COLD", "BO_POIS", "BO_NETH",    "BO_WATE",    "BO_MANA",     // 18
    "BO_PLAS", "BO_ICEE", "MISSILE", "SCARE",      "BLIND",      "CONF",        // 24
    "SLOW",    "HOLD",                                                          // 30
};
static_assert(r_info_spell_flags1[32 - 1] != nullptr);

// HASTE is spell number 65 and S_KIN, bit 16, is 81.
constexpr const char *r_info_spell_flags2[32] = {
    "HASTE",     "XXX1X6",     "HEAL",     "XXX2X6",    "BLINK",       "TPORT",       // 0
    "XXX3X6",    "XXX4X6",     "TELE_TO",  "TELE_AWAY", "TELE_LEVEL",  "XXX5",        // 6
    "DARKNESS",  "TRAPS",      "FORGET",   "XXX6X6",    "S_KIN",       "S_HI_DEMON",  // 12
    "S_MONSTER", "S_MONSTERS", "S_ANIMAL", "S_SPIDER",  "S_HOUND",     "S_HYDRA",     // 18
    "S_ANGEL",   "S_DEMON",    "S_UNDEAD", "S_DRAGON",  "S_HI_UNDEAD", "S_HI_DRAGON", // 24
    "S_WRAITH",  "S_UNIQUE",                                                          // 30
};
// S_UNIQUE, bit 31, closes the numbering at 96, three full words of 32.
static_assert(r_info_spell_flags2[32 - 1] != nullptr);
