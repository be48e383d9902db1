// The start-up of the option screens.
#pragma once

// Builds the static menus of the option screens once, at the start of start-up.
void init_cmd4_c();
