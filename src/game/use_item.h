// Using an object: staffs, wands, rods, activations, food, potions and scrolls all come
// through do_cmd_use, which rolls the device skill, runs the effect, teaches the player
// what the object is and takes the charge, the recharge time or the object itself.
#pragma once

struct object_type;

// How using an object pays for itself.
enum : int {
    USE_TIMEOUT = 0, // rods and activations: the object recharges
    USE_CHARGE = 1,  // staffs and wands: one charge
    USE_SINGLE = 2,  // food, potions, scrolls: one object is used up
};

// The longest recharge an object's timeout holds.
inline constexpr int USE_TIMEOUT_MAX = 32767;

// Uses the object in item (a pack slot, or a floor object's index negated); snd is the
// message type to sound, use how it pays. Cancelling the direction costs nothing.
void do_cmd_use(object_type *o, int item, int snd, int use);

// The device skill roll, then a staff's or wand's charges; true when it may be used.
bool check_devices(object_type *o);

// The chance in 100 that a device's bolt is a beam: 20 for wands, 10 for rods, else 0.
int beam_chance(int tval);

// Whether one more zap of the rod stack would still fit its recharge counter.
bool rod_zap_fits(const object_type *o);

// Shows an artifact's activation message, its tags in braces filled from the object:
// {name} its base name, {kind} its kind's, {s} an s, {is} "is" or "are" by the word before.
void activation_message(const object_type *o, const char *message_template);
// The tag a brace's letters name, by their first letters: 1 name, 2 kind, 3 s, 4 is, 0
// none.
int art_tag_lookup(const char *tag);
