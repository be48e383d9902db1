// The real object, artifact, ego-item and flavour files: they load, and they hold what the
// code relies on, checked as one table of invariants.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/effect_list.h"
#include "data/limits.h"
#include "objects/light.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/randart_local.h"
#include "objects/tval.h"
#include "player/bonuses.h"
#include "support/content.h"

namespace {

using problems = std::vector<std::string>;

// Drives both FilesLoad, which loads each of these beside the object file, and text_is_clean,
// which scans their text. The Invariants test spells out its own list, so a file added here is not
// loaded there until it is added to both.
const char *const object_files[] = {"object", "artifact", "ego_item", "flavor"};

// Names are offsets into one shared text pool, with 0 for "no name", so the offset is tested
// before it is added to the pool. The raw text comes back, markers such as '~' included.
std::string kind_name(int k)
{
    return k_info[k].name ? k_name + k_info[k].name : "";
}
// Besides labelling messages, this feeds the exact comparisons in fixed_artifacts, so quotes and
// the leading "of" are part of what must match.
std::string artifact_name(int a)
{
    return a_info[a].name ? a_name + a_info[a].name : "";
}
std::string at_kind(int k)
{
    return "kind " + std::to_string(k) + " (" + kind_name(k) + ")";
}
std::string at_artifact(int a)
{
    return "artifact " + std::to_string(a) + " (" + artifact_name(a) + ")";
}
std::string pair_text(int tval, int sval)
{
    return std::to_string(tval) + ":" + std::to_string(sval);
}

// The kind of a class and subclass, or 0; searched without the lookup's message.
int find_kind(int tval, int sval)
{
    // Starts at 1 because kind 0 is the pile picture, which leaves 0 free to mean "not found".
    // With duplicates the lowest index wins; kinds_named_and_unique reports those separately.
    for (int k = 1; k < z_info->k_max; k++)
        if (k_info[k].tval == tval && k_info[k].sval == sval) return k;
    return 0;
}

bool insta_art(int k)
{
    return (k_info[k].flags4 & TR4_INSTA_ART) != 0;
}

// Classes whose kinds are dealt a flavour, with what counts as one of them.
bool flavoured(const object_kind &k)
{
    // Food is split by subclass: 30 and below is flavoured, while 32, 33, 35 and 37 to 39, listed
    // in code_kinds, are not. The answer decides both which names may hold '#' and how many
    // flavours a class needs.
    switch (k.tval) {
    case TV_RING:
    case TV_AMULET:
    case TV_STAFF:
    case TV_WAND:
    case TV_ROD:
    case TV_POTION:
    case TV_SCROLL:
    case TV_SPELL: return true;
    case TV_FOOD: return k.sval <= 30;
    default: return false;
    }
}

// (class, subclass) pairs the code names, with why.
struct named_kind {
    int tval;
    int sval;
    // More than message text: a role containing the word "staple" also makes kinds_the_code_names
    // demand a price above 0. Rewording a role can therefore switch that check on or off.
    const char *role;
};
// Each pair must exist in the object file under exactly these numbers. When code starts to name
// another subclass, add it here so that renumbering the file is caught by the test.
const named_kind code_kinds[] = {
    {TV_FOOD, 35, "general store staple"},
    {TV_LIGHT, 0, "torch, a general store staple"},
    {TV_LIGHT, 1, "lantern"},
    {TV_LIGHT, 2, "third fuelled light"},
    {TV_SCROLL, 8, "general store staple"},
    {TV_SCROLL, 11, "general store staple"},
    {TV_FLASK, 0, "lamp oil, a general store staple"},
    {TV_SPIKE, 0, "general store staple"},
    {TV_SHOT, 1, "general store staple"},
    {TV_ARROW, 1, "general store staple"},
    {TV_BOLT, 1, "general store staple"},
    {TV_DIGGER, 1, "general store staple"},
    {TV_DIGGER, 4, "general store staple"},
    {TV_CLOAK, 1, "general store staple"},
    {TV_FOOD, 32, "food the general store buys"},
    {TV_FOOD, 33, "food the general store buys"},
    {TV_FOOD, 37, "food the general store buys"},
    {TV_FOOD, 38, "food the general store buys"},
    {TV_FOOD, 39, "food the general store buys"},
    {TV_BOW, 2, "sling"},
    {TV_BOW, 12, "short bow"},
    {TV_BOW, 13, "long bow"},
    {TV_BOW, 23, "light crossbow"},
    {TV_BOW, 24, "heavy crossbow"},
    {TV_HAFTED, 50, "final adversary's weapon"},
    {TV_CROWN, 50, "final adversary's crown"},
    {TV_RING, 16, "ring with armour bonus"},
    {TV_RING, 17, "ring with armour bonus"},
    {TV_RING, 18, "ring with armour bonus"},
    {TV_RING, 19, "ring with armour bonus"},
    {TV_RING, 23, "ring with modifier"},
    {TV_RING, 28, "ring with to-hit"},
    {TV_RING, 29, "ring with to-dam"},
    {TV_RING, 30, "ring with to-hit and to-dam"},
    {TV_RING, 31, "speed ring"},
    {TV_AMULET, 5, "amulet with modifier"},
    {TV_AMULET, 6, "amulet with modifier"},
    {TV_AMULET, 7, "amulet with modifier"},
    {TV_AMULET, 8, "great amulet"},
};

// ----------------------------------------------------------------- kinds

problems kinds_named_and_unique()
{
    problems out;
    // Kind 0 is the one record that must have a name but no class, so it is checked apart and the
    // loop below starts at 1.
    if (k_info[0].tval != 0 || k_info[0].d_char != '&' || k_info[0].name == 0)
        out.push_back("kind 0 must be the named pile picture '&' without a class");
    std::map<std::pair<int, int>, int> seen;
    for (int k = 1; k < z_info->k_max; k++) {
        const object_kind &kind = k_info[k];
        if (!kind.name || !kind.tval) {
            out.push_back("kind " + std::to_string(k) + " is empty: the limits outgrow the file");
            // An empty record stops here: it has no name to search, and several of them would
            // otherwise be reported again as repeats of each other.
            continue;
        }
        // emplace keeps the first kind seen for a pair and reports failure for later ones. With
        // three kinds sharing a pair, the second and third are each reported and the first is not.
        auto [it, fresh] = seen.emplace(std::make_pair(kind.tval, kind.sval), k);
        if (!fresh) out.push_back(at_kind(k) + " repeats " + pair_text(kind.tval, kind.sval));
        if (!flavoured(kind) && std::strchr(k_name + kind.name, '#'))
            out.push_back(at_kind(k) + ": '#' in the name of an unflavoured kind");
    }
    return out;
}

// The '~' ending adds "s" ("es" after s, h or x): a word it would misspell ("Knifes",
// "Daisys") spells its plural out with "|sing|plur|".
problems kinds_plurals_read_right()
{
    problems out;
    for (int k = 1; k < z_info->k_max; k++) {
        const char *name = k_info[k].name ? k_name + k_info[k].name : "";
        // A name may hold several '~', so the search resumes one past the last hit. The word runs
        // from the start of the name each time, which does no harm because only its ending is
        // examined.
        for (const char *tilde = std::strchr(name, '~'); tilde; tilde = std::strchr(tilde + 1, '~')) {
            const std::string word(name, tilde);
            const auto ends = [&word](const char *end) {
                const std::size_t n = std::strlen(end);
                return word.size() >= n && word.compare(word.size() - n, n, end) == 0;
            };
            // A 'y' after a vowel takes a plain "s", so "Key~" passes, while "Daisy~" has 's'
            // before the 'y' and is reported. The size test keeps the look at the second-last
            // letter inside the word.
            const bool consonant_y =
                word.size() >= 2 && word.back() == 'y' && !std::strchr("aeiou", word[word.size() - 2]);
            // "Knife~" ends in "fe" and "Loaf~" in a single 'f', so both are reported. "Staff~"
            // ends in "ff" and passes, since "Staffs" is accepted.
            if (ends("fe") || (ends("f") && !ends("ff")) || consonant_y)
                out.push_back(at_kind(k) + ": '~' misspells the plural of \"" + word + "\"");
        }
    }
    return out;
}

problems kinds_the_code_names()
{
    problems out;
    for (const named_kind &n : code_kinds) {
        int k = find_kind(n.tval, n.sval);
        // The missing case comes first because find_kind's 0 is also the index of the pile
        // picture, whose price would otherwise be tested in place of the staple's.
        if (!k)
            out.push_back("no kind " + pair_text(n.tval, n.sval) + ", the " + n.role);
        else if (std::strstr(n.role, "staple") && k_info[k].cost <= 0)
            out.push_back(at_kind(k) + ": a store staple without a price is never stocked");
    }
    // Both ends count: coins need all eleven subclasses 0 to 10, and each of the two book classes
    // needs nine, 0 to 8. A gap in the middle is reported just like a short list.
    for (int sval = 0; sval <= 10; sval++)
        if (!find_kind(TV_GOLD, sval)) out.push_back("no coin kind " + pair_text(TV_GOLD, sval));
    for (int tval : {int(TV_BOOK), int(TV_PRAYER_BOOK)})
        for (int sval = 0; sval <= 8; sval++)
            if (!find_kind(tval, sval)) out.push_back("no book " + pair_text(tval, sval));
    // The base items random artifacts are built on: each must exist and be generated.
    int tval, sval;
    // The call fills tval and sval and returns false past the last base, which ends the loop. The
    // bases are read from the random-artifact code itself, so a base added there is tested without
    // a change here.
    for (int i = 0; randart_base_item_at(i, &tval, &sval); i++) {
        int k = find_kind(tval, sval);
        if (!k)
            out.push_back("no random-artifact base " + pair_text(tval, sval));
        else if (!k_info[k].alloc_prob)
            out.push_back(at_kind(k) + ": a random-artifact base needs an allocation");
    }
    return out;
}

problems kinds_fit_their_class()
{
    problems out;
    for (int k = 1; k < z_info->k_max; k++) {
        const object_kind &kind = k_info[k];
        const std::string at = at_kind(k);
        // Kinds with no allocation are skipped, as their depths are not used for a draw. Requiring
        // min <= max and max <= 100 bounds both ends: 20 to 10 fails on order, 50 to 120 on the
        // upper limit.
        if (kind.alloc_prob && (kind.alloc_min > kind.alloc_max || kind.alloc_max > 100))
            out.push_back(at + ": depth range outside 0-100");
        if (insta_art(k) && kind.alloc_prob) out.push_back(at + ": artifact-only kind with an allocation");
        if (kind.tval == TV_GOLD && kind.alloc_prob)
            out.push_back(at + ": coins are made by amount, not drawn");
        // launcher_fires fills both numbers, though only the multiplier is compared. The last
        // digit of the subclass must equal it: short bow 12 gives 2, long bow 13 gives 3, heavy
        // crossbow 24 gives 4. The comparison sits in the else branch because mult means nothing
        // for a launcher that cannot fire.
        int ammo = 0, mult = 0;
        if (kind.tval == TV_BOW && !launcher_fires(kind.sval, &ammo, &mult))
            out.push_back(at + ": a launcher that cannot fire");
        else if (kind.tval == TV_BOW && mult != kind.sval % 10)
            out.push_back(at + ": a launcher whose multiplier is not the one its name shows");
        // Artifact-only lights are exempt, and so are lights that burn no fuel. For the rest a
        // starting fuel of 0 is an error.
        if (kind.tval == TV_LIGHT && !insta_art(k) && light_burns_fuel(kind.sval) &&
            !light_starting_fuel(kind.sval))
            out.push_back(at + ": a fuelled light made without fuel");
        if ((kind.tval == TV_SCROLL || kind.tval == TV_SPELL) && kind.sval >= SV_SCROLL_TITLES)
            out.push_back(at + ": no scroll title for this subclass");
        if ((kind.tval == TV_BOOK || kind.tval == TV_PRAYER_BOOK) && kind.sval > 8)
            out.push_back(at + ": books hold subclasses 0-8");
        if (kind.tval == TV_POTION && kind.sval < 4) out.push_back(at + ": potions 0-3 would be named twice");
        if (kind.tval == TV_HAFTED && kind.sval == 50 && !insta_art(k))
            out.push_back(at + ": the final adversary's weapon must exist only as an artifact");
        if (kind.tval == TV_CROWN && kind.sval == 50 && !insta_art(k))
            out.push_back(at + ": the final adversary's crown must exist only as an artifact");
        // Two checks share this flag, one for each direction: a usable kind needs an effect, and
        // an effect needs a way to be used. Other classes, such as rings or armour, qualify only
        // through TR4_ACTIVATE.
        bool used = kind.tval == TV_STAFF || kind.tval == TV_WAND || kind.tval == TV_ROD ||
                    kind.tval == TV_POTION || kind.tval == TV_SCROLL || kind.tval == TV_FOOD ||
                    (kind.flags4 & TR4_ACTIVATE);
        if (used && !kind.effect) out.push_back(at + ": used or activated without an effect");
        if (kind.effect && !used) out.push_back(at + ": an effect that nothing can use");
        // Charges come from a fixed base, from dice, or from both. Dice count only as a pair: a
        // base of 0 with 2 dice of 0 sides still means no charges.
        if ((kind.tval == TV_STAFF || kind.tval == TV_WAND) &&
            !(kind.charge_base || (kind.charge_dice && kind.charge_sides)))
            out.push_back(at + ": a device without charges");
        if (kind.tval == TV_ROD && kind.time_base < 1) out.push_back(at + ": a rod needs a recharge time");
        // Relies on the numeric order of the class constants: everything from TV_SHOT to TV_SWORD
        // must deal damage, ammunition included. Launchers lie inside that range and are taken out
        // by hand.
        if (kind.tval >= TV_SHOT && kind.tval <= TV_SWORD && kind.tval != TV_BOW && !(kind.dd && kind.ds))
            out.push_back(at + ": a weapon without damage dice");
    }
    return out;
}

// Every effect an object carries is one the effects carry out: none of the spell-like
// rows that do nothing, no trap's.
problems effects_are_handled()
{
    problems out;
    // Leans on the order of the effect list: the effects that work for an item must run unbroken
    // from 1 to EF_DRAGON_POWER. A new item effect placed after that one would be reported here.
    // Effect 0 means none and is filtered out by the callers.
    auto handled = [](int effect) { return effect >= 1 && effect <= EF_DRAGON_POWER; };
    auto name = [](int effect) {
        // A number beyond the list is printed as digits, because indexing the name table with it
        // would read past its end.
        return effect < EF_MAX ? std::string(effect_list[effect]) : std::to_string(effect);
    };
    for (int k = 1; k < z_info->k_max; k++)
        if (k_info[k].effect && !handled(k_info[k].effect))
            out.push_back(at_kind(k) + ": effect " + name(k_info[k].effect) + " does nothing for an item");
    for (int a = 1; a < z_info->a_max; a++)
        if (a_info[a].effect && !handled(a_info[a].effect))
            out.push_back(at_artifact(a) + ": effect " + name(a_info[a].effect) +
                          " does nothing for an item");
    return out;
}

problems enough_flavours()
{
    problems out;
    std::map<int, int> kinds, free;
    for (int k = 1; k < z_info->k_max; k++)
        if (flavoured(k_info[k])) kinds[k_info[k].tval]++;
    if (flavor_info[0].tval) out.push_back("flavour 0 must stay unused");
    for (int f = 1; f < z_info->flavor_max; f++) {
        const flavor_type &flavour = flavor_info[f];
        if (!flavour.tval) {
            out.push_back("flavour " + std::to_string(f) + " is empty: the limits outgrow the file");
            continue;
        }
        if (!flavour.text) out.push_back("flavour " + std::to_string(f) + " has no words");
        // Only flavours open to any subclass are counted; one tied to a particular subclass cannot
        // serve the other kinds of its class.
        if (flavour.sval == SV_FLAVOR_ANY) free[flavour.tval]++;
    }
    for (const auto &[tval, count] : kinds)
        if (free[tval] <= count)
            out.push_back("class " + std::to_string(tval) + ": " + std::to_string(count) +
                          " kinds and only " + std::to_string(free[tval]) + " free flavours");
    return out;
}

// ----------------------------------------------------------------- artifacts

problems fixed_artifacts()
{
    problems out;
    struct fixed {
        int index;
        const char *name;
        int tval;
        int sval;
    };
    // These two indexes recur in artifacts_on_their_kinds, which exempts them from its rule on
    // artifact-only kinds, and 111 also sets the least artifact limit in limits_fit. Moving either
    // artifact means changing all of these.
    const fixed wanted[] = {{34, "of Zhargul", TV_CROWN, 50}, {111, "'Thunmar'", TV_HAFTED, 50}};
    for (const fixed &f : wanted) {
        const artifact_type &a = a_info[f.index];
        if (artifact_name(f.index) != f.name || a.tval != f.tval || a.sval != f.sval)
            out.push_back("artifact " + std::to_string(f.index) + " must be " + f.name + " on " +
                          pair_text(f.tval, f.sval));
        // The final adversary's drop becomes the artifact through the ordinary draw.
        if (a.rarity != 1 || a.level > 100)
            out.push_back(at_artifact(f.index) + ": needs rarity 1 and level 100 or less");
        // Starts at 16 because 1 to 15 are the special artifacts, which are held to lights,
        // amulets and rings. A second normal artifact on crown 50, for example, could be drawn in
        // place of artifact 34.
        for (int other = 16; other < z_info->a_max; other++)
            if (other != f.index && a_info[other].tval == f.tval && a_info[other].sval == f.sval)
                out.push_back(at_artifact(other) + " competes for the drop of " + at_artifact(f.index));
    }
    const artifact_type &ring = a_info[13];
    // The effect is looked up by name, so renumbering the effect list does not upset this check.
    // Effect and activation flag are both demanded, as either could be lost alone in an edit.
    if (artifact_name(13) != "of Power (The Kaldrim)" || ring.tval != TV_RING ||
        ring.effect != effect_index("BIZARRE") || !(ring.flags4 & TR4_ACTIVATE))
        out.push_back("artifact 13 must be the ring of Power (The Kaldrim) activating for BIZARRE");
    return out;
}

problems artifacts_on_their_kinds()
{
    problems out;
    if (a_info[0].name || a_info[0].tval) out.push_back("artifact 0 must stay empty");
    for (int a = 1; a < z_info->a_max; a++) {
        const artifact_type &art = a_info[a];
        const std::string at = at_artifact(a);
        if (!art.name || !art.tval) {
            out.push_back("artifact " + std::to_string(a) + " is empty: the limits outgrow the file");
            continue;
        }
        // Everything below reads the base kind, so an artifact without one is reported once and
        // skipped; index 0 would be judged as the pile picture.
        int k = find_kind(art.tval, art.sval);
        if (!k) {
            out.push_back(at + ": no kind " + pair_text(art.tval, art.sval));
            continue;
        }
        bool special_class = art.tval == TV_LIGHT || art.tval == TV_AMULET || art.tval == TV_RING;
        // Both of these sit on artifact-only kinds, as kinds_fit_their_class demands, and would
        // otherwise break the rule against normal artifacts on kinds that are never generated.
        bool fixed = a == 34 || a == 111;
        if (a <= 15 && !(special_class && insta_art(k)))
            out.push_back(at +
                          ": a special artifact must be a light, amulet or ring of an artifact-only kind");
        // The permitted classes form two numeric runs, TV_BOW to TV_SWORD and TV_BOOTS to
        // TV_DRAGON_ARMOR. Ammunition falls below the first, and anything numbered between the two
        // is refused.
        if (a > 15 && (special_class || art.tval < TV_BOW || art.tval > TV_DRAGON_ARMOR ||
                       (art.tval > TV_SWORD && art.tval < TV_BOOTS)))
            out.push_back(at + ": a normal artifact must be a weapon, launcher, digger or armour");
        if (a > 15 && !fixed && insta_art(k))
            out.push_back(at + ": made from a kind that is never generated");
        if (art.rarity == 0) out.push_back(at + ": rarity 0");
        // Converting both to bool compares presence rather than value, so an effect without the
        // flag and the flag without an effect are each reported.
        if (bool(art.effect) != bool(art.flags4 & TR4_ACTIVATE))
            out.push_back(at + ": activation and effect disagree");
    }
    return out;
}

problems artifact_quotas()
{
    problems out;
    // The random artifact set is redrawn until it holds enough of each class; the fixed set
    // keeps room above those quotas so that a redraw succeeds quickly.
    struct quota {
        const char *what;
        std::set<int> tvals;
        int least;
    };
    const quota quotas[] = {
        {"swords", {TV_SWORD}, 8},
        {"polearms", {TV_POLEARM}, 8},
        {"blunt weapons", {TV_HAFTED}, 8},
        {"launchers", {TV_BOW}, 8},
        {"body armours", {TV_SOFT_ARMOR, TV_HARD_ARMOR, TV_DRAGON_ARMOR}, 8},
        {"shields", {TV_SHIELD}, 8},
        {"cloaks", {TV_CLOAK}, 8},
        {"headgear", {TV_HELM, TV_CROWN}, 8},
        {"gloves", {TV_GLOVES}, 8},
        {"boots", {TV_BOOTS}, 8},
    };
    int normal = 0;
    for (int a = 16; a < z_info->a_max; a++)
        if (a_info[a].tval) normal++;
    // The total is a demand of its own: ten quotas of 8 add up to only 80. Classes in no quota,
    // such as diggers, count towards the 100 but fill none of the groups.
    if (normal < 100) out.push_back(std::to_string(normal) + " normal artifacts, fewer than 100");
    for (const quota &q : quotas) {
        int count = 0;
        // Groups may join several classes: 5 helms and 3 crowns meet the headgear quota of 8. The
        // two fixed artifacts count as well, one as headgear and one as a blunt weapon.
        for (int a = 16; a < z_info->a_max; a++)
            if (q.tvals.count(a_info[a].tval)) count++;
        if (count < q.least)
            out.push_back(std::to_string(count) + " " + q.what + ", fewer than " + std::to_string(q.least));
    }
    return out;
}

// ----------------------------------------------------------------- egos

problems egos_fit()
{
    problems out;
    struct brand {
        int index;
        u32b flag;
        int first_tval;
        int last_tval;
        const char *what;
    };
    // These four indexes must keep their meaning in the ego file. Inserting a record ahead of them
    // and shifting the rest would put another ego at 74, say, and is reported here.
    const brand brands[] = {
        {74, TR2_BRAND_FIRE, TV_HAFTED, TV_SWORD, "the fire brand of weapons"},
        {75, TR2_BRAND_COLD, TV_HAFTED, TV_SWORD, "the cold brand of weapons"},
        {122, TR2_BRAND_FIRE, TV_SHOT, TV_BOLT, "the fire brand of ammunition"},
        {123, TR2_BRAND_COLD, TV_SHOT, TV_BOLT, "the cold brand of ammunition"},
    };
    for (const brand &b : brands) {
        const ego_item_type &e = e_info[b.index];
        bool fits = (e.flags2 & b.flag) && !(e.flags4 & TR4_CURSE_MASK);
        // Unused slots hold 0 and are passed over, but one class outside the range spoils the fit:
        // ego 122 must not list swords beside arrows. The first slot is tested afterwards, since
        // an ego with no classes at all would pass this loop.
        for (int t = 0; t < EGO_TVALS_MAX; t++)
            if (e.tval[t] && (e.tval[t] < b.first_tval || e.tval[t] > b.last_tval)) fits = false;
        if (!fits || !e.tval[0]) out.push_back("ego " + std::to_string(b.index) + " must be " + b.what);
    }
    if (e_info[0].name) out.push_back("ego 0 must stay unused");
    bool cursed_weapon = false, cursed_armour = false;
    for (int i = 1; i < z_info->e_max; i++) {
        const ego_item_type &e = e_info[i];
        // Built before the name is tested because the report of an empty record uses it too; such
        // a record reads "ego 5 ()".
        const std::string at = "ego " + std::to_string(i) + " (" + (e.name ? e_name + e.name : "") + ")";
        if (!e.name) {
            out.push_back(at + " is empty: the limits outgrow the file");
            continue;
        }
        if (e.rarity == 0) out.push_back(at + ": rarity 0 gives it no allocation weight");
        if (e.level > 127) out.push_back(at + ": level above 127");
        if (e.xtra > EGO_XTRA_POWER) out.push_back(at + ": unknown extra ability");
        if (!e.tval[0]) out.push_back(at + ": applies to nothing");
        for (int t = 0; t < EGO_TVALS_MAX; t++) {
            int tval = e.tval[t];
            if (!tval) continue;
            // Egos are confined to two runs of class numbers, TV_SHOT to TV_SWORD and TV_BOOTS to
            // TV_LIGHT. A class between or outside them would make the entry dead weight.
            if (tval < TV_SHOT || tval > TV_LIGHT || (tval > TV_SWORD && tval < TV_BOOTS))
                out.push_back(at + ": class " + std::to_string(tval) + " never receives egos");
            // Equal bounds are fine and name a single subclass; 5 to 4 matches nothing.
            if (e.min_sval[t] > e.max_sval[t]) out.push_back(at + ": empty subclass range");
            if (e.flags4 & TR4_CURSE_MASK) {
                // Gathered over the whole file, not judged per ego: one cursed ego for each side
                // is enough, and a single ego listing both a sword and boots satisfies both.
                // Cursed ammunition or launchers do not count as weapons here.
                if (tval >= TV_HAFTED && tval <= TV_SWORD) cursed_weapon = true;
                if (tval >= TV_BOOTS && tval <= TV_DRAGON_ARMOR) cursed_armour = true;
            }
        }
    }
    if (!cursed_weapon || !cursed_armour) out.push_back("cursed egos are needed for both weapons and armour");
    return out;
}

// ----------------------------------------------------------------- limits and text

problems limits_fit()
{
    problems out;
    // A limit is one more than the highest index, so reaching artifact 111 takes 112, and ego 123
    // takes 124.
    if (z_info->a_max < 112) out.push_back("the artifact limit must reach the fixed artifact 111");
    if (z_info->e_max < 124) out.push_back("the ego limit must reach the ammunition brands 122 and 123");
    if (z_info->f_max < F_MAX_LEAST) out.push_back("too few terrain features");
    return out;
}

problems text_is_clean()
{
    problems out;
    for (const char *file : object_files)
        for (const std::string &p : content_text_problems(file))
            out.push_back(p);
    return out;
}

} // namespace

TEST(ObjectContent, FilesLoad)
{
    for (const char *file : object_files) {
        // The object file goes along because the others refer to its kinds. EXPECT rather than
        // ASSERT lets the loop carry on, so one broken file does not hide another.
        content_load loaded = load_content({"object", file});
        EXPECT_TRUE(loaded) << loaded.where;
    }
}

TEST(ObjectContent, Invariants)
{
    content_load loaded = load_content({"object", "artifact", "ego_item", "flavor"});
    // Stops the test on a failed load: the checks read the loaded tables directly, and half-filled
    // ones would bury the parser's message under follow-on errors.
    ASSERT_TRUE(loaded) << loaded.where;

    // Each check gathers its findings instead of stopping at the first, and takes no arguments, so
    // a new one needs only a function returning problems and a row here.
    const std::pair<const char *, std::function<problems()>> invariants[] = {
        {"limits", limits_fit},
        {"kinds are named and unique", kinds_named_and_unique},
        {"plurals read right", kinds_plurals_read_right},
        {"kinds the code names exist", kinds_the_code_names},
        {"kinds fit their class", kinds_fit_their_class},
        {"effects are handled", effects_are_handled},
        {"flavours suffice", enough_flavours},
        {"fixed artifacts", fixed_artifacts},
        {"artifacts sit on fitting kinds", artifacts_on_their_kinds},
        {"artifact classes leave room for random sets", artifact_quotas},
        {"egos", egos_fit},
        {"text is plain ASCII and joins cleanly", text_is_clean},
    };
    for (const auto &[what, check] : invariants) {
        problems found = check();
        std::string all;
        for (const std::string &p : found)
            all += "\n  " + p;
        // One expectation per row, with all its findings joined one to a line. A failing row does
        // not stop the later ones, so a single run shows everything to be mended in the data.
        EXPECT_TRUE(found.empty()) << what << ":" << all;
    }
}
