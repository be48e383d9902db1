// The screens of character creation, which listen to the birth events.
#pragma once

// Registers the handlers that enter and leave the birth screens.
void ui_init_birthstate_handlers();
