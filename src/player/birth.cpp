// The birth stage machine: each stage asks the interface for a decision and moves on,
// back or to the start; the finish fixes the options, starts the history, gives the kit
// and stocks the stores.
#include "player/birth.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/check.h"
#include "core/fatal.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/message_log.h"
#include "core/rand.h"
#include "core/strings.h"
#include "data/limits.h"
#include "data/quests.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "objects/store.h"
#include "player/birth_local.h"
#include "player/history.h"
#include "player/player.h"
#include "ui/game_event.h"
#include "ui/message_line.h"
#include "ui/options_menu.h"
#include "ui/player_name.h"
#include "ui/show_file.h"
#include "ui/stat_names.h"
#include "world/generate.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

// The previous character, offered by the quick start, and the roller's previous roll.
static birther quickstart_roll;
// An age of 0 marks this record as empty. The roller clears the age when it is entered from the
// method menu, and loads the record only while the age is nonzero.
static birther previous_roll;

// How the statistics were made, for the step back from the name and the method's
// initial choice.
enum class roll_method { none, point_based, roller };

// The texts of the menu stages, built on entry and kept until the birth ends.
struct birth_menus {
    // These strings own the text, and the pointer vectors below refer into them. The strings must
    // not change once build_menus has taken the pointers, and a copy of the struct would still
    // point into the original.
    std::vector<std::string> sex, race, race_help, cls, class_help;
    std::vector<const char *> sex_ptr, race_ptr, race_help_ptr, class_ptr, class_help_ptr;
};

// The order is fixed by the code that reads the answer: stage_reset takes choice 1 as the quick
// start, and stage_method takes choice 0 as point-based.
static const char *const start_choices[] = {"Normal birth process", "Quickstart"};
static const char *const method_choices[] = {"Point-based", "Standard roller"};

// ask_question indexes this by stage number, so the hints must stay in the order of the stage
// constants: reset, sex, race, class, method.
static const char *const stage_hints[] = {
    "Quickstart lets you make a new character based on your old one.",
    "Your 'sex' does not have any significant gameplay effects.",
    "Your 'race' determines various intrinsic factors and bonuses.",
    "Your 'class' determines various intrinsic abilities and bonuses",
    "Your choice of character generation.  Point-based is recommended.",
};

static std::vector<const char *> pointers_to(const std::vector<std::string> &texts)
{
    std::vector<const char *> out;
    // The loop variable must be a reference: c_str() of a copy would dangle after each pass.
    for (const std::string &t : texts)
        out.push_back(t.c_str());
    return out;
}

static std::string stat_adjustment_text(const s16b adj[A_MAX])
{
    std::string text;
    for (int i = 0; i < A_MAX; i++)
        text += format("%s%+d\n", stat_names_reduced[i], adj[i]);
    return text;
}

static void build_menus(birth_menus *m)
{
    for (const player_sex &s : sex_info)
        m->sex.emplace_back(s.title);
    for (int i = 0; i < z_info->p_max; i++) {
        const player_race &r = p_info[i];
        // The race's name is an offset added to the text block p_name; class names work the same
        // way with c_name.
        m->race.emplace_back(p_name + r.name);
        // format reuses its buffers: each text is appended before the next is made.
        std::string help = stat_adjustment_text(r.stat_adj);
        help += format("Hit die: %d\n", r.hit_die);
        help += format("Experience: %d%%\n", r.exp_factor);
        // Infravision is kept in units of ten feet: a value of 3 is shown as 30 ft.
        help += format("Infravision: %d ft", r.infravision * 10);
        m->race_help.push_back(help);
    }
    for (int i = 0; i < z_info->c_max; i++) {
        const player_class &c = c_info[i];
        m->cls.emplace_back(c_name + c.name);
        std::string help = stat_adjustment_text(c.stat_adj);
        help += format("Hit die: %d\n", c.hit_die);
        help += format("Experience: %d%%", c.exp_factor);
        m->class_help.push_back(help);
    }
    // Pointers are taken only after all the strings are in place, because a growing vector moves
    // its strings and would invalidate pointers taken earlier.
    m->sex_ptr = pointers_to(m->sex);
    m->race_ptr = pointers_to(m->race);
    m->race_help_ptr = pointers_to(m->race_help);
    m->class_ptr = pointers_to(m->cls);
    m->class_help_ptr = pointers_to(m->class_help);
}

// Frees the text that a name command carries; other commands pass through untouched. A stage that
// gets a command it does not use hands it here, so that a name sent at the wrong moment does not
// leak.
void birth_command_discard(game_command *cmd)
{
    if (cmd->command == CMD_SET_NAME) {
        string_free(cmd->argument.string);
        cmd->argument.string = nullptr;
    }
}

// Handles quitting, options and help itself and then waits again, so the stages that read through
// it see only the remaining commands. The caller becomes responsible for a returned name's string.
game_command get_birth_command()
{
    CRV_CHECK(get_game_command);
    while (true) {
        game_command cmd = get_game_command();
        switch (cmd.command) {
        // This case has no break and relies on quit not returning; otherwise control would run on
        // into the options menu.
        case CMD_QUIT: quit(nullptr);
        case CMD_OPTIONS: do_cmd_options(); break;
        case CMD_HELP:
            screen_save();
            show_file("birth.txt", nullptr, 0, 0);
            screen_load();
            break;
        default: return cmd;
        }
    }
}

// Signals a menu stage's question and waits for the answer. A choice outside the menu
// is no answer at all: the stage asks again.
static game_command ask_question(int stage, int count, int initial, const char *const *choices,
                                 const char *const *help)
{
    event_signal_birthstage_question(stage, stage_hints[stage], count, initial,
                                     const_cast<const char **>(choices), const_cast<const char **>(help));
    game_command cmd = get_birth_command();
    // With two choices, 0 and 1 pass while -1 and 2 become CMD_NULL. The callers use the choice as
    // a table index with no check of their own, so this test protects those lookups.
    if (cmd.command == CMD_CHOOSE && (cmd.argument.choice < 0 || cmd.argument.choice >= count))
        cmd.command = CMD_NULL;
    // A name sent to a menu is freed here, so callers may look only at the command and the choice.
    birth_command_discard(&cmd);
    return cmd;
}

// Artifacts unmade, kinds unknown, monsters unborn and unkilled by this character.
static void forget_game_knowledge()
{
    // The table pointer is tested in the loop condition, so a table that is not loaded is skipped.
    // z_info itself must be valid, which player_wipe checks before calling.
    for (int i = 0; a_info && i < z_info->a_max; i++)
        a_info[i].cur_num = 0;
    for (int i = 1; k_info && i < z_info->k_max; i++) {
        k_info[i].aware = 0;
        k_info[i].tried = 0;
    }
    if (r_info && z_info->r_max > 0) {
        for (int i = 1; i < z_info->r_max; i++) {
            monster_race &r = r_info[i];
            r.cur_num = 0;
            // A unique may exist once and any other race up to 100 times; this also undoes the
            // limits left by the previous character.
            r.max_num = (r.flags0 & RF0_UNIQUE) ? 1 : 100;
        }
        // The last race is never placed.
        r_info[z_info->r_max - 1].max_num = 0;
    }
    for (int i = 0; l_list && i < z_info->r_max; i++)
        l_list[i].kills_this_life = 0;
}

void player_wipe()
{
    *p_ptr = player_type{};
    if (inventory)
        for (int i = 0; i < INVEN_TOTAL; i++)
            object_wipe(&inventory[i]);

    for (quest_type &q : q_list)
        q.level = 0;
    // Set after the loop has cleared all quest levels, so the first two quests stand at 99 and 100
    // and the others at 0.
    q_list[0].level = 99;
    q_list[1].level = 100;
    if (z_info) forget_game_knowledge();

    p_ptr->food = 9999;
    // Has to follow the reset of the whole player above, which would overwrite the empty markers.
    for (byte &s : p_ptr->spell_order)
        s = SPELL_ORDER_EMPTY;
    old_turn = 1;
    turn = 1;
}

// The options of the birth become the adult options, the cheat options their score
// copies; the knowledge of squelching starts again; the history and the stores start.
static void birth_finish()
{
    for (int i = 0; i < 32; i++) {
        // Copied rather than shared, so changing a birth option later does not alter the adult
        // option of this character.
        op_ptr->opt[OPT_ADULT + i] = op_ptr->opt[OPT_BIRTH + i];
        op_ptr->opt[OPT_SCORE + i] = op_ptr->opt[OPT_CHEAT + i];
    }
    for (int i = 0; k_info && z_info && i < z_info->k_max; i++)
        k_info[i].squelch = 0;
    for (byte &level : squelch_level)
        level = 0;

    // The clearing must come first, or it would remove the opening entry added next.
    history_clear();
    history_add("Began the quest to destroy Zhargul.", HISTORY_BIRTH, 0);
    for (const char *line : {" ", "  ", "====================", "  ", " "})
        message_add(line, MSG_GENERIC);

    if (!op_ptr->opt[OPT_birth_money]) player_outfit();
    store_init();
}

// The name stage's answer: a name with a control character is refused.
static bool accept_name(game_command *cmd)
{
    // A null string ends the loop at once and is accepted as an empty name. The cast matters
    // because iscntrl is undefined for negative char values.
    for (const char *c = cmd->argument.string; c && *c; c++)
        if (std::iscntrl(static_cast<unsigned char>(*c))) {
            birth_command_discard(cmd);
            return false;
        }
    // The name is copied before the command is discarded, since discarding frees the string.
    my_strcpy(op_ptr->full_name, cmd->argument.string ? cmd->argument.string : "", sizeof(op_ptr->full_name));
    birth_command_discard(cmd);
    process_player_name(false);
    return true;
}

// Rolls a whole character for the standard roller.
static void roll_character(int stats[A_MAX])
{
    get_stats(stats);
    get_extra();
    get_ahw();
    // One character in four is poor. The same flag goes to both the history and the money, so the
    // two agree.
    const bool poor = Rand_div(4) == 0;
    get_history(poor);
    get_money(stats, poor);
    get_bonuses();
}

// Runs the roller until a command leads to another stage. Coming from the method menu, it forgets
// the earlier roll and makes a new character before showing anything; coming back from the name
// stage, it does not reroll, and the previous roll stays available.
static int standard_roller(int previous_stage)
{
    int stats[A_MAX] = {};
    game_command cmd = {};
    if (previous_stage == BIRTH_METHOD) {
        previous_roll.age = 0;
        cmd.command = CMD_REROLL;
    }
    event_signal_birthstage(BIRTH_ROLLER, 0);

    int next = BIRTH_ROLLER;
    while (next == BIRTH_ROLLER) {
        // cmd still holds the answer from the last pass. A reroll request first saves the current
        // character in the switch below, and only then comes round to be replaced here.
        if (cmd.command == CMD_REROLL) roll_character(stats);
        event_signal_birthstats(stats, previous_roll.age);

        cmd = get_birth_command();
        switch (cmd.command) {
        case CMD_STEP_BACK: next = BIRTH_METHOD; break;
        case CMD_START_OVER: next = BIRTH_RESET; break;
        case CMD_REROLL: save_roller_data(&previous_roll); break;
        case CMD_PREVIOUS_ROLL:
            // With an age of 0 there is no earlier roll, and the request is ignored.
            if (previous_roll.age) load_roller_data(&previous_roll, &previous_roll);
            break;
        case CMD_ACCEPT_STATS: next = BIRTH_NAME; break;
        default: birth_command_discard(&cmd); break;
        }
    }
    return next;
}

// The state the stages share.
struct birth_run {
    bool quick_start;
    int stage = BIRTH_RESET;
    // The stage run just before this one, which lets the point-based and roller stages tell a
    // fresh entry from a step back.
    int previous = BIRTH_RESET;
    roll_method method = roll_method::none;
    birth_menus menus;
};

static int stage_reset(birth_run *run)
{
    player_wipe();
    // Starts as if the normal process had been chosen, so without a quick start no question is
    // asked and the birth goes straight to the sex menu.
    game_command cmd = {CMD_CHOOSE, {0}};
    if (run->quick_start) {
        // The wipe above has emptied the player, so the saved character can only be loaded after
        // it.
        load_roller_data(&quickstart_roll, nullptr);
        cmd = ask_question(BIRTH_RESET, 2, 0, start_choices, nullptr);
    }
    if (cmd.command != CMD_CHOOSE) return BIRTH_RESET;
    if (cmd.argument.choice == 1) {
        get_extra();
        get_bonuses();
        // No method was used, so stepping back from the name returns to the start rather than to a
        // stage that makes statistics.
        run->method = roll_method::none;
        return BIRTH_NAME;
    }
    return BIRTH_SEX;
}

// The three menus of sex, race and class: a choice sets the row and moves on.
static int stage_menu(birth_run *run)
{
    const birth_menus &m = run->menus;
    game_command cmd;
    switch (run->stage) {
    case BIRTH_SEX:
        cmd = ask_question(BIRTH_SEX, MAX_SEXES, p_ptr->sex, m.sex_ptr.data(), nullptr);
        if (cmd.command == CMD_CHOOSE) {
            p_ptr->sex = static_cast<byte>(cmd.argument.choice);
            sp_ptr = &sex_info[p_ptr->sex];
        }
        break;
    case BIRTH_RACE:
        cmd = ask_question(BIRTH_RACE, z_info->p_max, p_ptr->race, m.race_ptr.data(), m.race_help_ptr.data());
        if (cmd.command == CMD_CHOOSE) {
            p_ptr->race = static_cast<byte>(cmd.argument.choice);
            rp_ptr = &p_info[p_ptr->race];
        }
        break;
    default:
        cmd = ask_question(BIRTH_CLASS, z_info->c_max, p_ptr->class_idx, m.class_ptr.data(),
                           m.class_help_ptr.data());
        if (cmd.command == CMD_CHOOSE) {
            p_ptr->class_idx = static_cast<byte>(cmd.argument.choice);
            cp_ptr = &c_info[p_ptr->class_idx];
            // Points into the class row just chosen, so it must be set again whenever cp_ptr
            // changes.
            mp_ptr = &cp_ptr->magic;
        }
        break;
    }
    // Moving by one relies on the stage constants being consecutive, from reset through sex, race
    // and class to method. Any unhandled command, including a refused choice, repeats the same
    // menu.
    if (cmd.command == CMD_CHOOSE) return run->stage + 1;
    if (cmd.command == CMD_START_OVER) return BIRTH_RESET;
    if (cmd.command == CMD_STEP_BACK) return run->stage - 1;
    return run->stage;
}

static int stage_method(birth_run *run)
{
    const int initial = run->method == roll_method::roller ? 1 : 0;
    const game_command cmd = ask_question(BIRTH_METHOD, 2, initial, method_choices, nullptr);
    switch (cmd.command) {
    case CMD_CHOOSE:
        run->method = cmd.argument.choice == 0 ? roll_method::point_based : roll_method::roller;
        return cmd.argument.choice == 0 ? BIRTH_POINTBASED : BIRTH_ROLLER;
    case CMD_START_OVER: return BIRTH_RESET;
    case CMD_STEP_BACK: return BIRTH_CLASS;
    default: return BIRTH_METHOD;
    }
}

static int stage_name(birth_run *run)
{
    event_signal_birthstage(BIRTH_NAME, 0);
    game_command cmd = get_birth_command();
    switch (cmd.command) {
    // accept_name frees the string whether it takes or refuses the name, so nothing is left to
    // discard here.
    case CMD_SET_NAME: return accept_name(&cmd) ? BIRTH_CONFIRM : BIRTH_NAME;
    case CMD_STEP_BACK:
        if (run->method == roll_method::point_based) return BIRTH_POINTBASED;
        if (run->method == roll_method::roller) return BIRTH_ROLLER;
        return BIRTH_RESET;
    case CMD_START_OVER: return BIRTH_RESET;
    default: return BIRTH_NAME;
    }
}

static int stage_confirm()
{
    event_signal_birthstage(BIRTH_CONFIRM, 0);
    game_command cmd = get_birth_command();
    switch (cmd.command) {
    case CMD_STEP_BACK: return BIRTH_NAME;
    case CMD_START_OVER: return BIRTH_RESET;
    case CMD_ACCEPT_CHARACTER: return BIRTH_DONE;
    default: birth_command_discard(&cmd); return BIRTH_CONFIRM;
    }
}

static int run_stage(birth_run *run)
{
    switch (run->stage) {
    case BIRTH_RESET: return stage_reset(run);
    case BIRTH_SEX:
    case BIRTH_RACE:
    case BIRTH_CLASS: return stage_menu(run);
    case BIRTH_METHOD: return stage_method(run);
    case BIRTH_POINTBASED:
        // The argument is false on a step back from the name stage, where the previous stage is
        // BIRTH_NAME.
        return do_point_based(run->previous == BIRTH_METHOD || run->previous == BIRTH_POINTBASED);
    case BIRTH_ROLLER: return standard_roller(run->previous);
    case BIRTH_NAME: return stage_name(run);
    // Serves BIRTH_CONFIRM; BIRTH_DONE does not arrive here because the loop in player_birth ends
    // on it.
    default: return stage_confirm();
    }
}

void player_birth(bool quick_start)
{
    birth_run run;
    run.quick_start = quick_start;
    build_menus(&run.menus);
    point_based_forget();
    previous_roll = birther{};

    // Must come before the first stage, because stage_reset wipes the player and the old character
    // would be lost. The saved copy also survives each later start over.
    if (quick_start) save_roller_data(&quickstart_roll);
    event_signal(GE_ENTER_BIRTH);

    while (run.stage != BIRTH_DONE) {
        const int next = run_stage(&run);
        // Recorded even when a stage returns itself, so a stage that repeats becomes its own
        // previous stage.
        run.previous = run.stage;
        run.stage = next;
    }

    // Runs once, after the loop, so option changes made during any stage, even the confirmation,
    // are included in the copies it makes.
    birth_finish();
    event_signal_birthstage(BIRTH_DONE, 0);
    event_signal(GE_LEAVE_BIRTH);
}
