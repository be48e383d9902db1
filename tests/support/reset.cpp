// The reset of the shared globals between tests.
#include "support/reset.h"

#include "core/clock.h"
#include "core/fatal.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/memory.h"
#include "core/message_log.h"
#include "core/quark.h"
#include "core/rand.h"
#include "core/sort.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/info_load.h"
#include "data/paths.h"
#include "objects/obj_power.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/inscription.h"
#include "objects/knowledge.h"
#include "objects/obj_make.h"
#include "objects/randart.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "player/history.h"
#include "world/monster.h"
#include "objects/store.h"
#include "objects/store_owner.h"
#include "player/player.h"
#include "data/quests.h"
#include "ui/game_event.h"
#include "world/feature.h"
#include "world/flow.h"
#include "world/grid.h"
#include "world/mon_power.h"
#include "world/vault.h"
#include "world/pathfind.h"
#include "ui/target_dir.h"
#include "ui/key_text.h"
#include "ui/macro.h"
#include "ui/inkey.h"
#include "ui/birth_screens.h"
#include "ui/button.h"
#include "ui/command_repeat.h"
#include "ui/message_line.h"
#include "ui/text_out.h"
#include "ui/pref_file.h"
#include "ui/options_menu.h"
#include "ui/pref_editors.h"
#include "ui/subwindows.h"
#include "ui/visuals.h"
#include "game/game_state.h"
#include "game/player_turn.h"
#include "save/save_buffer.h"
#include "save/savefile.h"
#include "world/generate.h"
#include "world/mon_alloc.h"
#include "ui/knowledge_browser.h"
#include "world/mon_place.h"
#include "world/monster_lore.h"
#include "world/target.h"
#include "world/monster.h"
#include "support/fatal_hooks.h"

// Walks once through the globals, with no branches and no result, so that state left by one test
// is gone before the next. Storage held by the game's modules goes back through their own free and
// reset functions, while pointers to records that a test supplied are only set to null, because
// the test owns that memory. Plain counters, flags and hooks are assigned directly. Some calls run
// after the arrays and lists have been forgotten, so moving a line can change what those calls
// find.
void reset_shared_globals()
{
    // Cleared ahead of the freeing calls below, so nothing an earlier test put in these pointers
    // is still set while storage is released.
    ralloc_aux = nullptr;
    rnfree_aux = nullptr;
    realloc_aux = nullptr;
    plog_aux = nullptr;
    argv0 = nullptr;
    crv_sort_comp = nullptr;
    crv_sort_swap = nullptr;
    vformat_kill();
    rand_reset();
    // Goes back to the system clock function rather than to null, so a clock replaced by one test
    // does not carry over into the next.
    wall_clock_hook = wall_clock_system;
    quarks_free();
    messages_free();
    free_file_paths();
    // The info arrays the loaders hold, and the reader's state.
    free_all_info();
    arg_rebalance = false;
    error_line = 0;
    // The start value is -1, which cannot be mistaken for the index of entry 0.
    error_idx = -1;
    stores_free();
    store_current = 0;
    tot_mon_power = 0;
    b_info = nullptr;
    b_name = nullptr;
    free_obj_power();
    pricing_log_reset();
    seed_randart = 0;
    // The info arrays belong to whichever test loaded them; forget them.
    z_info = nullptr;
    // From here on the limits and the info arrays are null, so the calls further down must manage
    // without them.
    f_info = nullptr;
    f_name = f_text = nullptr;
    v_info = nullptr;
    v_name = v_text = nullptr;
    k_info = nullptr;
    k_name = k_text = nullptr;
    a_info = nullptr;
    a_name = a_text = nullptr;
    e_info = nullptr;
    e_name = e_text = nullptr;
    flavor_info = nullptr;
    flavor_name = flavor_text = nullptr;
    // Assigned directly instead of through Term_activate, so no hook runs on a terminal whose test
    // has already destroyed it.
    Term = nullptr;
    front_end_reset_defaults();
    *p_ptr = player_type{};
    *op_ptr = player_other{};
    // These are globals of their own, so clearing the player record above does not touch them.
    // Left alone they could still point into a finished test's records.
    rp_ptr = nullptr;
    cp_ptr = nullptr;
    sp_ptr = nullptr;
    mp_ptr = nullptr;
    for (quest_type &q : q_list)
        q = quest_type{};
    // A handler left registered could be called later with data of a test that no longer exists.
    event_remove_all_handlers();
    macro_trigger_free();
    macro_free();
    inkey_xtra = inkey_base = inkey_flag = false;
    inkey_scan = 0;
    inkey_next = nullptr;
    parse_macro = parse_under = false;
    sound_hook = nullptr;
    button_init(nullptr, nullptr);
    repeat_cnt = repeat_idx = 0;
    character_generated = false;
    character_xtra = false;
    character_dungeon = false;
    grid_store_free();
    flow_save = 0;
    o_list = nullptr; // the tests' own records
    o_max = 1;
    o_cnt = 0;
    mon_list = nullptr;
    // The next free index, not a count: it is 1 while the list is empty, so the first monster gets
    // index 1 and 0 can stand for no monster.
    mon_max = 1;
    num_repro = 0;
    shimmer_monsters = false;
    repair_mflag_nice = repair_mflag_show = repair_mflag_mark = false;
    l_list = nullptr; // the tests' own records
    // Called with mon_list already null, so clearing the target by index 0 has to work without a
    // monster record.
    target_set_monster(0);
    place_monster_idx = 0;
    summon_specific_type = 0;
    summon_kin_type = 0;
    pf_result_index = -1;
    lazymove_delay = 0;
    inventory = nullptr;
    item_tester_full = false;
    item_tester_tval = 0;
    item_tester_hook = nullptr;
    free_obj_alloc();
    free_ego_alloc();
    rating = 0;
    good_item_flag = false;
    for (byte &level : squelch_level)
        level = 0;
    history_clear();
    autoinscribe_free();
    object_last_wield = 0;
    character_icky = 0;
    character_saved = false;
    turn = 0;
    last_poll_turn = 0;
    // A NUL in the first byte makes the string empty; the bytes after it keep their old values.
    savefile[0] = '\0';
    sf_major = sf_minor = sf_patch = sf_extra = 0;
    save_buffer_reset();
    text_out_reset();
    flip_inven = false;
    for (minimap_flags &m : minimap_data)
        m = minimap_flags{};
    option_menu_cursor = 0;
    color_being_edited = 0;
    // This table starts out filled with 1, unlike the two tables after it, which start at 0.
    tval_to_attr.fill(1);
    for (byte &a : misc_to_attr)
        a = 0;
    for (char &c : misc_to_char)
        c = 0;
    macro_buffer[0] = '\0';
    attr_idx = 0; // the knowledge browser's copied colour and glyph
    char_idx = 0;
    message_line_reset();
    birth_screens_reset();
    // The level and its generation.
    mon_cnt = 0;
    free_race_alloc();
    get_mon_num_hook = nullptr;
    turn = 0;
    old_turn = 0;
    feeling = 0;
    dun = nullptr;
    gen_stats_reset();
    // Comes after all the assignments above, so the hooks it installs are the ones the test starts
    // with.
    install_test_fatal_hooks();
}
