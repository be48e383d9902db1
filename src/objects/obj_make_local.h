// What the object-creation files share among themselves.
#pragma once

struct object_type;

// Turns an object of an artifact-only kind into the first artifact of its class and
// subclass not yet made, without the rarity, depth or option tests; false when all exist.
bool make_artifact_insta(object_type *o);
