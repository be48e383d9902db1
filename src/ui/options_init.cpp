// The option screens build no menus of their own yet: the options menu lays out its
// rows each time it opens.
#include "ui/options_init.h"

void init_cmd4_c() {}
