// Dealing flavours and scroll titles.
#include "objects/flavor.h"

char scroll_adj[SV_SCROLL_TITLES][SCROLL_TITLE_SIZE];
u32b seed_flavor;
