// Whether the player perceives each monster: sight by light or infravision, see-invisible,
// telepathy, or an earlier detection. Only these calls change a monster's visible flag.
#pragma once

// How far sight and telepathy reach, in grids.
inline constexpr int MAX_SIGHT = 20;

// Recomputes whether the player perceives monster m_idx, teaches the race's lore what the
// senses revealed and raises the redraws and disturbances of an appearance or a
// disappearance. With full the distance to the player is measured first; otherwise the
// stored one is used.
void update_mon(int m_idx, bool full);
// update_mon for every live monster.
void update_monsters(bool full);
