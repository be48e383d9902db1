// The screens of character creation, which listen to the birth events.
#pragma once

#include "ui/game_event.h"

// Registers the handlers that enter and leave the birth screens.
void ui_init_birthstate_handlers();

// The two handlers it registers. Entering puts the birth screens' command hook in place
// of any other; a front end that answers the birth itself removes both.
void ui_enter_birthscreen(game_event_type type, event_payload *data, void *user);
void ui_leave_birthscreen(game_event_type type, event_payload *data, void *user);

// Frees the menus and puts the stage, the previous-roll mark and the point-based cursor
// back to where a program starts them.
void birth_screens_reset();
