// The keymap tables.
#include "ui/keymap.h"

char *keymap_act[KEYMAP_MODES][KEYMAP_KEYS];
