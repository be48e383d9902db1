// Damage to the player.
#pragma once

// The player loses dam hit points; kb_str names the cause should it kill. A dead player
// takes nothing more; falling below the warning level warns.
void take_hit(int dam, const char *kb_str);
// Fire and acid damage after immunity, resistance, vulnerability and the timed resistance.
void fire_dam(int dam, const char *kb_str);
void acid_dam(int dam, const char *kb_str);
