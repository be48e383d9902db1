// The recall text of a monster race: what the player's memory of it justifies saying about
// its kills, kind, depth, experience, spells, toughness, abilities, drops and blows, written
// through the current text sink.
#pragma once

#include "core/types.h"

struct monster_lore;

// Pronouns by the race's gender: 0 neuter, 1 male, 2 female.
extern const char *const wd_he[3];
extern const char *const wd_his[3];

// Writes |n| phrases in the colour: a blank between two, commas between three or more,
// and "and " (or "or " for a negative n) before the last.
void output_list(const char *const list[], int n, byte attr);
// "He can " and the joined list and ".  "; nothing for no phrases.
void output_desc_list(int gender, const char *verb, const char *const list[], int n, byte attr);

// Enough of the race has been killed to know its armour and hit points.
bool know_armor(int r_idx, const monster_lore *lore);
// The blow has been seen often enough to know its damage.
bool know_damage(int r_idx, const monster_lore *lore, int blow);

// Overwrites the lore with everything there is to know of the race.
void cheat_monster_lore(int r_idx, monster_lore *lore);

// The paragraphs of the recall, each over the working copy of the lore.
void describe_monster_kills(int r_idx, const monster_lore *lore);
void describe_monster_desc(int r_idx);
void describe_monster_kind(int r_idx, const monster_lore *lore);
void describe_monster_exp(int r_idx, const monster_lore *lore);
void describe_monster_spells(int r_idx, const monster_lore *lore);
void describe_monster_toughness(int r_idx, const monster_lore *lore);
void describe_monster_abilities(int r_idx, const monster_lore *lore);
void describe_monster_drop(int r_idx, const monster_lore *lore);
void describe_monster_attack(int r_idx, const monster_lore *lore);

// The whole recall of the race from the player's memory, or with spoilers everything but
// what depends on the character.
void describe_monster(int r_idx, bool spoilers);

// The title line on row 0: the race's name, its default glyph and the one in use.
void roff_top(int r_idx);
// The recall on the main screen from row 1 down under its title, after the pending messages
// are flushed. The caller saves and restores the screen.
void screen_roff(int r_idx);
// The recall on the whole active terminal, for the recall window.
void display_roff(int r_idx);

// The first race from 1 whose name is exactly the name; -1 when none is.
int lookup_monster(const char *name);
