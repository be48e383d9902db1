// Identification and the player's knowledge of objects and kinds.
#include "objects/knowledge.h"

#include "core/rand.h"
#include "game/disturb.h"
#include "game/game_state.h"
#include "objects/inscription.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/identify.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/terrain.h"

// Tracks how much the player knows of an object, from a vague feeling to full identification, and
// of its kind. Knowledge lives in the ident bits and the pseudo value of each object and in the
// aware and tried marks of its kind. Feelings arrive in two ways: at once when an unknown object
// with an obvious ability is worn, or by chance from the periodic sensing pass. Both set
// IDENT_SENSED, which stops the sensing pass from giving that object another feeling. An object
// counts as known through its own mark or through an aware kind that needs no identification.
bool object_is_known(const object_type *o)
{
    if (o->ident & IDENT_KNOWN) return true;
    const object_kind *k = &k_info[o->k_idx];
    return (k->flags4 & TR4_EASY_KNOW) && k->aware;
}

const char *const inscrip_text[INSCRIP_MAX] = {
    "",        "terrible", "worthless",      "cursed", "strange", "average", "magical", "excellent",
    "special", "uncursed", "indestructible", "",       "",        "",        "",        "",
};

void object_known(object_type *o)
{
    // The feeling has to go as well: object_desc prints a stored feeling in preference to the
    // "cursed" note of a known object.
    o->pseudo = 0;
    o->ident &= static_cast<byte>(~(IDENT_SENSED | IDENT_EMPTY));
    o->ident |= IDENT_KNOWN;
}

int object_pseudo(const object_type *o)
{
    const object_kind *k = &k_info[o->k_idx];
    const bool cursed = obj_is_cursed(o);
    // The order of the tests ranks the feelings: artifact first, then ego item, then a plain
    // curse, and only then the bonuses, so a cursed artifact is terrible and not merely cursed.
    if (o->name1) return cursed ? INSCRIP_TERRIBLE : INSCRIP_SPECIAL;
    if (o->name2) return cursed ? INSCRIP_WORTHLESS : INSCRIP_EXCELLENT;
    if (cursed) return INSCRIP_CURSED;
    if (o->to_ac == k->to_a && o->to_hit == k->to_h && o->to_dam == k->to_d) return INSCRIP_AVERAGE;
    // Bonuses are measured against the kind's own values, not against 0. With a kind of (+0,+0)
    // [+0], an object of (+3,+0) is magical here, one of (-2,+0) is magical by the next test, and
    // a mixed (+3,-2) fails both and is strange.
    if (o->to_ac >= k->to_a && o->to_hit >= k->to_h && o->to_dam >= k->to_d) return INSCRIP_MAGICAL;
    if (o->to_ac <= k->to_a && o->to_hit <= k->to_h && o->to_dam <= k->to_d) return INSCRIP_MAGICAL;
    return INSCRIP_STRANGE;
}

s32b object_last_wield = 0;

// Turns after a wield when the time hook runs.
static constexpr s32b WIELD_NOTICE_TURNS = 3000;
// Sound of a feeling.
static constexpr u16b MSG_PSEUDO_ID = 126;
// The class flag of a pseudo-identification that improves with the square of the level.
static constexpr u32b CLASS_PSEUDO_ID_IMPROV = 1u << 8;

void object_aware(object_type *o)
{
    // Set before the auto-inscription, because apply_autoinscription refuses a kind that is not
    // aware.
    k_info[o->k_idx].aware = 1;
    p_ptr->notice |= PN_SQUELCH;
    apply_autoinscription(o);
    // Record 0 is skipped, as index 0 means no object. Objects carried by monsters are passed over
    // because they do not lie on a grid that could be redrawn.
    for (int i = 1; i < o_max; i++) {
        const object_type *floor = &o_list[i];
        if (floor->k_idx != o->k_idx || floor->held_by_monster) continue;
        lite_spot(floor->y, floor->x);
    }
}

void object_tried(object_type *o)
{
    k_info[o->k_idx].tried = 1;
    o->ident |= IDENT_TRIED;
}

void object_notice_on_attack()
{
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++)
        inventory[i].ident |= IDENT_ATTACK;
}

void object_notice_slays(u32b) {}
void object_notice_flag(int, u32b) {}
void object_notice_after_time() {}

// One modifier's announcement: the flags of its pval (or p2val) half of word 1.
struct wield_note {
    u32b low;  // the bit among bits 0-16
    u32b high; // the bit among bits 17-31, 0 when it has none
    const char *format;
    const char *up;   // the word for a modifier above 0
    const char *down; // the word for one of 0 or below
};

// clang-format off
static constexpr wield_note wield_notes[] = {
    {TR1_STR1, TR1_STR2, "You feel strangely %s!", "strong", "weak"},
    {TR1_INT1, TR1_INT2, "You feel strangely %s!", "smart", "stupid"},
    {TR1_WIS1, TR1_WIS2, "You feel strangely %s!", "wise", "naive"},
    {TR1_DEX1, TR1_DEX2, "You feel strangely %s!", "dextrous", "clumsy"},
    {TR1_CON1, TR1_CON2, "You feel strangely %s!", "healthy", "sickly"},
    {TR1_CHR1, TR1_CHR2, "You feel strangely %s!", "cute", "ugly"},
    {TR1_STEALTH1, TR1_STEALTH2, "You feel strangely %s.", "stealthy", "noisy"},
    {TR1_SPEED1, TR1_SPEED2, "You feel strangely %s.", "quick", "sluggish"},
    {TR1_BLOWS1 | TR1_SHOTS1, TR1_BLOWS2 | TR1_SHOTS2, "Your hands strangely %s!", "tingle!", "ache."},
    {TR1_LITE1, TR1_LITE2, "It shines strangely!", nullptr, nullptr},
};
// clang-format on

// The announcements of one half of word 1.
static void announce_modifiers(u32b f1, bool high, int modifier)
{
    for (const wield_note &note : wield_notes) {
        // A note without a high bit stores 0 there, so it can never match in the high half.
        if (!(f1 & (high ? note.high : note.low))) continue;
        if (note.up)
            msg_format(note.format, modifier > 0 ? note.up : note.down);
        else
            msg_print(note.format);
    }
}

void object_notice_on_wield(object_type *o)
{
    // Recorded before the check for known objects, so wearing any object restarts the 3000 turn
    // wait.
    object_last_wield = turn;
    if (object_is_known(o)) return;

    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    if (!(f1 & TR1_OBVIOUS_MASK) && !(f2 & TR2_OBVIOUS_MASK) && !(f4 & TR4_OBVIOUS_MASK)) return;

    announce_modifiers(f1, false, o->pval);
    announce_modifiers(f1, true, o->p2val);
    if (f4 & TR4_TELEPATHY) msg_print("Your mind feels strangely sharper!");

    // Anything with an obvious ability feels excellent once worn, whatever the ability.
    if (!o->name1)
        o->pseudo = INSCRIP_EXCELLENT;
    else if (o->pseudo != INSCRIP_TERRIBLE)
        o->pseudo = INSCRIP_SPECIAL;
    // From now on sense_inventory gives this object no new feeling, only the rare chance of full
    // identification while it is worn.
    o->ident |= IDENT_SENSED;
}

static bool sensed_tval(int tval)
{
    // Both tests are ranges, so they depend on the numeric order of the tval constants; a new tval
    // placed inside a range would become sensed too.
    return (tval >= TV_SHOT && tval <= TV_SWORD) || (tval >= TV_BOOTS && tval <= TV_DRAGON_ARMOR);
}

// How rarely the pack is sensed at the character's level: 0 or 1 every time.
static u32b sense_rate()
{
    if (!cp_ptr) return 0;
    const u32b level = static_cast<u32b>(p_ptr->level);
    const u32b base = static_cast<u32b>(cp_ptr->sense_base);
    const u32b divisor = static_cast<u32b>(cp_ptr->sense_divisor);
    // A larger sum means more frequent sensing. With a base of 9000, a divisor of 40 and level 10,
    // the squared form gives 9000 / 140 = 64 and the linear one 9000 / 50 = 180. A sum of 0 yields
    // rate 0 instead of a division by zero.
    const u32b below = (cp_ptr->flags & CLASS_PSEUDO_ID_IMPROV) ? level * level + divisor : level + divisor;
    return below ? base / below : 0;
}

// Tells the player of a feeling about the object in the slot.
static void report_feeling(int slot, const object_type *o, int feel)
{
    char name[80];
    object_desc(name, sizeof(name), o, false, ODESC_BASE);
    const char *verb = o->number == 1 ? "is" : "are";
    if (slot < INVEN_WIELD)
        message_format(MSG_PSEUDO_ID, 0, "You feel the %s (%c) in your pack %s %s...", name,
                       index_to_label(slot), verb, inscrip_text[feel]);
    else
        message_format(MSG_PSEUDO_ID, 0, "You feel the %s (%c) you are %s %s %s...", name,
                       index_to_label(slot), describe_use(slot), verb, inscrip_text[feel]);
}

void sense_inventory()
{
    if (p_ptr->timed[TMD_CONFUSED]) return;
    // A value of 0 means no wield is waiting, so the hook runs once per wield and not on each
    // later call.
    if (object_last_wield && turn >= object_last_wield + WIELD_NOTICE_TURNS) {
        object_notice_after_time();
        object_last_wield = 0;
    }
    u32b rate = sense_rate();
    if (rate > 0x10000000) rate = 0x10000000;
    // One roll decides for the whole inventory: at a rate of 64 about one call in 64 goes on to
    // look at the slots.
    if (Rand_div(rate) != 0) return;

    for (int slot = 0; slot < INVEN_TOTAL; slot++) {
        object_type *o = &inventory[slot];
        if (!o->k_idx || !sensed_tval(o->tval) || object_is_known(o)) continue;
        const bool worn = slot >= INVEN_WIELD;
        if (o->ident & IDENT_SENSED) {
            // A worn object that already gave its feeling has one chance in 1000 per pass to be
            // identified in full; artifacts are excluded.
            if (worn && !o->name1 && Rand_div(1000) == 0) do_ident_item(slot, o);
            continue;
        }
        // Objects carried in the pack are missed one time in five, while worn ones are always
        // examined.
        if (!worn && Rand_div(5) == 0) continue;
        // An object that already carries a feeling is left alone, except for the indestructible
        // one, which a real feeling may replace.
        if (o->pseudo && o->pseudo != INSCRIP_INDESTRUCTIBLE) continue;

        const int feel = object_pseudo(o);
        disturb(0, 0);
        // An average object has nothing left to hide, so it is identified instead of being marked
        // with a feeling.
        if (feel == INSCRIP_AVERAGE) {
            do_ident_item(slot, o);
        } else {
            report_feeling(slot, o, feel);
            o->pseudo = static_cast<byte>(feel);
            o->ident |= IDENT_SENSED;
        }
        if (!worn) p_ptr->notice |= PN_SQUELCH;
        p_ptr->notice |= PN_COMBINE | PN_REORDER;
        p_ptr->redraw |= PR_INVEN | PR_EQUIP;
    }
}
