// The object information text, section by section: curses, modifiers, slays, protections,
// element-proofing, sustains and other abilities, then activation, combat figures, food,
// light and digging. Combat and digging figures come from the player's derived state
// recomputed on a copy of the equipment with the object in place.
#include "objects/obj_info.h"

#include <cstring>
#include <iterator>

#include "core/color.h"
#include "data/limits.h"
#include "game/energy.h"
#include "objects/knowledge.h"
#include "objects/light.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/slays.h"
#include "objects/tval.h"
#include "player/attack.h"
#include "player/bonuses.h"
#include "player/effects.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"
#include "ui/prompt.h"
#include "ui/text_out.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

// One ability of a flag word and its name.
struct flag_name {
    // Tested with a bitwise and against the word the table belongs to; a row used with another
    // word would name the wrong ability.
    u32b flag;
    const char *name;
};

// clang-format off
static constexpr flag_name f1_pval[] = {
    {TR1_STR1, "strength"}, {TR1_INT1, "intelligence"}, {TR1_WIS1, "wisdom"}, {TR1_DEX1, "dexterity"},
    {TR1_CON1, "constitution"}, {TR1_CHR1, "charisma"}, {TR1_STEALTH1, "stealth"}, {TR1_INFRA1, "infravision"},
    {TR1_TUNNEL1, "tunneling"}, {TR1_BLOWS1, "attack speed"}, {TR1_SPEED1, "speed"},
    {TR1_SHOTS1, "shooting speed"}, {TR1_MIGHT1, "shooting power"}, {TR1_MAGIC1, "magic devices"},
    {TR1_VAMPIRIC1, "vampiric"}, {TR1_LITE1, "permanent light"},
};
// Two rows shorter than the pval table, because word 1 has no second might or vampiric bit.
// Searching is missing from both tables: describe_stats prints it as a percentage.
static constexpr flag_name f1_p2val[] = {
    {TR1_STR2, "strength"}, {TR1_INT2, "intelligence"}, {TR1_WIS2, "wisdom"}, {TR1_DEX2, "dexterity"},
    {TR1_CON2, "constitution"}, {TR1_CHR2, "charisma"}, {TR1_STEALTH2, "stealth"}, {TR1_INFRA2, "infravision"},
    {TR1_TUNNEL2, "tunneling"}, {TR1_BLOWS2, "attack speed"}, {TR1_SPEED2, "speed"},
    {TR1_SHOTS2, "shooting speed"}, {TR1_MAGIC2, "magic devices"}, {TR1_LITE2, "permanent light"},
};
static constexpr flag_name f3_immunity[] = {
    {TR3_IM_ACID, "acid"}, {TR3_IM_ELEC, "lightning"}, {TR3_IM_FIRE, "fire"}, {TR3_IM_COLD, "cold"},
};
static constexpr flag_name f3_resist[] = {
    {TR3_RES_ACID, "acid"}, {TR3_RES_ELEC, "lightning"}, {TR3_RES_FIRE, "fire"}, {TR3_RES_COLD, "cold"},
    {TR3_RES_POIS, "poison"}, {TR3_RES_FEAR, "fear"}, {TR3_RES_LITE, "light"}, {TR3_RES_DARK, "dark"},
    {TR3_RES_BLIND, "blindness"}, {TR3_RES_CONFU, "confusion"}, {TR3_RES_SOUND, "sound"},
    {TR3_RES_SHARD, "shards"}, {TR3_RES_NEXUS, "nexus"}, {TR3_RES_NETHR, "nether"}, {TR3_RES_CHAOS, "chaos"},
    {TR3_RES_DISEN, "disenchantment"},
};
static constexpr flag_name f3_vuln[] = {
    {TR3_VULN_ACID, "acid"}, {TR3_VULN_ELEC, "electricity"}, {TR3_VULN_FIRE, "fire"}, {TR3_VULN_COLD, "cold"},
};
static constexpr flag_name f4_ignore[] = {
    {TR4_IGNORE_ACID, "acid"}, {TR4_IGNORE_ELEC, "electricity"}, {TR4_IGNORE_FIRE, "fire"},
    {TR4_IGNORE_COLD, "cold"},
};
static constexpr flag_name f3_sustains[] = {
    {TR3_SUST_STR, "strength"}, {TR3_SUST_INT, "intelligence"}, {TR3_SUST_WIS, "wisdom"},
    {TR3_SUST_DEX, "dexterity"}, {TR3_SUST_CON, "constitution"}, {TR3_SUST_CHR, "charisma"},
    {TR3_HOLD_LIFE, "experience"},
};
// Whole phrases rather than list items: describe_misc_magic gives each its own line and adds the
// full stop. Activation and earthquakes are left to the activation and combat sections.
static constexpr flag_name f4_misc[] = {
    {TR4_BLESSED, "Blessed by the gods"}, {TR4_FEATHER, "Feather Falling"},
    {TR4_FREE_ACT, "Prevents paralysis"}, {TR4_COULD2H, "Can be wielded two-handed"},
    {TR4_MUST2H, "Must be wielded two-handed"}, {TR4_REGEN, "Speeds regeneration"},
    {TR4_SEE_INVIS, "Grants the ability to see invisible things"}, {TR4_SLOW_DIGEST, "Slows your metabolism"},
    {TR4_SOMELITE, "Provides light"}, {TR4_TELEPATHY, "Grants telepathy"},
    {TR4_TELEPORT, "Induces random teleportation"}, {TR4_DRAIN_EXP, "Drains experience"},
    {TR4_AFRAID, "Makes you unable to hit foes"}, {TR4_AGGRAVATE, "Aggravates creatures nearby"},
};
// clang-format on
static_assert(std::size(f1_pval) == 16 && std::size(f1_p2val) == 14 && std::size(f3_resist) == 16);
// The size checks catch a dropped row, and a table that outgrows INFO_LIST_MAX must raise that
// limit too.
static_assert(std::size(f4_misc) == 14 && std::size(f3_sustains) == 7);

// The most names any table gives.
static constexpr int INFO_LIST_MAX = 16;

// The names of the rows whose flags are in the word, in row order; the count.
template <std::size_t N> static int info_collect(const flag_name (&table)[N], u32b word, const char *list[])
{
    // The list carries no size of its own, so the caller must provide room for N names.
    int n = 0;
    for (const flag_name &row : table)
        if (word & row.flag) list[n++] = row.name;
    return n;
}

// The names joined by ", ", ending the sentence.
static void info_out_list(const char *list[], int n)
{
    for (int i = 0; i < n; i++)
        text_out("%s%s", list[i], i + 1 < n ? ", " : "");
    text_out(".\n");
}

// A lead-in and its list, when the list is not empty.
template <std::size_t N> static bool info_out_table(const char *lead, const flag_name (&table)[N], u32b word)
{
    // Only the first n entries are filled, and only those are read.
    const char *list[INFO_LIST_MAX];
    const int n = info_collect(table, word, list);
    if (!n) return false;
    text_out("%s", lead);
    info_out_list(list, n);
    return true;
}

// Needs a curse in the object's own word, then words it from f4, which may be the player's limited
// view. The strongest curse wins. A plain curse is reported only on a known object, so a tried but
// unknown one with just a light curse prints nothing.
static bool describe_curses(const object_type *o, u32b f4)
{
    if (!(o->flags4 & TR4_CURSE_MASK)) return false;
    if (f4 & TR4_PERMA_CURSE)
        text_out_c(COLOR_L_RED, "Permanently cursed.\n");
    else if (f4 & TR4_HEAVY_CURSE)
        text_out_c(COLOR_L_RED, "Heavily cursed.\n");
    else if (object_is_known(o))
        text_out_c(COLOR_L_RED, "Cursed.\n");
    else
        return false;
    return true;
}

static byte modifier_color(int value)
{
    return value > 0 ? COLOR_L_GREEN : COLOR_RED;
}

// Prints the pval abilities and the p2val abilities as separate signed lists, because the two
// values can differ on one object.
static bool describe_stats(const object_type *o, u32b f1)
{
    if (!o->pval) return false;
    const char *list[INFO_LIST_MAX];
    int n = info_collect(f1_pval, f1, list);
    if (n) {
        text_out_c(modifier_color(o->pval), "%+i ", o->pval);
        info_out_list(list, n);
    }
    n = info_collect(f1_p2val, f1, list);
    if (n) {
        text_out_c(modifier_color(o->p2val), "%+i ", o->p2val);
        info_out_list(list, n);
    }
    // Each point is worth 5 percent, so a pval of 3 reads +15%. The p2val form is used only when
    // the pval bit is absent.
    if (f1 & TR1_SEARCH1) {
        text_out_c(modifier_color(o->pval), "%+i%% ", o->pval * 5);
        text_out("to searching.\n");
    } else if (f1 & TR1_SEARCH2) {
        text_out_c(modifier_color(o->p2val), "%+i%% ", o->p2val * 5);
        text_out("to searching.\n");
    }
    return true;
}

// Flag word 2's slay bits, kill bits and brand bits.
static constexpr u32b SLAY_BITS = 0x000000FFu;
// The three masks do not overlap, so a row with a single flag bit lands in exactly one of the
// lists in describe_slays.
static constexpr u32b KILL_BITS = 0x0000FF00u;
static constexpr u32b BRAND_BITS = 0x000F0000u;

// Sorts the matching rows of slay_table into three lists first, so that each kind can be printed
// as one sentence whatever the order of the table.
static bool describe_slays(u32b f2)
{
    const char *slays[SLAY_ROWS], *kills[SLAY_ROWS], *brands[SLAY_ROWS];
    int ns = 0, nk = 0, nb = 0;
    // A row with a zero flag ends the table.
    for (const slay_type *s = slay_table; s->slay_flag; s++) {
        if (!(f2 & s->slay_flag)) continue;
        if (s->slay_flag & SLAY_BITS) slays[ns++] = s->desc;
        if (s->slay_flag & KILL_BITS) kills[nk++] = s->desc;
        // Brands take the brand text; desc is the wording that follows "vs." in the combat
        // section.
        if (s->slay_flag & BRAND_BITS) brands[nb++] = s->brand;
    }
    if (ns) {
        text_out("Slays ");
        info_out_list(slays, ns);
    }
    if (nk) {
        text_out("*Slays* ");
        info_out_list(kills, nk);
    }
    if (nb) {
        text_out("Branded with ");
        info_out_list(brands, nb);
    }
    return ns || nk || nb;
}

static bool describe_immune(u32b f3)
{
    // The |= operator does not short-circuit, so the later lists are still printed after an
    // earlier one has written something.
    bool wrote = info_out_table("Provides immunity to ", f3_immunity, f3);
    wrote |= info_out_table("Provides resistance to ", f3_resist, f3);
    wrote |= info_out_table("Makes you vulnerable to ", f3_vuln, f3);
    return wrote;
}

static bool describe_misc_magic(u32b f4)
{
    bool wrote = false;
    for (const flag_name &row : f4_misc) {
        if (!(f4 & row.flag)) continue;
        text_out("%s.\n", row.name);
        wrote = true;
    }
    return wrote;
}

// Energy gained per game turn: the player's at their speed, or the normal 10.
static int turn_energy(bool subjective)
{
    // With 10 the callers' factor of energy / 10 becomes 1, leaving figures in normal-speed turns.
    if (!subjective) return 10;
    int speed = p_ptr->state.speed;
    // The speed indexes extract_energy, so it is held within 0 to SPEED_MAX before the lookup.
    if (speed < 0) speed = 0;
    if (speed > SPEED_MAX) speed = SPEED_MAX;
    return extract_energy[static_cast<std::size_t>(speed)];
}

// An effect's text with its digits in light green.
static void text_out_digits_green(const char *text)
{
    char run[2] = {0, 0};
    for (const char *s = text; *s; s++) {
        // Characters go out one at a time as a two-byte string through "%s", so a percent sign in
        // the effect text is not taken as a format.
        run[0] = *s;
        text_out_c(*s >= '0' && *s <= '9' ? COLOR_L_GREEN : COLOR_WHITE, "%s", run);
    }
}

// Picks the effect and recharge time from the artifact record or the kind, prints the effect, then
// the recharge range. Returns false, having printed nothing, when the player may not know the
// effect or there is none.
static bool describe_activation(const object_type *o, u32b f4, bool full, bool terse, bool subjective)
{
    int effect = 0, base = 0, dice = 0, sides = 0;
    if (o->name1) {
        // An artifact's effect needs the object itself to be known, while for other objects
        // awareness of the kind is enough; full overrides both.
        if (!object_is_known(o) && !full) return false;
        const artifact_type *a = &a_info[o->name1];
        effect = a->effect;
        base = a->time_base;
        dice = a->time_dice;
        sides = a->time_sides;
    } else {
        const object_kind *k = &k_info[o->k_idx];
        if (!k->aware && !full) return false;
        effect = k->effect;
        base = k->time_base;
        dice = k->time_dice;
        sides = k->time_sides;
    }
    const char *desc = effect ? effect_desc(effect) : nullptr;
    if (!desc) return false;
    // The terse form keeps only true activations, so potions, scrolls and the like are left out.
    if (terse && !(f4 & TR4_ACTIVATE)) return false;

    // The order matters: activation beats aiming, and aiming beats the wording by object type.
    if (f4 & TR4_ACTIVATE)
        text_out("When activated, it ");
    else if (effect_aim(effect))
        text_out("When aimed, it ");
    else if (o->tval == TV_FOOD)
        text_out("When eaten, it ");
    else if (o->tval == TV_POTION)
        text_out("When drunk, it ");
    else if (o->tval == TV_SCROLL)
        text_out("When read, it ");
    else
        text_out("When used, it ");
    text_out_digits_green(desc);
    text_out(".\n");

    if (base || dice || sides) {
        const int e = turn_energy(subjective);
        // The lowest roll gives 1 per die and the highest gives all sides. With base 10 and 2d6
        // the range is 12 to 22 at energy 10, and 24 to 44 at energy 20, because a faster player
        // takes more turns while it recharges.
        const int low = e * (base + dice) / 10;
        const int high = e * (base + dice * sides) / 10;
        text_out("Takes ");
        text_out_c(COLOR_L_GREEN, "%d", low);
        // A fixed time has equal ends and is shown as one number.
        if (high != low) {
            text_out(" to ");
            text_out_c(COLOR_L_GREEN, "%d", high);
        }
        text_out(" turns to recharge");
        if (subjective && p_ptr->state.speed != SPEED_NORMAL) text_out(" at your current speed");
        text_out(".\n");
    }
    return true;
}

// Gives the average effect of critical hits as integers: callers multiply by mult, add add and
// divide by div. The chance is counted out of 5000, and the loop averages over 650 equally likely
// power values starting at the weight. The sum m holds twice the damage multiplier, so 1300 stands
// for no bonus. With weight 100, total to-hit 10 and level 20 the chance is 210, m is 2700, and
// mult becomes 100 + 210 * 1400 / 65000 = 104.
void calculate_melee_crits(const player_state *state, int weight, int plus, int *mult, int *add, int *div)
{
    int chance = weight + (state->to_h + plus) * 5 + p_ptr->level * 3;
    // Large to-hit penalties can push the sum below zero, which would turn criticals into a loss.
    if (chance < 0) chance = 0;
    if (chance > 5000) chance = 5000;
    int m = 0, a = 0;
    for (int k = weight; k < weight + 650; k++) {
        if (k < 400) {
            m += 4, a += 10;
        } else if (k < 700) {
            m += 4, a += 20;
        } else if (k < 900) {
            m += 6, a += 30;
        } else if (k < 1300) {
            m += 6, a += 40;
        } else {
            m += 7, a += 50;
        }
    }
    *mult = 100 + chance * (m - 1300) / 65000;
    *add = chance * a / 25000;
    *div = 100;
}

// The missile counterpart works over 500 power values, and its m holds the multiplier itself
// rather than twice it, so 500 stands for no bonus. With weight 20, total to-hit 10 and level 20
// the chance is 100, m is 1000, and mult is 102.
void calculate_missile_crits(const player_state *state, int weight, int plus, int *mult, int *add, int *div)
{
    int chance = weight + (state->to_h + plus) * 4 + p_ptr->level * 2;
    if (chance < 0) chance = 0;
    if (chance > 5000) chance = 5000;
    int m = 0, a = 0;
    for (int k = weight; k < weight + 500; k++) {
        if (k < 500) {
            m += 2, a += 5;
        } else if (k < 1000) {
            m += 2, a += 10;
        } else {
            m += 3, a += 15;
        }
    }
    *mult = 100 + chance * (m - 500) / 25000;
    *add = chance * a / 25000;
    *div = 100;
}

// Fills both arrays in step, in table order, for slays, kills and brands alike. There is no bounds
// check, so callers must size them for the whole table, as describe_combat does with SLAY_ROWS.
int collect_slays(const char *desc[], int mult[], unsigned int flags2)
{
    int n = 0;
    for (const slay_type *s = slay_table; s->slay_flag; s++) {
        if (!(flags2 & s->slay_flag)) continue;
        mult[n] = s->mult;
        desc[n] = s->desc;
        n++;
    }
    return n;
}

// A damage figure in tenths: 0 in light red, else with one decimal when it has one.
static void damage_figure(int v)
{
    // Negative totals, possible with heavy damage penalties, are shown as 0. Otherwise 125 prints
    // as 12.5 and 120 as 12.
    if (v <= 0)
        text_out_c(COLOR_L_RED, "%d", 0);
    else if (v % 10)
        text_out_c(COLOR_L_GREEN, "%d.%d", v / 10, v % 10);
    else
        text_out_c(COLOR_L_GREEN, "%d", v / 10);
}

// The inventory with the object in the slot, as the derived state would see it worn.
static object_type scratch_inventory[INVEN_TOTAL];

// Derives the player's state as if the object were worn, leaving the real inventory alone. A
// negative slot means no substitution. The scratch array is shared and rebuilt on each call, so no
// pointer into it should be kept.
static void state_with(const object_type *o, int slot, player_state *state)
{
    for (int i = 0; i < INVEN_TOTAL; i++)
        scratch_inventory[i] = inventory[i];
    if (slot >= 0) scratch_inventory[slot] = *o;
    *state = player_state{};
    calc_bonuses(scratch_inventory, state, true);
}

// Whether the object is one of the worn records.
static bool is_worn(const object_type *o)
{
    // Compares addresses, not contents: an identical copy held elsewhere does not count as worn.
    // The null test covers a time before the inventory exists.
    return inventory && o >= &inventory[INVEN_WIELD] && o < &inventory[INVEN_TOTAL];
}

// Covers wielded weapons and ammunition that fits the current launcher; otherwise only a known
// potion with dice gets a line. Damage is kept in tenths throughout, to retain one decimal in
// integer arithmetic.
static bool describe_combat(const object_type *o, bool full)
{
    const bool weapon = wield_slot(o) == INVEN_WIELD;
    // Matching ammunition counts only with a launcher in the bow slot.
    const bool ammo = o->tval == p_ptr->state.ammo_tval && inventory[INVEN_BOW].k_idx;
    const bool known = object_is_known(o);
    if (!weapon && !ammo) {
        if (o->tval == TV_POTION && known && o->dice_num && o->dice_sides) {
            text_out("It can be thrown at creatures with damaging effect.\n");
            return true;
        }
        return false;
    }

    u32b f1, f2, f3, f4;
    if (full)
        object_flags(o, &f1, &f2, &f3, &f4);
    else
        object_flags_known(o, &f1, &f2, &f3, &f4);
    text_out_c(COLOR_L_SLATE, "Combat info:\n");

    // The average of the dice in tenths: 2d5 gives (25 + 5) * 2 = 60, which is 6.0.
    int dam = (o->dice_sides * 5 + 5) * o->dice_num;
    // In the formula below, pre is added after the slay multiplier but before criticals, and post
    // after both. Both stay 0 for ammunition, whose bonuses go into dam.
    int pre = 0, post = 0, plus = 0;
    int crit_mult, crit_add, crit_div;
    if (weapon) {
        player_state state;
        state_with(o, INVEN_WIELD, &state);
        post = state.known_to_d * 10;
        // The weapon's own bonuses enter only once the player has learned them, so the figures do
        // not give them away.
        if (known || (o->ident & IDENT_ATTACK)) {
            pre = o->to_dam * 10;
            plus = o->to_hit;
        }
        calculate_melee_crits(&state, o->weight, plus, &crit_mult, &crit_add, &crit_div);
        if (adj_str_hold[state.stat_ind[A_STR]] < o->weight / 10)
            text_out_c(COLOR_L_RED, "You are too weak to use this weapon.\n");
        text_out_c(COLOR_L_GREEN, "%d ", state.num_blows);
        text_out("blow%s/round.\n", state.num_blows > 1 ? "s" : "");

        u32b ring_brands = 0;
        // Ring flags are read as the player knows them, from the rings really worn.
        for (int slot : {INVEN_LEFT, INVEN_RIGHT}) {
            u32b r1, r2, r3, r4;
            object_flags_known(&inventory[slot], &r1, &r2, &r3, &r4);
            ring_brands |= r2;
        }
        // Must come before the merge below: once f2 holds the ring bits, no ring brand would look
        // new.
        if ((ring_brands & BRAND_BITS) & ~f2)
            text_out("This weapon benefits from one or more ring brands.\n");
        f2 |= ring_brands;
    } else {
        const object_type *bow = &inventory[INVEN_BOW];
        const int range = 6 + 2 * p_ptr->state.ammo_mult;
        if (known) plus = o->to_hit;
        calculate_missile_crits(&p_ptr->state, o->weight, plus, &crit_mult, &crit_add, &crit_div);
        // Bonuses of missile and launcher are added before the launcher multiplies. A 1d9 missile
        // with +3, fired from a +5 launcher with multiplier 3, gives (50 + 30 + 50) * 3 = 390, or
        // 39.0.
        if (known) dam += o->to_dam * 10;
        if (object_is_known(bow)) dam += bow->to_dam * 10;
        dam *= p_ptr->state.ammo_mult;
        u32b b1, b2, b3, b4;
        object_flags(bow, &b1, &b2, &b3, &b4);
        f2 |= b2;
        text_out("Hits targets up to ");
        // The range is kept in units of ten feet: a multiplier of 3 gives 12, shown as 120 feet.
        text_out_c(COLOR_L_GREEN, "%d", range * 10);
        text_out(" feet away.\n");
    }

    text_out("Average damage/round: ");
    const char *desc[SLAY_ROWS];
    int mult[SLAY_ROWS];
    const int n = collect_slays(desc, mult, f2);
    for (int i = 0; i < n; i++) {
        // For a melee weapon, the slay multiplies the dice alone. With dam 60, a multiplier of 3,
        // pre 40, criticals of 104 and 50 over 100, and post 30, the steps are 220, 22930, 229 and
        // 259, shown as 25.9.
        damage_figure(((mult[i] * dam + pre) * crit_mult + crit_add) / crit_div + post);
        text_out(" vs. %s, ", desc[i]);
    }
    if (n) text_out("and ");
    // The same sum without a slay; it stands alone when no row matched, hence the tests on n
    // around it.
    damage_figure(((dam + pre) * crit_mult + crit_add) / crit_div + post);
    if (n) text_out(" vs. others");
    text_out(".\n");

    if (f4 & TR4_IMPACT) text_out("Sometimes creates earthquakes on impact.\n");
    if (ammo) {
        text_out_c(COLOR_L_GREEN, "%d%%", breakage_chance(o));
        text_out(" chance of breaking upon contact.\n");
    }
    return true;
}

static bool describe_food(const object_type *o, bool subjective)
{
    if ((o->tval != TV_FOOD && o->tval != TV_POTION) || !o->pval) return false;
    text_out("Nourishes for around ");
    // Half the pval is the time in normal-speed turns, scaled by energy: a pval of 5000 shows 2500
    // at energy 10 and 5000 at energy 20.
    text_out_c(COLOR_L_GREEN, "%d", (o->pval / 2) * turn_energy(subjective) / 10);
    text_out(" turns.\n");
    return true;
}

static bool describe_light(const object_type *o, u32b f4, bool terse)
{
    const bool light = o->tval == TV_LIGHT;
    if (!light && !(f4 & TR4_SOMELITE)) return false;
    // A light source starts at 2, or 3 for an artifact, and other objects at 0. TR4_SOMELITE adds
    // one, so a glowing helmet has radius 1 and an ordinary light with the flag has 3.
    int radius = light ? (o->name1 ? 3 : 2) : 0;
    if (f4 & TR4_SOMELITE) radius++;
    text_out("Radius ");
    text_out_c(COLOR_L_GREEN, "%d", radius);
    // Tested before the sval, so the remark about running low is reached only by lights that burn
    // fuel.
    if (light && !o->name1 && !light_burns_fuel(o->sval))
        text_out(" light.  No fuel required.");
    else if (light && o->sval == 0)
        text_out(" light, reduced when running out of fuel.");
    else
        text_out(" light.");
    if (!terse && light && !o->name1)
        text_out("  Refills other %s up to %d turns of fuel.", o->sval == 0 ? "torches" : "lanterns",
                 o->sval == 0 ? 5000 : 15000);
    text_out("\n");
    return true;
}

// Anything for the wield slot is described, other wearable objects only when f1 shows a tunneling
// bit. The digging skill comes from the whole equipment, not from the object alone.
static bool describe_digger(const object_type *o, u32b f1)
{
    const int slot = wield_slot(o);
    if (slot < 0) return false;
    if (slot != INVEN_WIELD && !(f1 & (TR1_TUNNEL1 | TR1_TUNNEL2))) return false;

    // An object already worn counts where it is, not a second time.
    player_state state;
    state_with(o, is_worn(o) ? -1 : slot, &state);
    const int s = state.skills[SKILL_DIGGING];

    static constexpr const char *rock[4] = {"rubble", "magma veins", "quartz veins", "granite"};
    // Chances per turn out of 1600. A skill of 60 gives 480, 200, 80 and 20 for the four kinds of
    // rock.
    int chance[4] = {8 * s, 4 * s - 40, 2 * s - 40, s - 40};
    for (int i = 0; i < 4; i++) {
        if (chance[i] < 0) chance[i] = 0;
        if (chance[i] > 1600) chance[i] = 1600;
    }
    for (int i = 0; i < 4; i++) {
        const int c = chance[i];
        // Expected turns in tenths: 480 gives 33, or 3.3 turns, and 80 gives 200, or 20 turns.
        // Zero is kept away from the division.
        const int t = c ? 16000 / c : 0;
        if (i == 0 && c > 0) text_out("Clears ");
        if (i == 3 || (i > 0 && c == 0)) text_out("and ");
        // The rocks run from easiest to hardest, so once one is out of reach the harder ones are
        // too, and the sentence ends here. A skill of 15 clears rubble in 13 turns and magma in
        // 80, then stops at quartz.
        if (c == 0) {
            text_out_c(COLOR_L_RED, "doesn't affect ");
            text_out("%s.\n", rock[i]);
            break;
        }
        text_out("%s in ", rock[i]);
        if (c == 1600)
            text_out_c(COLOR_L_GREEN, "1 ");
        else if (t < 100)
            text_out_c(COLOR_GREEN, "%d.%d ", t / 10, t % 10);
        else
            text_out_c(t <= 999 ? COLOR_YELLOW : COLOR_RED, "%d ", (t + 5) / 10);
        text_out("turn%s%s", t == 10 ? "" : "s", i == 3 ? ".\n" : ", ");
    }
    return true;
}

// Fetches the flag words once and hands them to the sections, so these agree on what the player
// knows. With full set, hidden properties are shown; terse drops food, digging and refuelling;
// subjective uses the player's own speed and enables combat and digging. Returns whether a section
// reported anything; the notice about unknown powers does not count.
bool object_info_out(const object_type *o, bool full, bool terse, bool subjective)
{
    u32b f1, f2, f3, f4;
    if (full)
        object_flags(o, &f1, &f2, &f3, &f4);
    else
        object_flags_known(o, &f1, &f2, &f3, &f4);
    if (!full && !object_is_known(o)) text_out("You do not know the full extent of this item's powers.\n");

    bool wrote = false;
    wrote |= describe_curses(o, f4);
    wrote |= describe_stats(o, f1);
    wrote |= describe_slays(f2);
    wrote |= describe_immune(f3);
    wrote |= info_out_table("Cannot be harmed by ", f4_ignore, f4);
    wrote |= info_out_table("Sustains ", f3_sustains, f3);
    wrote |= describe_misc_magic(f4);
    // One blank line closes the whole group of property sections, however many of them wrote.
    if (wrote) text_out("\n");

    if (describe_activation(o, f4, full, terse, subjective)) {
        wrote = true;
        text_out("\n");
    }
    if (subjective && describe_combat(o, full)) {
        wrote = true;
        text_out("\n");
    }
    if (!terse) wrote |= describe_food(o, subjective);
    wrote |= describe_light(o, f4, terse);
    if (!terse && subjective) wrote |= describe_digger(o, f1);
    return wrote;
}

bool object_info(const object_type *o, bool full)
{
    return object_info_out(o, full, false, true);
}

bool object_info_chardump(const object_type *o)
{
    // A dump shows only what the player knows, in terse form.
    return object_info_out(o, false, true, true);
}

bool object_info_spoil(const object_type *o)
{
    // Everything is revealed, with times at normal speed and no combat or digging figures, as
    // those depend on a particular player.
    return object_info_out(o, true, false, false);
}

// The line of how the object was found.
static void info_origin(const object_type *o)
{
    // One dungeon level is 50 feet, so level 5 reads 250 feet.
    const int feet = o->origin_depth * 50, level = o->origin_depth;
    switch (o->origin) {
    case ORIGIN_BIRTH: text_out("(an inheritance from your family)\n"); break;
    case ORIGIN_STORE: text_out("(bought in a store)\n"); break;
    case ORIGIN_FLOOR: text_out("(lying on the floor at %d feet (level %d))\n", feet, level); break;
    case ORIGIN_DROP: {
        // The race number is checked against the loaded monster table before it is used as an
        // index; failing that, the text says "something".
        const bool named = r_info && z_info && o->origin_race < z_info->r_max;
        const monster_race *r = named ? &r_info[o->origin_race] : nullptr;
        const char *name = r ? r_name + r->name : "something";
        // Uniques and the fallback word take no article; other names get "an" or "a" by their
        // first letter.
        const char *article = (!r || (r->flags0 & RF0_UNIQUE))                  ? ""
                              : is_a_vowel(static_cast<unsigned char>(name[0])) ? "an "
                                                                                : "a ";
        text_out("dropped by %s%s at %d feet (level %d)\n", article, name, feet, level);
        break;
    }
    case ORIGIN_DROP_UNKNOWN: text_out("(dropped by an unknown monster)\n"); break;
    case ORIGIN_ACQUIRE: text_out("(conjured forth by magic)\n"); break;
    case ORIGIN_CHEAT: text_out("(created by debug option)\n"); break;
    case ORIGIN_CHEST: text_out("(found in a chest at %d feet (level %d))\n", feet, level); break;
    // Other origin codes add no line.
    default: break;
    }
}

// Prints the name, the origin and then the descriptive text. It is not a pure display step, since
// object_desc can mark the kind and the ego as seen.
void object_info_header(const object_type *o)
{
    char name[120];
    object_desc(name, sizeof(name), o, true, ODESC_FULL);
    text_out_c(COLOR_L_BLUE, "%^s\n", name);
    info_origin(o);
    text_out("\n");

    const bool known = object_is_known(o);
    // A known artifact's own text replaces those of kind and ego. With random artifacts on, it is
    // passed over and the kind's text is used. A text offset of 0 means there is none.
    if (!op_ptr->opt[OPT_adult_randarts] && o->name1 && known && a_info[o->name1].text) {
        text_out("%s", a_text + a_info[o->name1].text);
        text_out("\n\n");
        return;
    }
    const object_kind *k = &k_info[o->k_idx];
    // Without this check the kind's text would reveal an unidentified flavour.
    if (!k->aware && !(o->ident & IDENT_KNOWN)) return;

    bool wrote = false;
    if (k->text) {
        text_out("%s", k_text + k->text);
        wrote = true;
    }
    // The ego's text needs a known object, a stricter test than the one for the kind's text, and
    // follows it in the same paragraph.
    if (o->name2 && known && e_info[o->name2].text) {
        if (wrote) text_out("  ");
        text_out("%s", e_text + e_info[o->name2].text);
        wrote = true;
    }
    if (wrote) text_out("\n\n");
}
