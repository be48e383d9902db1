// The birth screens. The character is still created without them, by commands given
// straight to the core; until they are drawn nothing listens to the birth events.
#include "ui/birth_screens.h"

void ui_init_birthstate_handlers() {}
