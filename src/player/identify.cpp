// Identifying an object: the knowledge, the follow-up pack work, the sound of the result
// and the history of artifacts.
#include "player/identify.h"

#include "objects/inscription.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/history.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

// Sounds of an identification's result.
static constexpr int SOUND_IDENT_BAD = 87;
static constexpr int SOUND_IDENT_EGO = 88;
static constexpr int SOUND_IDENT_ART = 89;

void do_ident_item(int slot, object_type *o)
{
    object_aware(o);
    object_known(o);
    apply_autoinscription(o);
    p_ptr->notice |= PN_SQUELCH | PN_COMBINE | PN_REORDER;
    p_ptr->update |= PU_BONUS;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;

    char name[80];
    // Built after the two knowledge calls above, so the name can show what they have just
    // revealed.
    object_desc(name, sizeof(name), o, true, ODESC_FULL);

    // The order of the tests matters: a negative pval gives the bad sound even on an artifact or
    // ego item, and an object matching none of them is silent.
    if (o->pval < 0)
        sound(SOUND_IDENT_BAD);
    else if (o->name1)
        sound(SOUND_IDENT_ART);
    else if (o->name2)
        sound(SOUND_IDENT_EGO);

    if (o->name1) history_add_artifact(o->name1, true);

    // Worn slots start at INVEN_WIELD, pack slots run from 0 up to there, and a negative slot lies
    // on the floor, which has no letter to show.
    if (slot >= INVEN_WIELD)
        msg_format("%^s: %s (%c).", describe_use(slot), name, index_to_label(slot));
    else if (slot >= 0)
        msg_format("In your pack: %s (%c).", name, index_to_label(slot));
    else
        msg_format("On the ground: %s.", name);
}
