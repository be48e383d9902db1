// The object classes (tval numbers), as the data files, the savefile and the code name them.
#pragma once

enum : int {
    TV_SKELETON = 1,
    TV_BOTTLE = 2,
    TV_JUNK = 3,
    TV_SPIKE = 5,
    TV_CHEST = 7,
    TV_SHOT = 16,
    TV_ARROW = 17,
    TV_BOLT = 18,
    TV_BOW = 19,
    TV_DIGGER = 20,
    TV_HAFTED = 21,
    TV_POLEARM = 22,
    TV_SWORD = 23,
    TV_BOOTS = 30,
    TV_GLOVES = 31,
    TV_HELM = 32,
    TV_CROWN = 33,
    TV_SHIELD = 34,
    TV_CLOAK = 35,
    TV_SOFT_ARMOR = 36,
    TV_HARD_ARMOR = 37,
    TV_DRAGON_ARMOR = 38,
    TV_LIGHT = 39,
    TV_AMULET = 40,
    TV_RING = 45,
    TV_STAFF = 55,
    TV_WAND = 65,
    TV_ROD = 66,
    TV_SCROLL = 70,
    TV_SPELL = 71,
    TV_POTION = 75,
    TV_FLASK = 77,
    TV_FOOD = 80,
    TV_BOOK = 85,        // magic books, the first spell realm
    TV_PRAYER_BOOK = 86, // the second spell realm's books
    TV_GOLD = 100,
};

// Scroll titles and spell-class names are kept per sval in tables of this size.
inline constexpr int SV_SCROLL_TITLES = 132;

// Ammunition, launchers, diggers and melee weapons: the classes with dice and combat bonuses.
constexpr bool tval_is_weapon(int tval)
{
    return tval >= TV_SHOT && tval <= TV_SWORD;
}
// Shots, arrows and bolts.
constexpr bool tval_is_ammo(int tval)
{
    return tval >= TV_SHOT && tval <= TV_BOLT;
}
// Launchers, diggers and melee weapons: the weapons that are not ammunition.
constexpr bool tval_is_launcher_or_melee(int tval)
{
    return tval >= TV_BOW && tval <= TV_SWORD;
}
// Boots to dragon armour: the classes with an armour class.
constexpr bool tval_is_armour(int tval)
{
    return tval >= TV_BOOTS && tval <= TV_DRAGON_ARMOR;
}
// Everything that is worn or wielded, ammunition included.
constexpr bool tval_is_wearable(int tval)
{
    return tval_is_weapon(tval) || tval_is_armour(tval) || tval == TV_LIGHT || tval == TV_AMULET ||
           tval == TV_RING;
}
