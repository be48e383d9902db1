// The small commands of the command table.
#include "game/cmd_misc.h"

#include "core/front_end.h"
#include "core/term.h"
#include "debug/debug_cmd.h"
#include "game/cmd_walk.h"
#include "player/player.h"
#include "ui/cmd_redraw.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/message_line.h"
#include "ui/options_menu.h"
#include "ui/prompt.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/monlist.h"

// The level grid under a click on the main map, or false for a click on the message
// line, the sidebar, the status line or the level's outer wall.
static bool clicked_grid(const ui_event_data &click, int *y, int *x)
{
    int width, height;
    Term_get_size(&width, &height);
    if (click.mouse_y < ROW_MAP || click.mouse_y > height - 2 || click.mouse_x < COL_MAP) return false;

    int col = click.mouse_x - COL_MAP;
    if (use_bigtile) col /= 2;
    *y = click.mouse_y - ROW_MAP + Term->offset_y;
    *x = col + Term->offset_x;
    return *y >= 1 && *y <= DUNGEON_HGT - 2 && *x >= 1 && *x <= DUNGEON_WID - 2;
}

void do_cmd_mouseclick()
{
    if (!op_ptr->opt[OPT_mouse_movement]) return;
    int y, x;
    if (!clicked_grid(p_ptr->command_cmd_ex, &y, &x)) return;

    if (y == p_ptr->pos_y && x == p_ptr->pos_x)
        do_cmd_rest();
    else if (p_ptr->timed[TMD_CONFUSED])
        do_cmd_walk();
    else
        do_cmd_pathfind(y, x);
}

// The warning before a mode that keeps the character off the score list, once per
// character: true when the player goes on.
static bool confirm_noscore(u16b mark, const char *first, const char *second, const char *question)
{
    if (p_ptr->noscore & mark) return true;
    msg_print(first);
    msg_print(second);
    message_flush();
    if (!get_check(question)) return false;
    p_ptr->noscore |= mark;
    return true;
}

void do_cmd_wizard()
{
    if (!confirm_noscore(NOSCORE_WIZARD, "You are about to enter 'wizard' mode for the very first time!",
                         "This is a form of cheating, and your game will not be scored!",
                         "Are you sure you want to enter wizard mode? "))
        return;
    p_ptr->wizard = !p_ptr->wizard;
    msg_print(p_ptr->wizard ? "Wizard mode on." : "Wizard mode off.");
    p_ptr->update |= PU_MONSTERS;
    p_ptr->redraw |= PR_TITLE;
}

void do_cmd_try_debug()
{
    if (!confirm_noscore(NOSCORE_DEBUG, "You are about to use the dangerous, unsupported, debug commands!",
                         "Your machine may crash, and your savefile may become corrupted!",
                         "Are you sure you want to use the debug commands? "))
        return;
    do_cmd_debug();
}

void do_cmd_quit()
{
    p_ptr->playing = false;
    p_ptr->leaving = true;
}

void do_cmd_port()
{
    Term_user(0);
}

void do_cmd_xxx_options()
{
    do_cmd_options();
    do_cmd_redraw();
}

void do_cmd_monlist()
{
    screen_save();
    display_monlist();
    anykey();
    screen_load();
}

void do_cmd_itemlist()
{
    screen_save();
    display_itemlist();
    anykey();
    screen_load();
}

void do_cmd_unknown()
{
    prt("Type '?' for help.", 0, 0);
}
