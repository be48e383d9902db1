// The menu's state, worked out from the game's.
#include "platform/win/menu_state.h"

#include <initializer_list>

int menu_states(const menu_context &c, menu_item_state out[MENU_ITEMS])
{
    int n = 0;
    auto add = [&](int command, bool enabled, bool checked) { out[n++] = {command, enabled, checked}; };

    const bool at_command = c.inkey_flag;
    add(MENU_NEW, !c.character_generated, false);
    add(MENU_OPEN, !c.character_generated, false);
    add(MENU_SAVE, c.game_in_progress && c.character_generated && at_command, false);
    add(MENU_EXIT, !c.game_in_progress || !c.character_generated || at_command, false);

    for (int i = 0; i < MENU_WINDOWS; ++i)
        add(MENU_VISIBLE + i, true, c.visible[i]);
    // A hidden window's font and cells cannot be changed.
    for (int i = 0; i < MENU_WINDOWS; ++i)
        add(MENU_FONT + i, c.visible[i], false);
    for (int i = 0; i < MENU_WINDOWS; ++i)
        add(MENU_BIZARRE + i, c.visible[i], c.bizarre[i]);
    for (int base : {MENU_WIDER, MENU_NARROWER, MENU_TALLER, MENU_SHORTER})
        for (int i = 0; i < MENU_WINDOWS; ++i)
            add(base + i, c.visible[i], false);

    // Tile modes change only at the command prompt once play has started.
    const bool in_play = at_command && c.initialized;
    for (int mode = 0; mode < 4; ++mode)
        add(MENU_GRAPHICS + mode, in_play, c.arg_graphics == mode);
    add(MENU_BIGTILE, in_play, c.use_bigtile);
    add(MENU_LOW_PRIORITY, true, c.low_priority);
    add(MENU_SCREENSAVER, false, false);
    add(MENU_MAP, in_play && c.use_graphics != 0, false);
    add(MENU_HELP, true, false);
    return n;
}
