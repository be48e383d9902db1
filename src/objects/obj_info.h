// The recall text of an object: what examining it tells, what the character dump prints
// under it, and what the spoilers show. Everything goes through text_out, so the caller
// chooses the sink, the wrap column and any framing.
#pragma once

struct object_type;
struct player_state;

// The examine view: what the player knows, or every ability with full. True when anything
// was written.
bool object_info(const object_type *o, bool full);
// The terse view of the character dump.
bool object_info_chardump(const object_type *o);
// Everything, without anything of the player's own, for spoilers.
bool object_info_spoil(const object_type *o);
// The title, the origin and the description paragraph written before the view.
void object_info_header(const object_type *o);
// The shared body of the three views.
bool object_info_out(const object_type *o, bool full, bool terse, bool subjective);

// The critical-hit factors of melee and missiles, as a multiplier, an addend and a divisor
// of the average damage.
void calculate_melee_crits(const player_state *state, int weight, int plus, int *mult, int *add, int *div);
void calculate_missile_crits(const player_state *state, int weight, int plus, int *mult, int *add, int *div);
// The multipliers and creatures of the slay rows whose flags are in flags2, in table order;
// the count.
int collect_slays(const char *desc[], int mult[], unsigned int flags2);
