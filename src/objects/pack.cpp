// The player's pack and equipment, and the item tester of prompts and lists.
#include "objects/pack.h"

#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"

object_type *inventory;

bool item_tester_full = false;
int item_tester_tval = 0;
bool (*item_tester_hook)(const object_type *o) = nullptr;

bool item_tester_okay(const object_type *o)
{
    if (item_tester_full) return true;
    if (!o->k_idx || o->tval == TV_GOLD) return false;
    if (item_tester_tval && o->tval != item_tester_tval) return false;
    return item_tester_hook ? item_tester_hook(o) : true;
}

char index_to_label(int slot)
{
    return static_cast<char>(slot < INVEN_WIELD ? 'a' + slot : 'a' + (slot - INVEN_WIELD));
}

int label_to_inven(int c)
{
    const int slot = c >= 'a' && c <= 'z' ? c - 'a' : -1;
    if (slot < 0 || slot > INVEN_PACK || !inventory[slot].k_idx) return -1;
    return slot;
}

int label_to_equip(int c)
{
    const int slot = c >= 'a' && c <= 'z' ? INVEN_WIELD + c - 'a' : -1;
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL || !inventory[slot].k_idx) return -1;
    return slot;
}

// Whether the object in the slot is beyond what the player's strength holds steady.
static bool slot_too_heavy(int slot)
{
    const int hold = adj_str_hold[p_ptr->state.stat_ind[A_STR]];
    return hold < inventory[slot].weight / 10;
}

// The use texts of the equipment slots, from INVEN_WIELD on.
struct slot_use {
    const char *mention;
    const char *describe;
};
static constexpr slot_use slot_uses[INVEN_TOTAL - INVEN_WIELD] = {
    {"Wielding", "attacking monsters with"},
    {"Shooting", "shooting missiles with"},
    {"On left hand", "wearing on your left hand"},
    {"On right hand", "wearing on your right hand"},
    {"Around neck", "wearing around your neck"},
    {"Light source", "using to light the way"},
    {"On body", "wearing on your body"},
    {"About body", "wearing on your back"},
    {"On arm", "wearing on your arm"},
    {"On head", "wearing on your head"},
    {"On hands", "wearing on your hands"},
    {"On feet", "wearing on your feet"},
};

const char *mention_use(int slot)
{
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return "In pack";
    if (slot == INVEN_WIELD && slot_too_heavy(slot)) return "Just lifting";
    if (slot == INVEN_BOW && slot_too_heavy(slot)) return "Just holding";
    return slot_uses[slot - INVEN_WIELD].mention;
}

const char *describe_use(int slot)
{
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return "carrying in your pack";
    if (slot == INVEN_WIELD && slot_too_heavy(slot)) return "just lifting";
    if (slot == INVEN_BOW && slot_too_heavy(slot)) return "just holding";
    return slot_uses[slot - INVEN_WIELD].describe;
}
