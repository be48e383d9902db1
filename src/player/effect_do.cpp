// The item effects: each effect number is a short, fixed sequence of the player-magic
// routines. Most rows tell the player what happened when a routine reports it noticed
// anything; a few are noticed whatever happens, and the dragon breaths never are.
#include "player/effect_do.h"

#include <cstddef>
#include <initializer_list>

#include "core/check.h"
#include "core/rand.h"
#include "data/effect_list.h"
#include "data/quests.h"
#include "game/disturb.h"
#include "objects/obj_make.h"
#include "player/aimed_effects.h"
#include "player/damage.h"
#include "player/detection.h"
#include "player/experience.h"
#include "player/healing.h"
#include "player/level_effects.h"
#include "player/object_magic.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/projection.h"
#include "player/self_knowledge.h"
#include "player/stats.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/terrain.h"

// Message type of the descent through the floor.
static constexpr u16b MSG_TPLEVEL = 24;

// Sounds of the effects.
static constexpr int SOUND_BREATHE_ELEMENTS = 90;
static constexpr int SOUND_BREATHE_FROST = 91;
static constexpr int SOUND_BREATHE_ELEC = 92;
static constexpr int SOUND_BREATHE_ACID = 93;
static constexpr int SOUND_BREATHE_GAS = 94;
static constexpr int SOUND_BREATHE_FIRE = 95;
static constexpr int SOUND_BREATHE_CONFUSION = 96;
static constexpr int SOUND_BREATHE_DISENCHANT = 97;
static constexpr int SOUND_BREATHE_CHAOS = 98;
static constexpr int SOUND_BREATHE_SHARDS = 99;
static constexpr int SOUND_BREATHE_SOUND = 100;
static constexpr int SOUND_BREATHE_LIGHT = 101;
static constexpr int SOUND_BREATHE_DARK = 102;
static constexpr int SOUND_SUMMON_MONSTER = 110;
static constexpr int SOUND_SUMMON_UNDEAD = 112;

// The deepest level a descent reaches.
static constexpr int DESCENT_DEEPEST = 127;

// One breath: its sound (0 for none), the word of "You breathe %s." and its element.
struct breath_row {
    int sound;
    const char *word;
    // Passed straight to fire_ball as the kind of damage, so it must agree with the word the
    // player reads in the same row.
    int type;
};

// The multi-hued dragon's five breaths.
static constexpr breath_row multihued_breaths[] = {
    {SOUND_BREATHE_ELEC, "lightning", GF_ELEC}, {SOUND_BREATHE_FROST, "frost", GF_COLD},
    {SOUND_BREATHE_ACID, "acid", GF_ACID},      {SOUND_BREATHE_GAS, "poison gas", GF_POIS},
    {SOUND_BREATHE_FIRE, "fire", GF_FIRE},
};
// The chaos dragon's breaths by roll(2), the law dragon's, the balance dragon's by roll(4)
// and the shining dragon's.
static constexpr breath_row chaos_breaths[] = {
    {SOUND_BREATHE_DISENCHANT, "disenchantment", GF_DISEN},
    {SOUND_BREATHE_CHAOS, "chaos", GF_CHAOS},
};
static constexpr breath_row law_breaths[] = {
    {SOUND_BREATHE_SHARDS, "shards", GF_SHARD},
    {SOUND_BREATHE_SOUND, "sound", GF_SOUND},
};
static constexpr breath_row balance_breaths[] = {
    {0, "shards", GF_SHARD},
    {0, "chaos", GF_CHAOS},
    {0, "disenchantment", GF_DISEN},
    {0, "sound", GF_SOUND},
};
static constexpr breath_row shining_breaths[] = {
    {SOUND_BREATHE_LIGHT, "light", GF_LIGHT},
    {SOUND_BREATHE_DARK, "darkness", GF_DARK},
};

// The elements a wand of dragon's breath picks from, with their damage.
struct element_row {
    int type;
    int dam;
};
// An element and its damage are drawn together as one row. The five rows are equally likely, so
// poison at 120 comes up as often as acid at 200.
static constexpr element_row wand_breaths[] = {
    {GF_ACID, 200}, {GF_ELEC, 160}, {GF_FIRE, 200}, {GF_COLD, 160}, {GF_POIS, 120},
};
static constexpr element_row drink_breaths[] = {{GF_FIRE, 80}, {GF_COLD, 80}};

// A breath of one row of the table: its sound, the words and the ball.
template <std::size_t N> static void breathe(const breath_row (&rows)[N], int dir, int dam)
{
    // N is deduced from the array, so the draw runs from 0 to N - 1 and stays inside whichever
    // table is passed. A row added to a table changes the odds of its other rows: with five rows
    // each has one chance in five.
    const breath_row &b = rows[Rand_div(N)];
    // The balance dragon's rows hold 0 here and breathe without a sound, while the message and the
    // ball still follow.
    if (b.sound) sound(b.sound);
    msg_format("You breathe %s.", b.word);
    fire_ball(b.type, dir, dam, 2);
}

// A named breath with its sound.
static void breathe_one(int snd, const char *word, int type, int dir, int dam)
{
    // Unlike breathe, there is no test for 0 here, so the caller has to pass a real sound number.
    sound(snd);
    msg_format("You breathe %s.", word);
    fire_ball(type, dir, dam, 2);
}

// An ailment, unless the player is protected against it.
static bool afflict(bool immune, int idx, int turns)
{
    // With immunity the && stops before inc_timed, so the timer is untouched and the result is
    // false, which leaves the effect unnoticed. The turns are an argument and have been rolled by
    // then, so immunity does not save the random draw.
    return !immune && inc_timed(idx, turns, true);
}

// The timed effects cleared in order; true when any clearing was noticed.
static bool clear_all(std::initializer_list<int> which)
{
    // The results are gathered in a flag instead of returning at the first success, because the
    // timers later in the list must be cleared too.
    bool noticed = false;
    for (int idx : which)
        if (clear_timed(idx, true)) noticed = true;
    return noticed;
}

// The cures of the full healing potions.
static bool cure_all_ills()
{
    // Fear and hallucination are not in this list; a row that should cure them has to name them
    // itself, as EF_CURE_MIND does.
    return clear_all({TMD_BLIND, TMD_CONFUSED, TMD_POISONED, TMD_STUN, TMD_CUT, TMD_AMNESIA});
}

// Mana back to its maximum; true when any was missing.
static bool restore_mana()
{
    // At full mana this leaves before the message and the redraw, so a caller that passes the
    // result to note does not count the effect as noticed.
    if (p_ptr->sp >= p_ptr->max_sp) return false;
    p_ptr->sp = p_ptr->max_sp;
    // The fraction goes to zero together with the refill, so no part of a point is carried above
    // the maximum.
    p_ptr->sp_frac = 0;
    msg_print("Your feel your head clear.");
    p_ptr->redraw |= PR_MANA;
    return true;
}

// Every statistic restored; true when any was drained.
// One statistic gained at the cost of another drawn from the five others, which a sustain
// does not protect. Not used when the drawn one could not be lowered.
static bool swap_stat(int gained, bool *ident)
{
    // Draws 0 to 4, then steps over the gained statistic so that the other five are equally
    // likely. With gained = 2, draws 0 and 1 stand while 2, 3 and 4 become 3, 4 and 5, so 2 itself
    // cannot come up. This relies on the statistics being numbered 0 to 5.
    int lost = static_cast<int>(Rand_div(5));
    if (lost >= gained) lost++;
    // The loss is tried first: if it fails, the function leaves before the gain, and the false
    // travels through effect_do to its caller. After a successful loss the result is true even if
    // the gain reports nothing, but *ident is then left alone.
    if (!do_dec_stat(lost, true)) return false;
    if (do_inc_stat(gained)) *ident = true;
    return true;
}

// Haste for the turns given, or five more when already hasted, which says nothing.
static bool haste(int turns)
{
    // The turns argument counts only for a player who is not yet hasted. With haste running, the
    // 76 to 150 turns of EF_HASTE2 shrink to the same 5 as those of the weaker rows.
    if (!p_ptr->timed[TMD_FAST]) return set_timed(TMD_FAST, turns, true);
    inc_timed(TMD_FAST, 5, true);
    return false;
}

// From one to three summons: the count is tested against a fresh 1d3 each time.
static bool summon_around(int type)
{
    bool noticed = false;
    // The first pass is certain, since 0 is below any roll. The second needs a 2 or 3 (two chances
    // in three) and the third a 3 (one in three), so one, two and three attempts come up 3, 4 and
    // 2 times in 9. Rolling the count once before the loop would make them equally likely.
    for (int i = 0; i < damroll(1, 3); i++)
        if (summon_specific(p_ptr->pos_y, p_ptr->pos_x, p_ptr->depth, type)) noticed = true;
    return noticed;
}

// Two levels deeper than the deepest reached, stopping on a quest level and above the
// bottom. A descent in the town starts a recall there, unless one is already running (it
// then takes the player to the new depth); in the dungeon it goes at once.
static bool deep_descent(bool *ident)
{
    int target = p_ptr->max_depth;
    // Each step tests the level reached so far. From 10 the target is 12, but with a quest on 11
    // it stays at 11, and with a quest on 10 itself it does not move. From 126 it reaches 127 and
    // stops.
    for (int i = 0; i < 2; i++)
        if (!is_quest(target) && target < DESCENT_DEEPEST) target++;
    // With nowhere deeper to go, the effect still returns true, but *ident, the depth and the
    // recall are untouched.
    if (target == p_ptr->max_depth) return true;

    // The record is raised before either branch: the dungeon branch copies it into depth, and a
    // recall from the town relies on it for the new destination.
    p_ptr->max_depth = static_cast<s16b>(target);
    *ident = true;
    if (!p_ptr->depth) {
        if (!p_ptr->word_recall) set_recall();
        msg_print("The lower reaches of the dungeon beckon.");
    } else {
        message_format(MSG_TPLEVEL, 0, "You sink through the floor...");
        p_ptr->depth = p_ptr->max_depth;
        // Setting depth does not build a level here. The leaving flag, which take_hit also sets on
        // death, is what marks the current level as finished.
        p_ptr->leaving = true;
    }
    return true;
}

// A ball of the element of a table row drawn at random.
template <std::size_t N> static bool element_ball(const element_row (&rows)[N], int dir, int rad)
{
    // One draw picks the whole row, so the damage matches the element. The result of fire_ball is
    // handed back for the caller to note or ignore.
    const element_row &e = rows[Rand_div(N)];
    return fire_ball(e.type, dir, e.dam, rad);
}

// A ring's activation: a ball of its element and a while of resisting it.
static void ring_ball(int type, int resist, int dir, int dam)
{
    fire_ball(type, dir, dam, 2);
    // Adds 21 to 40 turns. The ball is fired first, and its result is not needed, because the ring
    // rows of effect_do break out and are noticed anyway.
    inc_timed(resist, static_cast<int>(Rand_div(20)) + 21, true);
}

// Finds the row of the effect and runs it. The return value is false when the effect did not take
// place, as with a bad number or a swap that failed; *ident says separately whether the player
// noticed. Rows that return have settled *ident themselves, while rows that break fall to the end,
// where it is set. The argument dir serves the aimed rows, beam those that may turn a bolt into a
// beam, and aware the detection rows.
bool effect_do(int effect, bool *ident, bool aware, int dir, int beam)
{
    CRV_CHECK(ident);
    // EF_MAX itself passes this test and is turned away by the next one, with a different message.
    if (effect < 1 || effect > EF_MAX) {
        msg_print("Bad effect passed to do_effect().  Please report this bug.");
        return false;
    }
    if (effect == EF_MAX || (effect >= EF_TRAP_DOOR && effect <= EF_TRAP_GAS_SLEEP)) {
        msg_print("Effect not handled.");
        return false;
    }
    // These numbers have no row in the switch; they return true with nothing done and *ident as it
    // was. EF_MAX and the trap effects have to be refused before this point.
    if (effect >= EF_FIRE_HAND) return true;

    // A reference, not a copy: a row that reads st after some of its calls sees the state as it
    // then stands. The level in plev is a copy taken before the effect runs.
    const player_state &st = p_ptr->state;
    const int plev = p_ptr->level;
    // Noticed when the call says so.
    auto note = [ident](bool noticed) {
        // Sets but never clears, so a row may call note several times and one success is enough.
        // The argument is evaluated before the call, so each cure of a row takes place; joining
        // them with || would skip those after the first success.
        if (noticed) *ident = true;
    };
    // Gives 0 to n - 1, hence the added constants below: roll(25) + 26 is 26 to 50. The argument
    // must be positive, since it is converted to an unsigned number.
    auto roll = [](int n) { return static_cast<int>(Rand_div(static_cast<u32b>(n))); };

    switch (effect) {
    // Ailments.
    case EF_POISON:
        // Lasting and temporary resistance each keep the poison out. Otherwise it adds 12 to 24
        // turns.
        note(afflict(st.res_pois || p_ptr->timed[TMD_RESIST_POIS], TMD_POISONED, damroll(2, 7) + 10));
        return true;
    case EF_BLIND: note(afflict(st.res_blind, TMD_BLIND, damroll(4, 25) + 75)); return true;
    case EF_SCARE: note(afflict(st.res_fear, TMD_AFRAID, roll(10) + 10)); return true;
    case EF_CONFUSE: note(afflict(st.res_confu, TMD_CONFUSED, damroll(4, 5) + 10)); return true;
    case EF_HALLUC: note(afflict(st.res_chaos, TMD_HALLUC, roll(250) + 250)); return true;
    case EF_PARALYZE: note(afflict(st.free_act, TMD_PARALYZED, roll(5) + 5)); return true;
    // The false means that no protection is consulted: free action, which stops EF_PARALYZE, does
    // not stop this. It adds 16 to 40 turns.
    case EF_SLOW: note(afflict(false, TMD_SLOW, roll(25) + 16)); return true;

    // Cures and healing.
    case EF_CURE_POISON: note(clear_all({TMD_POISONED})); return true;
    case EF_CURE_BLINDNESS: note(clear_all({TMD_BLIND})); return true;
    case EF_CURE_PARANOIA: note(clear_all({TMD_AFRAID})); return true;
    case EF_CURE_CONFUSION: note(clear_all({TMD_CONFUSED})); return true;
    case EF_CURE_MIND:
        note(clear_all({TMD_CONFUSED, TMD_AFRAID, TMD_HALLUC}));
        // The temporary resistance, 4 to 40 turns, is given only to a player without the lasting
        // one, so for the others the row is noticed by its cures alone.
        if (!st.res_confu) note(inc_timed(TMD_RESIST_CONF, damroll(4, 10), true));
        return true;
    case EF_CURE_BODY: note(clear_all({TMD_STUN, TMD_CUT, TMD_POISONED, TMD_BLIND})); return true;
    case EF_CURE_LIGHT:
        note(heal_player(15, 15));
        note(clear_timed(TMD_BLIND, true));
        // Cuts and confusion are shortened by 20 here, not ended as in the stronger cures;
        // blindness is cleared outright.
        note(dec_timed(TMD_CUT, 20, true));
        note(dec_timed(TMD_CONFUSED, 20, true));
        return true;
    case EF_CURE_SERIOUS:
        note(heal_player(20, 25));
        note(clear_all({TMD_CUT, TMD_BLIND, TMD_CONFUSED}));
        return true;
    case EF_CURE_CRITICAL:
        note(heal_player(25, 30));
        note(cure_all_ills());
        return true;
    case EF_CURE_FULL: {
        // Thirty-five per cent of the maximum in whole numbers, but at least 300: a maximum of
        // 1000 gives 350, while 500 gives 175 and is raised to 300.
        int amount = p_ptr->max_hp * 35 / 100;
        note(hp_player(amount < 300 ? 300 : amount));
        note(cure_all_ills());
        return true;
    }
    case EF_CURE_FULL2:
        note(hp_player(1200));
        note(cure_all_ills());
        return true;
    case EF_CURE_NONORLYBIG:
        msg_print("You feel life flow through your body!");
        restore_level();
        clear_all({TMD_POISONED, TMD_BLIND, TMD_CONFUSED, TMD_HALLUC, TMD_STUN, TMD_CUT, TMD_AMNESIA});
        // Runs after the level is restored and before the healing, so that recalculations those
        // steps left pending are made before the hit points are given. The statistics are restored
        // last, and the row is noticed whatever the calls report.
        update_stuff();
        hp_player(5000);
        *ident = true;
        do_res_all_stats();
        return true;
    case EF_CURE_TEMP:
        // The ailments of cure_all_ills except amnesia, and without any healing.
        note(clear_all({TMD_BLIND, TMD_POISONED, TMD_CONFUSED, TMD_STUN, TMD_CUT}));
        return true;
    case EF_HEAL1:
        note(hp_player(500));
        note(clear_timed(TMD_CUT, true));
        return true;
    case EF_HEAL2:
        note(hp_player(1000));
        note(clear_timed(TMD_CUT, true));
        return true;
    case EF_HEAL3:
        note(hp_player(500));
        note(clear_all({TMD_STUN, TMD_CUT}));
        return true;

    // Experience, mana and statistics.
    case EF_GAIN_EXP:
        // At the cap there is no message and nothing is noticed, but the effect still returns
        // true.
        if (p_ptr->exp < PY_MAX_EXP) {
            msg_print("You feel more experienced.");
            gain_exp(100000L);
            *ident = true;
        }
        return true;
    case EF_LOSE_EXP:
        if (!st.hold_life && p_ptr->exp > 0) {
            msg_print("You feel your memories fade.");
            // A quarter, rounded down: 1003 points lose 250. With hold_life the row does nothing
            // at all, not even in part.
            lose_exp(p_ptr->exp / 4);
            *ident = true;
        }
        return true;
    case EF_RESTORE_EXP: note(restore_level()); return true;
    case EF_RESTORE_MANA: note(restore_mana()); return true;
    // The six gains share one line that turns the effect number into a statistic by subtraction,
    // so these effects must stay consecutive and in the order of the statistics. The EF_LOSE and
    // EF_RESTORE groups depend on the same order.
    case EF_GAIN_STR:
    case EF_GAIN_INT:
    case EF_GAIN_WIS:
    case EF_GAIN_DEX:
    case EF_GAIN_CON:
    case EF_GAIN_CHR: note(do_inc_stat(effect - EF_GAIN_STR)); return true;
    case EF_GAIN_ALL:
        for (int s = A_STR; s <= A_CHR; s++)
            note(do_inc_stat(s));
        return true;
    // The six swaps return what swap_stat returns, so a swap that could not lower its drawn
    // statistic comes out as false with nothing changed.
    case EF_BRAWN: return swap_stat(A_STR, ident);
    case EF_INTELLECT: return swap_stat(A_INT, ident);
    case EF_CONTEMPLATION: return swap_stat(A_WIS, ident);
    case EF_TOUGHNESS: return swap_stat(A_CON, ident);
    case EF_NIMBLENESS: return swap_stat(A_DEX, ident);
    case EF_PLEASING: return swap_stat(A_CHR, ident);
    case EF_LOSE_STR:
    case EF_LOSE_INT:
    case EF_LOSE_WIS:
    case EF_LOSE_DEX:
    case EF_LOSE_CON:
    case EF_LOSE_CHR:
        // From 5 to 25 points, taken before the drain. take_hit does not report a death, so the
        // drain and the notice follow even when the blow kills.
        take_hit(damroll(5, 5), "stat drain");
        do_dec_stat(effect - EF_LOSE_STR, false);
        *ident = true;
        return true;
    case EF_LOSE_CON2:
        take_hit(damroll(10, 10), "poisonous food");
        do_dec_stat(A_CON, false);
        *ident = true;
        return true;
    case EF_RESTORE_STR:
    case EF_RESTORE_INT:
    case EF_RESTORE_WIS:
    case EF_RESTORE_DEX:
    case EF_RESTORE_CON:
    case EF_RESTORE_CHR: note(do_res_stat(effect - EF_RESTORE_STR)); return true;
    case EF_RESTORE_ALL: note(do_res_all_stats()); return true;
    case EF_RESTORE_ST_LEV:
        note(restore_level());
        note(do_res_all_stats());
        return true;

    // Senses, knowledge, heroism and resistances.
    case EF_TMD_INFRA: note(inc_timed(TMD_INFRA, damroll(4, 25) + 100, true)); return true;
    case EF_TMD_SINVIS:
        // Blindness goes first, since the sight gained next would be of no use to a blind player.
        // Either change is enough to be noticed; the new sight adds 14 to 24 turns.
        note(clear_timed(TMD_BLIND, true));
        note(inc_timed(TMD_SINVIS, damroll(2, 6) + 12, true));
        return true;
    case EF_TMD_ESP:
        note(clear_timed(TMD_BLIND, true));
        note(inc_timed(TMD_ESP, damroll(6, 6) + 12, true));
        return true;
    case EF_ENLIGHTENMENT:
        msg_print("An image of your surroundings forms in your mind...");
        wiz_lite();
        *ident = true;
        return true;
    case EF_ENLIGHTENMENT2:
        msg_print("You begin to feel more enlightened...");
        message_flush();
        wiz_lite();
        do_inc_stat(A_INT);
        do_inc_stat(A_WIS);
        // The detections are told the player is aware, so each of them also speaks when it finds
        // nothing.
        detect_traps(true);
        detect_doorstairs(true);
        detect_treasure(true);
        identify_pack();
        self_knowledge(true);
        *ident = true;
        return true;
    case EF_SELF_KNOW:
        msg_print("You begin to know yourself a little better...");
        message_flush();
        self_knowledge(true);
        *ident = true;
        return true;
    case EF_HERO:
        note(hp_player(10));
        note(clear_timed(TMD_AFRAID, true));
        note(inc_timed(TMD_HERO, roll(25) + 26, true));
        return true;
    case EF_SHERO:
        note(hp_player(30));
        note(clear_timed(TMD_AFRAID, true));
        note(inc_timed(TMD_SHERO, roll(25) + 26, true));
        return true;
    case EF_RESIST_ACID:
    case EF_RESIST_ELEC:
    case EF_RESIST_FIRE:
    case EF_RESIST_COLD:
    case EF_RESIST_POIS:
        // The offset picks the timer, so the five resistance timers must follow the order of the
        // five effects: EF_RESIST_FIRE, two after acid, must meet the fire timer two after
        // TMD_RESIST_ACID. Adds 11 to 20 turns.
        note(inc_timed(TMD_RESIST_ACID + (effect - EF_RESIST_ACID), roll(10) + 11, true));
        return true;
    case EF_RESIST_ALL:
        // Each element rolls its own 21 to 40 turns, so the resistances may run out at different
        // times. The loop needs the timers from acid to poison to be consecutive.
        for (int idx = TMD_RESIST_ACID; idx <= TMD_RESIST_POIS; idx++)
            note(inc_timed(idx, roll(20) + 21, true));
        return true;
    // For a player who is not aware of the effect, a search that finds nothing stays silent and
    // unnoticed, which keeps the item unknown.
    case EF_DETECT_TREASURE: note(detect_treasure(aware)); return true;
    // detect_traps returns true even when it finds none, so this row is noticed each time; the
    // same holds for EF_DETECT_ALL.
    case EF_DETECT_TRAP: note(detect_traps(aware)); return true;
    case EF_DETECT_DOORSTAIR: note(detect_doorstairs(aware)); return true;
    case EF_DETECT_INVIS: note(detect_monsters_invis(aware)); return true;
    case EF_DETECT_EVIL: note(detect_monsters_evil(aware)); return true;
    case EF_DETECT_ALL: note(detect_all(aware)); return true;

    // Objects, curses, light and the level.
    case EF_ENCHANT_TOHIT: *ident = true; return enchant_spell(1, 0, 0);
    // Noticed before the outcome is known: a false from enchant_spell goes back as the return
    // value without taking the notice away. The other rows that return a call's result directly
    // after setting *ident work the same way.
    case EF_ENCHANT_TODAM: *ident = true; return enchant_spell(0, 1, 0);
    case EF_ENCHANT_WEAPON: {
        *ident = true;
        // Two statements fix the order of the two rolls; written inside the call, their order
        // would be left to the compiler. Each bonus is 1 to 3.
        int to_dam = roll(3) + 1;
        int to_hit = roll(3) + 1;
        return enchant_spell(to_hit, to_dam, 0);
    }
    case EF_ENCHANT_ARMOR: *ident = true; return enchant_spell(0, 0, 1);
    case EF_ENCHANT_ARMOR2: *ident = true; return enchant_spell(0, 0, roll(3) + 3);
    case EF_IDENTIFY: *ident = true; return ident_spell();
    case EF_REMOVE_CURSE:
        if (remove_curse()) {
            if (!p_ptr->timed[TMD_BLIND])
                msg_print("The air around your body glows blue for a moment...");
            else
                msg_print("You feel as if someone is watching over you.");
            *ident = true;
        }
        return true;
    case EF_REMOVE_CURSE2:
        remove_all_curse();
        *ident = true;
        return true;
    case EF_LIGHT: note(lite_area(damroll(2, 8), 2)); return true;
    case EF_SUMMON_MON:
        sound(SOUND_SUMMON_MONSTER);
        note(summon_around(0));
        return true;
    case EF_SUMMON_UNDEAD:
        sound(SOUND_SUMMON_UNDEAD);
        note(summon_around(SUMMON_UNDEAD));
        return true;
    case EF_TELE_PHASE:
        teleport_player(10);
        *ident = true;
        return true;
    case EF_TELE_LONG:
        teleport_player(100);
        *ident = true;
        return true;
    case EF_TELE_LEVEL:
        teleport_player_level();
        *ident = true;
        return true;
    case EF_CONFUSING:
        // With the glow already on the hands nothing more is stored: the row returns true without
        // a message or a notice.
        if (!p_ptr->confusing) {
            msg_print("Your hands begin to glow.");
            p_ptr->confusing = true;
            *ident = true;
        }
        return true;
    case EF_MAPPING:
        map_area();
        *ident = true;
        return true;
    case EF_RUNE:
        warding_glyph();
        *ident = true;
        return true;
    case EF_ACQUIRE:
        acquirement(p_ptr->pos_y, p_ptr->pos_x, p_ptr->depth, 1, true);
        *ident = true;
        return true;
    case EF_ACQUIRE2:
        // Two or three objects, where EF_ACQUIRE makes one.
        acquirement(p_ptr->pos_y, p_ptr->pos_x, p_ptr->depth, roll(2) + 2, true);
        *ident = true;
        return true;
    case EF_ANNOY_MON:
        msg_print("There is a high pitched humming noise.");
        aggravate_monsters(0);
        *ident = true;
        return true;
    case EF_CREATE_TRAP:
        // A depth of 0 is the town, where no traps are made and the row goes unnoticed.
        if (p_ptr->depth) {
            trap_creation();
            msg_print("You hear a low-pitched whistling sound.");
            *ident = true;
        }
        return true;
    case EF_DESTROY_TDOORS: note(destroy_doors_touch()); return true;
    case EF_RECHARGE: *ident = true; return recharge(60);
    case EF_BANISHMENT: *ident = true; return banishment();
    case EF_DARKNESS:
        // Resistance stops the 4 to 8 turns of blindness but not the darkening below. The notice
        // comes from unlite_area alone, not from going blind.
        if (!st.res_blind) inc_timed(TMD_BLIND, roll(5) + 4, true);
        note(unlite_area(10, 3));
        return true;
    // Grows with the player: at level 30 it adds 91 to 115 turns.
    case EF_PROTEVIL: note(inc_timed(TMD_PROTEVIL, roll(25) + 3 * plev + 1, true)); return true;
    case EF_SATISFY: note(set_food(14999)); return true;
    case EF_CURSE_WEAPON: note(curse_weapon()); return true;
    case EF_CURSE_ARMOR: note(curse_armor()); return true;
    // The three blessings add 7 to 18, 13 to 36 and 25 to 72 turns.
    case EF_BLESSING: note(inc_timed(TMD_BLESSED, roll(12) + 7, true)); return true;
    case EF_BLESSING2: note(inc_timed(TMD_BLESSED, roll(24) + 13, true)); return true;
    case EF_BLESSING3: note(inc_timed(TMD_BLESSED, roll(48) + 25, true)); return true;
    case EF_RECALL:
        set_recall();
        *ident = true;
        return true;
    // Sets *ident itself, and only when there is a deeper level to reach.
    case EF_DEEP_DESCENT: return deep_descent(ident);
    case EF_EARTHQUAKES:
        earthquake(p_ptr->pos_y, p_ptr->pos_x, 10);
        *ident = true;
        return true;
    case EF_DESTRUCTION2:
        destroy_area(p_ptr->pos_y, p_ptr->pos_x, 15, true);
        *ident = true;
        return true;
    case EF_LOSHASTE: note(speed_monsters()); return true;
    case EF_LOSSLOW: note(slow_monsters()); return true;
    case EF_LOSSLEEP: note(sleep_monsters()); return true;
    case EF_LOSCONF: note(confuse_monsters()); return true;
    case EF_LOSKILL:
        mass_banishment();
        *ident = true;
        return true;
    case EF_ILLUMINATION: note(lite_area(damroll(2, 15), 3)); return true;
    case EF_CLAIRVOYANCE:
        *ident = true;
        wiz_lite();
        detect_traps(true);
        detect_doorstairs(true);
        return true;
    // Assigned directly and not through note, so a probing that reports nothing leaves *ident
    // false whatever it held before the call.
    case EF_PROBING: *ident = probing(); return true;

    // Haste, dispelling and other boons.
    case EF_HASTE: note(haste(damroll(2, 10) + 20)); return true;
    // From 21 to 40 turns, but only for a player not yet hasted; otherwise haste adds its 5 and
    // the row goes unnoticed.
    case EF_HASTE1: note(haste(roll(20) + 21)); return true;
    case EF_HASTE2: note(haste(roll(75) + 76)); return true;
    case EF_DISPEL_EVIL:
        *ident = true;
        // Scales with the level, 150 at level 30, while EF_DISPEL_EVIL60 is fixed at 60 and is
        // noticed only when the call says so.
        dispel_evil(5 * plev);
        return true;
    case EF_DISPEL_EVIL60: note(dispel_evil(60)); return true;
    case EF_DISPEL_UNDEAD: note(dispel_undead(60)); return true;
    case EF_DISPEL_ALL: note(dispel_monsters(120)); return true;
    case EF_SLEEPII:
        *ident = true;
        sleep_monsters_touch();
        return true;
    case EF_STAR_BALL:
        *ident = true;
        // One ball of 150 for each of the first eight entries of ddd, so the direction the player
        // chose plays no part.
        for (int i = 0; i < 8; i++)
            fire_ball(GF_ELEC, ddd[i], 150, 3);
        return true;
    case EF_RAGE_BLESS_RESIST:
        *ident = true;
        hp_player(30);
        clear_timed(TMD_AFRAID, true);
        // Each of the seven timers gets its own roll of 51 to 100 turns, so they need not end
        // together.
        for (int idx : {TMD_SHERO, TMD_BLESSED, TMD_RESIST_ACID, TMD_RESIST_ELEC, TMD_RESIST_FIRE,
                        TMD_RESIST_COLD, TMD_RESIST_POIS})
            inc_timed(idx, roll(50) + 51, true);
        return true;
    case EF_RESTORE_LIFE:
        *ident = true;
        restore_level();
        return true;
    case EF_REM_FEAR_POIS:
        *ident = true;
        clear_timed(TMD_AFRAID, true);
        clear_timed(TMD_POISONED, true);
        return true;
    case EF_FIREBRAND: *ident = true; return brand_bolts();

    // Aimed effects: every one is noticed.
    case EF_FIRE_BOLT: fire_bolt(GF_FIRE, dir, damroll(9, 8)); break;
    case EF_FIRE_BOLT2: fire_bolt_or_beam(beam, GF_FIRE, dir, damroll(12, 8)); break;
    case EF_FIRE_BOLT3: fire_bolt_or_beam(beam, GF_FIRE, dir, damroll(16, 8)); break;
    // Fires a ball of radius 2 with a fixed 72 damage, not a bolt, so beam has no influence on it.
    case EF_FIRE_BOLT72: fire_ball(GF_FIRE, dir, 72, 2); break;
    case EF_FIRE_BALL: fire_ball(GF_FIRE, dir, 144, 2); break;
    case EF_FIRE_BALL2: fire_ball(GF_FIRE, dir, 120, 3); break;
    case EF_FIRE_BALL200: fire_ball(GF_FIRE, dir, 200, 3); break;
    case EF_COLD_BOLT: fire_bolt_or_beam(beam, GF_COLD, dir, damroll(6, 8)); break;
    case EF_COLD_BOLT2: fire_bolt(GF_COLD, dir, damroll(12, 8)); break;
    case EF_COLD_BALL2: fire_ball(GF_COLD, dir, 200, 3); break;
    case EF_COLD_BALL50: fire_ball(GF_COLD, dir, 50, 2); break;
    case EF_COLD_BALL100: fire_ball(GF_COLD, dir, 100, 2); break;
    case EF_COLD_BALL160: fire_ball(GF_COLD, dir, 160, 3); break;
    case EF_ACID_BOLT: fire_bolt(GF_ACID, dir, damroll(5, 8)); break;
    case EF_ACID_BOLT2: fire_bolt_or_beam(beam, GF_ACID, dir, damroll(10, 8)); break;
    case EF_ACID_BOLT3: fire_bolt_or_beam(beam, GF_ACID, dir, damroll(12, 8)); break;
    case EF_ACID_BALL: fire_ball(GF_ACID, dir, 120, 2); break;
    case EF_ELEC_BOLT: fire_bolt_or_beam(beam, GF_ELEC, dir, damroll(6, 6)); break;
    case EF_ELEC_BALL: fire_ball(GF_ELEC, dir, 64, 2); break;
    case EF_ELEC_BALL2: fire_ball(GF_ELEC, dir, 250, 3); break;
    // The drains return through note instead of breaking, so one that reports no effect leaves the
    // item unnoticed, unlike the bolts and balls around them.
    case EF_DRAIN_LIFE1: note(drain_life(dir, 90)); return true;
    case EF_DRAIN_LIFE2: note(drain_life(dir, 120)); return true;
    case EF_DRAIN_LIFE3: note(drain_life(dir, 150)); return true;
    case EF_DRAIN_LIFE4: note(drain_life(dir, 250)); return true;
    case EF_MISSILE: fire_bolt_or_beam(beam, GF_MISSILE, dir, damroll(3, 4)); break;
    case EF_MANA_BOLT: fire_bolt(GF_MANA, dir, damroll(12, 8)); break;
    case EF_BIZARRE: ring_of_power(dir); break;
    case EF_ARROW: fire_bolt(GF_ARROW, dir, 150); break;
    case EF_STINKING_CLOUD: fire_ball(GF_POIS, dir, 12, 3); break;
    case EF_STONE_TO_MUD: note(wall_to_mud(dir)); return true;
    case EF_TELE_OTHER: note(teleport_monster(dir)); return true;
    // Breaks, so it is noticed even when it fails; EF_MON_CONFUSE makes the same call with 10 and
    // is noticed only when the call succeeds.
    case EF_CONFUSE2: confuse_monster(dir, 20); break;
    case EF_MON_HEAL: note(heal_monster(dir)); return true;
    case EF_MON_HASTE: note(speed_monster(dir)); return true;
    case EF_MON_SLOW: note(slow_monster(dir)); return true;
    case EF_MON_CONFUSE: note(confuse_monster(dir, 10)); return true;
    case EF_MON_SLEEP: note(sleep_monster(dir)); return true;
    case EF_MON_CLONE: note(clone_monster(dir)); return true;
    case EF_MON_SCARE: note(fear_monster(dir, 10)); return true;
    case EF_LIGHT_LINE:
        msg_print("A line of shimmering blue light appears.");
        lite_line(dir);
        break;
    case EF_DISARMING: note(disarm_trap(dir)); return true;
    case EF_TDOOR_DEST: note(destroy_door(dir)); return true;
    case EF_POLYMORPH: note(poly_monster(dir)); return true;

    // Devices of several parts, potions, food and mushrooms.
    case EF_STARLIGHT:
        // The lines shine whether or not the player can see them shoot.
        if (!p_ptr->timed[TMD_BLIND]) msg_print("Light shoots in all directions!");
        for (int i = 0; i < 8; i++)
            lite_line(ddd[i]);
        break;
    case EF_STARLIGHT2:
        // The same eight directions as EF_STARLIGHT with the stronger line, and with no message of
        // its own.
        for (int i = 0; i < 8; i++)
            strong_lite_line(ddd[i]);
        break;
    case EF_BERSERKER: note(inc_timed(TMD_SHERO, roll(50) + 51, true)); return true;
    // The die is 1 to 100 plus a fifth of the level: 1 to 100 at level 1, 7 to 106 at level 30. A
    // higher level thus loses the lowest outcomes and opens those above 100; the last one, beyond
    // 109, needs level 50.
    case EF_WONDER: note(effect_wonder(dir, roll(100) + plev / 5 + 1, beam)); return true;
    case EF_WAND_BREATH: note(element_ball(wand_breaths, dir, 3)); return true;
    case EF_STAFF_MAGI:
        note(do_res_stat(A_INT));
        note(restore_mana());
        return true;
    case EF_STAFF_HOLY:
        note(dispel_evil(120));
        note(inc_timed(TMD_PROTEVIL, roll(25) + 3 * plev + 1, true));
        note(clear_all({TMD_POISONED, TMD_AFRAID}));
        note(hp_player(50));
        note(clear_all({TMD_STUN, TMD_CUT}));
        return true;
    case EF_DRINK_GOOD: msg_print("You feel less thirsty."); break;
    // Either element does 80, and the result of the ball is dropped because the break marks the
    // row as noticed.
    case EF_DRINK_BREATH: element_ball(drink_breaths, dir, 2); break;
    case EF_DRINK_SALT:
        msg_print("The potion makes you vomit!");
        set_food(99);
        clear_timed(TMD_POISONED, true);
        // Applied directly and not through afflict, so this row does not consult the free action
        // that stops EF_PARALYZE.
        inc_timed(TMD_PARALYZED, 4, true);
        break;
    case EF_DRINK_DEATH:
        msg_print("A feeling of Death flows through your body.");
        // Passes through take_hit like any other blow: since 5000 is below its limit of 9000, a
        // player under TMD_INVULN loses nothing. Otherwise anyone with up to 4999 hit points dies,
        // as death needs a total below zero.
        take_hit(5000, "a potion of Death");
        break;
    case EF_DRINK_RUIN:
        msg_print("Your nerves and muscles feel weak and lifeless!");
        take_hit(damroll(10, 10), "a potion of Ruination");
        for (int s : {A_DEX, A_WIS, A_CON, A_STR, A_CHR, A_INT})
            dec_stat(s, true);
        break;
    case EF_DRINK_DETONATE:
        msg_print("Massive explosions rupture your body!");
        // From 50 to 1000 points. The stun and the cut are added afterwards without asking whether
        // the player survived.
        take_hit(damroll(50, 20), "a potion of Detonation");
        inc_timed(TMD_STUN, 75, true);
        inc_timed(TMD_CUT, 5000, true);
        break;
    case EF_FOOD_GOOD: msg_print("That tastes good."); break;
    case EF_FOOD_WAYBREAD:
        msg_print("That tastes good.");
        clear_timed(TMD_POISONED, true);
        hp_player(damroll(4, 8));
        break;
    case EF_SHROOM_EMERGENCY:
        // set_timed puts a timer at the rolled value where inc_timed adds to it. Hallucination is
        // set to 200 to 300 turns and the two resistances to 20 to 40 each.
        set_timed(TMD_HALLUC, roll(101) + 200, true);
        set_timed(TMD_RESIST_FIRE, roll(21) + 20, true);
        set_timed(TMD_RESIST_COLD, roll(21) + 20, true);
        hp_player(200);
        break;
    case EF_SHROOM_TERROR: note(set_timed(TMD_TERROR, roll(41) + 80, true)); return true;
    case EF_SHROOM_STONE: note(set_timed(TMD_STONESKIN, roll(41) + 60, true)); return true;
    case EF_SHROOM_DEBILITY: {
        // Strength or constitution with equal chance. The mana comes back before the loss, and
        // neither result matters to the notice, because the row breaks out.
        int stat = roll(2) == 0 ? A_STR : A_CON;
        restore_mana();
        do_dec_stat(stat, false);
        break;
    }
    case EF_SHROOM_SPRINTING: note(inc_timed(TMD_SPRINT, 100, true)); return true;
    case EF_SHROOM_PURGING:
        // The change of food is not passed to note, so the row is noticed only if a statistic was
        // restored or poison cleared.
        set_food(499);
        note(do_res_stat(A_STR));
        note(do_res_stat(A_CON));
        note(clear_timed(TMD_POISONED, true));
        return true;

    // Rings, noticed; the dragons' breaths, which teach nothing.
    case EF_RING_ACID: ring_ball(GF_ACID, TMD_RESIST_ACID, dir, 70); break;
    case EF_RING_FLAMES: ring_ball(GF_FIRE, TMD_RESIST_FIRE, dir, 80); break;
    case EF_RING_ICE: ring_ball(GF_COLD, TMD_RESIST_COLD, dir, 75); break;
    case EF_RING_LIGHTNING: ring_ball(GF_ELEC, TMD_RESIST_ELEC, dir, 85); break;
    case EF_DRAGON_BLUE: breathe_one(SOUND_BREATHE_ELEC, "lightning", GF_ELEC, dir, 100); return true;
    case EF_DRAGON_GREEN: breathe_one(SOUND_BREATHE_GAS, "poison gas", GF_POIS, dir, 150); return true;
    case EF_DRAGON_RED: breathe_one(SOUND_BREATHE_FIRE, "fire", GF_FIRE, dir, 200); return true;
    case EF_DRAGON_MULTIHUED: breathe(multihued_breaths, dir, 250); return true;
    case EF_DRAGON_BRONZE:
        breathe_one(SOUND_BREATHE_CONFUSION, "confusion", GF_CONFUSION, dir, 120);
        return true;
    case EF_DRAGON_GOLD: breathe_one(SOUND_BREATHE_SOUND, "sound", GF_SOUND, dir, 130); return true;
    case EF_DRAGON_CHAOS: breathe(chaos_breaths, dir, 220); return true;
    case EF_DRAGON_LAW: breathe(law_breaths, dir, 230); return true;
    case EF_DRAGON_BALANCE: breathe(balance_breaths, dir, 250); return true;
    case EF_DRAGON_SHINING: breathe(shining_breaths, dir, 200); return true;
    case EF_DRAGON_POWER:
        sound(SOUND_BREATHE_ELEMENTS);
        msg_print("You breathe the elements.");
        // The words speak of the elements, but the ball carries the single type GF_MISSILE.
        fire_ball(GF_MISSILE, dir, 300, 2);
        return true;

    // Reached by a number that passed the range tests above but has no case, so a new effect below
    // EF_FIRE_HAND needs a row here.
    default: CRV_CHECK(!"an effect row is missing"); return false;
    }

    // The rows that break out are noticed whatever their calls report.
    *ident = true;
    return true;
}

// The outcomes of a wand of wonder, by the highest die each takes.
enum wonder_outcome : int {
    W_CLONE,
    W_SPEED,
    W_HEAL,
    W_POLY,
    W_MISSILE,
    W_CONFUSE,
    W_STINK,
    W_LIGHT,
    W_ELEC_BEAM,
    W_COLD,
    W_ACID,
    W_FIRE,
    W_DRAIN,
    W_ELEC_BALL,
    W_ACID_BALL,
    W_ICE_BALL,
    W_FIRE_BALL,
    W_BIG_DRAIN,
    W_QUAKE,
    W_DESTRUCTION,
    W_BANISHMENT,
    W_DISPEL,
    W_EVERYTHING,
};
struct wonder_range {
    // Inclusive. A row begins one above the last die of the row before it, so W_SPEED, with 13
    // after 7, covers 8 to 13.
    int last_die;
    wonder_outcome outcome;
};
// The search takes the first row whose last die is not below the roll, so the rows must stay in
// ascending order. A die of 78 passes 75 and stops at 80, the electric ball; 104 passes 103 and
// stops at 105, the destruction.
static constexpr wonder_range wonder_ranges[] = {
    {7, W_CLONE},        {13, W_SPEED},     {25, W_HEAL},       {30, W_POLY},      {35, W_MISSILE},
    {40, W_CONFUSE},     {45, W_STINK},     {50, W_LIGHT},      {55, W_ELEC_BEAM}, {60, W_COLD},
    {65, W_ACID},        {70, W_FIRE},      {75, W_DRAIN},      {80, W_ELEC_BALL}, {85, W_ACID_BALL},
    {90, W_ICE_BALL},    {95, W_FIRE_BALL}, {100, W_BIG_DRAIN}, {103, W_QUAKE},    {105, W_DESTRUCTION},
    {107, W_BANISHMENT}, {109, W_DISPEL},
};

// Turns the die into an outcome through wonder_ranges, runs it and returns whether the player
// noticed anything, which EF_WONDER hands to note. A larger die generally brings a stronger
// outcome, and the level also raises the damage of many of them.
bool effect_wonder(int dir, int die, int beam)
{
    const int plev = p_ptr->level;
    bool visible = false;
    // The outcomes above 100, from the earthquake on, do not keep the results of their calls. This
    // message is what makes them count as noticed.
    if (die > 100) {
        msg_print("You feel a surge of power!");
        visible = true;
    }

    // Stands when no row matches, that is for a die above 109; W_EVERYTHING therefore has no row
    // in the table.
    wonder_outcome outcome = W_EVERYTHING;
    for (const wonder_range &r : wonder_ranges) {
        if (die <= r.last_die) {
            outcome = r.outcome;
            break;
        }
    }

    bool noticed = false;
    switch (outcome) {
    case W_CLONE: noticed = clone_monster(dir); break;
    case W_SPEED: noticed = speed_monster(dir); break;
    case W_HEAL: noticed = heal_monster(dir); break;
    case W_POLY: noticed = poly_monster(dir); break;
    case W_MISSILE:
        // The number of dice rises by one every five levels: 3d4 at level 1, 9d4 at level 31. The
        // beam value is lowered by 10 here and for the cold bolt, but not for acid and fire.
        noticed = fire_bolt_or_beam(beam - 10, GF_MISSILE, dir, damroll(3 + (plev - 1) / 5, 4));
        break;
    case W_CONFUSE: noticed = confuse_monster(dir, plev); break;
    case W_STINK: noticed = fire_ball(GF_POIS, dir, 20 + plev / 2, 3); break;
    case W_LIGHT: noticed = lite_line(dir); break;
    // The division drops the fraction toward zero, so levels below 5 keep the base of 3d6 despite
    // the negative difference; level 35 gives 8d6.
    case W_ELEC_BEAM: noticed = fire_beam(GF_ELEC, dir, damroll(3 + (plev - 5) / 6, 6)); break;
    // At level 1 the difference of -4 divides to -1 and the bolt is 4d8. Levels 2 to 8 give 5d8
    // and level 45 gives 15d8. The acid and fire bolts follow the same steps from bases of 6 and 8
    // dice.
    case W_COLD: noticed = fire_bolt_or_beam(beam - 10, GF_COLD, dir, damroll(5 + (plev - 5) / 4, 8)); break;
    case W_ACID: noticed = fire_bolt_or_beam(beam, GF_ACID, dir, damroll(6 + (plev - 5) / 4, 8)); break;
    case W_FIRE: noticed = fire_bolt_or_beam(beam, GF_FIRE, dir, damroll(8 + (plev - 5) / 4, 8)); break;
    case W_DRAIN: noticed = drain_life(dir, 75); break;
    case W_ELEC_BALL: noticed = fire_ball(GF_ELEC, dir, 30 + plev / 2, 2); break;
    case W_ACID_BALL: noticed = fire_ball(GF_ACID, dir, 40 + plev, 2); break;
    case W_ICE_BALL: noticed = fire_ball(GF_ICE, dir, 70 + plev, 3); break;
    case W_FIRE_BALL: noticed = fire_ball(GF_FIRE, dir, 80 + plev, 3); break;
    // The level is added in full: 130 at level 30, against the fixed 75 of W_DRAIN.
    case W_BIG_DRAIN: noticed = drain_life(dir, plev + 100); break;
    case W_QUAKE: earthquake(p_ptr->pos_y, p_ptr->pos_x, 12); break;
    case W_DESTRUCTION: destroy_area(p_ptr->pos_y, p_ptr->pos_x, 15, true); break;
    // The result is dropped here, while EF_BANISHMENT returns it to its caller.
    case W_BANISHMENT: banishment(); break;
    case W_DISPEL: dispel_monsters(120); break;
    case W_EVERYTHING:
        // The strongest outcome runs its four parts in turn, with 150 damage where W_DISPEL does
        // 120. None of them takes the chosen direction.
        dispel_monsters(150);
        slow_monsters();
        sleep_monsters();
        hp_player(300);
        break;
    }
    // Either source is enough: the surge message for a die above 100, or an outcome at or below
    // 100 that reported an effect.
    return visible || noticed;
}
