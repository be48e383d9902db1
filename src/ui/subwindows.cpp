// The pack, equipment and item-list subwindows.
#include "ui/subwindows.h"

#include "core/front_end.h"
#include "core/term.h"
#include "player/player.h"
#include "ui/item_lists.h"
#include "ui/window_flags.h"
#include "world/reduced_map.h"

bool flip_inven = false;

// Draws into the window's terminal and shows it, then goes back to the active one.
template <typename fn> static void draw_in(term *window, fn draw)
{
    term *old = Term;
    Term_activate(window);
    draw();
    Term_fresh();
    Term_activate(old);
}

static void draw_inven_window(bool shows_pack)
{
    if (shows_pack)
        display_inven();
    else
        display_equip();
}

void toggle_inven_equip()
{
    flip_inven = !flip_inven;
    for (int j = 0; j < CARNVEL_TERM_MAX; ++j) {
        if (!carnvel_term[j]) continue;
        const u32b flags = op_ptr->window_flag[j];
        if (flags & PW_INVEN)
            draw_in(carnvel_term[j], [] { draw_inven_window(!flip_inven); });
        else if (flags & PW_EQUIP)
            draw_in(carnvel_term[j], [] { draw_inven_window(flip_inven); });
    }
}

void update_inven_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] { draw_inven_window(!flip_inven); });
}

void update_equip_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] { draw_inven_window(flip_inven); });
}

void update_itemlist_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] { display_itemlist(); });
}

void subwindows_set_flags(const u32b *words, int n)
{
    if (n > CARNVEL_TERM_MAX) n = CARNVEL_TERM_MAX;
    for (int j = 0; j < n; j++) {
        if (j == 0)
            op_ptr->window_flag[0] = 0;
        else if (carnvel_term[j])
            op_ptr->window_flag[j] = words[j];
    }
}

void update_minimap_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] {
        Term_clear();
        display_map(nullptr, nullptr);
    });
}
