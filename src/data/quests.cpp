// The quest records; a new character opens its quests in them.
#include "data/quests.h"

quest_type q_list[MAX_Q_IDX];
