// The keyword tables of the flag words and the rules that combine them.
#include "objects/obj_flags.h"

#include "data/info_parse.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/object_info.h"

// Turns flag keywords into bits and answers which flag bits an object has, in full or as the
// player knows them. The data loader's path runs from a keyword through the four tables to one bit
// in one word. The query path starts in object_flags, which merges the static kind, artifact and
// ego records with the object's own words; the known view and the blessed test filter that result.
// Nothing is stored here, so answers follow the current records.
const char *const k_info_flags1[32] = {
    "STR1",    "INT1",    "WIS1",    "DEX1",   "CON1",   "CHR1",   "STEALTH1", "SEARCH1",
    "INFRA1",  "TUNNEL1", "BLOWS1",  "SPEED1", "SHOTS1", "MIGHT1", "MAGIC1",   "VAMPIRIC1",
    "LITE1",   "STR2",    "INT2",    "WIS2",   "DEX2",   "CON2",   "CHR2",     "STEALTH2",
    "SEARCH2", "INFRA2",  "TUNNEL2", "BLOWS2", "SPEED2", "SHOTS2", "MAGIC2",   "LITE2",
};
const char *const k_info_flags2[32] = {
    "SLAY_ANIMAL", "SLAY_DEMON",  "SLAY_DRAGON", "SLAY_EVIL",   "SLAY_GIANT", "SLAY_ORC",   "SLAY_TROLL",
    "SLAY_UNDEAD", "KILL_ANIMAL", "KILL_DEMON",  "KILL_DRAGON", "KILL_EVIL",  "KILL_GIANT", "KILL_ORC",
    "KILL_TROLL",  "KILL_UNDEAD", "BRAND_ACID",  "BRAND_ELEC",  "BRAND_FIRE", "BRAND_COLD", "XXX1",
    "XXX2",        "XXX3",        "XXX4",        "XXX5",        "XXX6",       "XXX7",       "XXX8",
    "XXX9",        "XXX10",       "XXX11",       "XXX12",
};
const char *const k_info_flags3[32] = {
    "SUST_STR",  "SUST_INT",  "SUST_WIS",  "SUST_DEX",  "SUST_CON",  "SUST_CHR",  "HOLD_LIFE", "VULN_ACID",
    "VULN_ELEC", "VULN_FIRE", "VULN_COLD", "IM_ACID",   "IM_ELEC",   "IM_FIRE",   "IM_COLD",   "RES_ACID",
    "RES_ELEC",  "RES_FIRE",  "RES_COLD",  "RES_POIS",  "RES_FEAR",  "RES_LITE",  "RES_DARK",  "RES_BLIND",
    "RES_CONFU", "RES_SOUND", "RES_SHARD", "RES_NEXUS", "RES_NETHR", "RES_CHAOS", "RES_DISEN", "XXX13",
};
const char *const k_info_flags4[32] = {
    "ACTIVATE",    "BLESSED",     "EASY_KNOW",   "FEATHER",   "FREE_ACT",    "HIDE_TYPE",   "IGNORE_ACID",
    "IGNORE_COLD", "IGNORE_ELEC", "IGNORE_FIRE", "IMPACT",    "INSTA_ART",   "INSTA_EGO",   "COULD2H",
    "MUST2H",      "REGEN",       "SEE_INVIS",   "SHOW_MODS", "SLOW_DIGEST", "SOMELITE",    "TELEPATHY",
    "TELEPORT",    "DRAIN_EXP",   "AGGRAVATE",   "AFRAID",    "LIGHT_CURSE", "PERMA_CURSE", "HEAVY_CURSE",
    "XXX14",       "XXX15",       "XXX16",       "XXX17",
};

// Relies on grab_one_flag returning 0 when it finds the keyword; the search then stops, so a
// single word changes at most.
int grab_one_object_flag(u32b *f1, u32b *f2, u32b *f3, u32b *f4, const char *keyword)
{
    const char *const *tables[4] = {k_info_flags1, k_info_flags2, k_info_flags3, k_info_flags4};
    u32b *words[4] = {f1, f2, f3, f4};
    for (int w = 0; w < 4; w++)
        if (!grab_one_flag(words[w], tables[w], keyword)) return 0;
    return -1;
}

// Overwrites all four outputs, so callers need not clear them. Curse bits are stripped from the
// kind, artifact and ego words, which keeps a lifted curse from coming back through the static
// records.
void object_flags(const object_type *o, u32b *f1, u32b *f2, u32b *f3, u32b *f4)
{
    const object_kind *k = &k_info[o->k_idx];
    *f1 = k->flags1;
    *f2 = k->flags2;
    *f3 = k->flags3;
    *f4 = k->flags4 & ~TR4_CURSE_MASK;

    // An artifact's words replace its kind's.
    if (o->name1) {
        const artifact_type *a = &a_info[o->name1];
        *f1 = a->flags1;
        *f2 = a->flags2;
        *f3 = a->flags3;
        *f4 = a->flags4 & ~TR4_CURSE_MASK;
    }
    // Ego bits are added to whichever base was chosen above, and never remove any.
    if (o->name2) {
        const ego_item_type *e = &e_info[o->name2];
        *f1 |= e->flags1;
        *f2 |= e->flags2;
        *f3 |= e->flags3;
        *f4 |= e->flags4 & ~TR4_CURSE_MASK;
    }
    *f1 |= o->flags1;
    *f2 |= o->flags2;
    *f3 |= o->flags3;
    *f4 |= o->flags4;
}

// Starts from the full words and masks them down. A tried ring of speed shows TR1_SPEED1 (0x800 is
// in the mask), while stealth (0x40) stays hidden.
void object_flags_known(const object_type *o, u32b *f1, u32b *f2, u32b *f3, u32b *f4)
{
    object_flags(o, f1, f2, f3, f4);
    if (object_is_known(o)) return;
    if (o->ident & IDENT_TRIED) {
        *f1 &= TR1_OBVIOUS_MASK;
        *f2 &= TR2_OBVIOUS_MASK;
        *f3 &= TR3_OBVIOUS_MASK;
        *f4 &= TR4_OBVIOUS_MASK;
    } else {
        *f1 = *f2 = *f3 = *f4 = 0;
    }
}

bool is_blessed(const object_type *o)
{
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    return (f4 & TR4_BLESSED) != 0;
}

bool obj_is_cursed(const object_type *o)
{
    // Reading the object's own word is enough, since object_flags drops the curse bits of the
    // other records.
    return (o->flags4 & TR4_CURSE_MASK) != 0;
}
