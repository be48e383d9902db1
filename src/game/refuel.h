// Refuelling the wielded light: a lantern from a flask of oil or another lantern, a torch
// from another torch. The refuel command chooses the source and calls these.
#pragma once

struct object_type;

// The most fuel a lantern and a torch hold, in turns.
inline constexpr int FUEL_LAMP = 15000;
inline constexpr int FUEL_TORCH = 5000;

// Pours the source's fuel into the lantern; a flask is used up, a lantern source is kept,
// emptied. item is the source's pack slot, or its floor index negated.
void refill_lamp(object_type *lamp, object_type *source, int item);
// Binds the source torch to the wielded one, which burns on with both torches' fuel.
void refuel_torch(object_type *torch, object_type *source, int item);
