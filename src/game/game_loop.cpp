// The game driver. Each game turn every actor gains energy by its speed, and whoever holds
// 100 acts and pays for it; at the normal speed that is once every ten game turns, the
// rhythm of the world's upkeep.
#include "game/game_loop.h"

#include <algorithm>

#include "core/fatal.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/rand.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/init.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "game/energy.h"
#include "game/game_state.h"
#include "game/player_turn.h"
#include "game/world_upkeep.h"
#include "objects/flavor.h"
#include "objects/object.h"
#include "objects/randart.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/redraw.h"
#include "player/timed.h"
#include "player/update.h"
#include "save/savefile.h"
#include "core/file.h"
#include "ui/button.h"
#include "ui/command_repeat.h"
#include "ui/game_event.h"
#include "ui/small_commands.h"
#include "ui/message_line.h"
#include "ui/player_name.h"
#include "ui/pref_file.h"
#include "ui/prompt.h"
#include "ui/save_game.h"
#include "ui/visuals.h"
#include "world/generate.h"
#include "world/map_draw.h"
#include "world/mon_turn.h"
#include "world/monster.h"
#include "world/panel.h"
#include "world/target.h"
#include "world/town.h"
#include "world/view.h"

// A map offset no panel can have, so that the next panel check centres the view.
static constexpr s16b NO_PANEL_Y = 66;
static constexpr s16b NO_PANEL_X = 198;

// The food a revived character starts with.
static constexpr int CHEAT_DEATH_FOOD = 14999;

// The effects cheating death ends, in the order their messages come.
static constexpr int cheat_death_cures[] = {TMD_BLIND,     TMD_CONFUSED, TMD_POISONED, TMD_AFRAID,
                                            TMD_PARALYZED, TMD_HALLUC,   TMD_STUN,     TMD_CUT};

void process_some_user_pref_files()
{
    process_pref_file("user.prf");
    char name[1024];
    strnfmt(name, sizeof name, "%s.prf", op_ptr->base_name);
    process_pref_file(name);
}

static void do_pending_work()
{
    if (p_ptr->notice) notice_stuff();
    if (p_ptr->update) update_stuff();
    if (p_ptr->redraw) redraw_stuff();
}

static void refresh_after_phase()
{
    do_pending_work();
    move_cursor_relative(p_ptr->pos_y, p_ptr->pos_x);
}

// Keeps both level lists from running full: a nearly full list loses its least valued
// records, and a list riddled with holes is squeezed.
static void compact_lists()
{
    if (mon_cnt + LIST_MARGIN > z_info->m_max) compact_monsters(LIST_COMPACT_COUNT);
    if (mon_cnt + LIST_MARGIN < mon_max) compact_monsters(0);
    if (o_cnt + LIST_MARGIN > z_info->o_max) compact_objects(LIST_COMPACT_COUNT);
    if (o_cnt + LIST_MARGIN < o_max) compact_objects(0);
}

static void gain_energy()
{
    p_ptr->energy = static_cast<s16b>(p_ptr->energy + extract_energy[p_ptr->state.speed]);
    for (int i = mon_max - 1; i >= 1; i--) {
        monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        mon->energy = static_cast<byte>(mon->energy + extract_energy[mon->speed]);
    }
    turn++;
}

bool game_turn()
{
    compact_lists();

    // Monsters holding more energy than the player act before the player does.
    while (p_ptr->energy >= 100 && !p_ptr->leaving) {
        process_monsters(static_cast<byte>(std::min(p_ptr->energy + 1, 255)));
        if (!p_ptr->leaving) process_player();
    }
    refresh_after_phase();
    if (p_ptr->leaving) return false;

    process_monsters(100);
    refresh_after_phase();
    if (p_ptr->leaving) return false;

    process_world();
    refresh_after_phase();
    if (p_ptr->leaving) return false;

    gain_energy();
    return true;
}

// Everything the display of a new level needs, with the derived state rebuilt quietly.
static void set_up_display()
{
    character_xtra = true;
    Term_clear();
    p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SPELLS;
    p_ptr->update |= PU_TORCH;
    update_stuff();
    p_ptr->update |= PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_DISTANCE | PU_FORGET_FLOW | PU_UPDATE_FLOW;
    p_ptr->redraw |= PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA | PR_GOLD;
    p_ptr->redraw |= PR_HEALTH | PR_SPEED | PR_STUDY | PR_DEPTH | PR_STATUS | PR_STATE;
    p_ptr->redraw |= PR_MAP | PR_INVEN | PR_EQUIP | PR_MONSTER | PR_MONLIST | PR_ITEMLIST;
    update_stuff();
    redraw_stuff();
    character_xtra = false;
}

static void add_buttons()
{
    button_add("[ESC]", 27);
    button_add("[Ret]", 13);
    button_add("[Spc]", ' ');
    button_add("[Rpt]", static_cast<char>(KEY_REPEAT));
    button_add("[Std]", ',');
    p_ptr->redraw |= PR_BUTTONS;
}

// The level's set-up; false when the character is dead after it.
static bool set_up_level()
{
    Term->offset_y = NO_PANEL_Y;
    Term->offset_x = NO_PANEL_X;

    p_ptr->leaving = false;
    p_ptr->command_cmd = 0;
    p_ptr->command_new = 0;
    p_ptr->command_rep = 0;
    p_ptr->command_arg = 0;
    p_ptr->command_dir = 0;

    target_set_monster(0);
    health_track(0);

    shimmer_monsters = true;
    shimmer_objects = true;
    repair_mflag_nice = true;
    repair_mflag_show = true;
    repair_mflag_mark = true;

    disturb(1, 0);

    if (p_ptr->max_level < p_ptr->level) p_ptr->max_level = p_ptr->level;
    if (p_ptr->max_depth < p_ptr->depth) p_ptr->max_depth = p_ptr->depth;

    verify_panel();
    message_flush();

    set_up_display();

    p_ptr->update |= PU_BONUS | PU_HP | PU_MANA | PU_SPELLS;
    p_ptr->notice |= PN_COMBINE | PN_REORDER;

    add_buttons();

    notice_stuff();
    update_stuff();
    redraw_stuff();
    Term_fresh();

    if (p_ptr->is_dead) return false;
    if (p_ptr->depth) do_cmd_feeling();
    return true;
}

void dungeon()
{
    if (!set_up_level()) return;
    while (game_turn()) {
    }
}

// Start-up up to the first level.
static void start_game(bool new_game)
{
    character_icky++;
    term *main_term = carnvel_term[0];
    if (!main_term) quit("main window does not exist");
    Term_activate(main_term);
    if (Term->height < 24 || Term->width < 80) quit("main window is too small");
    Term_set_cursor(false);

    p_ptr->is_dead = true;
    if (savefile[0] && file_exists(savefile)) {
        if (!old_load()) quit("broken savefile");
        if (p_ptr->is_dead && arg_wizard) {
            p_ptr->is_dead = false;
            p_ptr->noscore |= NOSCORE_WIZARD;
        }
    }

    if (p_ptr->is_dead) {
        new_game = true;
        character_dungeon = false;
    }
    if (!op_ptr->full_name[0]) my_strcpy(op_ptr->full_name, "PLAYER", sizeof op_ptr->full_name);

    // A savefile keeps the generator's state; anything else starts it from the clock.
    if (Rand_quick) {
        Rand_quick = false;
        Rand_state_init(rand_clock());
    }

    if (new_game) {
        character_dungeon = false;
        p_ptr->depth = 0;
        seed_flavor = Rand_div(0x10000000);
        seed_town = Rand_div(0x10000000);
        seed_randart = Rand_div(0x10000000);
        player_birth(p_ptr->height_birth != 0);
        if (op_ptr->opt[OPT_adult_randarts]) do_randart(seed_randart, true);
    }

    process_player_name(savefile[0] == '\0');

    p_ptr->is_dead = false;
    prt("Please wait...", 0, 0);
    Term_fresh();

    flavor_init();
    reset_visuals();
    event_signal(GE_ENTER_GAME);
    p_ptr->redraw |= PR_INVEN | PR_EQUIP | PR_MESSAGE | PR_MONSTER;
    redraw_stuff();
    process_some_user_pref_files();
    Term_xtra(TERM_XTRA_REACT, 0);

    if (!character_dungeon) generate_cave();

    character_generated = true;
    character_icky--;
    p_ptr->playing = true;
    if (p_ptr->hp < 0) p_ptr->is_dead = true;
}

// Offers a dead wizard or cheater the choice to live on; true when taken.
static bool cheat_death()
{
    if (!p_ptr->playing || !p_ptr->is_dead) return false;
    if (!p_ptr->wizard && !op_ptr->opt[OPT_cheat_live]) return false;
    if (get_check("Die? ")) return false;

    if (p_ptr->social_class) {
        p_ptr->age = 0;
        p_ptr->social_class = 0;
    }
    p_ptr->age++;

    p_ptr->noscore |= NOSCORE_WIZARD;
    msg_print("You invoke wizard mode and cheat death.");
    message_flush();

    p_ptr->is_dead = false;
    p_ptr->hp = p_ptr->max_hp;
    p_ptr->hp_frac = 0;
    p_ptr->sp = p_ptr->max_sp;
    p_ptr->sp_frac = 0;
    for (int effect : cheat_death_cures)
        clear_timed(effect, true);
    set_food(CHEAT_DEATH_FOOD);

    if (p_ptr->word_recall) {
        msg_print("A tension leaves the air around you...");
        message_flush();
        p_ptr->word_recall = 0;
    }

    my_strcpy(p_ptr->died_from, "Cheating death", sizeof p_ptr->died_from);
    p_ptr->depth = 0;
    p_ptr->leaving = true;
    return true;
}

// Plays level after level until the player quits or the character stays dead.
static void play_levels()
{
    for (;;) {
        play_ambient_sound();
        dungeon();
        do_pending_work();

        target_set_monster(0);
        health_track(0);
        forget_view();

        if (!p_ptr->playing && !p_ptr->is_dead) return;
        message_flush();
        cheat_death();
        if (p_ptr->is_dead) return;
        generate_cave();
    }
}

void play_game()
{
    start_game(init_carnvel());

    for (;;) {
        play_levels();
        event_signal(GE_LEAVE_GAME);
        if (close_game()) return;
        // The game could not be saved: it is still whole in memory, and the last good
        // savefile stays, so play goes on where it stopped, on the same level.
        p_ptr->playing = true;
        event_signal(GE_ENTER_GAME);
    }
}
