// The class spells.
#include "player/class_spells.h"

#include "data/limits.h"
#include "objects/tval.h"
#include "player/player_info.h"

const char *get_spell_name(int book_tval, int spell)
{
    int row = book_tval == TV_BOOK ? spell : spell + PY_MAX_SPELLS;
    if (spell < 0 || !s_info || !z_info || row >= z_info->s_max) return "";
    return s_name + s_info[row].name;
}
