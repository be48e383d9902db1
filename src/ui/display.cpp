// The phase handlers that wire the screens to the game's events.
#include "ui/display.h"

#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/term.h"
#include "data/paths.h"
#include "ui/birth_screens.h"
#include "ui/map_handler.h"
#include "ui/sidebar.h"
#include "ui/text_out.h"
#include "world/panel.h"

// Connects the screens to the game's events by phase. The handlers registered here stay in place
// and, as each phase starts and ends, add and remove the handlers that do the drawing. During
// start-up that is the splash screen with its progress notes; during a game it is the sidebar,
// status line, map and panel check. A removal finds its entry by event, function and user pointer
// together, so each leaving handler has to repeat the arguments of its entering partner.
void init_display()
{
    event_add_handler(GE_ENTER_INIT, ui_enter_init, nullptr);
    event_add_handler(GE_LEAVE_INIT, ui_leave_init, nullptr);
    event_add_handler(GE_ENTER_GAME, ui_enter_game, nullptr);
    event_add_handler(GE_LEAVE_GAME, ui_leave_game, nullptr);
    ui_init_birthstate_handlers();
}

void ui_enter_init(game_event_type, event_payload *, void *)
{
    // The splash screen is drawn before the notes are listened for, as it clears the whole screen
    // and would wipe a note already shown.
    show_splashscreen();
    event_add_handler(GE_INIT_STATUS, splashscreen_note, nullptr);
}

void ui_leave_init(game_event_type, event_payload *, void *)
{
    event_remove_handler(GE_INIT_STATUS, splashscreen_note, nullptr);
}

void ui_enter_game(game_event_type, event_payload *, void *)
{
    event_add_handler_set(player_events, PLAYER_EVENT_COUNT, update_sidebar, nullptr);
    event_add_handler_set(statusline_events, STATUSLINE_EVENT_COUNT, update_statusline, nullptr);
    event_add_handler(GE_HP, hp_colour_change, nullptr);
    // The main terminal travels as the user pointer and tells update_maps where to draw.
    // ui_leave_game must pass the same pointer, or the entry is not found and stays registered.
    event_add_handler(GE_MAP, update_maps, carnvel_term[0]);
    event_add_handler(GE_PLAYER_MOVED, check_panel, nullptr);
}

void ui_leave_game(game_event_type, event_payload *, void *)
{
    event_remove_handler_set(player_events, PLAYER_EVENT_COUNT, update_sidebar, nullptr);
    event_remove_handler_set(statusline_events, STATUSLINE_EVENT_COUNT, update_statusline, nullptr);
    event_remove_handler(GE_HP, hp_colour_change, nullptr);
    event_remove_handler(GE_MAP, update_maps, carnvel_term[0]);
    event_remove_handler(GE_PLAYER_MOVED, check_panel, nullptr);
}

void check_panel(game_event_type, event_payload *, void *)
{
    // Only adapts verify_panel to the handler signature; the event's data is not needed.
    verify_panel();
}

void init_carnvel_aux(const char *why)
{
    // The reason is an argument and not the format, so a path containing '%' is printed unchanged.
    quit_fmt("%s\n\n%s", why,
             "The 'lib' directory is probably missing or broken.\n"
             "Perhaps the archive was not extracted correctly.\n"
             "See the 'readme.txt' file for more information.");
}

void show_splashscreen()
{
    char path[1024];
    path_build(path, sizeof path, CARNVEL_DIR_FILE, "news.txt");
    // init_carnvel_aux does not return, so the code below runs only when the file exists.
    if (!file_exists(path)) init_carnvel_aux(format("Cannot access the '%s' file!", path));

    Term_clear();
    text_out_hook = text_out_to_screen;
    // A file that exists but cannot be opened just leaves the screen blank, and start-up goes on.
    if (file_handle *f = file_open(path, MODE_READ, -1)) {
        char line[1024];
        // A line is text, even where it holds a '%'.
        while (file_getl(f, line, sizeof line))
            text_out_e("%s\n", line);
        file_close(f);
    }
    Term_fresh();
}

void splashscreen_note(game_event_type, event_payload *data, void *)
{
    // Clears the row first, or the end of a longer earlier note would remain behind a shorter one.
    Term_erase(0, 23, 255);
    // Reads the payload without a check, so this event has to be sent with a text, as
    // event_signal_string does.
    Term_putstr(20, 23, -1, COLOR_WHITE, format("[%s]", data->string.text));
    Term_fresh();
}
