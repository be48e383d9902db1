// Inscriptions on objects, and the auto-inscription table.
#include "objects/inscription.h"

#include <cstring>

#include "core/memory.h"
#include "core/quark.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "player/player.h"
#include "ui/message_line.h"

// Keeps a table that maps object kinds to inscription texts and stamps those texts onto objects. A
// row stores its text as a quark, turned back into a string on lookup. Setting, removing and
// reading a row go through one linear search over the rows in use, and the passes over the ground
// and the pack hand their objects to the same apply step. Rows can be added only after
// autoinscribe_init has allocated the table.
autoinscription_type *inscriptions = nullptr;
u16b inscriptions_count = 0;

int check_for_inscrip(const object_type *o_ptr, const char *text)
{
    if (!o_ptr->inscription || !*text) return 0;
    const char *s = quark_str(static_cast<quark_t>(o_ptr->inscription));
    int n = 0;
    while (s && (s = std::strstr(s, text)) != nullptr) {
        ++n;
        // Stepping one character instead of the length of text is what lets matches overlap. An
        // empty text was refused above, since strstr matches it everywhere.
        ++s;
    }
    return n;
}

void autoinscribe_free()
{
    inscriptions = static_cast<autoinscription_type *>(mem_free(inscriptions));
    // With the count at 0, lookups return -1 without reading the released table.
    inscriptions_count = 0;
}

void autoinscribe_init()
{
    autoinscribe_free();
    const std::size_t bytes = AUTOINSCRIPTIONS_MAX * sizeof(autoinscription_type);
    inscriptions = static_cast<autoinscription_type *>(mem_alloc(bytes));
    std::memset(inscriptions, 0, bytes);
}

int get_autoinscription_index(int k_idx)
{
    for (int i = 0; i < inscriptions_count; i++)
        if (inscriptions[i].k_idx == k_idx) return i;
    return -1;
}

const char *get_autoinscription(int k_idx)
{
    const int i = get_autoinscription_index(k_idx);
    return i < 0 ? nullptr : quark_str(inscriptions[i].inscription);
}

bool remove_autoinscription(int k_idx)
{
    const int i = get_autoinscription_index(k_idx);
    if (i < 0) return false;
    // Closing the gap keeps the rows packed and in order: removing row 1 of 4 moves 4 - 1 - 1 = 2
    // rows down.
    std::memmove(&inscriptions[i], &inscriptions[i + 1],
                 (inscriptions_count - i - 1) * sizeof(*inscriptions));
    inscriptions_count--;
    inscriptions[inscriptions_count] = autoinscription_type{};
    return true;
}

bool add_autoinscription(int k_idx, const char *text)
{
    if (k_idx <= 0) return false;
    if (!text || !*text) return remove_autoinscription(k_idx);
    if (!inscriptions) return false;
    int i = get_autoinscription_index(k_idx);
    if (i < 0) {
        if (inscriptions_count >= AUTOINSCRIPTIONS_MAX) {
            msg_format("This inscription (%s) cannot be added because the inscription array is full!", text);
            return false;
        }
        i = inscriptions_count++;
    }
    inscriptions[i].k_idx = static_cast<u16b>(k_idx);
    inscriptions[i].inscription = quark_add(text);
    return true;
}

bool apply_autoinscription(object_type *o)
{
    const char *text = get_autoinscription(o->k_idx);
    if (!text || !k_info[o->k_idx].aware) return false;
    const char *current = o->inscription ? quark_str(static_cast<quark_t>(o->inscription)) : "";
    // An equal text counts as no change, so repeated passes print no message.
    if (std::strcmp(current, text) == 0) return false;

    char name[80];
    // Taken before the inscription changes, so the message cannot show the new text.
    object_desc(name, sizeof(name), o, true, ODESC_FULL);
    o->inscription = *text ? quark_add(text) : 0;
    msg_format("You autoinscribe %s.", name);
    return true;
}

void autoinscribe_ground()
{
    if (!o_list) return; // no level yet
    for (object_type *o = get_first_object(p_ptr->pos_y, p_ptr->pos_x); o; o = get_next_object(o))
        apply_autoinscription(o);
}

void autoinscribe_pack()
{
    if (!inventory) return;
    for (int i = INVEN_PACK; i >= 0; i--)
        if (inventory[i].k_idx) apply_autoinscription(&inventory[i]);
}
