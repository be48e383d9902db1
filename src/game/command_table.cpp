// The command groups, the table by key built from them, and the dispatch of one command.
#include "game/command_table.h"

#include <climits>
#include <iterator>

#include "core/check.h"
#include "core/ui_event.h"
#include "game/cmd_alter.h"
#include "game/cmd_disarm.h"
#include "game/cmd_door.h"
#include "game/cmd_item.h"
#include "game/cmd_tunnel.h"
#include "game/item_actions.h"
#include "game/cmd_look.h"
#include "game/cmd_misc.h"
#include "game/cmd_walk.h"
#include "player/attack.h"
#include "player/player.h"
#include "objects/store_ui.h"
#include "ui/char_screen.h"
#include "ui/cmd_redraw.h"
#include "ui/command_repeat.h"
#include "ui/command_request.h"
#include "ui/save_game.h"
#include "ui/knowledge.h"
#include "ui/message_browser.h"
#include "ui/small_commands.h"
#include "ui/screen_dump.h"
#include "ui/show_file.h"
#include "ui/subwindows.h"
#include "world/look.h"
#include "world/reduced_map.h"

// The key of a control character.
static constexpr byte ctrl(char c)
{
    // Keeps the low five bits: 'F' is 0x46 and becomes 6, and 'f' (0x66) would give 6 as well.
    return static_cast<byte>(c & 0x1f);
}

// Each group's rows stand in the order the command menu lists them; a command joins its
// group, at its place, once its handler exists.

static constexpr cmd_entry cmd_magic[] = {
    {"Gain new spells or prayers", 'G', do_cmd_study},
    {"Browse a book", 'b', do_cmd_browse},
    {"Cast a spell", 'm', do_cmd_cast},
    {"Pray a prayer", 'p', do_cmd_pray},
};

// Case matters, since the table is indexed by the exact byte: 's' searches for one turn while 'S'
// switches search mode.
static constexpr cmd_entry cmd_action[] = {
    {"Search for traps/doors", 's', do_cmd_search},
    {"Disarm a trap or chest", 'D', do_cmd_disarm},
    {"Rest for a while", 'R', do_cmd_rest},
    {"Look around", 'l', do_cmd_look},
    {"Target monster or location", '*', do_cmd_target},
    {"Dig a tunnel", 'T', do_cmd_tunnel},
    {"Go up staircase", '<', do_cmd_go_up},
    {"Go down staircase", '>', do_cmd_go_down},
    {"Toggle search mode", 'S', do_cmd_toggle_search},
    {"Open a door or a chest", 'o', do_cmd_open},
    {"Close a door", 'c', do_cmd_close},
    {"Jam a door shut", 'j', do_cmd_spike},
    {"Bash a door open", 'B', do_cmd_bash},
};

// Two rows share each line and are read across, so the menu runs equipment, inventory, pick up,
// wear.
static constexpr cmd_entry cmd_item_manage[] = {
    {"Display equipment listing", 'e', do_cmd_equip},  {"Display inventory listing", 'i', do_cmd_inven},
    {"Pick up objects", 'g', do_cmd_pickup},           {"Wear/wield an item", 'w', do_cmd_wield},
    {"Take/unwield off an item", 't', do_cmd_takeoff}, {"Drop an item", 'd', do_cmd_drop},
    {"Destroy an item", 'k', do_cmd_destroy},          {"Examine an item", 'I', do_cmd_observe},
    {"Inscribe an object", '{', do_cmd_inscribe},      {"Uninscribe an object", '}', do_cmd_uninscribe},
};

// Upper and lower case are again separate commands: 'F' refuels the light and 'f' fires the
// weapon.
static constexpr cmd_entry cmd_item_use[] = {
    {"Read a scroll", 'r', do_cmd_read_scroll},
    {"Quaff a potion", 'q', do_cmd_quaff_potion},
    {"Use a staff", 'u', do_cmd_use_staff},
    {"Aim a wand", 'a', do_cmd_aim_wand},
    {"Zap a rod", 'z', do_cmd_zap_rod},
    {"Activate an object", 'A', do_cmd_activate},
    {"Eat some food", 'E', do_cmd_eat_food},
    {"Fuel your light source", 'F', do_cmd_refill},
    {"Fire your missile weapon", 'f', do_cmd_fire},
    {"Throw an item", 'v', do_cmd_throw},
};

// The control rows do not clash with plain letters: ctrl('F') is key 6, while the 'F' of
// cmd_item_use is 70.
static constexpr cmd_entry cmd_info[] = {
    {"Full dungeon map", 'M', do_cmd_view_map},
    {"Display visible item list", ']', do_cmd_itemlist},
    {"Display visible monster list", '[', do_cmd_monlist},
    {"Locate player on map", 'L', do_cmd_locate},
    {"Help", '?', do_cmd_help},
    {"Identify symbol", '/', do_cmd_query_symbol},
    {"Character description", 'C', do_cmd_change_name},
    {"Check knowledge", '~', do_cmd_knowledge},
    {"Repeat level feeling", ctrl('F'), do_cmd_feeling},
    {"Show previous message", ctrl('O'), do_cmd_message_one},
    {"Show previous messages", ctrl('P'), do_cmd_messages},
};

// Read across, two rows to a line. The redraw handler bound here is also what process_command
// calls directly on a resize.
static constexpr cmd_entry cmd_util[] = {
    {"Interact with options", '=', do_cmd_xxx_options},   {"Port-specific preferences", '!', do_cmd_port},
    {"Save and don't quit", ctrl('S'), do_cmd_save_game}, {"Save and quit", ctrl('X'), do_cmd_quit},
    {"Quit (commit suicide)", 'Q', do_cmd_suicide},       {"Redraw the screen", ctrl('R'), do_cmd_redraw},
    {"Load \"screen dump\"", '(', do_cmd_load_screen},    {"Save \"screen dump\"", ')', do_cmd_save_screen},
};

// A row binds one key, so a handler with two keys needs two rows: the menu answers to line feed
// (10) and Return (13), and do_cmd_knowledge to '|' here as well as '~' in cmd_info. The '_' row
// also serves do_cmd_hold, which stores that key in command_new on a shop entrance.
static constexpr cmd_entry cmd_hidden[] = {
    {"Take notes", ':', do_cmd_note},
    {"Version info", 'V', do_cmd_version},
    {"Load a single pref line", '"', do_cmd_pref},
    {"Mouse click", 255, do_cmd_mouseclick},
    {"Enter a store", '_', do_cmd_store},
    {"Toggle windows", ctrl('E'), toggle_inven_equip},
    {"Alter a grid", '+', do_cmd_alter},
    {"Walk", ';', do_cmd_walk},
    {"Jump into a trap", '-', do_cmd_jump},
    {"Start running", '.', do_cmd_run},
    {"Stand still", ',', do_cmd_hold},
    {"Check knowledge", '|', do_cmd_knowledge},
    {"Display menu of actions", '\n', do_cmd_menu},
    {"Display menu of actions", '\r', do_cmd_menu},
    {"Toggle wizard mode", ctrl('W'), do_cmd_wizard},
    {"Debug mode commands", ctrl('A'), do_cmd_try_debug},
};

// This order, not that of the definitions above, is the one the menu follows. The lengths come
// from the arrays, so a new row needs no other change, but a new group needs CMD_GROUP_COUNT
// raised or the initialiser no longer fits.
const cmd_group cmds_all[CMD_GROUP_COUNT] = {
    {"Use magic/Pray", cmd_magic, std::size(cmd_magic)},
    {"Action commands", cmd_action, std::size(cmd_action)},
    {"Use item", cmd_item_use, std::size(cmd_item_use)},
    {"Manage items", cmd_item_manage, std::size(cmd_item_manage)},
    {"Information", cmd_info, std::size(cmd_info)},
    {"Utility", cmd_util, std::size(cmd_util)},
    {"Hidden", cmd_hidden, std::size(cmd_hidden)},
};

// Static storage starts out all null, so until cmd_init has run process_command finds no handler
// and does nothing.
void (*converted_list[256])();

// Works in three passes whose order matters: clear, bind the groups' keys, then give the leftovers
// to do_cmd_unknown. The last pass takes a null entry to mean a free key, so it has to follow the
// binding.
void cmd_init()
{
    for (auto &hook : converted_list)
        hook = nullptr;
    // If two rows held the same key, the later one would win without notice. The key is a byte, so
    // it cannot index past the 256 entries.
    for (const cmd_group &group : cmds_all)
        for (std::size_t i = 0; i < group.len; i++)
            converted_list[group.list[i].key] = group.list[i].hook;

    // The bell key, Escape and space do nothing at all.
    for (int key = 0; key < 256; key++)
        if (!converted_list[key] && key != 7 && key != 27 && key != ' ') converted_list[key] = do_cmd_unknown;
}

void process_command(bool repeating)
{
    // When repeating, no key is read and the command already held in p_ptr is used again.
    if (!repeating) request_command();
    repeat_check();

    // A resize is told by its event type, before command_cmd is looked at, and so never reaches
    // the table.
    if (p_ptr->command_cmd_ex.type == UE_RESIZE) {
        do_cmd_redraw();
        return;
    }
    // The range is that of a signed char, because a key above 127 may arrive as a negative number:
    // -1 becomes 255, the mouse click row. Without the check a value such as 300 would wrap to 44
    // and run the ',' command.
    CRV_CHECK(p_ptr->command_cmd >= SCHAR_MIN && p_ptr->command_cmd <= SCHAR_MAX);
    void (*hook)() = converted_list[static_cast<byte>(p_ptr->command_cmd)];
    // Null here means one of the keys cmd_init leaves silent.
    if (hook) hook();
}
