// Stopping what the player does by itself, choosing what the recall and health displays
// follow, and telling quest levels apart.
#pragma once

// Ends a repeated command, a rest and a run; with cancel_search non-zero search mode too.
// Pending input is flushed under option flush_disturb. The second argument is unused.
void disturb(int cancel_search, int unused = 0);

// The monster of the health bar (0 none).
void health_track(int m_idx);
// The race of the monster recall window (0 none).
void monster_race_track(int r_idx);
// The kind of the object recall window (0 none).
void object_kind_track(int k_idx);

// True when the level is non-zero and the level of one of the quests.
bool is_quest(int level);
