// The pack housekeeping the player's notice bits ask for.
#pragma once

// Drops the squelched objects of the pack.
void squelch_drop();
