// Magic that mends the player: hit points, curses on the equipment, drained experience,
// knowledge of the whole pack, and the Word of Recall.
#pragma once

struct object_type;

// Heals num hit points up to the maximum, with a message by the amount; false (and
// silent) at full health.
bool hp_player(int num);
// Heals perc percent of the hit points missing, at least min; false when both are 0 or
// less, or at full health.
bool heal_player(int perc, int min);

// Takes every curse off the object; it is felt to be uncursed.
void uncurse_object(object_type *o);
// Uncurses the worn objects: the light curses, with heavy the heavy ones too, never a
// permanent one. How many objects were uncursed.
int remove_curse_aux(bool heavy);
bool remove_curse();
bool remove_all_curse();

// Brings the experience back up to its maximum; false when nothing was drained.
bool restore_level();
// Identifies every object carried or worn that is not yet known.
void identify_pack();
// Starts a recall (asking whether to come back to this depth rather than the deepest), or
// cancels the one pending. Ironman characters recall only once they have won.
void set_recall();
