// The subwindows. Each content bit of a window's flag word wires a handler to the
// events that change that content, with the window's terminal as the handler's user
// pointer, so one handler serves any number of windows and removing the pair removes
// exactly that window's registration.
#include "ui/subwindows.h"

#include <iterator>

#include "core/check.h"
#include "core/formatter.h"
#include "core/message_log.h"
#include "core/term.h"
#include "player/player.h"
#include "ui/char_sheet.h"
#include "ui/item_lists.h"
#include "ui/map_handler.h"
#include "ui/sidebar.h"
#include "ui/window_flags.h"
#include "world/mon_recall.h"
#include "world/monlist.h"
#include "world/reduced_map.h"

// Keeps subwindow contents current by registering drawing handlers for game events. A changed flag
// word is compared bit by bit with the stored one, and each changed bit is looked up in a content
// table whose rows say which handler to add or remove. When an event arrives, the handler gets its
// window back through the user pointer, switches to that terminal, draws, refreshes and switches
// back. The pack and equipment windows share one flip switch, while each overhead view keeps a
// record of its own that carries state from one event to the next.
bool flip_inven = false;
// Indexed by terminal number. Static storage keeps each record's address fixed, which matters
// because that address is registered as a user pointer and must match again on removal.
minimap_flags minimap_data[CARNVEL_TERM_MAX];

namespace {

// Draws into the window's terminal and shows it, then goes back to the active one.
template <typename fn> void draw_in(term *window, fn draw)
{
    // Saved before the switch because the drawing calls work on whichever terminal is active, and
    // an event may arrive while any window is active.
    term *old = Term;
    Term_activate(window);
    draw();
    // Must come before the switch back, since it refreshes the active terminal.
    Term_fresh();
    Term_activate(old);
}

// Callers turn the flip switch into this argument: the pack window passes its negation and the
// equipment window passes it unchanged, so the two always show opposite lists.
void draw_inven_window(bool shows_pack)
{
    if (shows_pack)
        display_inven();
    else
        display_equip();
}

// The compact player window: the sidebar's fields at column 0, one per row. Row 13 is
// the sidebar's gap and stays as it is.
struct compact_row {
    int row;
    status_printer print;
};
constexpr compact_row compact_rows[] = {
    {0, prt_race},    {1, prt_class}, {2, prt_title}, {3, prt_level}, {4, prt_exp},     {5, prt_gold},
    {6, prt_equippy}, {7, prt_str},   {8, prt_int},   {9, prt_wis},   {10, prt_dex},    {11, prt_con},
    {12, prt_chr},    {14, prt_ac},   {15, prt_hp},   {16, prt_sp},   {17, prt_health},
};

constexpr game_event_type map_event[] = {GE_MAP};
constexpr game_event_type redraw_end_event[] = {GE_END_OF_REDRAW};
// One handler hears both events and tells them apart by the type it is passed.
constexpr game_event_type map_and_redraw_end[] = {GE_MAP, GE_END_OF_REDRAW};
constexpr game_event_type inventory_event[] = {GE_INVENTORY};
constexpr game_event_type equipment_event[] = {GE_EQUIPMENT};
constexpr game_event_type message_event[] = {GE_MESSAGE};
constexpr game_event_type target_event[] = {GE_MONSTER_TARGET};
constexpr game_event_type monlist_event[] = {GE_MONSTER_LIST};
constexpr game_event_type itemlist_event[] = {GE_ITEM_LIST};

// One handler of a content bit over the events it listens to. A bit may have several
// rows; a described bit without a row shows nothing.
struct subwindow_content {
    u32b flag;
    const game_event_type *events;
    int n_events;
    game_event_handler handler;
    // When false, the user pointer is the window's terminal. The handler casts the pointer
    // blindly, so this must agree with the type that the row's handler expects.
    bool minimap_user; // the user pointer is the window's minimap_data record
};

// Taking the array by reference lets the length be deduced, so a table row cannot disagree with
// its event list.
template <std::size_t n> constexpr int count_of(const game_event_type (&)[n])
{
    return static_cast<int>(n);
}

// flag        events                       handler
constexpr subwindow_content content_table[] = {
    {PW_INVEN, inventory_event, count_of(inventory_event), update_inven_subwindow, false},
    {PW_EQUIP, equipment_event, count_of(equipment_event), update_equip_subwindow, false},
    {PW_PLAYER_0, player_events, PLAYER_EVENT_COUNT, update_player0_subwindow, false},
    {PW_PLAYER_1, player_events, PLAYER_EVENT_COUNT, update_player1_subwindow, false},
    {PW_PLAYER_2, player_events, PLAYER_EVENT_COUNT, update_player_compact_subwindow, false},
    {PW_MAP, map_event, count_of(map_event), update_maps, false},
    {PW_MAP, redraw_end_event, count_of(redraw_end_event), flush_subwindow, false},
    {PW_MESSAGE, message_event, count_of(message_event), update_messages_subwindow, false},
    {PW_OVERHEAD, map_and_redraw_end, count_of(map_and_redraw_end), update_minimap_subwindow, true},
    {PW_MONSTER, target_event, count_of(target_event), update_monster_subwindow, false},
    {PW_MONLIST, monlist_event, count_of(monlist_event), update_monlist_subwindow, false},
    {PW_ITEMLIST, itemlist_event, count_of(itemlist_event), update_itemlist_subwindow, false},
};

} // namespace

void subwindow_flag_changed(int win_idx, u32b flag, bool on)
{
    CRV_CHECK(win_idx >= 0 && win_idx < CARNVEL_TERM_MAX);
    for (const subwindow_content &row : content_table) {
        // The loop goes on after a match because a bit can own several rows: PW_MAP needs both its
        // map handler and its end-of-redraw flush.
        if (row.flag != flag) continue;
        void *user = carnvel_term[win_idx];
        if (row.minimap_user) {
            // Set before the handler is registered, because the handler finds its terminal through
            // this index.
            minimap_data[win_idx].win_idx = win_idx;
            user = &minimap_data[win_idx];
        }
        // Both branches pass the same events, handler and user pointer, so a removal names exactly
        // what the earlier addition registered.
        if (on)
            event_add_handler_set(row.events, row.n_events, row.handler, user);
        else
            event_remove_handler_set(row.events, row.n_events, row.handler, user);
    }
}

void subwindow_set_flags(int win_idx, u32b new_flags)
{
    CRV_CHECK(win_idx >= 0 && win_idx < CARNVEL_TERM_MAX && carnvel_term[win_idx]);
    // The main screen has its own handlers; subwindow content there would draw over them.
    if (win_idx == 0) new_flags = 0;
    // The old word must be read before the new one is stored, as the comparison below decides what
    // to wire.
    const u32b old_flags = op_ptr->window_flag[win_idx];
    for (int bit = 0; bit < WINDOW_FLAG_BITS; bit++) {
        const u32b flag = 1u << bit;
        // Skipping unchanged bits keeps a handler from being added twice or removed when absent.
        // With old word 5 and new word 6, bit 0 is removed, bit 1 is added and bit 2 is left
        // alone.
        if (!window_flag_desc[bit] || (old_flags & flag) == (new_flags & flag)) continue;
        subwindow_flag_changed(win_idx, flag, (new_flags & flag) != 0);
    }
    // The whole word is stored, including bits without a description, which the loop above never
    // wires.
    op_ptr->window_flag[win_idx] = new_flags;
    draw_in(carnvel_term[win_idx], [] { Term_clear(); });
}

void subwindows_set_flags(const u32b *words, int n)
{
    if (n > CARNVEL_TERM_MAX) n = CARNVEL_TERM_MAX;
    for (int j = 0; j < n; j++) {
        // Window 0 is compared against 0 rather than its given word, so it is only touched when
        // its stored word is not already 0.
        const u32b word = j == 0 ? 0 : words[j];
        // The terminal test comes first because subwindow_set_flags checks that the terminal
        // exists.
        if (carnvel_term[j] && op_ptr->window_flag[j] != word) subwindow_set_flags(j, word);
    }
}

void toggle_inven_equip()
{
    // Flipped before the loop so that the redraws below already use the new value.
    flip_inven = !flip_inven;
    for (int j = 0; j < CARNVEL_TERM_MAX; ++j) {
        if (!carnvel_term[j]) continue;
        const u32b flags = op_ptr->window_flag[j];
        // A window with both bits is drawn once here, as a pack window.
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

void update_monlist_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] { display_monlist(); });
}

void update_monster_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] {
        // Race index 0 draws nothing, so the window keeps what it showed before.
        if (p_ptr->monster_race_idx) display_roff(p_ptr->monster_race_idx);
    });
}

void update_player0_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] { display_player(0); });
}

void update_player1_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] { display_player(1); });
}

void update_player_compact_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] {
        for (const compact_row &row : compact_rows)
            row.print(row.row, 0);
    });
}

void update_messages_subwindow(game_event_type, event_payload *, void *user)
{
    draw_in(static_cast<term *>(user), [] {
        int width, height;
        Term_get_size(&width, &height);
        // Age 0 is the newest message and goes on the bottom row. In a window 24 rows high, age 0
        // lands on row 23 and age 23 on row 0.
        for (int i = 0; i < height; i++) {
            const u16b age = static_cast<u16b>(i);
            const u16b count = message_count(age);
            const char *text = message_str(age);
            // A message repeated three times gets " <3x>" appended and still takes one row.
            if (count > 1) text = format("%s <%dx>", text, count);
            const int row = height - 1 - i;
            Term_putstr(0, row, -1, message_color(age), text);
            int x, y;
            Term_locate(&x, &y);
            // Erasing from where the text ended removes the tail of a longer message drawn there
            // earlier, without clearing the whole window first.
            Term_erase(x, y, 255);
        }
    });
}

void flush_subwindow(game_event_type, event_payload *, void *user)
{
    // The empty draw is deliberate: activating and refreshing the terminal is all that is needed.
    draw_in(static_cast<term *>(user), [] {});
}

void update_minimap_subwindow(game_event_type type, event_payload *data, void *user)
{
    minimap_flags *flags = static_cast<minimap_flags *>(user);
    if (type == GE_MAP) {
        // The point (-1, -1) stands for the whole map. Changes to single grids need no note,
        // because the end of the redraw pass draws the full view anyway.
        if (data->point.x == -1 && data->point.y == -1) flags->needs_clear = true;
        return;
    }
    if (type != GE_END_OF_REDRAW) return;
    draw_in(carnvel_term[flags->win_idx], [flags] {
        if (flags->needs_clear) Term_clear();
        display_map(nullptr, nullptr);
    });
    // Reset only after drawing, so later passes draw over the old view until another whole-map
    // change arrives.
    flags->needs_clear = false;
}
