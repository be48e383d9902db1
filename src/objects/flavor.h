// Flavours: the unidentified looks of flavoured kinds, and the random scroll titles, all
// dealt from one seed so that a reloaded game looks the same.
#pragma once

#include "core/types.h"
#include "objects/tval.h"

// Room for a title: up to 14 letters and spaces and the terminator.
inline constexpr int SCROLL_TITLE_SIZE = 16;
inline constexpr int SCROLL_TITLE_MAX = 14;

// The scroll titles by sval, shared by the spell class.
extern char scroll_adj[SV_SCROLL_TITLES][SCROLL_TITLE_SIZE];
// The seed of the dealing, kept in the savefile.
extern u32b seed_flavor;

// Deals every flavour and scroll title from seed_flavor on the quick generator, and makes
// every kind without a flavour aware. Ends the game when a class has too few flavours.
void flavor_init();
// Gives each kind named by a fixed flavour record that flavour.
void flavor_assign_fixed();
// Deals the free flavours of the class to its kinds that have none.
void flavor_assign_random(byte tval);

struct object_kind;
// The colour and glyph an object of the kind shows: its flavour's while it has one, but a
// scroll's own once the player knows the kind.
void kind_picture(const object_kind *kind, byte *attr, char *glyph);
