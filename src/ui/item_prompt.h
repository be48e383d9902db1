// The item prompt: how every command that acts on an object lets the player choose it
// from the pack, the equipment or the pile underfoot.
//
// A choice is a signed number: 0-22 a pack slot, 23 the overflow slot, 24-35 an
// equipment slot, -n the floor object o_list[n], and ITEM_SQUELCHED all squelched objects.
#pragma once

struct object_type;

// Sources and manners of get_item's mode.
inline constexpr int GET_ITEM_EQUIP = 1;     // the equipment may be chosen
inline constexpr int GET_ITEM_PACK = 2;      // the pack
inline constexpr int GET_ITEM_FLOOR = 4;     // the objects under the player
inline constexpr int GET_ITEM_SQUELCHED = 8; // "!" chooses every squelched object
inline constexpr int GET_ITEM_HARMLESS = 16; // "!*" inscriptions ask nothing

// The choice of every squelched object.
inline constexpr int ITEM_SQUELCHED = 101;

// Which list the prompt shows (player_type::command_wrk).
inline constexpr int USE_EQUIP = 1;
inline constexpr int USE_INVEN = 2;
inline constexpr int USE_FLOOR = 4;

// Asks for an object among those the item tester accepts, with the prompt; true with the
// choice in *choice, false when cancelled or refused. When nothing qualifies, the text
// none_text (if any) is shown instead. The item tester is cleared on every return.
bool get_item(int *choice, const char *prompt, const char *none_text, int mode);
// The item tester's verdict on a choice; false for a choice that names no object.
bool get_item_okay(int choice);
// Asks "Really try" once for each "!" inscription naming the current command (and each
// "!*" unless harmless); false at the first no.
bool get_item_allow(int choice, bool harmless);
// Asks "<prompt> <the object's full name>? ".
bool verify_item(const char *prompt, int choice);
// The object a choice names (a pack or equipment slot, or minus a floor object's index),
// or null when it names none.
object_type *item_object(int choice);
// The first slot of pack or equipment whose inscription tags it with the character
// ("@" and the tag, or "@", the current command's key and the tag).
bool get_tag(int *choice, char tag);
