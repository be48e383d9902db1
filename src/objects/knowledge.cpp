// Identification and the player's knowledge of objects and kinds.
#include "objects/knowledge.h"

#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"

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
    o->pseudo = 0;
    o->ident &= static_cast<byte>(~(IDENT_SENSED | IDENT_EMPTY));
    o->ident |= IDENT_KNOWN;
}

int object_pseudo(const object_type *o)
{
    const object_kind *k = &k_info[o->k_idx];
    const bool cursed = (o->flags4 & TR4_CURSE_MASK) != 0;
    if (o->name1) return cursed ? INSCRIP_TERRIBLE : INSCRIP_SPECIAL;
    if (o->name2) return cursed ? INSCRIP_WORTHLESS : INSCRIP_EXCELLENT;
    if (cursed) return INSCRIP_CURSED;
    if (o->to_ac == k->to_a && o->to_hit == k->to_h && o->to_dam == k->to_d) return INSCRIP_AVERAGE;
    if (o->to_ac >= k->to_a && o->to_hit >= k->to_h && o->to_dam >= k->to_d) return INSCRIP_MAGICAL;
    if (o->to_ac <= k->to_a && o->to_hit <= k->to_h && o->to_dam <= k->to_d) return INSCRIP_MAGICAL;
    return INSCRIP_STRANGE;
}
