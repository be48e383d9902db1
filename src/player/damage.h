// Damage to the player: hit points lost, death and the warning, and the elements.
#pragma once

// The player loses dam hit points; kb_str names the cause should it kill. A dead player
// takes nothing more; falling below the warning level warns. Any blow, however large,
// kills rather than wraps.
void take_hit(int dam, const char *kb_str);
// Elemental damage after immunity, resistance, vulnerability and the timed resistance,
// then the harm to the pack (and for acid to worn armour, which takes half the blow).
void acid_dam(int dam, const char *kb_str);
void elec_dam(int dam, const char *kb_str);
void fire_dam(int dam, const char *kb_str);
void cold_dam(int dam, const char *kb_str);
