// Monster turns.
#include "world/mon_turn.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/flow.h"
#include "world/grid.h"
#include "world/mon_damage.h"
#include "world/mon_desc.h"
#include "world/mon_melee.h"
#include "world/mon_move.h"
#include "world/mon_place.h"
#include "world/mon_spell.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/terrain.h"

// Message types, which choose their sounds.
static constexpr u16b MSG_DESTROY = 32;
static constexpr int MSG_MULTIPLY = 149;

// Breeders stop multiplying once the level holds more than this many of them.
static constexpr int MAX_REPRO = 99;

static bool option(int n)
{
    return op_ptr->opt[n];
}

// Ranks by the mexp of the races, not by health or level, so two monsters of one race compare
// equal. monster_try_move asks for a result above 0, so equals neither kill nor push each other
// aside.
int compare_monsters(const monster_type *a, const monster_type *b)
{
    u32b ea = static_cast<u32b>(r_info[a->race_idx].mexp);
    u32b eb = static_cast<u32b>(r_info[b->race_idx].mexp);
    return ea < eb ? -1 : ea > eb ? 1 : 0;
}

bool monster_can_flow(int m_idx)
{
    const monster_type *mon = &mon_list[m_idx];
    const int y = mon->grid_y, x = mon->grid_x;
    if (!option(OPT_adult_ai_sound)) return false;
    // A cost only means something if it comes from the same spread of the flow as the player's
    // grid; a different stamp marks a value left from another one.
    if (cave_when[y][x] != cave_when[p_ptr->pos_y][p_ptr->pos_x]) return false;
    // Both limits apply, and the race's is strict: with a vision of 20 a cost of 19 passes and 20
    // does not.
    return cave_cost[y][x] <= FLOW_MAX_COST && cave_cost[y][x] < r_info[mon->race_idx].vision;
}

void process_monsters(byte minimum_energy)
{
    // Runs from the top down to 1, since index 0 is no monster. The bound is read once, so
    // monsters added beyond the old end get no turn in this pass.
    for (int i = mon_max - 1; i >= 1; i--) {
        // Tested before each monster, so when one turn ends the player's stay, the remaining
        // monsters neither act nor pay energy.
        if (p_ptr->leaving) break;
        monster_type *mon = &mon_list[i];
        if (!mon->race_idx || mon->energy < minimum_energy) continue;
        // Paid before the test for waiting, so a waiting monster spends its turn too. The minimum
        // passed in has to be at least 100: with less, the byte would wrap, 90 becoming 246.
        mon->energy = static_cast<byte>(mon->energy - 100);

        // Far, unhurt, unseen and deaf to the player, it waits.
        const monster_race *race = &r_info[mon->race_idx];
        // All four conditions must hold. A monster that has lost a single hit point acts at any
        // distance.
        if (mon->player_dist > race->vision && mon->hp >= mon->max_hp &&
            !(cave_info[mon->grid_y][mon->grid_x] & INFO_VIEW) && !monster_can_flow(i))
            continue;
        process_monster(i);
    }
}

// "%^s" and the monster's name, shown when the monster is perceived; the health bar of the
// tracked monster is redrawn with it.
static void notice_change(int m_idx, const char *fmt)
{
    const monster_type *mon = &mon_list[m_idx];
    // Returns before the redraw as well, so an unseen change leaves the health bar as it is.
    if (!mon->visible) return;
    char name[80];
    monster_desc(name, sizeof(name), mon, 0);
    msg_format(fmt, name);
    if (p_ptr->health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
}

static void count_up(byte *counter)
{
    if (*counter < 255) (*counter)++;
}

// Sleep: aggravation wakes the monster, noise may wear its sleep down. True when the turn
// ends here: it slept, or it has only just woken.
static bool monster_sleeps(int m_idx)
{
    monster_type *mon = &mon_list[m_idx];
    if (!mon->sleep_count) return false;
    monster_lore *lore = &l_list[mon->race_idx];
    // Aggravation wakes it whatever the count and without a noise roll, and this path doesn't add
    // to times_woken.
    if (p_ptr->state.aggravate) {
        wake_monster(mon);
        notice_change(m_idx, "%^s wakes up.");
        return true;
    }
    u32b notice = Rand_div(1024);
    // Cubing makes low rolls far more useful than high ones: with a noise of 1000000, rolls of 0
    // to 100 pass, 101 in 1024. The largest cube, 1023 x 1023 x 1023, still fits in 32 bits.
    if (notice * notice * notice <= p_ptr->state.noise) {
        int local = 1;
        // Nearness speeds the waking: at distance 1 the count drops by 100, at 10 by 10, at 49 by
        // 2, and from 50 on by 1. A distance of 0 is read as 1 to avoid a division by zero.
        if (mon->player_dist <= 49) local = 100 / (mon->player_dist ? mon->player_dist : 1);
        // Strictly greater, so the subtraction leaves at least 1 and the waking goes through
        // wake_monster.
        if (mon->sleep_count > local) {
            mon->sleep_count = static_cast<s16b>(mon->sleep_count - local);
            if (mon->visible) count_up(&lore->times_ignored);
        } else {
            wake_monster(mon);
            notice_change(m_idx, "%^s wakes up.");
            if (mon->visible) count_up(&lore->times_woken);
        }
    }
    return true;
}

// Stun, confusion and fear wear off. True when the monster is still stunned.
static bool monster_recovers(int m_idx)
{
    monster_type *mon = &mon_list[m_idx];
    const int level = r_info[mon->race_idx].level;
    if (mon->stun_count) {
        int d = 1;
        // High levels shake off a stun at once more often: at level 30 rolls of 0 to 900 do it,
        // 901 in 5000, and from level 71 on it always happens. Otherwise the count drops by 1.
        if (static_cast<int>(Rand_div(5000)) <= level * level) d = mon->stun_count;
        if (mon->stun_count > d) {
            mon->stun_count = static_cast<byte>(mon->stun_count - d);
        } else {
            mon->stun_count = 0;
            notice_change(m_idx, "%^s is no longer stunned.");
        }
        // Leaving here means that confusion and fear don't wear off during a stun. A monster that
        // has just recovered goes on with its turn.
        if (mon->stun_count) return true;
    }
    if (mon->confusion_count) {
        // At level 30 the count drops by 1 to 4, at levels below 10 always by 1. Fear uses the
        // same formula with a roll of its own.
        int d = static_cast<int>(Rand_div(static_cast<u32b>(level / 10 + 1))) + 1;
        if (mon->confusion_count > d) {
            mon->confusion_count = static_cast<byte>(mon->confusion_count - d);
        } else {
            mon->confusion_count = 0;
            notice_change(m_idx, "%^s is no longer confused.");
        }
    }
    if (mon->fear_count) {
        int d = static_cast<int>(Rand_div(static_cast<u32b>(level / 10 + 1))) + 1;
        if (mon->fear_count > d) {
            mon->fear_count = static_cast<byte>(mon->fear_count - d);
        } else {
            mon->fear_count = 0;
            // The message needs the pronoun as well as the name, so the work of notice_change is
            // repeated here.
            if (mon->visible) {
                char name[80], his[80];
                monster_desc(name, sizeof(name), mon, 0);
                monster_desc(his, sizeof(his), mon, MON_DESC_POSSESSIVE_PRONOUN);
                msg_format("%^s recovers %s courage.", name, his);
                if (p_ptr->health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
            }
        }
    }
    return false;
}

// A breeder with room around it may multiply; true when it did, which ends its turn. The
// 3 x 3 count includes the breeder itself.
static bool monster_breeds(int m_idx)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    if (!(race->flags1 & RF1_MULTIPLY) || num_repro > MAX_REPRO) return false;
    int k = 0;
    // Only positive indices count, so the player, held as a negative one, doesn't crowd a breeder.
    // The scan reads all eight neighbours without a bounds test, so the monster must not stand on
    // the edge of the map.
    for (int y = mon->grid_y - 1; y <= mon->grid_y + 1; y++)
        for (int x = mon->grid_x - 1; x <= mon->grid_x + 1; x++)
            if (cave_m_idx[y][x] > 0) k++;
    if (k > 3) return false;
    // The odds shrink with company: alone, k is 1 and the chance is 1 in 8; with two neighbours it
    // is 1 in 24. A fourth body in the square has already stopped it above.
    if (k && Rand_div(static_cast<u32b>(k * 8))) return false;
    // If no offspring is produced, the monster keeps its turn and goes on to cast or move.
    if (!multiply_monster(m_idx)) return false;
    if (mon->visible) {
        l_list[mon->race_idx].known_flags[1] |= RF1_MULTIPLY;
        sound(MSG_MULTIPLY);
    }
    return true;
}

// What one turn of moving did.
struct move_outcome {
    // Ends the tries in process_monster. It can be set without a step, by an attack or by work on
    // a door, even when the door holds.
    bool did_turn = false;
    bool did_move = false;
    // Set when a wall or door changed within the player's view; process_monster then asks for new
    // sight and flow.
    bool did_view = false;
    // From here down each flag matches one RF1 bit that process_monster adds to the lore if the
    // monster is visible at the end of its turn.
    bool opened_door = false;
    bool bashed_door = false;
    bool took_item = false;
    bool killed_item = false;
    bool moved_body = false;
    bool killed_body = false;
    bool passed_wall = false;
    bool killed_wall = false;
};

// A door in the way: opened, unlocked, burst or holding. The attempt uses the turn; true
// when the monster may step into the doorway now.
static bool monster_door(int m_idx, int ny, int nx, move_outcome *out)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // Keeps the door as first met, so an unlocking below doesn't change what the later tests
    // compare.
    const int feat = cave_feat[ny][nx];
    const int hp_power = mon->hp / 10 > 0 ? mon->hp / 10 : 0;
    bool may_bash = true;
    bool may_move = false;
    out->did_turn = true;
    if (race->flags1 & RF1_OPEN_DOOR) {
        // Opening takes the turn but leaves may_move false; the monster can walk through on a
        // later turn.
        if (feat == FEAT_CLOSED_DOOR || feat == FEAT_SECRET_DOOR) {
            out->opened_door = true;
            may_bash = false;
        } else if (feat >= FEAT_LOCKED_DOOR_FIRST && feat <= FEAT_LOCKED_DOOR_LAST) {
            // With 200 hit points the roll is 0 to 19, so a door numbered 3 above the plain closed
            // one yields to 4 to 19, 16 in 20. Success only makes it a plain closed door, and
            // opening it takes another turn. Failure leaves may_bash set.
            if (static_cast<int>(Rand_div(static_cast<u32b>(hp_power))) > feat - FEAT_CLOSED_DOOR) {
                cave_set_feat(ny, nx, FEAT_CLOSED_DOOR);
                may_bash = false;
            }
        }
    }
    if (may_bash && (race->flags1 & RF1_BASH_DOOR)) {
        // Folds the door's number into a strength of 0 to 7, so doors eight numbers apart are
        // equally hard: an offset of 10 counts as 2. With 50 hit points the roll is 0 to 4, and
        // strength 2 gives way to 3 or 4.
        int k = (feat - FEAT_CLOSED_DOOR) & 7;
        if (static_cast<int>(Rand_div(static_cast<u32b>(hp_power))) > k) {
            msg_print("You hear a door burst open!");
            disturb(0, 0);
            out->bashed_door = true;
            // Bursting is the only way through that lets the monster step into the doorway in the
            // same turn.
            may_move = true;
        }
    }
    if (out->opened_door || out->bashed_door) {
        // A burst door is broken on rolls of 0 to 49, half the time, and otherwise just stands
        // open. For a door opened normally no number is drawn.
        if (out->bashed_door && Rand_div(100) <= 49)
            cave_set_feat(ny, nx, FEAT_BROKEN_DOOR);
        else
            cave_set_feat(ny, nx, FEAT_OPEN_DOOR);
        if (cave_info[ny][nx] & INFO_VIEW) out->did_view = true;
    }
    return may_move;
}

// The race kinds an object's slays and kills mark.
static u32b object_slain_kinds(const object_type *o)
{
    struct slay_kind {
        u32b flags;
        u32b kind;
    };
    // A slay and the matching kill mark the same race bit, so either is enough to make the object
    // a bane.
    static constexpr slay_kind slays[] = {
        {TR2_SLAY_ORC | TR2_KILL_ORC, RF2_ORC},       {TR2_SLAY_TROLL | TR2_KILL_TROLL, RF2_TROLL},
        {TR2_SLAY_GIANT | TR2_KILL_GIANT, RF2_GIANT}, {TR2_SLAY_DRAGON | TR2_KILL_DRAGON, RF2_DRAGON},
        {TR2_SLAY_DEMON | TR2_KILL_DEMON, RF2_DEMON}, {TR2_SLAY_UNDEAD | TR2_KILL_UNDEAD, RF2_UNDEAD},
        {TR2_SLAY_EVIL | TR2_KILL_EVIL, RF2_EVIL},    {TR2_SLAY_ANIMAL | TR2_KILL_ANIMAL, RF2_ANIMAL},
    };
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    u32b kinds = 0;
    for (const slay_kind &s : slays)
        if (f2 & s.flags) kinds |= s.kind;
    return kinds;
}

// The pile of the grid the monster has just stepped on: taken, refused or crushed.
static void monster_meets_objects(int m_idx, int y, int x, move_outcome *out)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    if (!(race->flags1 & (RF1_TAKE_ITEM | RF1_KILL_ITEM))) return;
    // Taking wins over crushing for a race that has both flags.
    const bool takes = race->flags1 & RF1_TAKE_ITEM;
    s16b next = 0;
    for (s16b o_idx = cave_o_idx[y][x]; o_idx; o_idx = next) {
        object_type *o = &o_list[o_idx];
        // Read now because the link lives in the object, which may be deleted before the loop
        // moves on.
        next = o->next_object;
        if (o->tval == TV_GOLD) continue;

        // Decides whether the player reads about the object: the grid must be in view and the
        // object not hidden by squelching. The monster itself may be unseen, which is why its name
        // uses the indefinite hidden form.
        const bool shown = (cave_info[y][x] & INFO_VIEW) && !squelch_hide_item(o);
        char o_name[80] = "";
        if (shown) object_desc(o_name, sizeof(o_name), o, true, ODESC_FULL);
        char m_name[80];
        monster_desc(m_name, sizeof(m_name), mon, MON_DESC_INDEF_HIDDEN);

        if (o->name1 || (object_slain_kinds(o) & race->flags2)) {
            // It will not touch an artifact, nor a bane of its own kind.
            if (!takes) continue;
            out->took_item = true;
            if (mon->visible && shown) msg_format("%^s tries to pick up %s, but fails.", m_name, o_name);
        } else if (takes) {
            out->took_item = true;
            if (shown) msg_format("%^s picks up %s.", m_name, o_name);
            object_type held;
            // Copied first, since the floor record is deleted before monster_carry receives the
            // object.
            object_copy(&held, o);
            delete_object_idx(o_idx);
            monster_carry(m_idx, &held);
        } else {
            out->killed_item = true;
            if (shown) message_format(MSG_DESTROY, 0, "%^s crushes %s.", m_name, o_name);
            delete_object_idx(o_idx);
        }
    }
}

// One try of moving in direction d. Sets the outcome; the tries end once did_turn is set.
static void monster_try_move(int m_idx, int d, move_outcome *out)
{
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    monster_lore *lore = &l_list[mon->race_idx];
    const int oy = mon->grid_y, ox = mon->grid_x;
    const int ny = oy + ddy[d], nx = ox + ddx[d];
    const int feat = cave_feat[ny][nx];

    bool do_move = false;
    // The tests run in a fixed order, terrain, rune, player, own nature, other monster, and each
    // can withdraw the permission given before it. Changes to the terrain stand even if a later
    // test refuses the step.
    if (!(cave_info[ny][nx] & INFO_WALL)) {
        do_move = true;
    } else if (feat_is_permanent(feat)) {
        // Nothing gets through permanent rock.
    } else if (race->flags1 & RF1_PASS_WALL) {
        do_move = true;
        out->passed_wall = true;
    } else if (race->flags1 & RF1_KILL_WALL) {
        do_move = true;
        out->killed_wall = true;
        cave_info[ny][nx] &= static_cast<byte>(~INFO_MARK);
        cave_set_feat(ny, nx, FEAT_FLOOR);
        if (cave_info[ny][nx] & INFO_VIEW) out->did_view = true;
    } else if (feat >= FEAT_CLOSED_DOOR && feat <= FEAT_SECRET_DOOR) {
        do_move = monster_door(m_idx, ny, nx, out);
    }

    // A rune holds all but the deepest.
    if (do_move && cave_feat[ny][nx] == FEAT_GLYPH) {
        do_move = false;
        // At level 40 the roll of 1 to 550 has to be below 40, so the rune breaks 39 times in 550.
        // When it holds, the turn isn't used and another direction can be tried.
        if (static_cast<int>(Rand_div(550)) + 1 < race->level) {
            if (cave_info[ny][nx] & INFO_MARK) msg_print("The rune of protection is broken!");
            cave_info[ny][nx] &= static_cast<byte>(~INFO_MARK);
            cave_set_feat(ny, nx, FEAT_FLOOR);
            do_move = true;
        }
    }

    // A negative index is the player. An attack takes the place of the step and uses the turn; a
    // race that never strikes keeps its turn for the next direction.
    if (do_move && cave_m_idx[ny][nx] < 0) {
        do_move = false;
        if (race->flags0 & RF0_NEVER_BLOW) {
            if (mon->visible) lore->known_flags[0] |= RF0_NEVER_BLOW;
        } else {
            make_attack_normal(m_idx);
            out->did_turn = true;
        }
    }

    // Comes after the attack, so a rooted monster can still strike a player beside it.
    if (do_move && (race->flags0 & RF0_NEVER_MOVE)) {
        if (mon->visible) lore->known_flags[0] |= RF0_NEVER_MOVE;
        do_move = false;
    }

    if (do_move && cave_m_idx[ny][nx] > 0) {
        const monster_type *other = &mon_list[cave_m_idx[ny][nx]];
        do_move = false;
        if ((race->flags1 & RF1_KILL_BODY) && compare_monsters(mon, other) > 0) {
            out->killed_body = true;
            delete_monster(ny, nx);
            do_move = true;
        } else if ((race->flags1 & RF1_MOVE_BODY) && compare_monsters(mon, other) > 0 &&
                   !(cave_info[oy][ox] & INFO_WALL)) {
            out->moved_body = true;
            do_move = true;
        }
    }

    // The turn may be used all the same, if a door or an attack set did_turn on the way.
    if (!do_move) return;
    out->did_turn = true;
    out->did_move = true;
    monster_swap(oy, ox, ny, nx);
    if ((mon->visible && option(OPT_disturb_move)) || ((mon->mflag & MFLAG_VIEW) && option(OPT_disturb_near)))
        disturb(0, 0);
    // Follows the swap, as the pile is met by a monster already standing on it.
    monster_meets_objects(m_idx, ny, nx, out);
}

void process_monster(int m_idx)
{
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    monster_lore *lore = &l_list[mon->race_idx];

    // Four stages that can each end the turn, and their order matters: a sleeper doesn't recover
    // from a stun, and a stunned monster neither breeds nor casts.
    if (monster_sleeps(m_idx)) return;
    if (monster_recovers(m_idx)) return;
    if (monster_breeds(m_idx)) return;
    if (make_attack_spell(m_idx)) return;

    // Confusion and a wandering nature send it astray.
    bool stagger = false;
    if (mon->confusion_count) {
        stagger = true;
    } else if (race->flags0 & (RF0_RAND_25 | RF0_RAND_50)) {
        const u32b wander = race->flags0 & (RF0_RAND_25 | RF0_RAND_50);
        // The limits 24, 49 and 74 give 25, 50 and 75 chances in 100, the last when a race has
        // both flags.
        const int limit = wander == (RF0_RAND_25 | RF0_RAND_50) ? 74 : wander == RF0_RAND_50 ? 49 : 24;
        if (static_cast<int>(Rand_div(100)) <= limit) {
            stagger = true;
            if (mon->visible) lore->known_flags[0] |= wander;
        }
    }
    int mm[5] = {};
    // A false result ends everything: no step, no second chance to cast and no turning to fight.
    // The filled list holds five directions in the order they are tried.
    if (!stagger && !get_moves(m_idx, mm)) return;

    move_outcome out;
    for (int i = 0; i < 5 && !out.did_turn; i++) {
        // A staggering monster draws a new direction for each try, so it can run into the same
        // wall more than once.
        int d = stagger ? ddd[Rand_div(8)] : mm[i];
        monster_try_move(m_idx, d, &out);
    }

    // With this option a monster that found no way to use its turn gets a second chance to cast.
    // Success returns before the lore and the fear are handled.
    if (option(OPT_adult_ai_smart) && !out.did_turn && make_attack_spell(m_idx)) return;
    if (out.did_view) p_ptr->update |= PU_MONSTERS | PU_UPDATE_VIEW | PU_FORGET_FLOW | PU_UPDATE_FLOW;

    // Visibility is judged after the move, so a monster that stepped out of sight teaches the
    // player nothing from these flags.
    if (mon->visible) {
        struct learnt {
            bool did;
            u32b flag;
        };
        const learnt learnt_flags[] = {
            {out.opened_door, RF1_OPEN_DOOR}, {out.bashed_door, RF1_BASH_DOOR},
            {out.took_item, RF1_TAKE_ITEM},   {out.killed_item, RF1_KILL_ITEM},
            {out.moved_body, RF1_MOVE_BODY},  {out.killed_body, RF1_KILL_BODY},
            {out.passed_wall, RF1_PASS_WALL}, {out.killed_wall, RF1_KILL_WALL},
        };
        for (const learnt &l : learnt_flags)
            if (l.did) lore->known_flags[1] |= l.flag;
    }

    // Cornered, it fights.
    if (!out.did_turn && mon->fear_count) {
        // Cleared even when unseen; only the message depends on sight. The monster acts without
        // fear from its next turn.
        mon->fear_count = 0;
        if (mon->visible) {
            char name[80];
            monster_desc(name, sizeof(name), mon, 0);
            msg_format("%^s turns to fight!", name);
        }
    }
}
