// The options table: the name, description and default of each of the 256 option slots.
#include "data/options.h"

#include "core/check.h"
#include "data/option_numbers.h"
#include "player/player.h"

#include <array>
#include <cstddef>

namespace {

// Expands a short list of named options into one row per slot while compiling, then serves lookups
// and defaults from that read-only table. build_options places each named row at its number and
// afterwards turns on the few nameless slots; a mistake in either list stops the build.
// option_name and option_desc read the finished table, while option_set and option_set_defaults
// write the live values in op_ptr->opt, which has the same slot numbering. The table itself holds
// no live state, so op_ptr must point at a valid record before either writer runs, but the two
// readers need no such preparation.
struct named_option {
    int number;
    const char *name;
    bool on; // the default
    const char *description;
};

// The named options, in number order.
constexpr named_option named_options[] = {
    // number, name, default, description
    {OPT_rogue_like_commands, "rogue_like_commands", false, "Rogue-like commands"},
    {OPT_quick_messages, "quick_messages", true, "Activate quick messages"},
    {OPT_use_sound, "use_sound", false, "Use sound"},
    {OPT_pickup_detail, "pickup_detail", true, "Be verbose when picking things up"},
    {OPT_use_old_target, "use_old_target", false, "Use old target by default"},
    {OPT_pickup_always, "pickup_always", false, "Always pickup items"},
    {OPT_pickup_inven, "pickup_inven", true, "Always pickup items matching inventory"},
    {OPT_show_labels, "show_labels", true, "Show labels in equipment listings"},
    {OPT_show_lists, "show_lists", true, "Always show lists"},
    {OPT_ring_bell, "ring_bell", true, "Audible bell (on errors, etc)"},
    {OPT_show_flavors, "show_flavors", true, "Show flavors in object descriptions"},
    {OPT_disturb_move, "disturb_move", false, "Disturb whenever any monster moves"},
    {OPT_disturb_near, "disturb_near", true, "Disturb whenever viewable monster moves"},
    {OPT_disturb_detect, "disturb_detect", true, "Disturb whenever leaving trap detected area"},
    {OPT_disturb_state, "disturb_state", true, "Disturb whenever player state changes"},
    {OPT_view_perma_grids, "view_perma_grids", true, "Map remembers all perma-lit grids"},
    {OPT_view_torch_grids, "view_torch_grids", true, "Map remembers all torch-lit grids"},
    {OPT_flush_failure, "flush_failure", true, "Flush input on various failures"},
    {OPT_flush_disturb, "flush_disturb", false, "Flush input whenever disturbed"},
    {OPT_hilite_player, "hilite_player", false, "Hilite the player with the cursor"},
    {OPT_view_yellow_lite, "view_yellow_lite", false, "Use special colors for torch lite"},
    {OPT_view_bright_lite, "view_bright_lite", true, "Use special colors for field of view"},
    {OPT_view_granite_lite, "view_granite_lite", false, "Use special colors for wall grids"},
    {OPT_view_special_lite, "view_special_lite", true, "Use special colors for floor grids"},
    {OPT_easy_open, "easy_open", false, "Open/Disarm/Close without direction"},
    {OPT_easy_alter, "easy_alter", false, "Open/Disarm doors/traps on movement"},
    {OPT_show_piles, "show_piles", false, "Show stacks using special attr/char"},
    {OPT_center_player, "center_player", false, "Center map continuously"},
    {OPT_auto_more, "auto_more", false, "Automatically clear '-more-' prompts"},
    {OPT_hp_changes_color, "hp_changes_color", false, "Player color indicates low hit points"},
    {OPT_hide_squelchable, "hide_squelchable", false, "Hide items set as squelchable"},
    {OPT_squelch_worthless, "squelch_worthless", false, "Automatically squelch worthless items"},
    {OPT_mouse_movement, "mouse_movement", false, "Allow mouse clicks to move the player"},
    {OPT_mouse_buttons, "mouse_buttons", false, "Show mouse status line buttons"},

    {OPT_birth_maximize, "birth_maximize", true, "Maximize effect of race/class bonuses"},
    {OPT_birth_randarts, "birth_randarts", false, "Randomise the artifacts (except a very few)"},
    {OPT_birth_money, "birth_money", false, "Start with more money instead of equipment"},
    {OPT_birth_ironman, "birth_ironman", false, "Restrict the use of stairs/recall"},
    {OPT_birth_no_stores, "birth_no_stores", false, "Restrict the use of stores/home"},
    {OPT_birth_no_artifacts, "birth_no_artifacts", false, "Restrict creation of artifacts"},
    {OPT_birth_no_stacking, "birth_no_stacking", false, "Don't stack objects on the floor"},
    {OPT_birth_no_preserve, "birth_no_preserve", false, "Lose artifacts when leaving level"},
    {OPT_birth_no_stairs, "birth_no_stairs", false, "Don't generate connected stairs"},
    {OPT_birth_feelings, "birth_feelings", false, "Don't show level feelings"},
    {OPT_birth_ai_sound, "birth_ai_sound", true, "Monsters chase current location"},
    {OPT_birth_ai_smell, "birth_ai_smell", true, "Monsters chase recent locations"},
    {OPT_birth_ai_packs, "birth_ai_packs", true, "Monsters act smarter in groups"},
    {OPT_birth_ai_learn, "birth_ai_learn", false, "Monsters learn from their mistakes"},
    {OPT_birth_ai_cheat, "birth_ai_cheat", false, "Monsters exploit player's weaknesses"},
    {OPT_birth_ai_smart, "birth_ai_smart", false, "Monsters behave more intelligently (broken)"},

    {OPT_cheat_peek, "cheat_peek", false, "Cheat: Peek into object creation"},
    {OPT_cheat_hear, "cheat_hear", false, "Cheat: Peek into monster creation"},
    {OPT_cheat_room, "cheat_room", false, "Cheat: Peek into dungeon creation"},
    {OPT_cheat_xtra, "cheat_xtra", false, "Cheat: Peek into something else"},
    {OPT_cheat_know, "cheat_know", false, "Cheat: Know complete monster info"},
    {OPT_cheat_live, "cheat_live", false, "Cheat: Allow player to avoid death"},

    {OPT_adult_maximize, "adult_maximize", true, "Maximize effect of race/class bonuses"},
    {OPT_adult_randarts, "adult_randarts", false, "Randomize some of the artifacts (beta)"},
    {OPT_adult_ironman, "adult_ironman", false, "Restrict the use of stairs/recall"},
    {OPT_adult_no_stores, "adult_no_stores", false, "Restrict the use of stores/home"},
    {OPT_adult_no_artifacts, "adult_no_artifacts", false, "Restrict creation of artifacts"},
    {OPT_adult_no_stacking, "adult_no_stacking", false, "Don't stack objects on the floor"},
    {OPT_adult_no_preserve, "adult_no_preserve", false, "Lose artifacts when leaving level"},
    {OPT_adult_no_stairs, "adult_no_stairs", false, "Don't generate connected stairs"},
    {OPT_adult_ai_sound, "adult_ai_sound", true, "Adult: Monsters chase current location"},
    {OPT_adult_ai_smell, "adult_ai_smell", true, "Adult: Monsters chase recent locations"},
    {OPT_adult_ai_packs, "adult_ai_packs", true, "Adult: Monsters act smarter in groups"},
    {OPT_adult_ai_learn, "adult_ai_learn", false, "Adult: Monsters learn from their mistakes"},
    {OPT_adult_ai_cheat, "adult_ai_cheat", false, "Adult: Monsters exploit players weaknesses"},
    {OPT_adult_ai_smart, "adult_ai_smart", false, "Adult: Monsters behave more intelligently (broken)"},

    {OPT_score_peek, "score_peek", false, "Score: Peek into object creation"},
    {OPT_score_hear, "score_hear", false, "Score: Peek into monster creation"},
    {OPT_score_room, "score_room", false, "Score: Peek into dungeon creation"},
    {OPT_score_xtra, "score_xtra", false, "Score: Peek into something else"},
    {OPT_score_know, "score_know", false, "Score: Know complete monster info"},
    {OPT_score_live, "score_live", false, "Score: Allow player to avoid death"},
};
// The count has to be changed together with the list, so a row added or dropped by accident stops
// the build.
static_assert(std::size(named_options) == 76);

// Slots 40 and 41 carry no name yet default to on; savefiles keep them that way.
constexpr int unnamed_on[] = {40, 41};

// What the finished table keeps for a slot. The number is not stored because the row's position in
// the array is the number.
struct option_entry {
    const char *name;
    const char *description;
    bool on;
};

// One row per slot, built from the lists above.
constexpr std::array<option_entry, OPT_MAX> build_options()
{
    // The empty braces matter: a slot that neither list mentions keeps a null name, a null
    // description and a default of off.
    std::array<option_entry, OPT_MAX> table{};
    // Starts one below the first slot so that number 0 passes the order test.
    int last = -1;
    for (const named_option &n : named_options) {
        // Numbers must rise strictly, which catches duplicates as well as swapped rows: after slot
        // 5, another 5 fails because 5 <= 5. The same test refuses negative numbers, as last is
        // never below -1, and the second half keeps the index inside the table. The throw is never
        // meant to run; reaching it while the constant is being computed makes the build fail.
        if (n.number <= last || n.number >= OPT_MAX) throw "named options out of order";
        last = n.number;
        // Gaps between numbers are allowed, since each row goes to its own number and not to the
        // next free place.
        table[n.number] = {n.name, n.description, n.on};
    }
    // This pass has to follow the one above, because the test inside it looks for names that pass
    // has filled in.
    for (int slot : unnamed_on) {
        // A slot that gains a name must leave unnamed_on, otherwise the default written in its
        // named row would be overruled here.
        if (table[slot].name) throw "an unnamed slot has a name";
        // Only the default changes. Slot 40, for example, ends with a null name and a null
        // description but starts switched on.
        table[slot].on = true;
    }
    return table;
}

// Being constexpr forces build_options to run during compilation, which is what turns its throws
// into build errors and leaves no start-up order to worry about.
constexpr std::array<option_entry, OPT_MAX> options = build_options();

} // namespace

// Callers must test for null even with a number in range, since a nameless slot such as 40 gives
// null too. The text returned is a string literal, so it stays valid for the whole run and must
// not be freed.
const char *option_name(int opt)
{
    // Negative numbers are turned away as well, so a caller may probe with any int without reading
    // outside the table.
    if (opt < 0 || opt >= OPT_MAX) return nullptr;
    return options[opt].name;
}

// Within the table, name and description come from the same named row, so a slot has both or
// neither and a null from one function means null from the other.
const char *option_desc(int opt)
{
    if (opt < 0 || opt >= OPT_MAX) return nullptr;
    return options[opt].description;
}

// Cheat options and score marks are paired by position: the mark sits as far into the score group
// as the option sits into the cheat group, so OPT_CHEAT + 2 marks OPT_SCORE + 2. The two groups
// must therefore keep the same order in the number list. Turning a cheat option off changes that
// slot alone and leaves its mark as it was.
void option_set(int opt, bool on)
{
    // Unlike the readers, which answer null, this function requires a number in range, because opt
    // is used as the index of a write.
    CRV_CHECK(opt >= 0 && opt < OPT_MAX);
    op_ptr->opt[opt] = on;
    // However a cheat option is turned on (a page, a preference line), the score knows.
    if (on && opt >= OPT_CHEAT && opt < OPT_ADULT) op_ptr->opt[opt + OPT_SCORE - OPT_CHEAT] = true;
}

// Overwrites all slots, nameless ones and score marks included, so saved or chosen settings have
// to be applied after this call.
void option_set_defaults()
{
    // The values are copied directly and not through option_set, so no score mark is derived here.
    // The cheat options all default to off, so none would be due.
    for (int opt = 0; opt < OPT_MAX; opt++)
        op_ptr->opt[opt] = options[opt].on;
}
