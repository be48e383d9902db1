// The spoiler files: plain-text references to the game's object kinds, artifacts and
// monster races, written to the user directory on demand and never read back.
#pragma once

#include <cstddef>

// The spoiler menu: each of four keys writes one file, until Escape.
void do_cmd_spoilers();

// The writers, each of one file of that name in the user directory.
void spoil_obj_desc(const char *name); // every kind by group, cheapest first
void spoil_artifact(const char *name); // every artifact's description by group
void spoil_mon_desc(const char *name); // one line per race
void spoil_mon_info(const char *name); // every race's full recall

// What the object spoiler says of a kind, known and without bonuses: its name, its damage
// dice or armour, its weight in pounds, its level and its value. A null buffer is skipped.
void kind_info(char *name, std::size_t name_size, char *dam, std::size_t dam_size, char *wgt,
               std::size_t wgt_size, int *lev, long *val, int k_idx);
