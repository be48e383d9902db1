// Object names. A name comes from a template (the kind's name, or a fixed one by class)
// with its markup: '&' the article or count, '~' a plural ending, "|sing|plur|" an
// irregular form and '#' the modifier (flavour, scroll title or book name). Suffixes for
// chests, light, combat values, modifiers, charges, inscription and feeling follow.
#include "objects/obj_desc.h"

#include <cstring>

#include "core/formatter.h"
#include "core/quark.h"
#include "game/chest.h"
#include "objects/flavor.h"
#include "objects/knowledge.h"
#include "objects/light.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/prompt.h"

// What the name reveals, each test as the naming rules state it.
struct desc_knowledge {
    // The kind's real name may be shown, either because the player knows it or because a store or
    // spoiler mode reveals it.
    bool aware;
    // The widest of the three tests on the object itself: identified, in a store or in spoiler
    // mode. It opens artifact and ego names, bonuses and charges.
    bool known;
    // As known, but without spoiler mode, so a spoiler description says nothing of a chest's lock
    // or traps.
    bool chest_known;
    // The narrowest test: only real identification or an aware easy kind counts. A store object
    // may therefore still show notes such as "empty".
    bool feeling_known;
};

static desc_knowledge knowledge_of(const object_type *o, int mode)
{
    const object_kind *k = &k_info[o->k_idx];
    const bool spoil = mode & ODESC_SPOIL;
    const bool store = o->ident & IDENT_STORE;
    const bool easy = (k->flags4 & TR4_EASY_KNOW) && k->aware;
    desc_knowledge kn;
    // The next two fields build on this one, so feeling_known implies chest_known, and chest_known
    // implies known. Keep the order of these assignments.
    kn.feeling_known = (o->ident & IDENT_KNOWN) || easy;
    kn.chest_known = kn.feeling_known || store;
    kn.known = kn.chest_known || spoil;
    kn.aware = k->aware || store || spoil;
    return kn;
}

// The name template of the object.
static const char *desc_basename(const object_type *o, const desc_knowledge &kn)
{
    const object_kind *k = &k_info[o->k_idx];
    const bool flavoured =
        k->flavour && !(o->ident & IDENT_STORE) && (!kn.aware || op_ptr->opt[OPT_show_flavors]);
    // The kind's name as stored, with its markup still in it; expand_markup resolves that later.
    const char *own = k_name + k->name;
    // Comes before the choice by class, so an artifact of an aware kind uses its kind's own name
    // even when its class has a fixed template.
    if (o->name1 && kn.aware) return own;
    const bool own_name = tval_is_weapon(o->tval) || tval_is_armour(o->tval) || o->tval == TV_LIGHT;
    if (own_name) return own;
    switch (o->tval) {
    case TV_SKELETON:
    case TV_BOTTLE:
    case TV_JUNK:
    case TV_SPIKE:
    case TV_CHEST:
    case TV_FLASK: return own;
    case TV_AMULET: return flavoured ? "& # Amulet~" : "& Amulet~";
    case TV_RING: return flavoured ? "& # Ring~" : "& Ring~";
    case TV_STAFF: return flavoured ? "& # Sta|ff|ves|" : "& Sta|ff|ves|";
    case TV_WAND: return flavoured ? "& # Wand~" : "& Wand~";
    case TV_ROD: return flavoured ? "& # Rod~" : "& Rod~";
    case TV_SCROLL: return flavoured ? "& Scroll~ titled \"#\"" : "& Scroll~";
    case TV_SPELL: return flavoured ? "& Spell~ titled \"#\"" : "& Spell~";
    case TV_POTION:
        // The lowest potion svals carry complete names of their own, and so do foods with an sval
        // above 30. Only the rest take the fixed templates.
        if (o->sval < 4) return own;
        return flavoured ? "& # Potion~" : "& Potion~";
    case TV_FOOD:
        if (o->sval > 30) return own;
        return flavoured ? "& # Mushroom~" : "& Mushroom~";
    case TV_BOOK: return "& Book~ of Spells #";
    case TV_PRAYER_BOOK: return "& Holy Book~ of Prayers #";
    default: return "(nothing)";
    }
}

// The text that replaces '#'.
static const char *desc_modstr(const object_type *o)
{
    const object_kind *k = &k_info[o->k_idx];
    switch (o->tval) {
    case TV_AMULET:
    case TV_RING:
    case TV_STAFF:
    case TV_WAND:
    case TV_ROD:
    case TV_POTION:
    case TV_FOOD: return k->flavour ? flavor_text + flavor_info[k->flavour].text : "";
    case TV_SCROLL:
    case TV_SPELL: return o->sval < SV_SCROLL_TITLES ? scroll_adj[o->sval] : "";
    case TV_BOOK:
    case TV_PRAYER_BOOK: return k_name + k->name;
    default: return "";
    }
}

// Appends one character while room remains.
static void put_char(char *buf, std::size_t size, std::size_t *end, char c)
{
    // Keeps one byte for the terminator: a buffer of 4 takes three characters and drops the rest.
    // The string is terminated after each character, so it is valid at every moment.
    if (*end + 1 < size) {
        buf[(*end)++] = c;
        buf[*end] = '\0';
    }
}

// Copies the singular or plural part of the alternation "|sing|plur|" that starts at s;
// the last bar, or null when the alternation has fewer than three bars.
static const char *expand_bars(char *buf, std::size_t size, std::size_t *end, const char *s, bool plural)
{
    // For "Sta|ff|ves|" the singular part lies between the first two bars and the plural part
    // between the last two, giving "Staff" or "Staves".
    const char *bar2 = std::strchr(s + 1, '|');
    const char *bar3 = bar2 ? std::strchr(bar2 + 1, '|') : nullptr;
    if (!bar3) return nullptr;
    const char *from = plural ? bar2 + 1 : s + 1;
    const char *to = plural ? bar3 : bar2;
    for (const char *c = from; c < to; c++)
        put_char(buf, size, end, *c);
    return bar3;
}

// Expands the markup of a template, or with modstr null of the modifier text, where only
// the alternation is markup; false when a malformed alternation ends the name.
static bool expand_markup(char *buf, std::size_t size, std::size_t *end, const char *text, bool plural,
                          const char *modstr)
{
    for (const char *s = text; *s; s++) {
        if (*s == '|') {
            // The result points at the last bar, and the loop's own increment then steps past it.
            s = expand_bars(buf, size, end, s, plural);
            if (!s) return false;
        } else if (modstr && *s == '&') {
            // Swallows the blanks after the '&' so that "& Wand~" yields "Wand"; the article or
            // count was already written by desc_name.
            while (s[1] == ' ' || s[1] == '&')
                s++;
        } else if (modstr && *s == '~') {
            if (plural) {
                const char prev = s > text ? s[-1] : '\0';
                // Endings in s, h or x take "es", so "Torch~" becomes "Torches" while "Wand~"
                // becomes "Wands". The test for the start of the text avoids reading before it.
                if (prev == 's' || prev == 'h' || prev == 'x') put_char(buf, size, end, 'e');
                put_char(buf, size, end, 's');
            }
        } else if (modstr && *s == '#') {
            // The modifier is expanded with a null modstr, so a '#' inside it is copied as it
            // stands and the recursion stops after one level.
            if (!expand_markup(buf, size, end, modstr, plural, nullptr)) return false;
        } else {
            put_char(buf, size, end, *s);
        }
    }
    return true;
}

// The article for a template that starts with '&'.
static const char *desc_article(const char *basename, const char *modstr)
{
    // The caller has checked that the template starts with '&', which is skipped here without a
    // test.
    const char *s = basename + 1;
    while (*s == ' ' || *s == '&')
        s++;
    // The article must suit the word that follows it, so for "& # Potion~" the first letter of the
    // flavour decides. An empty modifier gets "a ".
    if (*s == '#') return (*modstr && is_a_vowel(static_cast<unsigned char>(*modstr))) ? "an " : "a ";
    return is_a_vowel(static_cast<unsigned char>(*s)) ? "an " : "a ";
}

static void desc_name(char *buf, std::size_t size, std::size_t *end, const object_type *o, bool prefix,
                      int mode, const desc_knowledge &kn)
{
    const object_kind *k = &k_info[o->k_idx];
    const char *basename = desc_basename(o, kn);
    const char *modstr = desc_modstr(o);
    bool plural = (mode & ODESC_PLURAL) || o->number > 1;

    if (prefix) {
        // The order of these cases matters. None left reads "no more" with a plural name, a stack
        // shows its count, and a known single artifact gets "The" before the template's '&' can
        // ask for "a" or "an".
        if (o->number == 0) {
            strnfcat(buf, size, end, "no more ");
            plural = true;
        } else if (o->number > 1) {
            strnfcat(buf, size, end, "%d ", o->number);
        } else if (o->name1 && kn.known) {
            strnfcat(buf, size, end, "The ");
        } else if (basename[0] == '&') {
            strnfcat(buf, size, end, "%s", desc_article(basename, modstr));
        }
    }
    // A malformed alternation also drops the artifact, ego or kind suffix, while object_desc still
    // adds the combat values and the other endings.
    if (!expand_markup(buf, size, end, basename, plural, modstr)) return;

    // At most one suffix is added. An artifact not yet known falls through to the last test, which
    // excludes it, so its nature is not given away by a missing or different ending.
    if (o->name1 && kn.known)
        strnfcat(buf, size, end, " %s", a_name + a_info[o->name1].name);
    else if (o->name2 && kn.known)
        strnfcat(buf, size, end, " %s", e_name + e_info[o->name2].name);
    else if (kn.aware && (k->flavour || o->tval == TV_SCROLL || o->tval == TV_SPELL) && !o->name1)
        strnfcat(buf, size, end, " of %s", k_name + k->name);
}

static void desc_chest(char *buf, std::size_t size, std::size_t *end, const object_type *o)
{
    if (o->pval == 0) {
        strnfcat(buf, size, end, " (empty)");
        return;
    }
    // The sign of pval tells whether the chest is still locked and its size is the level that
    // selects the traps. A pval of -5 looks up entry 5, to tell "disarmed" from "unlocked".
    const int level = o->pval < 0 ? -o->pval : o->pval;
    // A level past the end of the table counts as having no traps.
    const byte traps = level < CHEST_LEVELS ? chest_traps[level] : 0;
    if (o->pval < 0) {
        strnfcat(buf, size, end, traps ? " (disarmed)" : " (unlocked)");
        return;
    }
    // The cases compare the whole trap value, so a chest that combines several traps matches none
    // of them and reaches the default.
    switch (traps) {
    case 0: strnfcat(buf, size, end, " (Locked)"); break;
    case CHEST_LOSE_STR:
    case CHEST_LOSE_CON: strnfcat(buf, size, end, " (Poison Needle)"); break;
    case CHEST_POISON:
    case CHEST_PARALYZE: strnfcat(buf, size, end, " (Gas Trap)"); break;
    case CHEST_EXPLODE: strnfcat(buf, size, end, " (Explosion Device)"); break;
    case CHEST_SUMMON: strnfcat(buf, size, end, " (Summoning Runes)"); break;
    default: strnfcat(buf, size, end, " (Multiple Traps)"); break;
    }
}

static void desc_combat(char *buf, std::size_t size, std::size_t *end, const object_type *o, bool known)
{
    // The multiplier of a bow is the last digit of its sval: an sval of 12 shows as (x2). Bows are
    // tested first so that they show no dice.
    if (o->tval == TV_BOW)
        strnfcat(buf, size, end, " (x%d)", o->sval % 10);
    else if (tval_is_weapon(o->tval))
        strnfcat(buf, size, end, " (%dd%d)", o->dice_num, o->dice_sides);

    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    // Bonuses to hit and damage show on a known object or once IDENT_ATTACK is set, which
    // object_notice_on_attack does for worn objects without identifying them.
    if (known || (o->ident & IDENT_ATTACK)) {
        const bool show_weapon = (f4 & TR4_SHOW_MODS) || (o->to_hit && o->to_dam) || tval_is_weapon(o->tval);
        // A damage bonus forces the pair even when the bonus to hit is 0, giving (+0,+3). A lone
        // number always means to hit.
        if (show_weapon || o->to_dam)
            strnfcat(buf, size, end, " (%+d,%+d)", o->to_hit, o->to_dam);
        else if (o->to_hit)
            strnfcat(buf, size, end, " (%+d)", o->to_hit);
    }
    const bool show_armour = o->ac || tval_is_armour(o->tval);
    if (known || (o->ident & IDENT_DEFENCE)) {
        if (show_armour)
            strnfcat(buf, size, end, " [%d,%+d]", o->ac, o->to_ac);
        else if (o->to_ac)
            strnfcat(buf, size, end, " [%+d]", o->to_ac);
    } else if (show_armour) {
        // The base armour value shows without any knowledge; only the bonus is held back.
        strnfcat(buf, size, end, " [%d]", o->ac);
    }
}

static void desc_pval(char *buf, std::size_t size, std::size_t *end, const object_type *o)
{
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    // Without any flag in word 1 the pval is not printed as a modifier.
    if (!f1) return;
    if (f4 & TR4_HIDE_TYPE) {
        strnfcat(buf, size, end, " (%+d)", o->pval);
        return;
    }
    strnfcat(buf, size, end, " (%+d", o->pval);
    // Only the first matching ability is named, so an object with both stealth and speed reads
    // "stealth". Abilities outside this chain leave the bare number, as in (+2).
    if (f1 & (TR1_STEALTH1 | TR1_STEALTH2))
        strnfcat(buf, size, end, " stealth");
    else if (f1 & (TR1_SEARCH1 | TR1_SEARCH2))
        strnfcat(buf, size, end, " searching");
    else if (f1 & (TR1_INFRA1 | TR1_INFRA2))
        strnfcat(buf, size, end, " infravision");
    else if (f1 & (TR1_SPEED1 | TR1_SPEED2))
        strnfcat(buf, size, end, " speed");
    else if (f1 & (TR1_BLOWS1 | TR1_BLOWS2))
        strnfcat(buf, size, end, " attack%s", o->pval == 1 ? "" : "s");
    strnfcat(buf, size, end, ")");
}

static void desc_charges(char *buf, std::size_t size, std::size_t *end, const object_type *o)
{
    if (o->tval == TV_STAFF || o->tval == TV_WAND) {
        strnfcat(buf, size, end, " (%d charge%s)", o->pval, o->pval == 1 ? "" : "s");
        return;
    }
    // A timeout above 0 means charging for most objects, but for an ordinary light it is fuel,
    // which object_desc prints as turns; the last test below therefore leaves such lights out.
    if (o->timeout <= 0) return;
    if (o->tval == TV_ROD && o->number > 1) {
        // A kind without a recharge time would divide by zero, so 1 is used instead.
        const int t = k_info[o->k_idx].time_base ? k_info[o->k_idx].time_base : 1;
        // Rods in a stack share one timeout, and a partly recharged rod still counts as charging,
        // so the division rounds up: with a time of 10 and a timeout of 11, (11 + 9) / 10 = 2
        // rods. The cap below keeps the count within the stack.
        int charging = (o->timeout + t - 1) / t;
        if (charging > o->number) charging = o->number;
        strnfcat(buf, size, end, " (%d charging)", charging);
    } else if (o->tval != TV_LIGHT || o->name1) {
        strnfcat(buf, size, end, " (charging)");
    }
}

static void desc_inscrip(char *buf, std::size_t size, std::size_t *end, const object_type *o,
                         const desc_knowledge &kn)
{
    const object_kind *k = &k_info[o->k_idx];
    const char *inscrip = o->inscription ? quark_str(static_cast<quark_t>(o->inscription)) : nullptr;
    const char *feeling = nullptr;
    // Only one feeling is shown. A stored feeling wins, then "cursed" for an identified object,
    // "empty" for one that is not, and "tried" for a kind the player has yet to learn.
    if (o->pseudo && o->pseudo < INSCRIP_MAX)
        feeling = inscrip_text[o->pseudo];
    else if (kn.feeling_known && (o->flags4 & TR4_CURSE_MASK))
        feeling = "cursed";
    else if ((o->ident & IDENT_EMPTY) && !kn.feeling_known)
        feeling = "empty";
    else if (!k->aware && (k->tried || (o->ident & IDENT_TRIED)))
        feeling = "tried";

    if (inscrip && feeling)
        strnfcat(buf, size, end, " {%s, %s}", inscrip, feeling);
    else if (inscrip || feeling)
        strnfcat(buf, size, end, " {%s}", inscrip ? inscrip : feeling);
    // Stands outside the braces, so the mark appears even when there is neither inscription nor
    // feeling.
    if (squelch_item_ok(o)) strnfcat(buf, size, end, " (squelch)");
}

// The marks describing leaves: the kind seen (and a worthless one squelched), the ego seen.
static void desc_mark_seen(const object_type *o, const desc_knowledge &kn)
{
    object_kind *k = &k_info[o->k_idx];
    // The worthless rule runs only at the first sighting of a kind, so a squelch setting changed
    // later is not overwritten by the next description. Store and spoiler descriptions count as
    // sightings too.
    if (kn.aware && !k->seen) {
        k->seen = 1;
        if (op_ptr->opt[OPT_squelch_worthless] && k->cost == 0) {
            k->squelch = 1;
            p_ptr->notice |= PN_SQUELCH;
        }
    }
    if (kn.known && o->name2) e_info[o->name2].seen = 1;
}

std::size_t object_desc(char *buf, std::size_t size, const object_type *o, bool prefix, int mode)
{
    std::size_t end = 0;
    // With no room at all even the terminator would not fit, so the buffer is left untouched.
    if (!size) return 0;
    buf[0] = '\0';
    // Gold keeps its amount in pval and takes no article, count or knowledge tests. It also
    // returns before any mark is set.
    if (o->tval == TV_GOLD) {
        strnfmt(buf, size, "%d gold pieces worth of %s", o->pval, k_name + k_info[o->k_idx].name);
        return std::strlen(buf);
    }
    if (!o->tval || !o->k_idx) {
        strnfmt(buf, size, "(nothing)");
        return std::strlen(buf);
    }

    const desc_knowledge kn = knowledge_of(o, mode);
    // Describing an object changes its kind and ego records. This runs before the name is built,
    // so desc_inscrip already works with a squelch mark set here.
    desc_mark_seen(o, kn);
    desc_name(buf, size, &end, o, prefix, mode, kn);
    if (mode & ODESC_COMBAT) {
        // A chest whose state is not known gets no note at all, not even that it is locked.
        if (o->tval == TV_CHEST && kn.chest_known) desc_chest(buf, size, &end, o);
        if (o->tval == TV_LIGHT && light_burns_fuel(o->sval))
            strnfcat(buf, size, &end, " (%d turns)", o->timeout);
        desc_combat(buf, size, &end, o, kn.known);
    }
    if (mode & ODESC_EXTRA) {
        if (kn.known) {
            desc_pval(buf, size, &end, o);
            desc_charges(buf, size, &end, o);
        }
        // Leaving out the inscription also leaves out the feeling and the squelch mark, since
        // desc_inscrip writes all three.
        if (!(mode & ODESC_NO_INSCRIPTION)) desc_inscrip(buf, size, &end, o, kn);
    }
    return end;
}

void object_kind_name(char *buf, std::size_t size, int k_idx, bool as_aware)
{
    if (!size) return;
    buf[0] = '\0';
    std::size_t end = 0;
    const object_kind *k = &k_info[k_idx];
    // A kind the player does not know is named by its flavour alone, unless the caller asks for
    // the name as if aware. Kinds without a flavour fall through to their real name.
    if (!as_aware && !k->aware && k->flavour) {
        const char *flavour = flavor_text + flavor_info[k->flavour].text;
        if (k->tval == TV_SCROLL)
            strnfmt(buf, size, "\"%s\"", k->sval < SV_SCROLL_TITLES ? scroll_adj[k->sval] : "");
        else if (k->tval == TV_FOOD && k->sval <= 30)
            strnfmt(buf, size, "%s Mushroom", flavour);
        else
            strnfmt(buf, size, "%s", flavour);
        return;
    }
    // The stored name of a mushroom holds only its effect, so the class is written in front; foods
    // with a higher sval have complete names.
    if (k->tval == TV_FOOD && k->sval <= 30) strnfcat(buf, size, &end, "Mushroom of ");
    const char *s = k_name + k->name;
    // The name is given without an article and in the singular: the leading '&' and blanks are
    // skipped here, and a '~' is dropped below.
    while (*s == ' ' || *s == '&')
        s++;
    for (; *s; s++) {
        if (*s == '~') continue;
        if (*s == '|') {
            const char *bar2 = std::strchr(s + 1, '|');
            // Without a second bar the name ends here. With a second but no third the singular
            // part is kept and the rest dropped.
            if (!bar2) break;
            for (const char *c = s + 1; c < bar2; c++)
                put_char(buf, size, &end, *c);
            const char *bar3 = std::strchr(bar2 + 1, '|');
            if (!bar3) break;
            // Skips the plural part; the loop's increment then moves past the last bar.
            s = bar3;
            continue;
        }
        put_char(buf, size, &end, *s);
    }
}
