// The balance of the shipped data against the design note of the monster file: melee and
// spell damage per player turn by band of five levels, the weakest new character, the
// final fight, breaths that act, launchers and the strongest slays.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/limits.h"
#include "data/monster_keywords.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "player/player_info.h"
#include "support/content.h"
#include "world/monster_flags.h"
#include "world/mon_spell.h"
#include "world/monster_race.h"

namespace {

// Energy per game turn at a speed; a normal player gains 10.
int energy_at(int speed)
{
    struct step {
        int from;
        int energy;
    };
    static constexpr step steps[] = {{136, 36}, {138, 37}, {140, 38}, {142, 39}, {144, 40},
                                     {147, 41}, {150, 42}, {153, 43}, {156, 44}, {160, 45},
                                     {165, 46}, {170, 47}, {175, 48}, {180, 49}};
    if (speed < 108) return 5;
    if (speed <= 135) return speed - 100;
    int e = 35;
    for (const step &s : steps)
        if (speed >= s.from) e = s.energy;
    return e;
}

// The moves a monster makes for each move of a player at normal speed, rounded up.
int moves_per_player_turn(const monster_race &r)
{
    return std::max(1, (energy_at(r.speed) + 9) / 10);
}

double melee_average(const monster_race &r)
{
    double sum = 0;
    for (const monster_blow &b : r.blow)
        sum += b.dice * (b.sides + 1) / 2.0;
    return sum;
}

int melee_most(const monster_race &r)
{
    int sum = 0;
    for (const monster_blow &b : r.blow)
        sum += b.dice * b.sides;
    return sum;
}

// Melee damage a monster deals while a player at normal speed takes one turn.
double melee_per_player_turn(const monster_race &r)
{
    return melee_average(r) * energy_at(r.speed) / 10.0;
}

// The spell of the race that hurts most, and how much, by the monster spell tables.
int spell_most(const monster_race &r, std::string *which)
{
    const u32b words[] = {r.spell_flags0, r.spell_flags1, r.spell_flags2};
    const char *const *names[] = {r_info_spell_flags0, r_info_spell_flags1, r_info_spell_flags2};
    int most = 0;
    for (int spell = 1; spell <= 96; spell++) {
        if (!(words[spell_word(spell)] & spell_bit(spell))) continue;
        const int dmg = spell_damage_most(&r, spell);
        if (dmg > most) {
            most = dmg;
            *which = names[spell_word(spell)][(spell - 1) % 32];
        }
    }
    return most;
}

bool has_spell(const monster_race &r, int spell)
{
    const u32b words[] = {r.spell_flags0, r.spell_flags1, r.spell_flags2};
    return words[spell_word(spell)] & spell_bit(spell);
}

// The design envelope of the monster file: the most an ordinary monster of a level may
// deal in melee, or with one spell, while the player takes one turn at normal speed.
double envelope(int level)
{
    return level <= 50 ? 8.0 + 8.0 * level : 408.0 + 30.0 * (level - 50);
}

std::string race_name(int i)
{
    return r_name + r_info[i].name;
}

// The strongest of a band at one figure, and who it is.
struct band_top {
    double value = 0;
    std::string who;
    void raise(double v, const std::string &name)
    {
        if (v <= value) return;
        value = v;
        who = name;
    }
};

struct band_figures {
    std::vector<double> melee;
    band_top melee_top, spell_top;               // the ordinary races
    band_top unique_melee_top, unique_spell_top; // the uniques but the final one
};

// The figures of every band, for the failure output.
std::string band_report(const std::vector<band_figures> &bands)
{
    std::string out =
        "levels  races  median  envelope | ordinary: melee max, spell max | uniques: melee max, "
        "spell max\n";
    for (std::size_t b = 0; b < bands.size(); b++) {
        const band_figures &f = bands[b];
        if (f.melee.empty()) continue;
        std::vector<double> sorted = f.melee;
        std::sort(sorted.begin(), sorted.end());
        char line[512];
        std::snprintf(line, sizeof line,
                      "%3zu-%3zu  %4zu  %6.1f  %8.0f | %.1f (%s), %.0f (%s) | %.1f (%s), %.0f (%s)\n", b * 5,
                      b * 5 + 4, sorted.size(), sorted[sorted.size() / 2],
                      envelope(static_cast<int>(b * 5 + 4)), f.melee_top.value, f.melee_top.who.c_str(),
                      f.spell_top.value, f.spell_top.who.c_str(), f.unique_melee_top.value,
                      f.unique_melee_top.who.c_str(), f.unique_spell_top.value,
                      f.unique_spell_top.who.c_str());
        out += line;
    }
    return out;
}

TEST(BalanceContent, MonstersKeepToTheirBandsAndTheFinalFightIsTheHardest)
{
    content_load loaded = load_content({"object", "monster", "p_race", "p_class"});
    ASSERT_TRUE(loaded) << loaded.where;

    // The frailest new character: the smallest race and class hit dice together.
    int frailest = 1000;
    for (int p = 0; p < z_info->p_max; p++)
        for (int c = 0; c < z_info->c_max; c++)
            frailest = std::min(frailest, p_info[p].hit_die + c_info[c].hit_die);

    int quest = 0;
    int races = 0, common = 0;
    std::vector<band_figures> bands(26);
    for (int i = 1; i < z_info->r_max - 1; i++) {
        const monster_race &r = r_info[i];
        if (!r.name) continue;
        if ((r.flags0 & RF0_QUESTOR) && r.level == 100) quest = i;
        band_figures &f = bands[std::min<std::size_t>(r.level / 5, bands.size() - 1)];
        const double melee = melee_per_player_turn(r);
        f.melee.push_back(melee);
        std::string spell;
        const int spell_dmg = spell_most(r, &spell);
        if (r.flags0 & RF0_UNIQUE) {
            if (!(r.flags0 & RF0_QUESTOR)) {
                f.unique_melee_top.raise(melee, race_name(i));
                f.unique_spell_top.raise(spell_dmg, race_name(i) + " " + spell);
            }
        } else {
            f.melee_top.raise(melee, race_name(i));
            f.spell_top.raise(spell_dmg, race_name(i) + " " + spell);
        }

        SCOPED_TRACE(race_name(i));
        // Uniques are met now and then, not on every level of their depth.
        if ((r.flags0 & RF0_UNIQUE) && !(r.flags0 & RF0_QUESTOR) && r.level > 0) {
            EXPECT_GE(r.rarity, 2);
        }
        if (r.rarity == 1) common++;
        races++;
        // Mana breath does nothing: a turn spent on it is a wasted turn.
        EXPECT_FALSE(has_spell(r, RSF_BR_MANA));
        if (r.level <= 5) {
            // Nothing this shallow kills the frailest new character from full health in
            // the time that character takes one turn.
            EXPECT_LT(melee_most(r) * moves_per_player_turn(r), frailest);
            EXPECT_LT(spell_dmg, frailest) << spell;
        }
    }
    // Common fodder, rarer dangers: rarity shapes what a level offers.
    EXPECT_LE(common * 4, races * 3) << common << " of " << races << " races are of rarity 1";
    const std::string report = band_report(bands);
    std::fputs(report.c_str(), stdout);
    // Ordinary races keep within the envelope; a unique, the fight of its depth, within
    // half as much again.
    for (std::size_t b = 0; b < bands.size(); b++) {
        const band_figures &f = bands[b];
        const double most = envelope(static_cast<int>(b * 5 + 4));
        SCOPED_TRACE("band " + std::to_string(b * 5));
        EXPECT_LE(f.melee_top.value, most) << f.melee_top.who << "\n" << report;
        EXPECT_LE(f.spell_top.value, most) << f.spell_top.who << "\n" << report;
        EXPECT_LE(f.unique_melee_top.value, most * 1.5) << f.unique_melee_top.who << "\n" << report;
        EXPECT_LE(f.unique_spell_top.value, most * 1.5) << f.unique_spell_top.who << "\n" << report;
    }

    // The quest monster at the bottom is the hardest fight: no race deals more in melee,
    // none is faster, and every ordinary race of the last levels is slower.
    ASSERT_NE(quest, 0);
    const monster_race &last = r_info[quest];
    for (int i = 1; i < z_info->r_max - 1; i++) {
        if (i == quest || !r_info[i].name) continue;
        const monster_race &r = r_info[i];
        EXPECT_LT(melee_per_player_turn(r), melee_per_player_turn(last)) << race_name(i) << "\n" << report;
        EXPECT_LE(r.speed, last.speed) << race_name(i);
        if (r.level > 90 && !(r.flags0 & RF0_UNIQUE)) {
            EXPECT_LT(r.speed, last.speed) << race_name(i);
        }
    }
}

TEST(BalanceContent, LaunchersAndSlaysStayWithinTheirDepth)
{
    content_load loaded = load_content({"object", "artifact", "ego_item"});
    ASSERT_TRUE(loaded) << loaded.where;

    for (int i = 1; i < z_info->a_max; i++) {
        const artifact_type &a = a_info[i];
        if (!a.name || a.tval != TV_BOW) continue;
        SCOPED_TRACE(a_name + a.name);
        const bool shots = a.flags1 & TR1_SHOTS1;
        const bool might = a.flags1 & TR1_MIGHT1;
        // Extra shots multiply everything else a launcher does: one at most, none early,
        // and only the deepest pieces add extra might to them.
        if (shots) {
            EXPECT_LE(a.pval, 1);
            EXPECT_GE(a.level, 20);
            if (might) {
                EXPECT_GE(a.level, 50);
            }
        }
    }

    // The strongest slay on an ordinary weapon belongs deep and rare.
    for (int i = 1; i < z_info->e_max; i++) {
        const ego_item_type &e = e_info[i];
        if (!e.name || !(e.flags2 & TR2_KILL_EVIL)) continue;
        EXPECT_GE(e.level, 60) << e_name + e.name;
        EXPECT_GE(e.rarity, 30) << e_name + e.name;
    }
}

// Every equipment slot has base kinds of its own to find in the deepest part of the
// dungeon, not only the ones a character met on the way down.
TEST(BalanceContent, EverySlotOffersNewKindsDeep)
{
    content_load loaded = load_content({"object"});
    ASSERT_TRUE(loaded) << loaded.where;
    struct slot {
        const char *name;
        int first_tval, last_tval;
    } slots[] = {
        {"weapon", TV_HAFTED, TV_SWORD},  {"ring", TV_RING, TV_RING},
        {"amulet", TV_AMULET, TV_AMULET}, {"body", TV_SOFT_ARMOR, TV_DRAGON_ARMOR},
        {"cloak", TV_CLOAK, TV_CLOAK},    {"shield", TV_SHIELD, TV_SHIELD},
        {"head", TV_HELM, TV_CROWN},      {"hands", TV_GLOVES, TV_GLOVES},
        {"feet", TV_BOOTS, TV_BOOTS},     {"launcher", TV_BOW, TV_BOW},
        {"light", TV_LIGHT, TV_LIGHT},
    };
    for (const slot &sl : slots) {
        int deepest = 0;
        for (int k = 1; k < z_info->k_max; k++) {
            const object_kind &kind = k_info[k];
            if (kind.tval < sl.first_tval || kind.tval > sl.last_tval || !kind.alloc_prob) continue;
            if (kind.flags4 & TR4_INSTA_ART) continue;
            deepest = std::max<int>(deepest, kind.level);
        }
        EXPECT_GE(deepest, 60) << "the " << sl.name << " slot's deepest base kind";
    }
}

// Every race pays in experience for what it is given, in skills that move in steps; every
// spell costs the same whoever casts it, and the first six of a class rise evenly.
TEST(BalanceContent, RacesPayForTheirGiftsAndSpellsCostTheSameToAll)
{
    content_load loaded = load_content({"object", "p_race", "p_class"});
    ASSERT_TRUE(loaded) << loaded.where;

    // disarming, devices, saves, stealth, searching, its frequency, melee, bows, throwing,
    // digging
    constexpr int steps[SKILL_MAX] = {5, 5, 5, 1, 2, 2, 5, 5, 5, 10};
    for (int p = 0; p < z_info->p_max; p++) {
        const player_race &race = p_info[p];
        SCOPED_TRACE(p_name + race.name);
        // Charisma only sways shopkeepers: it is left out of the price.
        int gifts = race.hit_die - 10;
        for (int s = 0; s < A_MAX; s++)
            if (s != A_CHR) gifts += race.stat_adj[s];
        for (u32b word : {race.flags1, race.flags2, race.flags3, race.flags4})
            gifts += std::popcount(word);
        EXPECT_EQ(race.exp_factor, 100 + 5 * gifts);
        for (int s = 0; s < SKILL_MAX; s++)
            EXPECT_EQ(race.skills[s] % steps[s], 0) << "skill " << s;
    }

    for (int c = 0; c < z_info->c_max; c++) {
        const player_class &cls = c_info[c];
        if (!cls.book_tval) continue;
        SCOPED_TRACE(c_name + cls.name);
        for (int i = 0; i < 6; i++) {
            const spell_info &s = cls.magic.spells[i];
            EXPECT_EQ(s.mana, i / 2 + 1) << "spell " << i;
            EXPECT_EQ(s.exp, i / 2 + 2) << "spell " << i;
            if (i > 0) {
                EXPECT_EQ(s.fail, cls.magic.spells[i - 1].fail + 2) << "spell " << i;
            }
        }
        for (int o = 0; o < z_info->c_max; o++) {
            if (o == c || c_info[o].book_tval != cls.book_tval) continue;
            for (int i = 0; i < PY_MAX_SPELLS; i++) {
                const spell_info &mine = cls.magic.spells[i], &theirs = c_info[o].magic.spells[i];
                if (mine.level == 99 || theirs.level == 99) continue;
                EXPECT_EQ(mine.mana, theirs.mana) << "spell " << i << " against " << c_name + c_info[o].name;
                EXPECT_EQ(mine.exp, theirs.exp) << "spell " << i << " against " << c_name + c_info[o].name;
            }
        }
    }
}

} // namespace
