// The redraw pass and its table from redraw bits to game events.
#include "player/redraw.h"

#include <iterator>

#include "game/game_state.h"
#include "player/player.h"
#include "ui/game_event.h"

namespace {

struct redraw_event {
    u32b bit;
    game_event_type event;
};

// Walked in this order; PR_MAP and PR_OBJECT have no row.
constexpr redraw_event redraw_events[] = {
    {PR_MISC, GE_RACE_CLASS},
    {PR_TITLE, GE_TITLE},
    {PR_LEV, GE_LEVEL},
    {PR_EXP, GE_EXPERIENCE},
    {PR_STATS, GE_STATS},
    {PR_ARMOR, GE_AC},
    {PR_HP, GE_HP},
    {PR_MANA, GE_MANA},
    {PR_GOLD, GE_GOLD},
    {PR_HEALTH, GE_MONSTER_HEALTH},
    {PR_DEPTH, GE_DEPTH},
    {PR_SPEED, GE_SPEED},
    {PR_STATE, GE_STATE},
    {PR_STATUS, GE_STATUS},
    {PR_STUDY, GE_STUDY},
    {PR_DTRAP, GE_DETECT_TRAPS},
    {PR_BUTTONS, GE_BUTTONS},
    {PR_INVEN, GE_INVENTORY},
    {PR_EQUIP, GE_EQUIPMENT},
    {PR_MONLIST, GE_MONSTER_LIST},
    {PR_ITEMLIST, GE_ITEM_LIST},
    {PR_MONSTER, GE_MONSTER_TARGET},
    {PR_MESSAGE, GE_MESSAGE},
};
static_assert(std::size(redraw_events) == 23);

} // namespace

void redraw_stuff()
{
    u32b pending = p_ptr->redraw;
    if (!pending || !character_generated || character_icky) return;
    // Taken before signalling: bits that handlers set meanwhile wait for the next pass.
    p_ptr->redraw = 0;

    for (const redraw_event &row : redraw_events)
        if (pending & row.bit) event_signal(row.event);
    if (pending & PR_MAP) event_signal_point(GE_MAP, -1, -1);
    event_signal(GE_END_OF_REDRAW);
}
