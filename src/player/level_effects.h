// Effects that act on the level as a whole around a grid.
#pragma once

// An earthquake of radius r around the grid. Blows that shatter and weapons of impact
// call it; the quake itself comes with the level effects, and until then the ground holds.
void earthquake(int cy, int cx, int r);
