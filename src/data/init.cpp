// Start-up and shut-down.
//
// The order of the loaders matters: the limits size every other array, the object kinds
// come before the artifacts and classes that name them, and the races before the arrays
// and tables sized or filled from them. The options take their defaults before
// "pref.prf" may change them.
#include "data/init.h"

#include <cstring>

#include "core/check.h"
#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/message_log.h"
#include "core/quark.h"
#include "data/info_load.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "data/options.h"
#include "data/paths.h"
#include "data/quests.h"
#include "data/store_parser.h"
#include "game/command_table.h"
#include "game/game_command.h"
#include "objects/inscription.h"
#include "objects/obj_make.h"
#include "objects/obj_power.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/randart.h"
#include "objects/store.h"
#include "player/player.h"
#include "player/player_info.h"
#include "ui/button.h"
#include "ui/game_event.h"
#include "ui/key_text.h"
#include "ui/macro.h"
#include "ui/options_init.h"
#include "ui/pref_file.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/view.h"

// n records of T, every byte zero.
template <class T> static T *alloc_zeroed(std::size_t n)
{
    auto *records = static_cast<T *>(mem_alloc(n * sizeof(T)));
    std::memset(static_cast<void *>(records), 0, n * sizeof(T));
    return records;
}

template <class T> static void release(T *&records)
{
    records = static_cast<T *>(mem_free(records));
}

void init_books()
{
    for (auto &realm : spell_list) {
        for (auto &book : realm) {
            for (s16b &place : book)
                place = -1;
        }
    }
    for (int i = 0; i < z_info->s_max; i++) {
        const spell_type *spell = &s_info[i];
        // A record the spell file never named is all zero: it has no place, and must not
        // take the first place of the first book from the spell that has it.
        if (!spell->name) continue;
        if (spell->realm >= SPELL_REALMS || spell->sval >= BOOKS_PER_REALM ||
            spell->book_slot >= SPELLS_PER_BOOK)
            continue;
        spell_list[spell->realm][spell->sval][spell->book_slot] = static_cast<s16b>(i);
    }
}

void init_stores()
{
    char path[1024];
    if (path_build(path, sizeof path, CARNVEL_DIR_EDIT, "store.txt") >= sizeof path)
        quit("Cannot open 'store.txt' file.");
    file_handle *fp = file_open(path, MODE_READ, -1);
    if (!fp) quit("Cannot open 'store.txt' file.");
    char line[INFO_LINE_SIZE] = "";
    errr err = init_store_txt(fp, line);
    file_close(fp);
    if (err) display_parse_error("store", err, line);
}

// The charts as a graph: whether a chart has a line that always ends its roll, and each
// chart's state in the walk that looks for a cycle.
namespace {
enum class chart_walk : byte { unseen, on_path, done };
struct chart_graph {
    bool complete[256] = {};
    chart_walk walk[256] = {};
};
} // namespace

static void check_chart(chart_graph &g, int chart)
{
    if (!g.complete[chart]) quit_fmt("History chart %d has no line of roll 100.", chart);
    if (g.walk[chart] == chart_walk::done) return;
    if (g.walk[chart] == chart_walk::on_path) quit_fmt("History chart %d leads back to itself.", chart);
    g.walk[chart] = chart_walk::on_path;
    for (int i = 0; i < z_info->h_max; i++) {
        const hist_type *line = &h_info[i];
        if (line->chart == chart && line->next_chart) check_chart(g, line->next_chart);
    }
    g.walk[chart] = chart_walk::done;
}

void check_history_charts()
{
    chart_graph g;
    for (int i = 0; i < z_info->h_max; i++) {
        if (h_info[i].roll >= 100) g.complete[h_info[i].chart] = true;
    }
    for (int i = 0; i < z_info->p_max; i++) {
        const int chart = p_info[i].history_chart;
        if (chart > 255) quit_fmt("History chart %d has no line of roll 100.", chart);
        check_chart(g, chart);
    }
    for (int i = 0; i < z_info->h_max; i++) {
        if (h_info[i].next_chart) check_chart(g, h_info[i].next_chart);
    }
}

errr init_other()
{
    macro_init();
    quarks_init();
    autoinscribe_init();
    messages_init();

    grid_store_init();
    if (vinfo_init()) return -1;

    o_list = alloc_zeroed<object_type>(z_info->o_max);
    o_max = 1;
    o_cnt = 0;
    mon_list_init();
    lore_list_init();

    button_init(button_add_text, button_kill_text);

    for (quest_type &q : q_list)
        q = quest_type{};
    inventory = alloc_zeroed<object_type>(INVEN_TOTAL);

    option_set_defaults();
    for (u32b &flags : op_ptr->window_flag)
        flags = 0;
    return 0;
}

errr init_alloc()
{
    init_obj_alloc();
    if (!init_obj_power()) return -1;
    if (init_race_alloc()) return -1;
    init_ego_alloc();
    return 0;
}

// One step of start-up: its status text, its work and the text it ends the program with
// should the work fail.
namespace {
struct init_step {
    const char *status;
    errr (*run)();
    const char *failure;
};
} // namespace

static errr init_spellbooks_step()
{
    init_books();
    return 0;
}

static errr init_stores_step()
{
    init_stores();
    return 0;
}

static errr init_races_step()
{
    errr err = init_p_info();
    if (!err) check_history_charts();
    return err;
}

static errr init_objects_step()
{
    errr err = init_k_info();
    if (!err) randart_missing_bases();
    return err;
}

static constexpr init_step init_steps[] = {
    {"Initializing array sizes...", init_z_info, "Cannot initialize sizes"},
    {"Initializing arrays... (features)", init_f_info, "Cannot initialize features"},
    {"Initializing arrays... (objects)", init_objects_step, "Cannot initialize objects"},
    {"Initializing arrays... (ego-items)", init_e_info, "Cannot initialize ego-items"},
    {"Initializing arrays... (monsters)", init_r_info, "Cannot initialize monsters"},
    {"Initializing arrays... (artifacts)", init_a_info, "Cannot initialize artifacts"},
    {"Initializing arrays... (vaults)", init_v_info, "Cannot initialize vaults"},
    {"Initializing arrays... (histories)", init_h_info, "Cannot initialize histories"},
    {"Initializing arrays... (races)", init_races_step, "Cannot initialize races"},
    {"Initializing arrays... (classes)", init_c_info, "Cannot initialize classes"},
    {"Initializing arrays... (owners)", init_b_info, "Cannot initialize owners"},
    {"Initializing arrays... (flavors)", init_flavor_info, "Cannot initialize flavors"},
    {"Initializing arrays... (spells)", init_s_info, "Cannot initialize spells"},
    {"Initializing arrays... (spellbooks)", init_spellbooks_step, nullptr},
    {"Initializing arrays... (store stocks)", init_stores_step, nullptr},
    {"Initializing arrays... (other)", init_other, "Cannot initialize other stuff"},
    {"Initializing arrays... (alloc)", init_alloc, "Cannot initialize alloc stuff"},
};

bool init_carnvel()
{
    event_signal(GE_ENTER_INIT);
    init_cmd4_c();

    for (const init_step &step : init_steps) {
        event_signal_string(GE_INIT_STATUS, step.status);
        if (step.run() && step.failure) quit(step.failure);
    }

    // A missing or broken preference file is the reader's to report.
    event_signal_string(GE_INIT_STATUS, "Loading basic user pref file...");
    process_pref_file("pref.prf");

    event_signal_string(GE_INIT_STATUS, "Initialization complete");
    cmd_init();

    // The interface chooses; anything but a game or quitting asks again.
    CRV_CHECK(get_game_command);
    for (;;) {
        const game_command cmd = get_game_command();
        if (cmd.command == CMD_QUIT) quit(nullptr);
        if (cmd.command == CMD_NEW_GAME || cmd.command == CMD_LOAD_GAME) {
            event_signal(GE_LEAVE_INIT);
            return cmd.command == CMD_NEW_GAME;
        }
    }
}

void cleanup_carnvel()
{
    macro_free();
    macro_trigger_free();

    free_obj_power();
    free_obj_alloc();

    free_ego_alloc();
    free_race_alloc();

    stores_free();

    release(inventory);
    lore_list_free();
    mon_list_free();
    release(o_list);

    grid_store_free();

    autoinscribe_free();
    messages_free();
    quarks_free();

    free_all_info();
    vformat_kill();
    free_file_paths();
}
