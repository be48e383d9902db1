// Timed effects. A change is reported by the row's texts, raises the row's bits and
// settles the display at once; cuts, stun and hunger report changes of grade instead.
#include "player/timed.h"

#include <algorithm>
#include <iterator>

#include "game/disturb.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

namespace {

// Message types, by the sound each plays.
constexpr u16b MSG_RECOVER = 52;
// The grade setters pass these types themselves, because the stun and cuts rows of the table are
// blank.
constexpr u16b MSG_STUN = 74;
constexpr u16b MSG_CUT = 75;
constexpr u16b MSG_HUNGRY = 127;
constexpr u16b MSG_NOTICE = 128;

} // namespace

// begin, end, increase, decrease, redraw, update, message type (sound)
const timed_effect timed_effects[] = {
    {"You feel yourself moving faster!", "You feel yourself slow down.", nullptr, nullptr, 0, PU_BONUS,
     59}, // speed
    {"You feel yourself moving slower!", "You feel yourself speed up.", nullptr, nullptr, 0, PU_BONUS,
     60}, // slow
    {"You are blind.", "You blink and your eyes clear.", nullptr, nullptr, PR_MAP,
     PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS, 53}, // blind
    {"You are paralysed!", "You can move again.", "You are more paralysed!", "You are less paralysed.", 0, 0,
     57}, // paralyzed
    {"You are confused!", "You are no longer confused.", "You are more confused!",
     "You feel a little less confused.", 0, 0, 54}, // confused
    {"You are terrified!", "You feel bolder now.", "You are more scared!", "You feel a little less scared.",
     0, PU_BONUS, 56}, // afraid
    {"You feel drugged!", "You can see clearly again.", "You feel more drugged!", "You feel less drugged.",
     PR_MAP, 0, 58}, // drugged
    {"You are poisoned!", "You are no longer poisoned.", "You are more poisoned!", "You are less poisoned.",
     0, 0, 55},                                    // poisoned
    {nullptr, nullptr, nullptr, nullptr, 0, 0, 0}, // cuts: set_cut
    {nullptr, nullptr, nullptr, nullptr, 0, 0, 0}, // stun: set_stun
    {"You feel safe from evil!", "You no longer feel safe from evil.", "You feel even safer from evil!",
     "You feel less safe from evil.", 0, 0, 65}, // prot_evil
    {"You feel invulnerable!", "You feel vulnerable once more.", nullptr, nullptr, 0, PU_BONUS, 66}, // invuln
    {"You feel like a hero!", "You no longer feel heroic.", "You feel more like a hero!",
     "You feel less heroic.", 0, PU_BONUS, 63}, // hero
    {"You feel like a killing machine!", "You no longer feel berserk.", "You feel even more berserk!",
     "You feel less berserk.", 0, PU_BONUS, 64}, // berserk
    {"A mystic shield forms around your body!", "Your mystic shield crumbles away.",
     "The mystic shield strengthens.", "The mystic shield weakens.", 0, PU_BONUS, 61}, // shield
    {"You feel righteous!", "The prayer has expired.", "You feel more righteous!", "You feel less righteous.",
     0, PU_BONUS, 62}, // blessed
    {"Your eyes feel very sensitive!", "Your no longer feel so sensitive.", "Your eyes feel more sensitive!",
     "Your eyes feel less sensitive.", 0, PU_BONUS | PU_MONSTERS, 67}, // see_invis
    {"Your eyes begin to tingle!", "Your eyes stop tingling.", "Your eyes' tingling intensifies.",
     "Your eyes tingle less.", 0, PU_BONUS | PU_MONSTERS, 68}, // infrared
    {"You feel resistant to acid!", "You are no longer resistant to acid.",
     "You feel more resistant to acid!", "You feel less resistant to acid.", PR_STATUS, 0, 69}, // res_acid
    {"You feel resistant to electricity!", "You are no longer resistant to electricity.",
     "You feel more resistant to electricity!", "You feel less resistant to electricity.", PR_STATUS, 0,
     70}, // res_elec
    {"You feel resistant to fire!", "You are no longer resistant to fire.",
     "You feel more resistant to fire!", "You feel less resistant to fire.", PR_STATUS, 0, 71}, // res_fire
    {"You feel resistant to cold!", "You are no longer resistant to cold.",
     "You feel more resistant to cold!", "You feel less resistant to cold.", PR_STATUS, 0, 72}, // res_cold
    {"You feel resistant to poison!", "You are no longer resistant to poison.",
     "You feel more resistant to poison!", "You feel less resistant to poison.", 0, 0, 73}, // res_pois
    {"You feel resistant to confusion!", "You are no longer resistant to confusion.",
     "You feel more resistant to confusion!", "You feel less resistant to confusion.", PR_STATUS, PU_BONUS,
     0},
    {"You feel your memories fade.", "Your memories come flooding back.", nullptr, nullptr, 0, 0, 0},
    {"Your mind expands.", "Your horizons are once more limited.", "Your mind expands further.", nullptr, 0,
     PU_BONUS, 0},
    {"Your skin turns to stone.", "A fleshy shade returns to your skin.", nullptr, nullptr, 0, PU_BONUS, 0},
    {"You feel the need to run away, and fast!", "The urge to run dissipates.", nullptr, nullptr, 0, PU_BONUS,
     56},                                                                                        // afraid
    {"You start sprinting.", "You suddenly stop sprinting.", nullptr, nullptr, 0, PU_BONUS, 59}, // speed
};
// Rows are found by position, so their order must match the TMD_ indices. This checks only the
// count: two swapped rows would still build and show each other's texts.
static_assert(std::size(timed_effects) == TMD_MAX);

static bool valid_index(int idx)
{
    // Callers test this before reading p_ptr->timed[idx], which a bad index would overrun.
    return idx >= 0 && idx < TMD_MAX;
}

// What every noticed change ends with: the player stops, the bits are raised, the
// display is settled.
static void notice_change(u32b update, u32b redraw)
{
    // Only the interruption depends on the option; the bits are raised and handled either way.
    if (op_ptr->opt[OPT_disturb_state]) disturb(0);
    p_ptr->update |= update;
    // The status bit is added for every caller, so a row with redraw 0 still refreshes the status
    // display.
    p_ptr->redraw |= redraw | PR_STATUS;
    // The pending work is handled right here, so callers store the new value first; otherwise it
    // would be done with the old one.
    handle_stuff();
}

// True when a permanent protection makes the temporary one pointless to report.
static bool masked(int idx)
{
    const player_state &s = p_ptr->state;
    // Only these five effects have a lasting counterpart tested here; the first four look for
    // immunity, confusion for plain resistance.
    switch (idx) {
    case TMD_RESIST_ACID: return s.im_acid;
    case TMD_RESIST_ELEC: return s.im_elec;
    case TMD_RESIST_FIRE: return s.im_fire;
    case TMD_RESIST_COLD: return s.im_cold;
    case TMD_RESIST_CONF: return s.res_confu;
    default: return false;
    }
}

bool set_timed(int idx, int v, bool notify)
{
    // Clamping comes before the comparison, so pushing an effect already at the limit still higher
    // counts as no change, and a negative result ends it.
    v = std::clamp(v, 0, TIMED_MAX_TURNS);
    // The index test must stand first, since the second half reads the array with it.
    if (!valid_index(idx) || v == p_ptr->timed[idx]) return false;
    // Stun and cuts leave here before their rows are looked up. They report by grade, so notify
    // has no influence on them.
    if (idx == TMD_STUN) return set_stun(v);
    if (idx == TMD_CUT) return set_cut(v);

    const timed_effect &e = timed_effects[idx];
    // This mutes only a change between two nonzero values; the branches for an end and a start set
    // notify back to true.
    if (masked(idx)) notify = false;
    int old = p_ptr->timed[idx];
    if (v == 0) {
        // An end plays the recovery sound instead of the row's own type. A row without a text
        // stays silent but is still noticed.
        if (e.on_end) message(MSG_RECOVER, 0, e.on_end);
        notify = true;
    } else if (old == 0) {
        if (e.on_begin) message(e.msg_type, 0, e.on_begin);
        notify = true;
    } else if (notify) {
        // Some rows have no text for growing or shrinking; such a change prints nothing, yet with
        // notify set it still raises the bits.
        const char *text = v < old ? e.on_decrease : e.on_increase;
        if (text) message(e.msg_type, 0, text);
    }

    // The value is stored before the sprint's aftermath, because starting the slowness goes
    // through set_timed again and may settle the display, by which time the sprint must already
    // read 0.
    p_ptr->timed[idx] = static_cast<s16b>(v);
    // Every sprint ends in a while of slowness.
    if (idx == TMD_SPRINT && v == 0) inc_timed(TMD_SLOW, 100, true);

    // False here does not mean unchanged: the new value is kept, but no bits are raised and the
    // player is not disturbed. A quiet countdown from 20 to 19 ends this way.
    if (!notify) return false;
    notice_change(e.flag_update, e.flag_redraw);
    return true;
}

bool inc_timed(int idx, int v, bool notify)
{
    if (!valid_index(idx)) return false;
    // The index is checked above because the current value is read here, before set_timed can test
    // it. The sum may pass the limit; set_timed clamps it.
    return set_timed(idx, p_ptr->timed[idx] + v, notify);
}

bool dec_timed(int idx, int v, bool notify)
{
    if (!valid_index(idx)) return false;
    // Taking off more than is left is fine: 5 - 10 = -5 is clamped to 0 and ends the effect with
    // its recovery text.
    return set_timed(idx, p_ptr->timed[idx] - v, notify);
}

bool clear_timed(int idx, bool notify)
{
    // No index check is needed, as nothing is read before set_timed makes its own.
    return set_timed(idx, 0, notify);
}

namespace {

int stun_grade(int v)
{
    // The bounds belong to the lower grade: 50 is grade 1 and 51 grade 2, 100 is grade 2 and 101
    // grade 3.
    if (v > 100) return 3;
    if (v > 50) return 2;
    return v > 0 ? 1 : 0;
}

int cut_grade(int v)
{
    // Seven limits make eight grades, 0 to 7, and set_cut needs a text for each grade above 0. A
    // limit belongs to the grade below it: 10 is a graze, 11 a light cut.
    constexpr int limits[] = {0, 10, 25, 50, 100, 200, 1000};
    int grade = 0;
    // The size test comes first so that a cut above 1000 stops at grade 7 instead of reading past
    // the limits.
    while (grade < static_cast<int>(std::size(limits)) && v > limits[grade])
        grade++;
    return grade;
}

// A graded condition: the message of a rise to a new grade, the recovery message, and a
// silent change between the other grades.
bool set_graded(int idx, int v, int (*grade_of)(int), const char *const *rise_texts, u16b rise_type,
                const char *recovered)
{
    // Clamped again because set_stun and set_cut can be called directly, without passing through
    // set_timed.
    v = std::clamp(v, 0, TIMED_MAX_TURNS);
    int old_grade = grade_of(p_ptr->timed[idx]);
    int new_grade = grade_of(v);
    // A rise always lands on grade 1 or more, so the null at index 0 of the texts is not used. A
    // jump over several grades prints only the last one's text.
    if (new_grade > old_grade)
        message(rise_type, 0, rise_texts[new_grade]);
    else if (new_grade < old_grade && new_grade == 0)
        message(MSG_RECOVER, 0, recovered);
    // Stored even if the grade stays the same: a cut going from 30 to 40 remains grade 3, keeps
    // the 40 and returns false.
    p_ptr->timed[idx] = static_cast<s16b>(v);
    if (new_grade == old_grade) return false;
    // Reached on any change of grade, including a silent fall such as a cut from 60 to 40, so the
    // bonuses are refreshed then too.
    notice_change(PU_BONUS, 0);
    return true;
}

} // namespace

bool set_stun(int v)
{
    // Indexed by the result of stun_grade, so a new grade there needs a text here.
    static const char *const rises[] = {nullptr, "You have been stunned.", "You have been heavily stunned.",
                                        "You have been knocked out."};
    return set_graded(TMD_STUN, v, stun_grade, rises, MSG_STUN, "You are no longer stunned.");
}

bool set_cut(int v)
{
    static const char *const rises[] = {nullptr,
                                        "You have been given a graze.",
                                        "You have been given a light cut.",
                                        "You have been given a bad cut.",
                                        "You have been given a nasty cut.",
                                        "You have been given a severe cut.",
                                        "You have been given a deep gash.",
                                        "You have been given a mortal wound."};
    return set_graded(TMD_CUT, v, cut_grade, rises, MSG_CUT, "You are no longer bleeding.");
}

// Hunger grades: faint, weak, hungry, fed, full, gorged.
static int food_grade(int v)
{
    // Here a bound belongs to the grade it opens, the reverse of cut_grade: 499 is grade 0 and 500
    // grade 1. Five starts make six grades.
    constexpr int starts[] = {500, 1000, 2000, 10000, 15000};
    int grade = 0;
    while (grade < static_cast<int>(std::size(starts)) && v >= starts[grade])
        grade++;
    return grade;
}

bool set_food(int v)
{
    struct fall {
        u16b sound;
        const char *text;
    };
    // Indexed by the grade arrived at. Grade 0 cannot be reached by a rise, hence the null.
    static const char *const rises[] = {
        nullptr,         "You are still weak.",      "You are still hungry.", "You are no longer hungry.",
        "You are full!", "You have gorged yourself!"};
    // Also indexed by the grade arrived at, but with five entries, since a fall cannot end in
    // grade 5.
    static const fall falls[] = {{MSG_NOTICE, "You are getting faint from hunger!"},
                                 {MSG_NOTICE, "You are getting weak from hunger!"},
                                 {MSG_HUNGRY, "You are getting hungry."},
                                 {MSG_NOTICE, "You are no longer full."},
                                 {MSG_NOTICE, "You are no longer gorged."}};
    v = std::clamp(v, 0, FOOD_MAX);
    int old_grade = food_grade(p_ptr->food);
    int new_grade = food_grade(v);
    // Only the final grade speaks: eating from 900 to 12000 goes from grade 1 to 4 and prints just
    // "You are full!".
    if (new_grade > old_grade) {
        msg_print(rises[new_grade]);
    } else if (new_grade < old_grade) {
        // The sound is played separately because msg_print is given only the text.
        sound(falls[new_grade].sound);
        msg_print(falls[new_grade].text);
    }
    // Kept before the grade test, so ordinary digestion within a grade is recorded although the
    // function returns false.
    p_ptr->food = static_cast<s16b>(v);
    if (new_grade == old_grade) return false;
    notice_change(PU_BONUS, 0);
    return true;
}
