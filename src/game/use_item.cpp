// Using an object, and what it costs.
#include "game/use_item.h"

#include <cctype>
#include <cstring>

#include "core/rand.h"
#include "core/strings.h"
#include "data/option_numbers.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/effect_do.h"
#include "player/effects.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "ui/direction_prompt.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"

// The buffer an activation message is built in.
static constexpr std::size_t ACTIVATION_MAX = 1024;

int beam_chance(int tval)
{
    if (tval == TV_WAND) return 20;
    if (tval == TV_ROD) return 10;
    return 0;
}

bool check_devices(object_type *o)
{
    const char *name = "";
    const char *action = "activate it";
    if (o->tval == TV_STAFF) {
        name = "staff";
        action = "use the staff";
    } else if (o->tval == TV_WAND) {
        name = "wand";
        action = "use the wand";
    } else if (o->tval == TV_ROD) {
        action = "zap the rod";
    }

    int level = o->name1 ? a_info[o->name1].level : k_info[o->k_idx].level;
    int chance = p_ptr->state.skills[SKILL_DEVICE];
    if (p_ptr->timed[TMD_CONFUSED] || p_ptr->timed[TMD_AMNESIA]) chance /= 2;
    chance -= level < 50 ? level : 50;
    // A device far beyond the player still works now and then.
    if (chance < 3 && Rand_div(static_cast<u32b>(4 - chance)) == 0) chance = 3;
    if (chance < 3 || static_cast<int>(Rand_div(static_cast<u32b>(chance))) + 1 < 3) {
        flush_fail();
        msg_format("You failed to %s properly.", action);
        return false;
    }

    if ((o->tval == TV_STAFF || o->tval == TV_WAND) && o->pval <= 0) {
        flush_fail();
        msg_format("The %s has no charges left.", name);
        o->ident |= IDENT_EMPTY;
        return false;
    }
    return true;
}

// The longest one zap of the kind adds to a rod's recharge counter.
static int longest_recharge(const object_kind &k)
{
    return k.time_base + k.time_dice * k.time_sides;
}

bool rod_zap_fits(const object_type *o)
{
    return o->timeout + longest_recharge(k_info[o->k_idx]) <= USE_TIMEOUT_MAX;
}

int art_tag_lookup(const char *tag)
{
    if (!std::strncmp(tag, "name", 4)) return 1;
    if (!std::strncmp(tag, "kind", 4)) return 2;
    if (!std::strncmp(tag, "s", 1)) return 3;
    if (!std::strncmp(tag, "is", 2)) return 4;
    return 0;
}

void activation_message(const object_type *o, const char *message_template)
{
    char buf[ACTIVATION_MAX] = "";
    char piece[ACTIVATION_MAX];
    const char *next = message_template;
    while (*next) {
        const char *brace = std::strchr(next, '{');
        if (!brace) {
            my_strcat(buf, next, sizeof(buf));
            break;
        }
        std::size_t plain = static_cast<std::size_t>(brace - next);
        if (plain >= sizeof(piece)) plain = sizeof(piece) - 1;
        std::memcpy(piece, next, plain);
        piece[plain] = '\0';
        my_strcat(buf, piece, sizeof(buf));

        const char *letters = brace + 1;
        const char *end = letters;
        while (std::isalpha(static_cast<unsigned char>(*end)))
            end++;
        if (*end != '}') {
            // Not a tag: the brace goes, its letters stay as text.
            next = letters;
            continue;
        }
        switch (art_tag_lookup(letters)) {
        case 1: object_desc(piece, sizeof(piece), o, false, ODESC_BASE); break;
        case 2: object_kind_name(piece, sizeof(piece), o->k_idx, true); break;
        case 3: my_strcpy(piece, "s", sizeof(piece)); break;
        case 4: {
            std::size_t len = std::strlen(buf);
            my_strcpy(piece, len > 2 && buf[len - 2] == 's' ? "are" : "is", sizeof(piece));
            break;
        }
        default: piece[0] = '\0'; break;
        }
        my_strcat(buf, piece, sizeof(buf));
        next = end + 1;
    }
    msg_print(buf);
}

// Whether two records hold the same object, as far as using it can tell: its effect may
// have changed what the player knows of it, but nothing else.
static bool same_object(const object_type &a, const object_type &b)
{
    return a.k_idx == b.k_idx && a.number == b.number && a.pval == b.pval && a.timeout == b.timeout &&
           a.name1 == b.name1 && a.name2 == b.name2 && a.to_hit == b.to_hit && a.to_dam == b.to_dam &&
           a.to_ac == b.to_ac && a.inscription == b.inscription;
}

// The object used, found again after its effect: a pack object may have moved up when a
// slot before it was emptied, and a floor object may be gone and its record freed or
// reused. Null when it is no more, with *item its new place otherwise.
static object_type *find_used_object(int *item, const object_type &before)
{
    if (*item >= 0) {
        for (int slot = *item; slot >= 0; slot--) {
            if (same_object(inventory[slot], before)) {
                *item = slot;
                return &inventory[slot];
            }
            // Equipment never moves.
            if (slot >= INVEN_WIELD) break;
        }
        return nullptr;
    }
    object_type *o = &o_list[-*item];
    if (!o->k_idx || o->held_by_monster || o->y != before.y || o->x != before.x || !same_object(*o, before))
        return nullptr;
    return o;
}

// Lets everything on a glyph of warding fall elsewhere, for nothing may lie on one.
static void clear_glyph(int y, int x)
{
    if (cave_feat[y][x] != FEAT_GLYPH) return;
    for (object_type *o = get_first_object(y, x); o; o = get_next_object(o))
        drop_near(o, 0, y, x);
    delete_object(y, x);
}

// One zap or activation's recharge time for the object.
static void start_recharge(object_type *o)
{
    int time;
    if (o->name1) {
        const artifact_type &a = a_info[o->name1];
        time = a.time_base + damroll(a.time_dice, a.time_sides);
    } else {
        const object_kind &k = k_info[o->k_idx];
        time = o->timeout + k.time_base + damroll(k.time_dice, k.time_sides);
    }
    o->timeout = static_cast<s16b>(time < USE_TIMEOUT_MAX ? time : USE_TIMEOUT_MAX);
}

// The charge, the recharge time or the object itself.
static void pay_for_use(object_type *o, int item, int use)
{
    if (use == USE_CHARGE) {
        o->pval--;
        if (item >= 0)
            inven_item_charges(item);
        else
            floor_item_charges(-item);
    } else if (use == USE_TIMEOUT) {
        start_recharge(o);
    } else {
        item_use_up(item, 1);
    }
}

void do_cmd_use(object_type *o, int item, int snd, int use)
{
    object_kind &kind = k_info[o->k_idx];
    const bool was_aware = kind.aware;
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    const int effect = o->name1 ? a_info[o->name1].effect : kind.effect;

    // A rod stack whose counter could not hold another recharge is still charging.
    if (use == USE_TIMEOUT && o->tval == TV_ROD && !o->name1 && !rod_zap_fits(o)) {
        msg_print(o->number > 1 ? "The rods are still charging." : "The rod is still charging.");
        return;
    }

    int dir = 5;
    if (effect_aim(effect) || o->tval == TV_WAND || (o->tval == TV_ROD && !was_aware)) {
        if (!get_aim_dir(&dir)) return;
    }

    p_ptr->energy_use = 100;
    if ((use == USE_CHARGE || use == USE_TIMEOUT) && !check_devices(o)) return;

    if (o->name1) {
        message(static_cast<u16b>(snd), 0, "You activate it.");
        if (a_info[o->name1].effect_msg) activation_message(o, a_text + a_info[o->name1].effect_msg);
    } else {
        sound(snd);
    }

    if (effect_obvious(effect)) object_aware(o);

    // The effect may move the object or destroy it: it is found again afterwards.
    const object_type before = *o;
    bool ident = false;
    bool used = effect_do(effect, &ident, was_aware, dir, beam_chance(before.tval));

    if (before.tval == TV_FOOD || before.tval == TV_POTION) set_food(p_ptr->food + before.pval);
    if (!used && !ident) return;

    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;

    object_type *now = find_used_object(&item, before);
    // What was learnt is the kind's; a destroyed object is remembered by its copy.
    object_type gone = before;
    object_type *learner = now ? now : &gone;
    if (ident && !was_aware) {
        object_aware(learner);
        if (before.tval == TV_ROD) object_known(learner);
        int plev = p_ptr->level;
        gain_exp((kind.level + plev / 2) / plev);
        p_ptr->notice |= PN_SQUELCH;
    } else if (now) {
        object_tried(now);
    }

    if (used && now) pay_for_use(now, item, use);
    clear_glyph(py, px);
}
