// The recall text of a monster race, built paragraph by paragraph from a working copy of
// the player's memory of it. Every phrase list is keyed by the named flag bits, so a
// keyword added to the monster file cannot shift a phrase onto the wrong power.
#include "world/mon_recall.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/color.h"
#include "core/front_end.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/monster_keywords.h"
#include "data/option_numbers.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/bonuses.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"
#include "player/timed.h"
#include "ui/message_line.h"
#include "ui/text_out.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

// Writes what the player knows of a monster race as running text, and finds a race by its name.
// describe_monster copies the stored lore, adds what is obvious or cheated, and hands the copy to
// the paragraph functions in reading order. Those test the lore's known flags and counters to
// decide what may be said, and take the numbers themselves from r_info. Flag words become
// sentences through collect, which gathers phrases, and output_list, which joins them. The output
// goes through text_out, so text_out_hook has to be set first, as screen_roff and display_roff do.
const char *const wd_he[3] = {"it", "he", "she"};
const char *const wd_his[3] = {"its", "his", "her"};
static const char *const wd_he_cap[3] = {"It", "He", "She"};

// The result indexes the three pronoun arrays, so it must stay within 0 to 2 and in their order.
// Female is tested first and wins if both flags are set.
static int gender_of(const monster_race *race)
{
    if (race->flags0 & RF0_FEMALE) return 2;
    if (race->flags0 & RF0_MALE) return 1;
    return 0;
}

// The sign of n carries the conjunction: 3 gives "a, b, and c", -3 gives "a, b, or c", and two
// items are joined without a comma. With 0 nothing is written.
void output_list(const char *const list[], int n, byte attr)
{
    const char *conjunction = n < 0 ? "or " : "and ";
    const int count = n < 0 ? -n : n;
    for (int i = 0; i < count; i++) {
        if (i) {
            text_out(count < 3 ? " " : ", ");
            if (i == count - 1) text_out("%s", conjunction);
        }
        // The phrase is passed as an argument to "%s" and not as the format, so a percent sign in
        // it would print as it stands.
        text_out_c(attr, "%s", list[i]);
    }
}

// An empty list writes nothing at all, which lets callers pass the count from collect without
// testing it. A negative n goes through to output_list and gives "or".
void output_desc_list(int gender, const char *verb, const char *const list[], int n, byte attr)
{
    if (!n) return;
    text_out("%s %s ", wd_he_cap[gender], verb);
    output_list(list, n, attr);
    text_out(".  ");
}

// Deeper races need fewer kills, and the comparison is strict. At level 30 an ordinary race has
// 304 / 34 = 8 and so needs 9 kills, while a unique has 304 / 75 = 4 and needs 5.
bool know_armor(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    const s32b level = race->level;
    s32b needed = (race->flags0 & RF0_UNIQUE) ? 304 / (5 * level / 4 + 38) : 304 / (level + 4);
    return lore->kills_total > needed;
}

// Bigger dice need more sightings of the blow, deeper races fewer. For 3d6 at level 20 the bar is
// 80 * 18 = 1440 against 24 per sighting, so 60 are needed; a unique counts double but must exceed
// the bar, which takes 31.
bool know_damage(int r_idx, const monster_lore *lore, int blow)
{
    const monster_race *race = &r_info[r_idx];
    const s32b level = race->level;
    const s32b seen = lore->blows_seen[blow];
    const s32b dice = race->blow[blow].dice * race->blow[blow].sides;
    if (race->flags0 & RF0_UNIQUE) return 2 * seen * (level + 4) > 80 * dice;
    return seen * (level + 4) >= 80 * dice;
}

// Writes into the lore it is given, so the caller has to pass a copy if the player's real memory
// is to stay as it is.
void cheat_monster_lore(int r_idx, monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    lore->kills_total = 32767;
    lore->times_ignored = lore->times_woken = 255;
    // Empty blow slots are left alone, so only real blows are marked as seen.
    for (int i = 0; i < MONSTER_BLOW_MAX; i++)
        if (race->blow[i].method || race->blow[i].effect) lore->blows_seen[i] = 255;

    // Only the largest of the DROP_1 to DROP_4 flags counts, and the two chance flags add one
    // each, so the total is at most 8. Zeroing one of the two maxima afterwards makes
    // describe_monster_drop leave out that kind.
    int drops = 0;
    if (race->flags0 & RF0_DROP_4)
        drops = 6;
    else if (race->flags0 & RF0_DROP_3)
        drops = 4;
    else if (race->flags0 & (RF0_DROP_2 | RF0_DROP_1))
        drops = 3;
    if (race->flags0 & RF0_DROP_40) drops++;
    if (race->flags0 & RF0_DROP_60) drops++;
    lore->max_item_drop = lore->max_gold_drop = static_cast<byte>(drops);
    if (race->flags0 & RF0_ONLY_GOLD) lore->max_item_drop = 0;
    if (race->flags0 & RF0_ONLY_ITEM) lore->max_gold_drop = 0;

    // Their sum of 510 is over the 100 casts that describe_monster_spells asks for before it gives
    // an exact frequency.
    lore->innate_casts = lore->spell_casts = 255;
    lore_learn_flags(lore, race);
}

// A unique is judged by max_num, where 0 means it is dead, and other races by their kill counts.
// Kills in this life are preferred to the ancestors' total.
void describe_monster_kills(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    const int gender = gender_of(race);
    const int deaths = lore->player_deaths;
    bool wrote = true;

    if (lore->known_flags[0] & RF0_UNIQUE) {
        if (deaths > 0) {
            text_out("%s has slain %d of your ancestors", wd_he_cap[gender], deaths);
            if (race->max_num)
                text_out(", who remain%s unavenged.  ", deaths == 1 ? "s" : "");
            else
                text_out(", but you have taken revenge!  ");
        } else if (!race->max_num) {
            text_out("You have slain this foe.  ");
        } else {
            // A living unique that has killed no ancestor yields no sentence, and the flag then
            // suppresses the line break as well, so no blank line opens the recall.
            wrote = false;
        }
    } else if (deaths > 0) {
        text_out("%d of your ancestors %s been killed by this creature, ", deaths,
                 deaths == 1 ? "has" : "have");
        if (lore->kills_this_life)
            text_out("and you have exterminated at least %d of the creatures.  ", lore->kills_this_life);
        else if (lore->kills_total)
            text_out("and %s have exterminated at least %d of the creatures.  ", "your ancestors",
                     lore->kills_total);
        else
            text_out_c(COLOR_RED, "and %s is not ever known to have been defeated.  ", wd_he[gender]);
    } else if (lore->kills_this_life) {
        text_out("You have killed at least %d of these creatures.  ", lore->kills_this_life);
    } else if (lore->kills_total) {
        text_out("Your ancestors have killed at least %d of these creatures.  ", lore->kills_total);
    } else {
        text_out("No battles to the death are recalled.  ");
    }
    if (wrote) text_out("\n");
}

void describe_monster_desc(int r_idx)
{
    const monster_race *race = &r_info[r_idx];
    // race->text is an offset into the shared r_text block, and 0 stands for no description. The
    // line break is written either way.
    if (r_text && race->text) text_out("%s", r_text + race->text);
    text_out("\n");
}

void describe_monster_kind(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    const u32b known0 = lore->known_flags[0], known2 = lore->known_flags[2];

    text_out("This");
    const struct {
        u32b flag;
        const char *word;
    } adjectives[] = {
        {RF2_ANIMAL, " natural"}, {RF2_EVIL, " evil"}, {RF2_UNDEAD, " undead"}, {RF2_METAL, " metal"}};
    // Every known adjective is added in turn, so a race can be both natural and evil, whereas the
    // noun below is chosen once.
    for (const auto &a : adjectives)
        if (known2 & a.flag) text_out("%s", a.word);
    const struct {
        u32b flag;
        const char *word;
    } kinds[] = {{RF2_DRAGON, " dragon"},
                 {RF2_DEMON, " demon"},
                 {RF2_GIANT, " giant"},
                 {RF2_TROLL, " troll"},
                 {RF2_ORC, " orc"}};
    const char *kind = " creature";
    // The first match ends the search, so the table order sets the priority: a race known as both
    // dragon and demon is called a dragon. Without a match it stays a creature.
    for (const auto &k : kinds) {
        if (known2 & k.flag) {
            kind = k.word;
            break;
        }
    }
    text_out("%s", kind);

    if (race->level == 0) {
        text_out(" lives in the town");
    } else {
        text_out((known0 & RF0_FORCE_DEPTH) ? " is found " : " is normally found ");
        text_out("at depths of ");
        // Red marks a race native to a level deeper than the character has reached. The depth in
        // feet is 50 per level, so level 30 reads 1500 feet.
        const byte depth_attr = race->level > p_ptr->max_depth ? COLOR_RED : COLOR_L_GREEN;
        text_out_c(depth_attr, "%d", race->level * 50);
        text_out(" feet (level ");
        text_out_c(depth_attr, "%d", race->level);
        text_out(")");
    }

    text_out(", and");
    text_out(" moves");
    const bool rand25 = known0 & RF0_RAND_25, rand50 = known0 & RF0_RAND_50;
    if (rand25 || rand50) {
        if (rand25 && rand50)
            text_out(" extremely");
        else if (rand50)
            text_out(" somewhat");
        else
            text_out(" a bit");
        text_out(" erratically");
        // The joining word is needed only if a speed phrase such as "quickly" follows. At speed
        // 110 the text runs on as "erratically at normal speed".
        if (race->speed != 110) text_out(", and");
    }

    // 110 is the normal speed and the bounds are strict: 120 is plainly "quickly", 121 to 130
    // "very", and above that "incredibly". On the slow side 100 to 109 is "slowly", 90 to 99
    // "very", and less is "incredibly".
    const int speed = race->speed;
    if (speed > 110) {
        if (speed > 130)
            text_out_c(COLOR_GREEN, " incredibly");
        else if (speed > 120)
            text_out_c(COLOR_GREEN, " very");
        text_out_c(COLOR_GREEN, " quickly");
    } else if (speed < 110) {
        if (speed < 90)
            text_out_c(COLOR_GREEN, " incredibly");
        else if (speed < 100)
            text_out_c(COLOR_GREEN, " very");
        text_out_c(COLOR_GREEN, " slowly");
    } else {
        text_out(" at ");
        text_out_c(COLOR_GREEN, "normal speed");
    }

    if (known0 & RF0_NEVER_MOVE) text_out(", but does not deign to chase intruders");
    text_out(".  ");
}

void describe_monster_exp(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    text_out((lore->known_flags[0] & RF0_UNIQUE) ? "Killing" : "A kill of");
    text_out(" this creature");

    // The floor of 1 keeps the divisions below from dividing by zero.
    const long level = std::max<long>(p_ptr->level, 1);
    const long exp = static_cast<long>(race->level) * race->mexp;
    // The fraction is worked in thousandths and rounded to hundredths. A level 10 race worth 35 to
    // a level 12 character gives 350 / 12 = 29 with 2 left over; 2 * 1000 / 12 = 166, and (166 +
    // 5) / 10 = 17, so it reads 29.17.
    const long whole = exp / level;
    const long hundredths = ((exp % level) * 1000 / level + 5) / 10;
    text_out(" is worth ");
    if (hundredths)
        text_out_c(COLOR_ORANGE, "%ld.%02ld", whole, hundredths);
    else
        text_out_c(COLOR_ORANGE, "%ld", whole);
    text_out(" point%s", (whole == 1 && !hundredths) ? "" : "s");

    // These levels are spoken with a leading vowel: an 8th, an 11th, an 18th.
    const char *article = (level == 8 || level == 11 || level == 18) ? "n" : "";
    const char *suffix = "th";
    // The tens digit is tested first so that 11, 12 and 13 keep "th", while 21, 22 and 23 get
    // "st", "nd" and "rd".
    if (level / 10 != 1) {
        if (level % 10 == 1)
            suffix = "st";
        else if (level % 10 == 2)
            suffix = "nd";
        else if (level % 10 == 3)
            suffix = "rd";
    }
    text_out(" for a%s %lu%s level character.  ", article, static_cast<unsigned long>(level), suffix);
}

namespace {
// One row pairs a flag bit with the words that finish a sentence such as "It may ...". The rows'
// order is the order in which the phrases are printed.
struct flag_phrase {
    u32b flag;
    const char *phrase;
};
} // namespace

// Innate attacks, from spell word 0.
static constexpr flag_phrase innate_phrases[] = {
    {RSF0_SHRIEK, "shriek for help"}, {1u << 1, "do something"},       {1u << 2, "do something"},
    {1u << 3, "do something"},        {RSF0_ARROW_1, "fire an arrow"}, {RSF0_ARROW_2, "fire arrows"},
    {RSF0_ARROW_3, "fire a missile"}, {RSF0_ARROW_4, "fire missiles"}, {RSF0_BOULDER, "throw boulders"},
};
// Bits written as plain shifts in these tables have no keyword of their own but still get a vague
// phrase, so a set bit is not passed over in silence.
static_assert(std::size(innate_phrases) == 9);

// Breaths, from spell word 0, in bit order.
static constexpr flag_phrase breath_phrases[] = {
    {RSF0_BR_ACID, "acid"},    {RSF0_BR_ELEC, "lightning"}, {RSF0_BR_FIRE, "fire"},
    {RSF0_BR_COLD, "frost"},   {RSF0_BR_POIS, "poison"},    {RSF0_BR_NETH, "nether"},
    {RSF0_BR_LITE, "light"},   {RSF0_BR_DARK, "darkness"},  {RSF0_BR_CONF, "confusion"},
    {RSF0_BR_SOUN, "sound"},   {RSF0_BR_CHAO, "chaos"},     {RSF0_BR_DISE, "disenchantment"},
    {RSF0_BR_NEXU, "nexus"},   {RSF0_BR_TIME, "time"},      {RSF0_BR_INER, "inertia"},
    {RSF0_BR_GRAV, "gravity"}, {RSF0_BR_SHAR, "shards"},    {RSF0_BR_PLAS, "plasma"},
    {RSF0_BR_WALL, "force"},   {RSF0_BR_MANA, "mana"},      {1u << 28, "something"},
    {1u << 29, "something"},   {1u << 30, "something"},
};
static_assert(std::size(breath_phrases) == 23);

// Spells of word 1, in bit order.
static constexpr flag_phrase magic1_phrases[] = {
    {RSF1_BA_ACID, "produce acid balls"},
    {RSF1_BA_ELEC, "produce lightning balls"},
    {RSF1_BA_FIRE, "produce fire balls"},
    {RSF1_BA_COLD, "produce frost balls"},
    {RSF1_BA_POIS, "produce poison balls"},
    {RSF1_BA_NETH, "produce nether balls"},
    {RSF1_BA_WATE, "produce water balls"},
    {RSF1_BA_MANA, "invoke mana storms"},
    {RSF1_BA_DARK, "invoke darkness storms"},
    {RSF1_DRAIN_MANA, "drain mana"},
    {RSF1_MIND_BLAST, "cause mind blasting"},
    {RSF1_BRAIN_SMASH, "cause brain smashing"},
    {RSF1_CAUSE_1, "cause light wounds"},
    {RSF1_CAUSE_2, "cause serious wounds"},
    {RSF1_CAUSE_3, "cause critical wounds"},
    {RSF1_CAUSE_4, "cause mortal wounds"},
    {RSF1_BO_ACID, "produce acid bolts"},
    {RSF1_BO_ELEC, "produce lightning bolts"},
    {RSF1_BO_FIRE, "produce fire bolts"},
    {RSF1_BO_COLD, "produce frost bolts"},
    {RSF1_BO_POIS, "produce poison bolts"},
    {RSF1_BO_NETH, "produce nether bolts"},
    {RSF1_BO_WATE, "produce water bolts"},
    {RSF1_BO_MANA, "produce mana bolts"},
    {RSF1_BO_PLAS, "produce plasma bolts"},
    {RSF1_BO_ICEE, "produce ice bolts"},
    {RSF1_MISSILE, "produce magic missiles"},
    {RSF1_SCARE, "terrify"},
    {RSF1_BLIND, "blind"},
    {RSF1_CONF, "confuse"},
    {RSF1_SLOW, "slow"},
    {RSF1_HOLD, "paralyze"},
};
static_assert(std::size(magic1_phrases) == 32);

// Spells of word 2: the tricks in bit order, then the summons, the greatest last.
static constexpr flag_phrase magic2_phrases[] = {
    {RSF2_HASTE, "haste-self"},
    {1u << 1, "do something"},
    {RSF2_HEAL, "heal-self"},
    {1u << 3, "do something"},
    {RSF2_BLINK, "blink-self"},
    {RSF2_TPORT, "teleport-self"},
    {1u << 6, "do something"},
    {1u << 7, "do something"},
    {RSF2_TELE_TO, "teleport to"},
    {RSF2_TELE_AWAY, "teleport away"},
    {RSF2_TELE_LEVEL, "teleport level"},
    {1u << 11, "do something"},
    {RSF2_DARKNESS, "create darkness"},
    {RSF2_TRAPS, "create traps"},
    {RSF2_FORGET, "cause amnesia"},
    {1u << 15, "do something"},
    {RSF2_S_KIN, "summon similar monsters"},
    {RSF2_S_MONSTER, "summon a monster"},
    {RSF2_S_MONSTERS, "summon monsters"},
    {RSF2_S_ANIMAL, "summon animals"},
    {RSF2_S_SPIDER, "summon spiders"},
    {RSF2_S_HOUND, "summon hounds"},
    {RSF2_S_HYDRA, "summon hydras"},
    {RSF2_S_ANGEL, "summon an angel"},
    {RSF2_S_DEMON, "summon a demon"},
    {RSF2_S_UNDEAD, "summon an undead"},
    {RSF2_S_DRAGON, "summon a dragon"},
    {RSF2_S_HI_UNDEAD, "summon greater undead"},
    {RSF2_S_HI_DRAGON, "summon ancient dragons"},
    {RSF2_S_HI_DEMON, "summon greater demons"},
    {RSF2_S_WRAITH, "summon shadelords"},
    {RSF2_S_UNIQUE, "summon uniques"},
};
// This table and the one for word 1 are collected into the same array, so their combined size of
// 64 is a limit for describe_monster_spells too.
static_assert(std::size(magic2_phrases) == 32);

// Fills list with the phrases whose flags the word has; their number.
template <std::size_t N>
static int collect(const flag_phrase (&table)[N], u32b word, const char **list, int count)
{
    // Phrases are appended from position count on and the new total is returned, so several tables
    // can be chained into one list. The array must have room for count plus the whole table.
    for (const flag_phrase &p : table)
        if (word & p.flag) list[count++] = p.phrase;
    return count;
}

// Innate attacks form a sentence of their own. Breaths and spells share a second one, which is
// closed only after the frequency clause, so each part has to know whether the other was written.
void describe_monster_spells(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    const int gender = gender_of(race);
    // Sized for the worst case: all 32 phrases of word 1 followed by all 32 of word 2. A row added
    // to either table needs a larger array.
    const char *list[64];

    int n = collect(innate_phrases, lore->known_spell_flags[0], list, 0);
    output_desc_list(gender, "may", list, -n, COLOR_WHITE);

    // The array is filled again from the start, which is fine because the innate phrases have
    // already been printed.
    const int breaths = collect(breath_phrases, lore->known_spell_flags[0], list, 0);
    if (breaths) {
        text_out("%s may ", wd_he_cap[gender]);
        text_out_c(COLOR_L_RED, "breathe ");
        output_list(list, -breaths, COLOR_WHITE);
    }

    n = collect(magic1_phrases, lore->known_spell_flags[1], list, 0);
    // Starting at n places these phrases behind those of word 1, so both words come out as one
    // list with a single "or".
    n = collect(magic2_phrases, lore->known_spell_flags[2], list, n);
    if (n) {
        if (breaths)
            text_out(", and is also ");
        else
            text_out("%s is ", wd_he_cap[gender]);
        text_out_c(COLOR_L_RED, "magical");
        text_out(", casting spells");
        if (lore->known_flags[1] & RF1_SMART) text_out(" intelligently");
        text_out(" which ");
        output_list(list, -n, COLOR_WHITE);
    }

    if (breaths || n) {
        // Innate attacks and spells are pooled, both in the number seen and in the average
        // frequency.
        const int casts = lore->innate_casts + lore->spell_casts;
        int average = (race->freq_innate + race->freq_spell) / 2;
        // A race that casts with no frequency at all gets no frequency clause.
        if (average > 0 && casts > 100) {
            text_out("; ");
            text_out_c(COLOR_L_GREEN, "1");
            text_out(" time in ");
            text_out_c(COLOR_L_GREEN, "%d", 100 / average);
        } else if (average > 0 && casts) {
            // After 100 casts or fewer the frequency is rounded up to a multiple of ten and called
            // "about". An average of 13 becomes 20 and reads 1 time in 5, where the exact branch
            // would say 1 in 7.
            average = (average + 9) / 10 * 10;
            text_out("; about ");
            text_out_c(COLOR_L_GREEN, "1");
            text_out(" time in ");
            text_out_c(COLOR_L_GREEN, "%d", 100 / average);
        }
        text_out(".  ");
    }
}

void describe_monster_toughness(int r_idx, const monster_lore *lore)
{
    // Without enough kills the whole sentence is left out, so armour and life become known
    // together.
    if (!know_armor(r_idx, lore)) return;
    const monster_race *race = &r_info[r_idx];
    text_out("%s has an armor rating of ", wd_he_cap[gender_of(race)]);
    text_out_c(COLOR_L_GREEN, "%d", race->armour);
    text_out(", and a");
    // Completes the "a" written just before to "an average". A unique is a single creature, so its
    // life is not called an average.
    if (!(lore->known_flags[0] & RF0_UNIQUE)) text_out("n average");
    text_out(" life rating of ");
    text_out_c(COLOR_L_GREEN, "%d", race->hit_points);
    text_out(".  ");
}

static constexpr flag_phrase can_phrases[] = {
    {RF1_OPEN_DOOR, "open doors"},
    {RF1_BASH_DOOR, "bash down doors"},
    {RF1_PASS_WALL, "pass through walls"},
    {RF1_KILL_WALL, "bore through walls"},
    {RF1_MOVE_BODY, "push past weaker monsters"},
    {RF1_KILL_BODY, "destroy weaker monsters"},
    {RF1_TAKE_ITEM, "pick up objects"},
    {RF1_KILL_ITEM, "destroy objects"},
};
static constexpr flag_phrase is_phrases[] = {
    {RF1_INVISIBLE, "invisible"},
    {RF1_COLD_BLOOD, "cold blooded"},
    {RF1_EMPTY_MIND, "not detected by telepathy"},
    {RF1_WEIRD_MIND, "rarely detected by telepathy"},
};
static constexpr flag_phrase hurt_phrases[] = {
    {RF2_HURT_ROCK, "rock remover"},
    {RF2_HURT_LITE, "bright light"},
    {RF2_HURT_FIRE, "fire"},
    {RF2_HURT_COLD, "cold"},
};
static constexpr flag_phrase resist_phrases[] = {
    {RF2_IM_ACID, "acid"},    {RF2_IM_ELEC, "lightning"},
    {RF2_IM_FIRE, "fire"},    {RF2_IM_COLD, "cold"},
    {RF2_IM_POIS, "poison"},  {RF2_IM_WATER, "water"},
    {RF2_RES_NETH, "nether"}, {RF2_RES_PLAS, "plasma"},
    {RF2_RES_NEXUS, "nexus"}, {RF2_RES_DISE, "disenchantment"},
};
static constexpr flag_phrase immune_phrases[] = {
    {RF2_NO_STUN, "stunned"},
    {RF2_NO_FEAR, "frightened"},
    {RF2_NO_CONF, "confused"},
    {RF2_NO_SLEEP, "slept"},
};
// The array in describe_monster_abilities holds 16 phrases and takes one of these tables at a
// time. Pinning the sizes makes a longer table show up at compile time.
static_assert(std::size(can_phrases) == 8 && std::size(is_phrases) == 4 && std::size(hurt_phrases) == 4 &&
              std::size(resist_phrases) == 10 && std::size(immune_phrases) == 4);

// How readily a race notices intruders, by its sleep value: the first row it exceeds.
static constexpr struct {
    // The bound is exclusive, and the rows must stay in falling order because the first match is
    // used. A sleep value of 50 passes over 200, 95 and 75 and stops at 45, "tends to overlook".
    int above;
    const char *phrase;
} alertness_phrases[] = {
    {200, "prefers to ignore"},         {95, "pays very little attention to"},
    {75, "pays little attention to"},   {45, "tends to overlook"},
    {25, "takes quite a while to see"}, {10, "takes a while to see"},
    {5, "is fairly observant of"},      {3, "is observant of"},
    {1, "is very observant of"},        {0, "is vigilant for"},
};

void describe_monster_abilities(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    const int gender = gender_of(race);
    const u32b known0 = lore->known_flags[0], known1 = lore->known_flags[1], known2 = lore->known_flags[2];
    const char *list[16];

    // The array and the call that fills it stand in the same argument list. That works in
    // whichever order they are evaluated, because only the array's address is passed and it is
    // read after collect has returned.
    output_desc_list(gender, "can", list, collect(can_phrases, known1, list, 0), COLOR_WHITE);
    output_desc_list(gender, "is", list, collect(is_phrases, known1, list, 0), COLOR_WHITE);
    if (known1 & RF1_MULTIPLY) text_out("%s breeds explosively.  ", wd_he_cap[gender]);
    if (known1 & RF1_REGENERATE) text_out("%s regenerates quickly.  ", wd_he_cap[gender]);

    // One sentence of up to three clauses: what hurts it, what it resists, what it is proof against.
    bool clause = false;
    // Each clause has two openings: `first` starts the sentence with the pronoun, `then` carries
    // on from an earlier clause. A race might read "It is hurt by fire, but resists cold, and
    // cannot be stunned or slept." The capture by reference lets one call tell the next that the
    // sentence is open.
    auto add_clause = [&](const char *first, const char *then, int n, bool any_of, byte attr) {
        if (!n) return;
        if (clause)
            text_out("%s", then);
        else
            text_out("%s %s", wd_he_cap[gender], first);
        output_list(list, any_of ? -n : n, attr);
        clause = true;
    };
    // This is the first clause, so its continuation text is never needed and is left empty.
    add_clause("is hurt by ", "", collect(hurt_phrases, known2, list, 0), false, COLOR_YELLOW);
    add_clause("resists ", ", but resists ", collect(resist_phrases, known2, list, 0), false, COLOR_ORANGE);
    add_clause("cannot be ", ", and cannot be ", collect(immune_phrases, known2, list, 0), true,
               COLOR_ORANGE);
    if (clause) text_out(".  ");

    const long woken = lore->times_woken;
    // Light sleepers are understood sooner: a sleep value of 50 takes 8 wakings, since 64 exceeds
    // 50 and 49 does not. A full count of ignored encounters also suffices, as do ten kills for a
    // race that does not sleep at all.
    if (woken * woken > race->sleep || lore->times_ignored == 255 ||
        (race->sleep == 0 && lore->kills_total > 9)) {
        // This stands when no row matches, which is the case for a sleep value of 0.
        const char *phrase = "is ever vigilant for";
        for (const auto &a : alertness_phrases) {
            if (race->sleep > a.above) {
                phrase = a.phrase;
                break;
            }
        }
        text_out("%s %s intruders, which %s may notice from ", wd_he_cap[gender], phrase, wd_he[gender]);
        text_out_c(COLOR_L_GREEN, "%d", race->vision * 10);
        text_out(" feet.  ");
    }

    // Escorts take precedence, so a race with both kinds of company gets one sentence.
    if (known0 & (RF0_ESCORT | RF0_ESCORTS))
        text_out("%s usually appears with escorts.  ", wd_he_cap[gender]);
    else if (known0 & (RF0_FRIEND | RF0_FRIENDS))
        text_out("%s usually appears in groups.  ", wd_he_cap[gender]);
}

void describe_monster_drop(int r_idx, const monster_lore *lore)
{
    if (!lore->max_gold_drop && !lore->max_item_drop) return;
    const monster_race *race = &r_info[r_idx];
    // One number serves both kinds, so the larger maximum is used, and it decides between singular
    // and plural for objects and treasure alike.
    const int n = std::max(lore->max_gold_drop, lore->max_item_drop);

    text_out("%s may carry", wd_he_cap[gender_of(race)]);
    if (n == 1)
        text_out(" a single ");
    else if (n == 2)
        text_out(" one or two ");
    else
        text_out(" up to %d ", n);
    // The better quality is tested first, so a race known for both is described as carrying
    // exceptional things.
    if (lore->known_flags[0] & RF0_DROP_GREAT)
        text_out("exceptional ");
    else if (lore->known_flags[0] & RF0_DROP_GOOD)
        text_out("good ");
    if (lore->max_item_drop) text_out("object%s", n == 1 ? "" : "s");
    if (lore->max_item_drop && lore->max_gold_drop) text_out(" or ");
    if (lore->max_gold_drop) text_out("treasure%s", n == 1 ? "" : "s");
    text_out(".  ");
}

// Method phrases by method number; the unnamed methods do something weird.
static const char *method_phrase(int method)
{
    // Method 0 marks an empty blow slot and is skipped by the caller, so the default is reached by
    // numbers that have no name here.
    switch (method) {
    case RBM_HIT: return "hit";
    case RBM_TOUCH: return "touch";
    case RBM_PUNCH: return "punch";
    case RBM_KICK: return "kick";
    case RBM_CLAW: return "claw";
    case RBM_BITE: return "bite";
    case RBM_STING: return "sting";
    case RBM_BUTT: return "butt";
    case RBM_CRUSH: return "crush";
    case RBM_ENGULF: return "engulf";
    case RBM_CRAWL: return "crawl on you";
    case RBM_DROOL: return "drool on you";
    case RBM_SPIT: return "spit";
    case RBM_GAZE: return "gaze";
    case RBM_WAIL: return "wail";
    case RBM_SPORE: return "release spores";
    case RBM_BEG: return "beg";
    case RBM_INSULT: return "insult";
    case RBM_MOAN: return "moan";
    default: return "do something weird";
    }
}

// Effect phrases by effect number; null for an effect with none.
static const char *effect_phrase(int effect)
{
    // The position in the array is the effect number, so a new effect needs its phrase at exactly
    // that index. A shifted row would give later effects the wrong words.
    static constexpr const char *phrases[RBE_MAX] = {
        nullptr,
        "attack",
        "poison",
        "disenchant",
        "drain charges",
        "steal gold",
        "steal items",
        "eat your food",
        "absorb light",
        "shoot acid",
        "electrify",
        "burn",
        "freeze",
        "blind",
        "confuse",
        "terrify",
        "paralyze",
        "reduce strength",
        "reduce intelligence",
        "reduce wisdom",
        "reduce dexterity",
        "reduce constitution",
        "reduce charisma",
        "reduce all stats",
        "shatter",
        "lower experience",
        "lower experience",
        "lower experience",
        "lower experience",
        "cause hallucinations",
    };
    static_assert(std::size(phrases) == RBE_MAX && RBE_HALLU == RBE_MAX - 1);
    // An effect outside the table gives null, which the caller treats like a blow without an extra
    // effect.
    return effect >= 0 && effect < RBE_MAX ? phrases[effect] : nullptr;
}

// The colour of each blow effect for this character: how much it should fear it, by what
// it knows of its own equipment.
static void blow_colours(byte colours[RBE_MAX])
{
    // Everything starts as harmless and later steps overwrite it, so the order of the steps below
    // decides the final colour.
    std::fill(colours, colours + RBE_MAX, COLOR_L_GREEN);
    // Without a character there is nothing to measure the danger against, and the default colour
    // stands for all effects.
    if (!p_ptr || !inventory) return;

    player_state known{};
    calc_bonuses(inventory, &known, true);
    const player_state &own = p_ptr->state;

    for (int i = 0; i < INVEN_TOTAL; i++) {
        const object_type *o = &inventory[i];
        if (!o->k_idx) continue;
        const bool o_known = object_is_known(o);
        if (i >= INVEN_WIELD) {
            if ((!o_known || o->to_ac >= 0 || o->to_hit >= 0 || o->to_dam >= 0) && !known.res_disen)
                colours[RBE_UN_BONUS] = COLOR_L_RED;
        } else if (i < INVEN_PACK) {
            // A staff or wand counts as something to drain if it has charges or if it is not known
            // whether it has any.
            if ((o->tval == TV_STAFF || o->tval == TV_WAND) && (!o_known || o->pval))
                colours[RBE_UN_POWER] = COLOR_L_RED;
            if (!o_known || !o->name1) colours[RBE_EAT_ITEM] = COLOR_L_RED;
            if (o->tval == TV_FOOD) colours[RBE_EAT_FOOD] = COLOR_YELLOW;
        }
        if (i == INVEN_LIGHT && o->timeout > 0 && o->sval <= 2) colours[RBE_EAT_LITE] = COLOR_YELLOW;
        if (i >= INVEN_BODY && i <= INVEN_FEET) {
            u32b f1, f2, f3, f4;
            object_flags_known(o, &f1, &f2, &f3, &f4);
            // One piece of body armour is enough: it must not be known to ignore acid and must
            // have armour to lose, or be unidentified. Immunity to acid rules it out, mere
            // resistance does not.
            if ((!o_known || o->ac + o->to_ac > 0) && !(f4 & TR4_IGNORE_ACID) && !known.im_acid)
                colours[RBE_ACID] = COLOR_L_RED;
        }
    }

    if (!known.res_pois && !p_ptr->timed[TMD_RESIST_POIS]) colours[RBE_POISON] = COLOR_YELLOW;
    if (p_ptr->gold) colours[RBE_EAT_GOLD] = COLOR_YELLOW;
    // This must come after the gold and pack checks, as it takes back their warnings. A level 40
    // character whose dexterity entry is 60 reaches 100 and has nothing to fear from thieves.
    if (p_ptr->level + adj_dex_safe[known.stat_ind[A_DEX]] >= 100)
        colours[RBE_EAT_GOLD] = colours[RBE_EAT_ITEM] = COLOR_L_GREEN;

    // The red given for damageable armour is stronger than the yellow for a missing resistance, so
    // it is tested here to keep it from being overwritten.
    if (!known.res_acid && !known.im_acid && !p_ptr->timed[TMD_RESIST_ACID] &&
        colours[RBE_ACID] != COLOR_L_RED)
        colours[RBE_ACID] = COLOR_YELLOW;
    if (!known.res_elec && !known.im_elec && !p_ptr->timed[TMD_RESIST_ELEC]) colours[RBE_ELEC] = COLOR_YELLOW;
    if (!known.res_fire && !known.im_fire && !p_ptr->timed[TMD_RESIST_FIRE]) colours[RBE_FIRE] = COLOR_YELLOW;
    if (!known.res_cold && !known.im_cold && !p_ptr->timed[TMD_RESIST_COLD]) colours[RBE_COLD] = COLOR_YELLOW;

    if (!own.res_blind) colours[RBE_BLIND] = COLOR_YELLOW;
    if (!own.res_confu) colours[RBE_CONFUSE] = COLOR_YELLOW;
    if (!own.res_fear && own.skills[SKILL_SAVE] < 100) colours[RBE_TERRIFY] = COLOR_YELLOW;
    if (!own.res_chaos) colours[RBE_HALLU] = COLOR_YELLOW;

    if (!known.free_act && known.skills[SKILL_SAVE] < 100) colours[RBE_PARALYZE] = COLOR_L_RED;
    // The array has to follow the order of the effect numbers from RBE_LOSE_STR, because s is
    // added to that constant below. A single missing sustain is enough to turn RBE_LOSE_ALL red.
    const bool sustained[6] = {known.sust_str, known.sust_int, known.sust_wis,
                               known.sust_dex, known.sust_con, known.sust_chr};
    for (int s = 0; s < 6; s++) {
        if (sustained[s]) continue;
        colours[RBE_LOSE_STR + s] = COLOR_L_RED;
        colours[RBE_LOSE_ALL] = COLOR_L_RED;
    }
    // Holding life softens the warning for the four experience drains but does not remove it.
    const byte exp_colour = known.hold_life ? COLOR_YELLOW : COLOR_L_RED;
    for (int e : {RBE_EXP_10, RBE_EXP_20, RBE_EXP_40, RBE_EXP_80})
        colours[e] = exp_colour;
    colours[RBE_SHATTER] = COLOR_YELLOW;
}

void describe_monster_attack(int r_idx, const monster_lore *lore)
{
    const monster_race *race = &r_info[r_idx];
    const int gender = gender_of(race);
    byte colours[RBE_MAX];
    blow_colours(colours);

    // The total is needed before anything is printed, so that the loop below can tell the last
    // blow and put "and" before it. Both loops must use the same test, or the conjunction lands in
    // the wrong place.
    int total = 0;
    for (int i = 0; i < MONSTER_BLOW_MAX; i++)
        if (race->blow[i].method && lore->blows_seen[i]) total++;

    int shown = 0;
    for (int i = 0; i < MONSTER_BLOW_MAX; i++) {
        const monster_blow &b = race->blow[i];
        if (!b.method || !lore->blows_seen[i]) continue;
        if (shown == 0)
            text_out("%s can ", wd_he_cap[gender]);
        else if (shown < total - 1)
            text_out(", ");
        else
            text_out(", and ");
        shown++;

        text_out("%s", method_phrase(b.method));
        // A phrase exists only for effect numbers inside the table, so this test also keeps the
        // index into colours within range.
        if (const char *effect = effect_phrase(b.effect)) {
            text_out(" to ");
            text_out_c(colours[b.effect], "%s", effect);
        }
        // The dice are shown blow by blow, each once it has been seen often enough for
        // know_damage; a blow without dice gets no damage text.
        if (b.dice && b.sides && know_damage(r_idx, lore, i)) {
            text_out(" with damage ");
            text_out_c(COLOR_L_GREEN, "%dd%d", b.dice, b.sides);
        }
    }

    // With no blow seen, the text separates a race known to have none from one whose attacks have
    // simply not been met.
    if (shown)
        text_out(".  ");
    else if (lore->known_flags[0] & RF0_NEVER_BLOW)
        text_out("%s has no physical attacks.  ", wd_he_cap[gender]);
    else
        text_out("Nothing is known about %s attack.  ", wd_his[gender]);
}

// With spoilers on, the kill history, the experience value and the toughness are left out and the
// lore is filled in completely. Otherwise the text follows what the character remembers.
void describe_monster(int r_idx, bool spoilers)
{
    const monster_race *race = &r_info[r_idx];
    // A copy by value: the additions below serve this one description and do not reach the stored
    // memory in l_list.
    monster_lore lore = l_list[r_idx];

    // Some things are plain at a glance; a kill shows what the race is.
    lore.known_flags[0] |= race->flags0 & (RF0_UNIQUE | RF0_QUESTOR | RF0_MALE | RF0_FEMALE | RF0_FRIEND |
                                           RF0_FRIENDS | RF0_ESCORT | RF0_ESCORTS);
    // A kill by an ancestor counts as well, since kills_total covers both.
    if (lore.kills_total) {
        lore.known_flags[2] |= race->flags2 & (RF2_ORC | RF2_TROLL | RF2_GIANT | RF2_DRAGON | RF2_DEMON |
                                               RF2_UNDEAD | RF2_EVIL | RF2_ANIMAL | RF2_METAL);
        lore.known_flags[0] |= race->flags0 & RF0_FORCE_DEPTH;
    }
    if (spoilers || (op_ptr && op_ptr->opt[OPT_cheat_know])) cheat_monster_lore(r_idx, &lore);

    if (!spoilers) describe_monster_kills(r_idx, &lore);
    describe_monster_desc(r_idx);
    describe_monster_kind(r_idx, &lore);
    if (!spoilers) describe_monster_exp(r_idx, &lore);
    describe_monster_spells(r_idx, &lore);
    if (!spoilers) describe_monster_toughness(r_idx, &lore);
    describe_monster_abilities(r_idx, &lore);
    describe_monster_drop(r_idx, &lore);
    describe_monster_attack(r_idx, &lore);
    if (lore.known_flags[0] & RF0_QUESTOR) text_out("You feel an intense desire to kill this monster...  ");
    text_out("\n");
}

// Writes the title on row 0 and leaves the cursor there, so callers run it after the body text.
// The race's own symbol comes first, then the one it is displayed with.
void roff_top(int r_idx)
{
    const monster_race *race = &r_info[r_idx];
    Term_erase(0, 0, 255);
    Term_gotoxy(0, 0);
    // A unique's name is a proper name and takes no article.
    if (!(race->flags0 & RF0_UNIQUE)) Term_addstr(-1, COLOR_WHITE, "The ");
    Term_addstr(-1, COLOR_WHITE, r_name + race->name);
    Term_addstr(-1, COLOR_WHITE, " ('");
    Term_addch(race->d_attr, static_cast<char>(race->d_char));
    Term_addstr(-1, COLOR_WHITE, "')");
    Term_addstr(-1, COLOR_WHITE, "/('");
    Term_addch(race->x_attr, static_cast<char>(race->x_char));
    // A graphical tile twice as wide takes the filler cell after it.
    if (use_bigtile && (race->x_attr & 0x80)) Term_addch(255, static_cast<char>(-1));
    Term_addstr(-1, COLOR_WHITE, "'):");
}

// Pending messages are flushed first, before the recall text is written over the top of the
// screen. The hook is left pointing at the screen afterwards.
void screen_roff(int r_idx)
{
    message_flush();
    Term_erase(0, 1, 255);
    text_out_hook = text_out_to_screen;
    describe_monster(r_idx, false);
    roff_top(r_idx);
}

void display_roff(int r_idx)
{
    int width = 0, height = 0;
    Term_get_size(&width, &height);
    // The whole window is cleared by its current height, since a shorter text would leave lines of
    // the previous race below it.
    for (int y = 0; y < height; y++)
        Term_erase(0, y, 255);
    // The body starts on row 1, which keeps row 0 free for the title that roff_top adds last.
    Term_gotoxy(0, 1);
    text_out_hook = text_out_to_screen;
    describe_monster(r_idx, false);
    roff_top(r_idx);
}

// The match is exact, including case, and the first race with the name wins. Index 0 is not
// searched, and -1 means no match, no name given or race tables not loaded yet.
int lookup_monster(const char *name)
{
    if (!r_info || !r_name || !name) return -1;
    for (int i = 1; i < z_info->r_max; i++)
        if (r_info[i].name && std::strcmp(r_name + r_info[i].name, name) == 0) return i;
    return -1;
}
