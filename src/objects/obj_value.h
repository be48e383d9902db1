// The worth in gold of objects, as far as the player knows them: stores price from it,
// the pack sorts by it. Every valuation of a wearable object is written to "pricing.log"
// in the user directory.
#pragma once

#include "core/types.h"

struct object_type;

// The value of count objects like o: a guess by class while it is not known (nothing for
// one sensed as cursed), nothing for a known cursed one, else object_value_real. Never
// negative.
s32b object_value(const object_type *o, int count);
// The value of one object whose details the player does not know: its kind's cost when
// the kind is aware, else a guess by class.
s32b object_value_base(const object_type *o);
// The value of count known objects: wearables from their power rating, others from the
// kind's, artifact's or ego item's cost and a device's charges. Never negative.
s32b object_value_real(const object_type *o, int count);

// The next failure of "pricing.log" warns again (each run warns once).
void pricing_log_reset();
