// The player's turn. A rest, a run and a repeated command go on by themselves until a
// key is pressed; the keyboard is polled for that before the action, for a rest only
// every 128 game turns so that a long rest is not slowed by it.
#include "game/player_turn.h"

#include "core/term.h"
#include "game/command_table.h"
#include "game/cmd_walk.h"
#include "game/disturb.h"
#include "game/game_state.h"
#include "game/pickup.h"
#include "game/wield.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/redraw.h"
#include "player/update.h"
#include "ui/item_prompt.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/mon_update.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/run.h"
#include "world/terrain.h"

// How many game turns a rest goes between two looks at the keyboard.
static constexpr s32b REST_POLL_TURNS = 128;

s32b last_poll_turn;

// The effects that resting as needed waits out.
static constexpr int rest_effects[] = {TMD_BLIND, TMD_CONFUSED, TMD_POISONED, TMD_AFRAID,    TMD_TERROR,
                                       TMD_STUN,  TMD_CUT,      TMD_SLOW,     TMD_PARALYZED, TMD_HALLUC};

static bool rest_mode_done()
{
    const bool hp_full = p_ptr->hp == p_ptr->max_hp;
    const bool sp_full = p_ptr->sp == p_ptr->max_sp;
    switch (p_ptr->resting) {
    case REST_COMPLETE: return hp_full && sp_full;
    case REST_SOME_POINTS: return hp_full || sp_full;
    case REST_AS_NEEDED:
        if (!hp_full || !sp_full || p_ptr->word_recall) return false;
        for (int effect : rest_effects)
            if (p_ptr->timed[effect]) return false;
        return true;
    default: return false;
    }
}

// A key pressed during a run, a repeat or a rest cancels it; the key goes with it. A rest
// looks once 128 game turns have passed since the last look, whatever the turn's number.
static void check_for_cancel()
{
    bool look = p_ptr->running || p_ptr->command_rep;
    if (!look && p_ptr->resting) look = turn - last_poll_turn >= REST_POLL_TURNS || turn < last_poll_turn;
    if (!look) return;

    last_poll_turn = turn;
    inkey_scan = SCAN_INSTANT;
    if (!inkey()) return;
    flush();
    disturb(0, 0);
    msg_print("Cancelled.");
}

static void do_pending_work()
{
    if (p_ptr->notice) notice_stuff();
    if (p_ptr->update) update_stuff();
    if (p_ptr->redraw) redraw_stuff();
}

// What the recall window last showed of its race's lore.
struct recall_memory {
    s16b race_idx;
    u32b flags[3];
    u32b spell_flags[3];
    byte blows[4];
    byte cast_innate;
    byte cast_spell;
};

// Redraws the monster recall window when what the player knows of its race changed.
static void process_player_aux()
{
    static recall_memory shown;
    const int r_idx = p_ptr->monster_race_idx;
    if (!r_idx || !l_list) return;
    const monster_lore &l = l_list[r_idx];

    recall_memory now = {};
    now.race_idx = static_cast<s16b>(r_idx);
    for (int i = 0; i < 3; i++) {
        now.flags[i] = l.known_flags[i];
        now.spell_flags[i] = l.known_spell_flags[i];
    }
    for (int i = 0; i < 4; i++)
        now.blows[i] = l.blows_seen[i];
    now.cast_innate = l.innate_casts;
    now.cast_spell = l.spell_casts;

    bool same = now.race_idx == shown.race_idx && now.cast_innate == shown.cast_innate &&
                now.cast_spell == shown.cast_spell;
    for (int i = 0; same && i < 3; i++)
        same = now.flags[i] == shown.flags[i] && now.spell_flags[i] == shown.spell_flags[i];
    for (int i = 0; same && i < 4; i++)
        same = now.blows[i] == shown.blows[i];
    if (same) return;

    shown = now;
    p_ptr->redraw |= PR_MONSTER;
    redraw_stuff();
}

// Takes the action of the first source that applies.
static void take_action()
{
    p_ptr->energy_use = 0;
    if (p_ptr->timed[TMD_PARALYZED] || p_ptr->timed[TMD_STUN] >= 100) {
        p_ptr->energy_use = 100; // the turn is lost
    } else if (p_ptr->notice & PN_PICKUP) {
        p_ptr->energy_use = static_cast<s16b>(10 * py_pickup(0));
        p_ptr->notice &= ~PN_PICKUP;
    } else if (p_ptr->resting) {
        if (p_ptr->resting > 0) {
            p_ptr->resting--;
            p_ptr->redraw |= PR_STATE;
        }
        p_ptr->energy_use = 100;
    } else if (p_ptr->running) {
        run_step(0);
    } else if (p_ptr->command_rep) {
        msg_flag = false;
        prt("", 0, 0);
        process_command(true);
        if (p_ptr->command_rep) {
            p_ptr->command_rep--;
            p_ptr->redraw |= PR_STATE;
        }
    } else {
        process_player_aux();
        move_cursor_relative(p_ptr->pos_y, p_ptr->pos_x);
        process_command(false);
    }
}

// The monster marks that last only a player action, and the shimmer of multi-hued races.
static void repair_monster_marks()
{
    if (shimmer_monsters) {
        shimmer_monsters = false;
        for (int i = 1; i < mon_max; i++) {
            const monster_type *m = &mon_list[i];
            if (!m->race_idx || !(r_info[m->race_idx].flags0 & RF0_ATTR_MULTI)) continue;
            shimmer_monsters = true;
            lite_spot(m->grid_y, m->grid_x);
        }
    }
    if (repair_mflag_nice) {
        repair_mflag_nice = false;
        for (int i = 1; i < mon_max; i++)
            mon_list[i].mflag &= static_cast<byte>(~MFLAG_NICE);
    }
    if (repair_mflag_mark) {
        repair_mflag_mark = false;
        for (int i = 1; i < mon_max; i++) {
            monster_type *m = &mon_list[i];
            if (!(m->mflag & MFLAG_MARK)) continue;
            if (m->mflag & MFLAG_SHOW) {
                repair_mflag_mark = true; // shown this turn: the mark stays one more action
            } else {
                m->mflag &= static_cast<byte>(~MFLAG_MARK);
                update_mon(i, false);
            }
        }
    }
}

void process_player()
{
    if (p_ptr->resting < 0 && rest_mode_done()) disturb(0, 0);
    check_for_cancel();

    do {
        do_pending_work();
        move_cursor_relative(p_ptr->pos_y, p_ptr->pos_x);
        Term_fresh();

        if (inventory[INVEN_PACK].k_idx) pack_overflow();
        if (!p_ptr->command_new) p_ptr->command_wrk = USE_INVEN;

        take_action();

        if (p_ptr->energy_use) {
            p_ptr->energy -= p_ptr->energy_use;
            if (p_ptr->timed[TMD_HALLUC]) p_ptr->redraw |= PR_MAP;
            repair_monster_marks();
        }
        if (repair_mflag_show) {
            repair_mflag_show = false;
            for (int i = 1; i < mon_max; i++)
                mon_list[i].mflag &= static_cast<byte>(~MFLAG_SHOW);
        }
        p_ptr->redraw |= PR_ITEMLIST;
    } while (!p_ptr->energy_use && !p_ptr->leaving);
}
