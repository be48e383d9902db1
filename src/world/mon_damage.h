// Hurting monsters: waking, hit points, fear and panic, the reaction to pain, and death with
// its experience, drops, quests and victory.
#pragma once

struct monster_race;
struct monster_type;

// Wakes a sleeping monster; true when it was asleep.
bool wake_monster(monster_type *mon);

// Deals damage the player caused to monster m_idx. True when it died: the death message
// (note, when given, follows the monster's name in place of the usual one), experience,
// drops and quests, then the record is deleted. *fear becomes true when the monster
// panics and false when pain cures its fear or it dies; otherwise it is left alone.
bool mon_take_hit(int m_idx, int damage, bool *fear, const char *note);

// Whether a kill of the race is told as destroying rather than slaying: the mindless and
// the unliving.
bool killed_is_destroyed(const monster_race *race);
// Describes how monster m_idx takes the damage it has just lost.
void message_pain(int m_idx, int damage);

// What a dying monster leaves: the quest staircase first for a quest monster, then what it
// carried, its race's drops and the lore of them, then the quests and the victory. The
// monster is still in the list; the caller deletes it.
void monster_death(int m_idx);

// The coin sval a metal race drops by the metal in its name, or -1 (a kind by value).
int get_coin_type(const monster_race *race);

// Puts the down staircase a dying quest monster leaves on or near the grid.
void build_quest_stairs(int y, int x);
