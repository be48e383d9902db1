// Monster spell effects: what each spell shows a player who sees the caster and one who is
// blind, the projection it sends with its damage, its side effects on the player or the
// caster, the summons, what the monster learns, and the lore of the cast. Families with a
// shape in common are rows of tables; the rest are short functions.
#include <algorithm>
#include <iterator>

#include "core/rand.h"
#include "game/disturb.h"
#include "player/aimed_effects.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/projection.h"
#include "player/level_effects.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/mon_desc.h"
#include "world/mon_learn.h"
#include "world/mon_melee.h"
#include "world/mon_place.h"
#include "world/mon_spell.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

namespace {

// The fastest a monster can be: the end of the energy table.
constexpr int SPEED_MAX = 199;
// The first two distances move the caster through teleport_away; the third moves the player
// through teleport_player.
constexpr int BLINK_DISTANCE = 10;
constexpr int TELEPORT_DISTANCE = 45;
constexpr int TELE_AWAY_DISTANCE = 100;

// The placeholders, the mana breath and the poison bolt: chosen, they only use the turn.
constexpr spell_set SPELLS_SILENT = {
    {spell_bit(RSF_XXX2X4) | spell_bit(RSF_XXX3X4) | spell_bit(RSF_XXX4X4) | spell_bit(RSF_BR_MANA) |
         spell_bit(RSF_XXX5X4) | spell_bit(RSF_XXX6X4) | spell_bit(RSF_XXX7X4),
     spell_bit(RSF_BO_POIS),
     spell_bit(RSF_XXX1X6) | spell_bit(RSF_XXX2X6) | spell_bit(RSF_XXX3X6) | spell_bit(RSF_XXX4X6) |
         spell_bit(RSF_XXX5) | spell_bit(RSF_XXX6X6)}};

// Message types (sounds) of spells.
constexpr u16b MSG_SUM_MONSTER = 110;
constexpr u16b MSG_CREATE_TRAP = 136;
// Passed to message_format along with its text, while the other three types here go to sound() by
// themselves before the message.
constexpr u16b MSG_SHRIEK = 137;
constexpr u16b MSG_CAST_FEAR = 138;

// The names one cast needs: the caster, its possessive pronoun, the cause of death.
struct cast_state {
    // Index into mon_list, kept beside the pointer because the projections, the learning calls and
    // the health_who test all take the number.
    int m_idx;
    monster_type *mon;
    const monster_race *race;
    // The race level with 0 raised to 1, so a roll such as Rand_div(rlev) in the mana drain has a
    // range of at least one.
    int rlev;
    bool blind; // the player is blind
    // Implies that the player is not blind, but the reverse does not hold: a caster can be
    // invisible to a player with good eyes. Texts chosen by blind and texts chosen by seen
    // therefore differ for such a caster.
    bool seen;  // the player sees the caster
    char m_name[80];
    char m_poss[80];
    // The cause of death, handed to take_hit by the curses and the mind attacks; the projections
    // pass m_idx instead.
    char ddesc[80];
};

// The seen or the blind text, with the caster's name.
void say(const cast_state *c, const char *seen_text, const char *blind_text)
{
    // The choice rests on blindness alone, so an invisible caster still gets the seen text. Only
    // the name is passed: a text that also needs the pronoun has to call msg_format itself, as
    // haste, heal and the kin summons do.
    msg_format(c->blind ? blind_text : seen_text, c->m_name);
}

// One die of the sides, or nothing for none.
int one_die(int sides)
{
    // Rows with a die_mul of 0 arrive here with 0 sides and must add nothing, rather than ask
    // damroll for a die without sides.
    return sides > 0 ? damroll(1, sides) : 0;
}

// Innate missiles: a hit roll before the message, then a bolt of arrows.
struct missile_row {
    int spell;
    int power;
    int dice, sides; // no dice: rlev / 7 + 1 of them
    const char *hit_text, *miss_text, *blind_text;
};

// spell, hit power, dice, the texts
// clang-format off
constexpr missile_row missile_rows[] = {
    {RSF_ARROW_1, 40, 1, 6, "%^s fires an arrow!", "%^s fires an arrow, but misses.", "%^s makes a strange noise."},
    {RSF_ARROW_2, 40, 3, 6, "%^s fires an arrow!", "%^s fires an arrow, but misses.", "%^s makes a strange noise."},
    {RSF_ARROW_3, 50, 5, 6, "%^s fires a missile!", "%^s fires a missile, but misses.",
     "%^s makes a strange noise."},
    {RSF_ARROW_4, 50, 7, 6, "%^s fires a missile!", "%^s fires a missile, but misses.",
     "%^s makes a strange noise."},
    {RSF_BOULDER, 60, 0, 12, "%^s hurls a boulder at you!", "%^s hurls a boulder at you, but misses.",
     "You hear something grunt with exertion."},
};
// clang-format on

// Breaths: a share of the caster's hit points up to a cap.
struct breath_row {
    int spell;
    const char *text;
    // The share is divided first and capped after. With divisor 3 and cap 1600 the cap starts to
    // bite at 4800 hit points. The divisor must not be 0.
    int divisor, cap, typ;
    u16b sound;
    int learn; // 0: nothing
};

// spell, seen text, hp divisor, cap, type, sound, learning
// clang-format off
constexpr breath_row breath_rows[] = {
    {RSF_BR_ACID, "%^s breathes acid.", 3, 1600, GF_ACID, 93, LRN_ACID},
    {RSF_BR_ELEC, "%^s breathes lightning.", 3, 1600, GF_ELEC, 92, LRN_ELEC},
    {RSF_BR_FIRE, "%^s breathes fire.", 3, 1600, GF_FIRE, 95, LRN_FIRE},
    {RSF_BR_COLD, "%^s breathes frost.", 3, 1600, GF_COLD, 91, LRN_COLD},
    {RSF_BR_POIS, "%^s breathes gas.", 3, 800, GF_POIS, 94, LRN_POIS},
    {RSF_BR_NETH, "%^s breathes nether.", 6, 550, GF_NETHER, 103, LRN_NETHER},
    {RSF_BR_LITE, "%^s breathes light.", 6, 400, GF_LIGHT, 101, LRN_LITE},
    {RSF_BR_DARK, "%^s breathes darkness.", 6, 400, GF_DARK, 102, LRN_DARK},
    {RSF_BR_CONF, "%^s breathes confusion.", 6, 400, GF_CONFUSION, 96, LRN_CONF},
    {RSF_BR_SOUN, "%^s breathes sound.", 6, 500, GF_SOUND, 100, LRN_SOUND},
    {RSF_BR_CHAO, "%^s breathes chaos.", 6, 500, GF_CHAOS, 98, LRN_CHAOS},
    {RSF_BR_DISE, "%^s breathes disenchantment.", 6, 500, GF_DISEN, 97, LRN_DISEN},
    {RSF_BR_NEXU, "%^s breathes nexus.", 6, 400, GF_NEXUS, 104, LRN_NEXUS},
    {RSF_BR_TIME, "%^s breathes time.", 3, 150, GF_TIME, 105, 0},
    {RSF_BR_INER, "%^s breathes inertia.", 6, 200, GF_INERTIA, 106, 0},
    {RSF_BR_GRAV, "%^s breathes gravity.", 3, 200, GF_GRAVITY, 107, 0},
    {RSF_BR_SHAR, "%^s breathes shards.", 6, 500, GF_SHARD, 99, LRN_SHARD},
    {RSF_BR_PLAS, "%^s breathes plasma.", 6, 150, GF_PLASMA, 108, 0},
    {RSF_BR_WALL, "%^s breathes force.", 6, 200, GF_FORCE, 109, 0},
};
// clang-format on

// Balls and bolts. Damage: dice of sides, plus one die of rlev x die_mul / die_div, plus
// add, plus rlev x lev_mul / lev_div.
struct spell_damage {
    int dice, sides;
    // A die_mul of 0 switches this term off, but die_div is still divided by, so unused terms
    // carry 1 there. The same goes for lev_mul and lev_div.
    int die_mul, die_div;
    int add;
    int lev_mul, lev_div;
};

// A fire ball at rlev 20 has one die of 20 x 7 / 2 = 70 sides plus 10, so 11 to 80. A nether bolt
// at rlev 41 has 5d5 + 30 + 61, so 96 to 116. A new term here needs its maximum added in
// spell_damage_most.
int roll(const spell_damage &d, int rlev)
{
    // Each product is taken before its division, so the fraction is lost once: 41 x 3 / 2 is 61,
    // where dividing first would give 60.
    return damroll(d.dice, d.sides) + one_die(rlev * d.die_mul / d.die_div) + d.add +
           rlev * d.lev_mul / d.lev_div;
}

struct projection_row {
    int spell;
    // True sends the damage through breath(), the call the breaths use too; false sends it through
    // bolt().
    bool ball;
    const char *text, *blind_text;
    int typ;
    spell_damage dam;
    int learn;
};

// spell, ball, seen text, blind text, type, damage, learning
// clang-format off
constexpr projection_row projection_rows[] = {
    {RSF_BA_ACID, true, "%^s casts an acid ball.", "%^s mumbles.", GF_ACID, {0, 0, 3, 1, 15, 0, 1}, LRN_ACID},
    {RSF_BA_ELEC, true, "%^s casts a lightning ball.", "%^s mumbles.", GF_ELEC, {0, 0, 3, 2, 8, 0, 1}, LRN_ELEC},
    {RSF_BA_FIRE, true, "%^s casts a fire ball.", "%^s mumbles.", GF_FIRE, {0, 0, 7, 2, 10, 0, 1}, LRN_FIRE},
    {RSF_BA_COLD, true, "%^s casts a frost ball.", "%^s mumbles.", GF_COLD, {0, 0, 3, 2, 10, 0, 1}, LRN_COLD},
    {RSF_BA_POIS, true, "%^s casts a stinking cloud.", "%^s mumbles.", GF_POIS, {12, 2, 0, 1, 0, 0, 1}, LRN_POIS},
    {RSF_BA_NETH, true, "%^s casts a nether ball.", "%^s mumbles.", GF_NETHER, {10, 10, 0, 1, 50, 1, 1},
     LRN_NETHER},
    {RSF_BA_WATE, true, "%^s gestures fluidly.", "%^s mumbles.", GF_WATER, {0, 0, 5, 2, 50, 0, 1}, 0},
    {RSF_BA_MANA, true, "%^s invokes a mana storm.", "%^s mumbles powerfully.", GF_MANA, {10, 10, 0, 1, 0, 5, 1},
     0},
    {RSF_BA_DARK, true, "%^s invokes a darkness storm.", "%^s mumbles powerfully.", GF_DARK,
     {10, 10, 0, 1, 0, 5, 1}, LRN_DARK},
    {RSF_BO_ACID, false, "%^s casts a acid bolt.", "%^s mumbles.", GF_ACID, {7, 8, 0, 1, 0, 1, 3}, LRN_ACID},
    {RSF_BO_ELEC, false, "%^s casts a lightning bolt.", "%^s mumbles.", GF_ELEC, {4, 8, 0, 1, 0, 1, 3}, LRN_ELEC},
    {RSF_BO_FIRE, false, "%^s casts a fire bolt.", "%^s mumbles.", GF_FIRE, {9, 8, 0, 1, 0, 1, 3}, LRN_FIRE},
    {RSF_BO_COLD, false, "%^s casts a frost bolt.", "%^s mumbles.", GF_COLD, {6, 8, 0, 1, 0, 1, 3}, LRN_COLD},
    {RSF_BO_NETH, false, "%^s casts a nether bolt.", "%^s mumbles.", GF_NETHER, {5, 5, 0, 1, 30, 3, 2},
     LRN_NETHER},
    {RSF_BO_WATE, false, "%^s casts a water bolt.", "%^s mumbles.", GF_WATER, {10, 10, 0, 1, 0, 1, 1}, 0},
    {RSF_BO_MANA, false, "%^s casts a mana bolt.", "%^s mumbles.", GF_MANA, {0, 0, 7, 2, 50, 0, 1}, 0},
    {RSF_BO_PLAS, false, "%^s casts a plasma bolt.", "%^s mumbles.", GF_PLASMA, {8, 7, 0, 1, 10, 1, 1}, 0},
    {RSF_BO_ICEE, false, "%^s casts an ice bolt.", "%^s mumbles.", GF_ICE, {6, 6, 0, 1, 0, 1, 1}, LRN_COLD},
    {RSF_MISSILE, false, "%^s casts a magic missile.", "%^s mumbles.", GF_MISSILE, {2, 6, 0, 1, 0, 1, 3}, 0},
};
// clang-format on

// Curses a saving throw resists: damage, and a cut for the worst.
struct curse_row {
    int spell;
    const char *text, *blind_text;
    int dice, sides;
    // Adds a cut of 10d10, 10 to 100, on top of the damage; only the last row sets it.
    bool cuts;
};

// spell, seen text, blind text, dice, cut
// clang-format off
constexpr curse_row curse_rows[] = {
    {RSF_CAUSE_1, "%^s points at you and curses.", "%^s mumbles.", 3, 8, false},
    {RSF_CAUSE_2, "%^s points at you and curses horribly.", "%^s mumbles.", 8, 8, false},
    {RSF_CAUSE_3, "%^s points at you, incanting terribly!", "%^s mumbles loudly.", 10, 15, false},
    {RSF_CAUSE_4, "%^s points at you, screaming the word DIE!", "%^s screams the word 'DIE!'", 15, 15, true},
};
// clang-format on

// Summons: the calls of each kind, the sound, and what a blind player hears when
// something came.
struct summon_row {
    int spell;
    const char *text; // null: the kin's text
    // The count is the number of summon_specific calls, not a promise of that many arrivals, since
    // a call may add nothing to the tally.
    int kind, count;
    // With a then_count of 0 the second loop does not run, so the 0 in then_kind is not used as a
    // kind.
    int then_kind, then_count; // a second kind called after the first
    u16b sound;
    const char *heard;
};

constexpr const char *HEARD_ONE = "You hear something appear nearby.";
constexpr const char *HEARD_MANY = "You hear many things appear nearby.";
constexpr const char *HEARD_CREEPY = "You hear many creepy things appear nearby.";
constexpr const char *HEARD_POWERFUL = "You hear many powerful things appear nearby.";

// spell, seen text, kind, calls, second kind, calls, sound, heard
// clang-format off
constexpr summon_row summon_rows[] = {
    {RSF_S_KIN, nullptr, SUMMON_KIN, 6, 0, 0, MSG_SUM_MONSTER, HEARD_MANY},
    {RSF_S_HI_DEMON, "%^s magically summons greater demons!", SUMMON_HI_DEMON, 8, 0, 0, 121,
     "You hear many evil things appear nearby."},
    {RSF_S_MONSTER, "%^s magically summons help!", SUMMON_ANY, 1, 0, 0, MSG_SUM_MONSTER, HEARD_ONE},
    {RSF_S_MONSTERS, "%^s magically summons monsters!", SUMMON_ANY, 8, 0, 0, MSG_SUM_MONSTER, HEARD_MANY},
    {RSF_S_ANIMAL, "%^s magically summons animals.", SUMMON_ANIMAL, 6, 0, 0, 113, HEARD_MANY},
    {RSF_S_SPIDER, "%^s magically summons spiders.", SUMMON_SPIDER, 6, 0, 0, 114, HEARD_MANY},
    {RSF_S_HOUND, "%^s magically summons hounds.", SUMMON_HOUND, 6, 0, 0, 115, HEARD_MANY},
    {RSF_S_HYDRA, "%^s magically summons hydras.", SUMMON_HYDRA, 6, 0, 0, 116, HEARD_MANY},
    {RSF_S_ANGEL, "%^s magically summons an angel!", SUMMON_ANGEL, 1, 0, 0, 111, HEARD_ONE},
    {RSF_S_DEMON, "%^s magically summons a hellish adversary!", SUMMON_DEMON, 1, 0, 0, 117, HEARD_ONE},
    {RSF_S_UNDEAD, "%^s magically summons an undead adversary!", SUMMON_UNDEAD, 1, 0, 0, 112, HEARD_ONE},
    {RSF_S_DRAGON, "%^s magically summons a dragon!", SUMMON_DRAGON, 1, 0, 0, 118, HEARD_ONE},
    {RSF_S_HI_UNDEAD, "%^s magically summons greater undead!", SUMMON_HI_UNDEAD, 8, 0, 0, 119, HEARD_CREEPY},
    {RSF_S_HI_DRAGON, "%^s magically summons ancient dragons!", SUMMON_HI_DRAGON, 8, 0, 0, 120, HEARD_POWERFUL},
    {RSF_S_WRAITH, "%^s magically summons mighty undead opponents!", SUMMON_WRAITH, 8, SUMMON_HI_UNDEAD, 8, 122,
     HEARD_CREEPY},
    {RSF_S_UNIQUE, "%^s magically summons special opponents!", SUMMON_UNIQUE, 8, SUMMON_HI_UNDEAD, 8, 123,
     HEARD_POWERFUL},
};
// clang-format on

template <typename Row, std::size_t N> const Row *find_row(const Row (&rows)[N], int spell)
{
    // The first match wins, so a spell belongs on one row of one table. The pointer leads into a
    // constant table and stays valid; null tells the caller to try the next family.
    for (const Row &row : rows)
        if (row.spell == spell) return &row;
    return nullptr;
}

void cast_missile(cast_state *c, const missile_row &row)
{
    // Rolled before any text because the sighted message already tells a hit from a miss. The
    // blind text is the same for both.
    const bool hit = check_hit(row.power, c->rlev);
    if (c->blind)
        msg_format(row.blind_text, c->m_name);
    else
        msg_format(hit ? row.hit_text : row.miss_text, c->m_name);
    // A miss has used the turn and shown its message; no damage is rolled and no bolt is sent.
    if (!hit) return;
    // The boulder row has 0 dice and grows with the level: at rlev 35 it throws 35 / 7 + 1 = 6
    // dice of 12, for 6 to 72 damage.
    const int dice = row.dice ? row.dice : c->rlev / 7 + 1;
    bolt(c->m_idx, GF_ARROW, damroll(dice, row.sides));
}

void cast_breath(cast_state *c, const breath_row &row)
{
    // The sound differs for each type, while the blind text is the same for all of them.
    sound(row.sound);
    say(c, row.text, "%^s breathes.");
    // Current hit points count, so wounding the caster weakens the breath: at 900 hit points fire
    // does 300, at 300 it does 100.
    breath(c->m_idx, row.typ, std::min(c->mon->hp / row.divisor, row.cap));
    // Learning follows the projection, with the code of the row; rows with 0 skip it.
    if (row.learn) update_smart_learn(c->m_idx, row.learn);
}

void cast_projection(cast_state *c, const projection_row &row)
{
    say(c, row.text, row.blind_text);
    // This second message is printed whether or not the player is blind, on top of the row's own
    // text.
    if (row.spell == RSF_BA_WATE) msg_print("You are engulfed in a whirlpool.");
    // Rolled once, before the choice of ball or bolt, so both shapes carry the damage of the same
    // formula.
    const int dam = roll(row.dam, c->rlev);
    if (row.ball)
        breath(c->m_idx, row.typ, dam);
    else
        bolt(c->m_idx, row.typ, dam);
    if (row.learn) update_smart_learn(c->m_idx, row.learn);
}

void cast_curse(cast_state *c, const curse_row &row)
{
    say(c, row.text, row.blind_text);
    // One saving throw covers the whole curse: success avoids both the damage and the cut. Unlike
    // the status spells, the curses have no learning code.
    if (saving_throw()) {
        msg_print("You resist the effects!");
        return;
    }
    // The hit comes before the cut, with the caster's description as the cause should it kill.
    take_hit(damroll(row.dice, row.sides), c->ddesc);
    if (row.cuts) inc_timed(TMD_CUT, damroll(10, 10), true);
}

void cast_summon(cast_state *c, const summon_row &row)
{
    sound(row.sound);
    // The kin row has no text because its sentence needs the pronoun and a word that depends on
    // the race, "minions" for a unique and "kin" otherwise, and say() passes only the name.
    if (row.text)
        say(c, row.text, "%^s mumbles.");
    else if (c->blind)
        msg_format("%^s mumbles.", c->m_name);
    else
        msg_format("%^s magically summons %s %s.", c->m_name, c->m_poss,
                   (c->race->flags0 & RF0_UNIQUE) ? "minions" : "kin");

    // The race's d_char travels in a global, not as an argument of summon_specific, so it has to
    // be set before the first kin call.
    if (row.kind == SUMMON_KIN) summon_kin_type = static_cast<char>(c->race->d_char);
    // All calls, of the first and the second kind, are centred on the caster's grid, not on the
    // player's.
    const int y = c->mon->grid_y, x = c->mon->grid_x;
    // Sums the results of both loops, but only zero or not zero matters: a single arrival out of
    // eight calls still prints the "many" text.
    int came = 0;
    for (int k = 0; k < row.count; k++)
        came += summon_specific(y, x, c->rlev, row.kind);
    for (int k = 0; k < row.then_count; k++)
        came += summon_specific(y, x, c->rlev, row.then_kind);
    // A blind player is told nothing when every call failed. A sighted one gets no further message
    // from here in either case.
    if (c->blind && came) msg_print(row.heard);
}

// Whether a protection or a saving throw stops the spell, each with its own message.
bool stopped(bool protected_, const char *protected_text, const char *saved_text)
{
    // The protection is tested first, so a protected player makes no saving throw and reads the
    // protection's text.
    if (protected_) {
        msg_print(protected_text);
        return true;
    }
    if (saving_throw()) {
        msg_print(saved_text);
        return true;
    }
    return false;
}

// A timed effect on the player unless stopped; the learning code either way.
void status_spell(cast_state *c, bool protected_, const char *protected_text, const char *saved_text, int idx,
                  int amount, int learn)
{
    if (!stopped(protected_, protected_text, saved_text)) inc_timed(idx, amount, true);
    // Outside the test above, so the monster learns from a failed spell as well as from one that
    // took hold.
    if (learn) update_smart_learn(c->m_idx, learn);
}

void cast_drain_mana(cast_state *c)
{
    // Against a player without mana the cast has no message, no disturbance and no healing; only
    // the learning at the end remains.
    if (p_ptr->sp > 0) {
        disturb(1, 0);
        msg_format("%^s draws psychic energy from you!", c->m_name);
        // With rlev 30 the roll of 0 to 29 becomes 1 to 16 points: (0 + 1) / 2 + 1 = 1 and (29 +
        // 1) / 2 + 1 = 16.
        int r = (static_cast<int>(Rand_div(c->rlev)) + 1) / 2 + 1;
        if (p_ptr->sp <= r) {
            // Cut to what the player really had, because the healing below is worked out from r: a
            // roll of 9 against 5 points drains 5 and heals up to 30, not 54. The fraction is
            // cleared too, so nothing is left over.
            r = p_ptr->sp;
            p_ptr->sp = 0;
            p_ptr->sp_frac = 0;
        } else {
            p_ptr->sp = static_cast<s16b>(p_ptr->sp - r);
        }
        p_ptr->redraw |= PR_MANA;

        monster_type *mon = c->mon;
        // A caster at full health still drains the mana, but gains nothing and shows no message.
        if (mon->hp < mon->max_hp) {
            // Summed in int and capped before it is stored: the record holds 16 bits.
            mon->hp = static_cast<s16b>(std::min<int>(mon->hp + 6 * r, mon->max_hp));
            if (p_ptr->health_who == c->m_idx) p_ptr->redraw |= PR_HEALTH;
            if (c->seen) msg_format("%^s appears healthier.", c->m_name);
        }
    }
    update_smart_learn(c->m_idx, LRN_MANA);
}

// The damage of the two mind attacks, as dice and sides.
constexpr int MIND_BLAST_DICE = 8, MIND_BLAST_SIDES = 8;
// spell_damage_most multiplies the same constants, giving 8 x 8 = 64 and 12 x 15 = 180, so its
// figures follow a change made here.
constexpr int BRAIN_SMASH_DICE = 12, BRAIN_SMASH_SIDES = 15;

void cast_mind(cast_state *c, bool smash)
{
    disturb(1, 0);
    // Tested by seen and not by blind, so a sighted player facing an invisible caster gets the
    // vague text and no name, unlike in say().
    if (c->seen)
        msg_format(smash ? "%^s looks deep into your eyes." : "%^s gazes deep into your eyes.", c->m_name);
    else
        msg_print("You feel something focusing on your mind.");
    // One saving throw guards against everything that follows, the damage as well as the lasting
    // effects.
    if (saving_throw()) {
        msg_print("You resist the effects!");
        return;
    }
    msg_print("Your mind is blasted by psionic energy.");
    const player_state &s = p_ptr->state;
    if (!smash) {
        // Confusion lasts 4 to 7, and resistance to it spares only the confusion; the damage is
        // taken all the same.
        if (!s.res_confu) inc_timed(TMD_CONFUSED, static_cast<int>(Rand_div(4)) + 4, true);
        take_hit(damroll(MIND_BLAST_DICE, MIND_BLAST_SIDES), c->ddesc);
        return;
    }
    // Here the damage comes first and the lasting effects after it, the reverse of the lesser
    // attack. Each effect rolls its own length and has its own protection: 8 to 15 for blindness,
    // 4 to 7 for the others.
    take_hit(damroll(BRAIN_SMASH_DICE, BRAIN_SMASH_SIDES), c->ddesc);
    if (!s.res_blind) inc_timed(TMD_BLIND, 8 + static_cast<int>(Rand_div(8)), true);
    if (!s.res_confu) inc_timed(TMD_CONFUSED, static_cast<int>(Rand_div(4)) + 4, true);
    if (!s.free_act) inc_timed(TMD_PARALYZED, static_cast<int>(Rand_div(4)) + 4, true);
    // Slowing has no protection test of its own here; once the saving throw has failed it is
    // always asked for.
    inc_timed(TMD_SLOW, static_cast<int>(Rand_div(4)) + 4, true);
}

void cast_haste(cast_state *c)
{
    // The blind text uses only the first argument; the pronoun is passed for the other one and
    // goes unread.
    msg_format(c->blind ? "%^s mumbles." : "%^s concentrates on %s body.", c->m_name, c->m_poss);
    monster_type *mon = c->mon;
    const int race_speed = c->race->speed;
    int gain = 0;
    // For a race speed of 110, a monster at 110 goes to 120, then gains 2 at a time up to 130,
    // where the gain is 0. One at 129 still gets its 2 and ends at 131.
    if (mon->speed < race_speed + 10)
        gain = 10;
    else if (mon->speed < race_speed + 20)
        gain = 2;
    // Never past the end of the energy table.
    const int speed = std::min(mon->speed + gain, SPEED_MAX);
    // Catches both a gain of 0 and a monster already at the limit: the turn is used, but no faster
    // movement is announced.
    if (speed <= mon->speed) return;
    mon->speed = static_cast<byte>(speed);
    msg_format("%^s starts moving faster.", c->m_name);
}

void cast_heal(cast_state *c)
{
    msg_format(c->blind ? "%^s mumbles." : "%^s concentrates on %s wounds.", c->m_name, c->m_poss);
    monster_type *mon = c->mon;
    // Summed in int and capped before it is stored: the record holds 16 bits.
    const int hp = mon->hp + c->rlev * 6;
    // Reaching the maximum exactly counts as a full cure. At rlev 40 the spell restores 240, so a
    // monster lacking 240 or less gets the stronger text.
    if (hp >= mon->max_hp) {
        mon->hp = mon->max_hp;
        // The "sounds" form serves a blind player and an unseen caster alike, since both make seen
        // false.
        msg_format(c->seen ? "%^s looks REALLY healthy!" : "%^s sounds REALLY healthy!", c->m_name);
    } else {
        mon->hp = static_cast<s16b>(hp);
        msg_format(c->seen ? "%^s looks healthier." : "%^s sounds healthier.", c->m_name);
    }
    if (p_ptr->health_who == c->m_idx) p_ptr->redraw |= PR_HEALTH;
    // Healing ends fear completely, whatever the count and however small the cure. An unseen
    // caster loses its fear without a message.
    if (mon->fear_count) {
        mon->fear_count = 0;
        if (c->seen) msg_format("%^s recovers %s courage.", c->m_name, c->m_poss);
    }
}

// The spells of one shape each; false for a spell that does nothing of its own.
bool cast_other(cast_state *c, int spell)
{
    const player_state &s = p_ptr->state;
    // A length of 4 to 7, rolled for every spell that gets here, even those that don't use it.
    // Moving the roll into the cases would change the sequence of random numbers.
    const int four_more = static_cast<int>(Rand_div(4)) + 4;
    switch (spell) {
    case RSF_SHRIEK:
        // Blind and sighted players get the same text, so there is no call to say(). The type goes
        // along with the message, which saves a separate sound().
        message_format(MSG_SHRIEK, 0, "%^s makes a high pitched shriek.", c->m_name);
        aggravate_monsters(c->m_idx);
        return true;
    case RSF_DRAIN_MANA: cast_drain_mana(c); return true;
    case RSF_MIND_BLAST: cast_mind(c, false); return true;
    case RSF_BRAIN_SMASH: cast_mind(c, true); return true;
    case RSF_SCARE:
        sound(MSG_CAST_FEAR);
        say(c, "%^s casts a fearful illusion.", "%^s mumbles, and you hear scary noises.");
        // Protection and saving throw share one text, so the player can't tell from it which of
        // them helped.
        status_spell(c, s.res_fear, "You refuse to be frightened.", "You refuse to be frightened.",
                     TMD_AFRAID, four_more, LRN_FEAR);
        return true;
    case RSF_BLIND:
        say(c, "%^s casts a spell, burning your eyes!", "%^s casts a spell, burning your eyes!");
        // Written out instead of using status_spell because blindness is set to 12 to 15 with
        // set_timed, not increased with inc_timed.
        if (!stopped(s.res_blind, "You are unaffected!", "You resist the effects!"))
            set_timed(TMD_BLIND, 12 + static_cast<int>(Rand_div(4)), true);
        update_smart_learn(c->m_idx, LRN_BLIND);
        return true;
    case RSF_CONF:
        say(c, "%^s creates a mesmerising illusion.", "%^s mumbles, and you hear puzzling noises.");
        status_spell(c, s.res_confu, "You disbelieve the feeble spell.", "You disbelieve the feeble spell.",
                     TMD_CONFUSED, four_more, LRN_CONF);
        return true;
    case RSF_SLOW:
        say(c, "%^s drains power from your muscles!", "%^s drains power from your muscles!");
        status_spell(c, s.free_act, "You are unaffected!", "You resist the effects!", TMD_SLOW, four_more,
                     LRN_FREE_ACT);
        return true;
    case RSF_HOLD:
        say(c, "%^s stares deep into your eyes!", "%^s stares deep into your eyes!");
        status_spell(c, s.free_act, "You are unaffected!", "You resist the effects!", TMD_PARALYZED,
                     four_more, LRN_FREE_ACT);
        return true;
    case RSF_FORGET:
        say(c, "%^s tries to blank your mind.", "%^s tries to blank your mind.");
        // Nothing protects here except the saving throw, the length is a fixed 3, and the 0 means
        // that the monster learns nothing.
        status_spell(c, false, "", "You resist the effects!", TMD_AMNESIA, 3, 0);
        return true;
    case RSF_HASTE: cast_haste(c); return true;
    case RSF_HEAL: cast_heal(c); return true;
    case RSF_BLINK:
        msg_format("%^s blinks away.", c->m_name);
        teleport_away(c->m_idx, BLINK_DISTANCE);
        return true;
    case RSF_TPORT:
        msg_format("%^s teleports away.", c->m_name);
        teleport_away(c->m_idx, TELEPORT_DISTANCE);
        return true;
    case RSF_TELE_TO:
        msg_format("%^s commands you to return.", c->m_name);
        // The target is the caster's own position, read at the time of the call.
        teleport_player_to(c->mon->grid_y, c->mon->grid_x);
        return true;
    case RSF_TELE_AWAY:
        msg_format("%^s teleports you away.", c->m_name);
        teleport_player(TELE_AWAY_DISTANCE);
        return true;
    case RSF_TELE_LEVEL:
        say(c, "%^s gestures at your feet.", "%^s mumbles strangely.");
        // Resistance to nexus is the protection here, which is why the learning code below is the
        // one for nexus, sent whether or not the player left the level.
        if (!stopped(s.res_nexus, "You are unaffected!", "You resist the effects!")) teleport_player_level();
        update_smart_learn(c->m_idx, LRN_NEXUS);
        return true;
    case RSF_DARKNESS:
        say(c, "%^s gestures in shadow.", "%^s mumbles.");
        unlite_area(0, 3);
        return true;
    case RSF_TRAPS:
        sound(MSG_CREATE_TRAP);
        say(c, "%^s casts a spell and cackles evilly.", "%^s mumbles, and then cackles evilly.");
        trap_creation();
        return true;
    // Spells with neither a row nor a case end here, such as the mana breath and the poison bolt.
    // They show no message, yet cast_monster_spell still counts them in the lore if the caster is
    // seen.
    default: return false;
    }
}

} // namespace

// Gives the largest damage a race's spell can roll, before anything the player has to reduce it.
// It reads the tables the casting functions use, so a new row is covered without a change here; a
// new damaging case in cast_other needs a line of its own.
int spell_damage_most(const monster_race *race, int spell)
{
    const int rlev = race->level ? race->level : 1;
    if (const missile_row *m = find_row(missile_rows, spell))
        return (m->dice ? m->dice : rlev / 7 + 1) * m->sides;
    // Starts from the race's hit points, as there is no single monster whose current health could
    // be used.
    if (const breath_row *b = find_row(breath_rows, spell))
        return std::min(race->hit_points / b->divisor, b->cap);
    if (const projection_row *p = find_row(projection_rows, spell)) {
        const spell_damage &d = p->dam;
        // Each die is replaced by its sides: a fire ball at level 20 gives 0 + 70 + 10 + 0 = 80,
        // the top of what roll() can return.
        return d.dice * d.sides + rlev * d.die_mul / d.die_div + d.add + rlev * d.lev_mul / d.lev_div;
    }
    // Counts only the direct hit; the cut of the worst curse is left out.
    if (const curse_row *k = find_row(curse_rows, spell)) return k->dice * k->sides;
    if (spell == RSF_MIND_BLAST) return MIND_BLAST_DICE * MIND_BLAST_SIDES;
    if (spell == RSF_BRAIN_SMASH) return BRAIN_SMASH_DICE * BRAIN_SMASH_SIDES;
    // Reached by summons, status effects, movement, healing and the silent spells, so 0 also
    // stands for "does no damage".
    return 0;
}

void cast_monster_spell(int m_idx, int spell)
{
    cast_state c{};
    c.m_idx = m_idx;
    c.mon = &mon_list[m_idx];
    c.race = &r_info[c.mon->race_idx];
    c.rlev = c.race->level ? c.race->level : 1;
    // Blindness and sight are noted before the spell takes effect. A spell that blinds the player
    // or carries the caster off is therefore still described and remembered as it was when cast.
    c.blind = p_ptr->timed[TMD_BLIND] != 0;
    c.seen = !c.blind && c.mon->visible;
    monster_desc(c.m_name, sizeof c.m_name, c.mon, 0);
    monster_desc(c.m_poss, sizeof c.m_poss, c.mon, MON_DESC_POSSESSIVE_PRONOUN);
    monster_desc(c.ddesc, sizeof c.ddesc, c.mon, MON_DESC_SHOW);
    // Copied before the effect, so the lore below doesn't read the monster's record after the
    // spell has had its way with it.
    const int race_idx = c.mon->race_idx;

    // The spells without an effect of their own use the turn silently; the drain disturbs
    // only a player it can drain.
    if (!spells_has(SPELLS_SILENT, spell) && spell != RSF_DRAIN_MANA) disturb(1, 0);
    // The families are tried in turn and the first row found handles the spell. Their order is
    // free as long as no spell stands in two tables; cast_other takes whatever is left.
    if (const missile_row *m = find_row(missile_rows, spell))
        cast_missile(&c, *m);
    else if (const breath_row *b = find_row(breath_rows, spell))
        cast_breath(&c, *b);
    else if (const projection_row *p = find_row(projection_rows, spell))
        cast_projection(&c, *p);
    else if (const curse_row *k = find_row(curse_rows, spell))
        cast_curse(&c, *k);
    else if (const summon_row *s = find_row(summon_rows, spell))
        cast_summon(&c, *s);
    else
        cast_other(&c, spell);

    monster_lore *lore = &l_list[race_idx];
    if (c.seen) {
        lore->known_spell_flags[spell_word(spell)] |= spell_bit(spell);
        // Spells numbered up to and including RSF_INNATE_LAST count as innate, the later ones as
        // cast.
        byte &casts = spell <= RSF_INNATE_LAST ? lore->innate_casts : lore->spell_casts;
        // Stops at 255, since one more would wrap the byte to 0.
        if (casts < 255) casts++;
    }
    // Looked at after the spell has run, and outside the test of sight: a death counts against the
    // race even if the player never saw the caster.
    if (p_ptr->is_dead && lore->player_deaths < 32767) lore->player_deaths++;
}
