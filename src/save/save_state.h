// The savefile blocks of the game state: the generator, options, messages, what the
// player has learnt of monsters and objects, quests, artifacts, the player record,
// squelch settings, seeds and counters, hit points, spells and the random artifacts.
//
// Each writer appends its block to the block buffer; each reader takes the block's stored
// version and returns 0, or non-zero after a note saying what is wrong.
#pragma once

#include "core/types.h"

// The random-artifact generator's version, as the "misc" block last read it.
extern u32b randart_version;

void wr_randomizer();
int rd_randomizer(u32b version);
void wr_options();
int rd_options(u32b version);
void wr_messages();
int rd_messages(u32b version);
void wr_monster_memory();
int rd_monster_memory(u32b version);
void wr_object_memory();
int rd_object_memory(u32b version);
void wr_quests();
int rd_quests(u32b version);
void wr_artifacts();
int rd_artifacts(u32b version);
void wr_player();
int rd_player(u32b version);
void wr_squelch();
int rd_squelch(u32b version);
void wr_misc();
int rd_misc(u32b version);
void wr_player_hp();
int rd_player_hp(u32b version);
void wr_player_spells();
int rd_player_spells(u32b version);
void wr_randarts();
int rd_randarts(u32b version);
