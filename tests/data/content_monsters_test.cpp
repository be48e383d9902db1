// The shipped monster file, loaded through the real parsers: the invariants the rest of the
// game relies on (pictures, town residents, summon kinds, pits and nests, escorts, quests).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/limits.h"
#include "data/monster_keywords.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "world/monster_race.h"

#include "support/content.h"

namespace {

// The bit of a keyword in a keyword table, or 0 (the tables are the file's vocabulary).
u32b bit_in(const char *const table[32], const char *keyword)
{
    // The index in the table is the bit position, so a keyword found at index 3 gives 1u << 3,
    // which is 8. Empty slots are null and must be skipped before strcmp, which needs a real
    // string.
    for (int i = 0; i < 32; i++)
        if (table[i] && !std::strcmp(table[i], keyword)) return 1u << i;
    // No real keyword can give 0, since 1u << i is nonzero for i from 0 to 31, so callers can take
    // 0 as "not in this table".
    return 0;
}
u32b bit_of(const char *const table[32], const char *keyword)
{
    u32b bit = bit_in(table, keyword);
    // ADD_FAILURE marks the test as failed but does not stop it. A misspelt keyword therefore
    // shows up as an error, while the 0 returned makes the flag read as absent.
    if (!bit) ADD_FAILURE() << "no keyword " << keyword;
    return bit;
}

bool has0(const monster_race &r, const char *k)
{
    return r.flags0 & bit_of(r_info_flags0, k);
}
bool has1(const monster_race &r, const char *k)
{
    return r.flags1 & bit_of(r_info_flags1, k);
}
bool has2(const monster_race &r, const char *k)
{
    return r.flags2 & bit_of(r_info_flags2, k);
}
bool casts(const monster_race &r, const char *k)
{
    // A spell keyword does not say which of the three words holds it, so all three tables are
    // tried. This uses bit_in because missing from two tables is normal; only a miss in all three
    // is reported.
    u32b b0 = bit_in(r_info_spell_flags0, k), b1 = bit_in(r_info_spell_flags1, k);
    u32b b2 = bit_in(r_info_spell_flags2, k);
    if (!b0 && !b1 && !b2) ADD_FAILURE() << "no spell " << k;
    // A table without the keyword left a mask of 0, which adds nothing here, so only the word that
    // owns the spell can make this true.
    return (r.spell_flags0 & b0) || (r.spell_flags1 & b1) || (r.spell_flags2 & b2);
}
bool unique(const monster_race &r)
{
    return has0(r, "UNIQUE");
}

// Loads the data before each test. The helpers read the global tables r_info, r_name and z_info,
// so they are usable only once SetUp has succeeded.
class MonsterContent : public testing::Test {
protected:
    void SetUp() override
    {
        // The object data is needed too, because the quest check looks up object kinds in k_info.
        content_load loaded = load_content({"object", "monster"});
        // A fatal failure in SetUp makes the framework skip the test body, so the checks do not
        // run over tables that failed to load.
        ASSERT_TRUE(loaded) << loaded.where;
    }

    // The races that may be placed: 1 to r_max - 2.
    std::vector<int> races() const
    {
        // The indices come out in ascending order, and the quest check relies on that to tell its
        // two races apart. With r_max at 10 the list is 1 to 8.
        std::vector<int> v;
        for (int i = 1; i < z_info->r_max - 1; i++)
            v.push_back(i);
        return v;
    }
    static std::string name(int i) { return r_name + r_info[i].name; }
    // Whether some race that is not unique passes the test.
    bool some(const std::function<bool(const monster_race &)> &test) const
    {
        // The unique test comes first, so a group made up of uniques alone counts as having no
        // race at all.
        for (int i : races())
            if (!unique(r_info[i]) && test(r_info[i])) return true;
        return false;
    }
};

// One table of invariants; each check returns the offenders, empty when it holds.
TEST_F(MonsterContent, FileKeepsTheInvariantsTheGameRelyOn)
{
    // The glyphs of the monster knowledge groups (N and x are not used).
    const std::string group_glyphs = "AabBCcuUdDvEefGOPgHhMilFIjKkLtp.$?!_m,noqQRrSsJTVWwXyYZz";
    // The first kind with this tval and sval decides: it must carry the flag and also have no
    // allocation chance. A pair that matches no kind gives false, so an absent kind is reported
    // like a wrong one.
    auto kind_is_artifact_only = [](int tval, int sval) {
        for (int k = 1; k < z_info->k_max; k++)
            if (k_info[k].tval == tval && k_info[k].sval == sval)
                return (k_info[k].flags4 & TR4_INSTA_ART) && k_info[k].alloc_prob == 0;
        return false;
    };

    // The offenders function returns text, not a bool, so that a failure names the races at fault.
    // An empty string means the check holds.
    struct check {
        const char *what;
        std::function<std::string()> offenders;
    };
    // The lambdas capture locals by reference, which is sound because they are run at the end of
    // this same function, while those locals still exist.
    const std::vector<check> checks = {
        {"race 0 is the player's picture and the last slot stays free",
         [&] {
             std::string s;
             // races() leaves out both end slots, so this check looks at them directly.
             if (!r_info[0].name || r_info[0].d_char != '@') s += "race 0; ";
             if (r_info[z_info->r_max - 1].name) s += "last slot; ";
             return s;
         }},
        {"every placeable race is named, described and has a rarity",
         [&] {
             std::string s;
             for (int i : races()) {
                 const monster_race &r = r_info[i];
                 // A rarity of 0 is accepted for quest races only. The offender is listed by index
                 // because its name may be the very thing that is missing.
                 if (!r.name || !r.text || (!r.rarity && !has0(r, "QUESTOR"))) s += std::to_string(i) + " ";
             }
             return s;
         }},
        {"names are distinct",
         [&] {
             std::set<std::string> seen;
             std::string s;
             // insert reports false when the name is already in the set, so the first holder of a
             // name passes and each later one is listed.
             for (int i : races())
                 if (!seen.insert(name(i)).second) s += name(i) + "; ";
             return s;
         }},
        {"several town residents, none unique, one of them moans",
         [&] {
             int residents = 0;
             bool moans = false;
             // Blow methods are compared by number, so renumbering them would change what this
             // check finds.
             const int moan = 23;
             for (int i : races()) {
                 const monster_race &r = r_info[i];
                 if (r.level != 0) continue;
                 // The check stops at the first bad resident and names only that one; the count
                 // and the moan are judged once all residents have passed.
                 if (unique(r) || !r.rarity || r.mexp != 0) return "resident " + name(i);
                 residents++;
                 for (const monster_blow &b : r.blow)
                     moans |= b.method == moan;
             }
             // Both complaints can appear together: four residents without a moan give "too few
             // residents nobody moans". The std::string wrapper is what lets + join the pieces.
             return std::string(residents < 5 ? "too few residents " : "") + (moans ? "" : "nobody moans");
         }},
        {"depth races give experience",
         [&] {
             std::string s;
             for (int i : races())
                 if (r_info[i].level > 0 && r_info[i].mexp < 1) s += name(i) + "; ";
             return s;
         }},
        {"glyphs belong to the monster knowledge groups",
         [&] {
             std::string s;
             for (int i : races())
                 if (group_glyphs.find(static_cast<char>(r_info[i].d_char)) == std::string::npos)
                     s += name(i) + "; ";
             return s;
         }},
        {"blows and NEVER_BLOW agree, and spells have a frequency",
         [&] {
             std::string s;
             for (int i : races()) {
                 const monster_race &r = r_info[i];
                 // Only the first blow slot is looked at, so a race with its first slot empty
                 // counts as having no blows.
                 bool blows = r.blow[0].method != 0;
                 bool spells = r.spell_flags0 || r.spell_flags1 || r.spell_flags2;
                 // Equality is the error in the first half: blows together with NEVER_BLOW, or
                 // neither of them. The second half catches spells without a frequency as well as
                 // a frequency without spells.
                 if (blows == has0(r, "NEVER_BLOW") || spells != (r.freq_spell > 0)) s += name(i) + "; ";
             }
             return s;
         }},
        {"the shallow depths have breeders, invisible monsters and erratic movers",
         [&] {
             // Level 0 is shut out so that a town resident cannot satisfy these needs, and some()
             // leaves out uniques.
             auto shallow = [](const monster_race &r) { return r.level >= 1 && r.level <= 20; };
             std::string s;
             if (!some([&](const monster_race &r) { return shallow(r) && has1(r, "MULTIPLY"); }))
                 s += "breeder; ";
             if (!some([&](const monster_race &r) { return shallow(r) && has1(r, "INVISIBLE"); }))
                 s += "invisible; ";
             if (!some([&](const monster_race &r) { return shallow(r) && has0(r, "RAND_50"); }))
                 s += "erratic; ";
             return s;
         }},
        {"every summon kind finds races",
         [&] {
             std::string s;
             auto glyph_in = [](const monster_race &r, const char *set) {
                 return std::strchr(set, r.d_char) != nullptr;
             };
             struct kind {
                 const char *name;
                 std::function<bool(const monster_race &)> accepts;
                 bool uniques_too;
             };
             // The last field says whether uniques may answer the summons. The wraith entry
             // accepts nothing but uniques, so it has to be true there or no race could ever
             // match.
             const std::vector<kind> kinds = {
                 {"animal", [&](const monster_race &r) { return has2(r, "ANIMAL"); }, false},
                 {"spider", [&](const monster_race &r) { return glyph_in(r, "S"); }, false},
                 {"hound", [&](const monster_race &r) { return glyph_in(r, "CZ"); }, false},
                 {"hydra", [&](const monster_race &r) { return glyph_in(r, "M"); }, false},
                 {"angel", [&](const monster_race &r) { return glyph_in(r, "A"); }, false},
                 {"demon", [&](const monster_race &r) { return has2(r, "DEMON"); }, false},
                 {"undead", [&](const monster_race &r) { return has2(r, "UNDEAD"); }, false},
                 {"dragon", [&](const monster_race &r) { return has2(r, "DRAGON"); }, false},
                 {"high demon", [&](const monster_race &r) { return glyph_in(r, "U"); }, true},
                 {"high undead", [&](const monster_race &r) { return glyph_in(r, "LVW"); }, true},
                 {"high dragon", [&](const monster_race &r) { return glyph_in(r, "D"); }, true},
                 {"wraith", [&](const monster_race &r) { return glyph_in(r, "W") && unique(r); }, true},
             };
             for (const kind &k : kinds) {
                 bool found = false;
                 for (int i : races())
                     if ((k.uniques_too || !unique(r_info[i])) && k.accepts(r_info[i])) found = true;
                 if (!found) s += std::string(k.name) + "; ";
             }
             return s;
         }},
        {"pits and nests find races from the shallowest depth they appear at",
         [&] {
             std::string s;
             const u32b br_acid = bit_of(r_info_spell_flags0, "BR_ACID");
             // The returned lambda copies the mask, because the parameter is gone by the time the
             // room list calls it.
             auto dragon = [&](u32b mask) {
                 return [=](const monster_race &r) {
                     // The whole first spell word must equal the mask, so a dragon with one more
                     // spell in that word does not count. The other two spell words are not looked
                     // at.
                     return std::strchr("Dd", r.d_char) && r.spell_flags0 == mask && r.level <= 70;
                 };
             };
             // Each level cap below is a first depth plus ten: 11 stands for depth 1, 30 for depth
             // 20, and 70 for the dragons' depth 60. The dragon masks need the five breath bits to
             // be adjacent, starting at acid; multiplying by 0x1f sets all five, so a bit of 256
             // would give 7936.
             struct room {
                 const char *name;
                 std::function<bool(const monster_race &)> accepts;
             };
             // A pit or nest first appears at the depth its kind's roll allows and draws
             // its races ten levels deeper.
             const std::vector<room> rooms = {
                 {"jelly",
                  [](const monster_race &r) { return std::strchr("ijm,", r.d_char) && r.level <= 11; }},
                 {"orc", [](const monster_race &r) { return r.d_char == 'o' && r.level <= 11; }},
                 {"troll", [](const monster_race &r) { return r.d_char == 'T' && r.level <= 30; }},
                 {"giant", [](const monster_race &r) { return r.d_char == 'P' && r.level <= 50; }},
                 {"demon", [](const monster_race &r) { return r.d_char == 'U' && r.level <= 90; }},
                 {"acid dragon", dragon(br_acid)},
                 {"electric dragon", dragon(br_acid << 1)},
                 {"fire dragon", dragon(br_acid << 2)},
                 {"cold dragon", dragon(br_acid << 3)},
                 {"poison dragon", dragon(br_acid << 4)},
                 {"multi-hued dragon", dragon(br_acid * 0x1f)},
             };
             for (const room &r : rooms)
                 if (!some(r.accepts)) s += std::string(r.name) + "; ";
             return s;
         }},
        {"leaders with escorts and callers of kin have kin",
         [&] {
             std::string s;
             for (int i : races()) {
                 const monster_race &r = r_info[i];
                 if (!has0(r, "ESCORT") && !has0(r, "ESCORTS") && !casts(r, "S_KIN")) continue;
                 // Kin is another race, not unique, with the same glyph and a level from 1 up to
                 // the leader's own. A level 30 leader is not helped by kin of level 31 or by a
                 // town resident.
                 bool kin = false;
                 for (int j : races())
                     if (j != i && !unique(r_info[j]) && r_info[j].d_char == r.d_char &&
                         r_info[j].level > 0 && r_info[j].level <= r.level)
                         kin = true;
                 if (!kin) s += name(i) + "; ";
             }
             return s;
         }},
        {"coin monsters name their metal, and every metal has one",
         [&] {
             std::string s;
             std::set<std::string> metals;
             for (int i : races()) {
                 const monster_race &r = r_info[i];
                 if (!has2(r, "METAL") || !has0(r, "ONLY_GOLD")) continue;
                 bool named = false;
                 // The trailing space makes the metal a whole word followed by another, so
                 // "golden" does not pass for "gold ".
                 for (const char *m : {"copper ", "silver ", "gold ", "lunarite ", "adamantite "})
                     if (name(i).find(m) != std::string::npos) {
                         metals.insert(m);
                         named = true;
                     }
                 if (!named) s += name(i) + "; ";
             }
             // The set keeps each metal once however many monsters bear it, so 5 means the whole
             // list above was seen. Adding a metal there means raising this number.
             if (metals.size() != 5) s += "missing a metal";
             return s;
         }},
        {"one unique quest race at 99 and one at 100, the last one Zhargul who drops the chosen kinds",
         [&] {
             std::string s;
             std::vector<int> quest;
             for (int i : races())
                 if (has0(r_info[i], "QUESTOR")) quest.push_back(i);
             // This early return also guards the next line, which would otherwise index past the
             // end of the list.
             if (quest.size() != 2) return std::string("quest races: ") + std::to_string(quest.size());
             // Races are gathered in file order, so the level 99 race must come before the level
             // 100 one; the reverse order is reported as "levels".
             const monster_race &guard = r_info[quest[0]], &last = r_info[quest[1]];
             if (guard.level != 99 || last.level != 100 || !unique(guard) || !unique(last)) s += "levels; ";
             if (!has0(last, "DROP_CHOSEN") || name(quest[1]).find("Zhargul") == std::string::npos)
                 s += "Zhargul; ";
             if (!kind_is_artifact_only(21, 50) || !kind_is_artifact_only(33, 50)) s += "chosen kinds; ";
             return s;
         }},
        {"enough uniques above and below depth 40",
         [&] {
             int shallow = 0, deep = 0;
             // The conditional picks one of the two counters and ++ raises it. A unique of level
             // 40 exactly counts as shallow.
             for (int i : races())
                 if (unique(r_info[i])) (r_info[i].level <= 40 ? shallow : deep)++;
             return shallow >= 25 && deep >= 30
                        ? std::string()
                        : "shallow " + std::to_string(shallow) + ", deep " + std::to_string(deep);
         }},
        {"every depth from 1 to 100 has a varied population close to it",
         [&] {
             std::string s;
             for (int depth = 1; depth <= 100; depth++) {
                 std::set<char> glyphs;
                 int count = 0;
                 for (int i : races()) {
                     const monster_race &r = r_info[i];
                     // The window is the ten levels ending at this depth: 41 to 50 for depth 50,
                     // since 40 + 10 <= 50 drops level 40. Near the top it shrinks, so depth 1
                     // must be filled by level 1 races alone.
                     if (unique(r) || !r.rarity || r.level < 1 || r.level > depth || r.level + 10 <= depth)
                         continue;
                     count++;
                     glyphs.insert(static_cast<char>(r.d_char));
                 }
                 // Both limits must be met: ten races sharing five glyphs still fail.
                 if (count < 10 || glyphs.size() < 6) s += std::to_string(depth) + " ";
             }
             return s;
         }},
        {"the text is printable ASCII and continued lines keep their words apart",
         [&] {
             std::string s;
             for (const std::string &problem : content_text_problems("monster"))
                 s += problem + "; ";
             return s;
         }},
    };

    // EXPECT_EQ does not stop at a failure, so one run reports every broken invariant, each with
    // its label and offenders.
    for (const check &c : checks)
        EXPECT_EQ(c.offenders(), "") << c.what;
}

} // namespace
