// The loaded race, class, history and spell arrays.
#include "player/player_info.h"

player_race *p_info = nullptr;
char *p_name = nullptr;
char *p_text = nullptr;
player_class *c_info = nullptr;
char *c_name = nullptr;
char *c_text = nullptr;
hist_type *h_info = nullptr;
char *h_text = nullptr;
spell_type *s_info = nullptr;
s16b spell_list[SPELL_REALMS][BOOKS_PER_REALM][SPELLS_PER_BOOK];
char *s_name = nullptr;
char *s_text = nullptr;
