// A projection on the objects lying on one grid: the elements destroy what is susceptible
// to them unless it is an artifact or ignores them, and disarming unlocks chests.
#include "player/projection.h"

#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/item_damage.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/terrain.h"

// The message type of an object destroyed.
static constexpr u16b MSG_DESTROY = 32;

// What the projection does to one object: destroy it with the note, unless ignore protects.
struct object_harm {
    bool destroy = false;
    bool ignore = false;
    const char *note_one = nullptr;
    const char *note_many = nullptr;
};

// The elements' susceptibility tests, notes and the flag that protects against each.
struct element_row {
    bool (*hates)(const object_type *o);
    const char *note_one;
    const char *note_many;
    u32b ignore_flag; // 0: nothing protects
};
static constexpr element_row BURN = {hates_fire, " burns up!", " burn up!", TR4_IGNORE_FIRE};
static constexpr element_row FRY = {hates_elec, " is destroyed!", " are destroyed!", TR4_IGNORE_ELEC};
static constexpr element_row FREEZE = {hates_cold, " shatters!", " shatter!", TR4_IGNORE_COLD};
static constexpr element_row MELT = {hates_acid, " melts!", " melt!", TR4_IGNORE_ACID};
static constexpr element_row SHATTER = {hates_cold, " shatters!", " shatter!", 0};

// Applies one element to the harm; a later element that takes replaces the earlier one's
// protection.
static void element(object_harm *h, const element_row &row, const object_type *o, u32b f4)
{
    if (!row.hates(o)) return;
    h->destroy = true;
    h->note_one = row.note_one;
    h->note_many = row.note_many;
    h->ignore = row.ignore_flag && (f4 & row.ignore_flag);
}

// A trapped or locked chest is disarmed and unlocked; true when the player saw it.
static bool unlock_chest(object_type *o)
{
    if (o->tval != TV_CHEST || o->pval <= 0) return false;
    o->pval = static_cast<s16b>(-o->pval);
    object_known(o);
    if (!o->marked || squelch_hide_item(o)) return false;
    msg_print("Click!");
    return true;
}

bool project_o(int, int, int y, int x, int, int typ)
{
    bool noticed = false;
    s16b next = 0;
    for (s16b i = cave_o_idx[y][x]; i; i = next) {
        object_type *o = &o_list[i];
        next = o->next_object;

        u32b f1, f2, f3, f4;
        object_flags(o, &f1, &f2, &f3, &f4);
        object_harm h;
        h.note_one = " is destroyed!";
        h.note_many = " are destroyed!";
        switch (typ) {
        case GF_MANA: h.destroy = true; break;
        case GF_HOLY_ORB: h.destroy = o->flags4 & TR4_CURSE_MASK; break;
        case GF_PLASMA:
            element(&h, BURN, o, f4);
            element(&h, FRY, o, f4);
            break;
        case GF_METEOR:
            element(&h, BURN, o, f4);
            element(&h, FREEZE, o, f4);
            break;
        case GF_ICE:
        case GF_FORCE:
        case GF_SOUND:
        case GF_SHARD: element(&h, SHATTER, o, f4); break;
        case GF_ACID: element(&h, MELT, o, f4); break;
        case GF_ELEC: element(&h, FRY, o, f4); break;
        case GF_FIRE: element(&h, BURN, o, f4); break;
        case GF_COLD: element(&h, FREEZE, o, f4); break;
        case GF_KILL_DOOR:
        case GF_KILL_TRAP:
            if (unlock_chest(o)) noticed = true;
            break;
        default: break;
        }
        if (!h.destroy) continue;

        bool shown = o->marked && !squelch_hide_item(o);
        char name[80] = "";
        if (shown) {
            noticed = true;
            object_desc(name, sizeof(name), o, false, ODESC_BASE);
        }
        bool single = o->number < 2;
        if (o->name1 || h.ignore) {
            if (shown) msg_format("The %s %s unaffected!", name, single ? "is" : "are");
            continue;
        }
        if (shown) message_format(MSG_DESTROY, 0, "The %s%s", name, single ? h.note_one : h.note_many);
        delete_object_idx(i);
        lite_spot(y, x);
    }
    return noticed;
}
