// The class spells. Each realm is one table indexed by spell number: a row holds what
// casting does and the information text the spell list shows, and a text that shows a
// number takes it from the same term the cast uses, so the two cannot drift apart.
#include "player/class_spells.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/check.h"
#include "core/formatter.h"
#include "core/rand.h"
#include "core/strings.h"
#include "data/limits.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/aimed_effects.h"
#include "player/detection.h"
#include "player/healing.h"
#include "player/level_effects.h"
#include "player/object_magic.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/projection.h"
#include "player/stats.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "ui/direction_prompt.h"
#include "ui/message_line.h"
#include "world/terrain.h"

namespace {

// A term of a spell's strength, read at the player's current level.
using spell_term = int (*)();

// How a spell is cast: at once, after a direction, or through an item prompt of its own
// whose cancel means it was not cast.
enum spell_kind : unsigned char { PLAIN, AIMED, ASKS };

// One spell of a realm.
struct spell_row {
    // Casts the spell toward dir (0 for a spell that is not aimed). Its result counts only
    // for an ASKS row: false when the prompt was cancelled. Null for a number that holds no
    // spell.
    bool (*cast)(int dir);
    // Steers cast_row: AIMED asks for a direction before the cast function runs, and ASKS is the
    // one kind whose result decides whether the spell counts as cast. A row with its own item
    // prompt must be ASKS, or cancelling the prompt would still count as a cast.
    spell_kind kind;
    // The information text: fixed, or a format of the terms; null for none.
    const char *info;
    // The value for the first number in info. When it is null, get_spell_info copies info as plain
    // text and never looks at second, so a row with a number to format must set this one.
    spell_term first;
    // The value for a second number in info; get_spell_info passes 0 in its place when it is null.
    spell_term second;
};

// A row together with its spell number, so a realm can be written with gaps: the first realm, for
// one, has no 7, 9 or 15.
struct numbered_row {
    int n;
    spell_row row;
};

using realm_table = std::array<spell_row, PY_MAX_SPELLS>;

// The table of a realm from its numbered rows; a number listed twice or outside 0-63
// stops the build.
constexpr realm_table make_realm(std::initializer_list<numbered_row> rows)
{
    // Value-initialised, so a number that is not listed keeps a null cast, which the lookups below
    // read as "no spell here".
    realm_table table{};
    for (const numbered_row &r : rows) {
        // The range is tested before the table is indexed. A filled slot is recognised by its
        // non-null cast. Both tables are constexpr, and reaching a throw is not a constant
        // expression, so a bad row fails to compile rather than failing in play.
        if (r.n < 0 || r.n >= PY_MAX_SPELLS || table[r.n].cast) throw "spell number out of range or twice";
        table[r.n] = r.row;
    }
    return table;
}

// clang-format off
int plev() { return p_ptr->level; }
// rand(n): 0 to n - 1.
int draw(int n) { return static_cast<int>(Rand_div(static_cast<u32b>(n))); }

bool inc(int idx, int v) { return inc_timed(idx, v, true); }
bool clear(int idx) { return clear_timed(idx, true); }

// clang-format on

// ---- the first realm ----

// clang-format off
int missile_dice() { return 3 + (plev() - 1) / 5; }
// Shared by the light spells of both realms, for the roll and for the text: at level 30 it gives
// 2d15.
int light_sides() { return plev() / 2; }
// Radius 1 up to level 9, then one more for every ten levels: 4 at level 30.
int light_radius() { return plev() / 10 + 1; }
int stinking_damage() { return plev() / 2 + 10; }
// The dice the elemental bolts and the beam add from level 5 on: none before, so a bolt
// of level 1 keeps its base dice where the plain division would take one away.
int dice_from_fifth(int per) { return std::max(0, (plev() - 5) / per); }
// Three dice through level 10, then one more every six levels: at level 35 this is 30 / 6 + 3 = 8,
// shown as 8d6.
int lightning_dice() { return dice_from_fifth(6) + 3; }
// The frost, acid and fire bolts gain a die every four levels from level 9 and differ only in
// their base. At level 30 the shared part is 25 / 4 = 6, which makes 11, 14 and 12 dice.
int frost_dice() { return dice_from_fifth(4) + 5; }
int acid_dice() { return dice_from_fifth(4) + 8; }
int fire_dice() { return dice_from_fifth(4) + 6; }
int far_range() { return plev() * 5; }
int cloud_damage() { return plev() / 2 + 40; }
int frost_ball_damage() { return plev() + 30; }
int acid_ball_damage() { return plev() + 40; }
int fire_ball_damage() { return plev() + 55; }
// Grows by two points a level, where the frost, acid and fire balls grow by one: 130 at level 40
// against 70, 80 and 95.
int ice_damage() { return plev() * 2 + 50; }
// Damage of one meteor, 50 at level 40; the number of meteors is a separate term.
int meteor_damage() { return 30 + plev() / 2; }
// Two meteors up to level 19, three from 20, four from 40. The text shows the damage first and the
// count second, so level 40 reads " dam 50x4".
int meteor_count() { return plev() / 20 + 2; }
// clang-format on

bool light_around(int)
{
    // The sides come from the same term that both realms' information texts show; the radius is
    // not shown in either.
    return lite_area(damroll(2, light_sides()), light_radius());
}

// The duration depends on whether the player is already hasted, so repeated casts cannot stack the
// full length each time.
bool haste_self(int)
{
    // A fresh haste lasts the level plus 1 to 20, so 31 to 50 at level 30. This is the case the "
    // dur %d+d20" text describes.
    if (!p_ptr->timed[TMD_FAST]) return set_timed(TMD_FAST, plev() + draw(20) + 1, true);
    // A haste already running is extended by just 1 to 5.
    return inc(TMD_FAST, draw(5) + 1);
}

// The draw gives 21 to 40, the same span as the "20+d20" text and as the single resistance spells
// 44 to 46.
bool resist_all(int)
{
    // One duration for the five, so they wear off together.
    int t = draw(20) + 21;
    // What inc reports for each effect is dropped; the row is PLAIN, so the spell counts as cast
    // whatever the effects did.
    for (int idx : {TMD_RESIST_ACID, TMD_RESIST_ELEC, TMD_RESIST_FIRE, TMD_RESIST_COLD, TMD_RESIST_POIS})
        inc(idx, t);
    return true;
}

// clang-format off
constexpr realm_table mage_spells = make_realm({
    {0,  {[](int d) { return fire_bolt_or_beam(beam_chance() - 10, GF_MISSILE, d, damroll(missile_dice(), 4)); },
          AIMED, " dam %dd4", missile_dice, nullptr}},
    {1,  {[](int) { return detect_monsters_normal(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {2,  {[](int) { teleport_player(10); return true; }, PLAIN, " range 10", nullptr, nullptr}},
    {3,  {light_around, PLAIN, " dam 2d%d", light_sides, nullptr}},
    {4,  {[](int) { detect_traps(true); return detect_doorstairs(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {5,  {[](int) { hp_player(damroll(2, 8)); return dec_timed(TMD_CUT, 15, true); }, PLAIN, " heal 2d8", nullptr, nullptr}},
    {6,  {[](int) { return detect_treasure(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {8,  {[](int) { return ident_spell(); }, ASKS, nullptr, nullptr, nullptr}},
    {10, {[](int) { return detect_objects_magic(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {11, {[](int d) { return fire_ball(GF_POIS, d, stinking_damage(), 2); }, AIMED, " dam %d", stinking_damage, nullptr}},
    {12, {[](int d) { return fire_beam(GF_ELEC, d, damroll(lightning_dice(), 6)); }, AIMED, " dam %dd6", lightning_dice, nullptr}},
    {13, {[](int d) { return confuse_monster(d, plev()); }, AIMED, nullptr, nullptr, nullptr}},
    {14, {[](int d) { return sleep_monster(d); }, AIMED, nullptr, nullptr, nullptr}},
    {16, {[](int d) { return fire_bolt_or_beam(beam_chance() - 10, GF_COLD, d, damroll(frost_dice(), 8)); },
          AIMED, " dam %dd8", frost_dice, nullptr}},
    {17, {[](int d) { return fire_bolt_or_beam(beam_chance(), GF_ACID, d, damroll(acid_dice(), 8)); },
          AIMED, " dam %dd8", acid_dice, nullptr}},
    {18, {[](int d) { return fire_bolt_or_beam(beam_chance(), GF_FIRE, d, damroll(fire_dice(), 8)); },
          AIMED, " dam %dd8", fire_dice, nullptr}},
    {19, {[](int) { return destroy_doors_touch(); }, PLAIN, nullptr, nullptr, nullptr}},
    {20, {[](int d) { msg_print("A line of blue shimmering light appears."); return lite_line(d); },
          AIMED, " dam 6d8", nullptr, nullptr}},
    {21, {[](int d) { return wall_to_mud(d); }, AIMED, nullptr, nullptr, nullptr}},
    {22, {[](int) { return door_creation(); }, PLAIN, nullptr, nullptr, nullptr}},
    {23, {[](int) { earthquake(p_ptr->pos_y, p_ptr->pos_x, 10); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {24, {[](int) { stair_creation(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {25, {[](int) { return clear(TMD_POISONED); }, PLAIN, nullptr, nullptr, nullptr}},
    {26, {[](int) { return set_food(14999); }, PLAIN, nullptr, nullptr, nullptr}},
    {27, {[](int) { hp_player(10); inc(TMD_HERO, draw(25) + 26); return clear(TMD_AFRAID); }, PLAIN, " dur 25+d25", nullptr, nullptr}},
    {28, {[](int) { hp_player(30); inc(TMD_SHERO, draw(25) + 26); return clear(TMD_AFRAID); }, PLAIN, " dur 25+d25", nullptr, nullptr}},
    {29, {haste_self, PLAIN, " dur %d+d20", plev, nullptr}},
    {30, {[](int) { teleport_player(far_range()); return true; }, PLAIN, " range %d", far_range, nullptr}},
    {31, {[](int d) { return slow_monster(d); }, AIMED, nullptr, nullptr, nullptr}},
    {32, {[](int d) { return teleport_monster(d); }, AIMED, nullptr, nullptr, nullptr}},
    {33, {[](int) { teleport_player_level(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {34, {[](int) { set_recall(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {35, {[](int d) { return poly_monster(d); }, AIMED, nullptr, nullptr, nullptr}},
    {38, {[](int d) { return fire_ball(GF_POIS, d, cloud_damage(), 3); }, AIMED, " dam %d", cloud_damage, nullptr}},
    {39, {[](int) { return sleep_monsters(); }, PLAIN, nullptr, nullptr, nullptr}},
    {42, {[](int) { destroy_area(p_ptr->pos_y, p_ptr->pos_x, 15, true); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {44, {[](int) { return inc(TMD_RESIST_COLD, draw(20) + 21); }, PLAIN, " dur 20+d20", nullptr, nullptr}},
    {45, {[](int) { return inc(TMD_RESIST_FIRE, draw(20) + 21); }, PLAIN, " dur 20+d20", nullptr, nullptr}},
    {46, {[](int) { return inc(TMD_RESIST_POIS, draw(20) + 21); }, PLAIN, " dur 20+d20", nullptr, nullptr}},
    {47, {resist_all, PLAIN, " dur 20+d20", nullptr, nullptr}},
    {48, {[](int) { return inc(TMD_SHIELD, draw(20) + 31); }, PLAIN, " dur 30+d20", nullptr, nullptr}},
    {50, {[](int) { return recharge(plev() / 5 + 2); }, ASKS, nullptr, nullptr, nullptr}},
    {53, {[](int) { return recharge(plev() + 50); }, ASKS, nullptr, nullptr, nullptr}},
    {55, {[](int d) { return fire_ball(GF_COLD, d, frost_ball_damage(), 2); }, AIMED, " dam %d", frost_ball_damage, nullptr}},
    {56, {[](int d) { return fire_ball(GF_ACID, d, acid_ball_damage(), 2); }, AIMED, " dam %d", acid_ball_damage, nullptr}},
    {57, {[](int d) { return fire_ball(GF_FIRE, d, fire_ball_damage(), 2); }, AIMED, " dam %d", fire_ball_damage, nullptr}},
    {58, {[](int d) { return fire_ball(GF_ICE, d, ice_damage(), 3); }, AIMED, " dam %d", ice_damage, nullptr}},
    {60, {[](int d) { return fire_swarm(meteor_count(), GF_METEOR, d, meteor_damage(), 1); },
          AIMED, " dam %dx%d", meteor_damage, meteor_count}},
});
// clang-format on

// ---- the second realm ----

// clang-format off
int holy_range() { return plev() * 3; }
// Range of the second realm's longer teleport, 240 at level 30, where holy_range gives 90.
int long_range() { return plev() * 8; }
// A class blessed in its weapons puts more of its level into the orb.
int orb_base() { return plev() + plev() / ((cp_ptr->flags & CF_BLESS_WEAPON) ? 2 : 4); }
// The orb's radius steps from 2 to 3 on reaching level 30; the information text shows the damage
// alone.
int orb_radius() { return plev() < 30 ? 2 : 3; }
// The fixed part of the protection's duration. The cast adds 1 to 25, so level 20 gives 61 to 85,
// shown as "60+d25".
int ward_base() { return plev() * 3; }
// The sides of a single die. Casts use draw(sides) + 1, because draw starts at 0, so level 20
// deals 1 to 60.
int dispel_sides() { return plev() * 3; }
// The stronger die, 1 to 80 at level 20, used by the two greater dispels and by holy_word.
int great_dispel_sides() { return plev() * 4; }
// clang-format on

bool holy_orb(int dir)
{
    // The 3d6 is rolled here and orb_base supplies the fixed part that the text shows. At level 40
    // a class with CF_BLESS_WEAPON has 40 + 20 = 60 and deals 63 to 78; another class has 40 + 10
    // = 50 and deals 53 to 68.
    return fire_ball(GF_HOLY_ORB, dir, damroll(3, 6) + orb_base(), orb_radius());
}

// Heals and ends stunning and cuts.
bool heal_and_mend(int amount)
{
    // The caller rolls the amount, so fixed healing such as 300 and rolled healing such as 8d10
    // share this path.
    hp_player(amount);
    clear(TMD_STUN);
    // Returns what clearing the cuts reported. The rows that use this are PLAIN, so cast_row
    // ignores it.
    return clear(TMD_CUT);
}

// Combines a dispel, a large heal and four cures in one cast. The text mentions the healing alone,
// so the dispel's strength has to be read from the code.
bool holy_word(int)
{
    // One roll of 1 to four times the level, up to 160 at level 40, the same strength as spell 42.
    dispel_evil(draw(great_dispel_sides()) + 1);
    hp_player(1000);
    for (int idx : {TMD_AFRAID, TMD_POISONED, TMD_STUN, TMD_CUT})
        clear(idx);
    return true;
}

// Its row is ASKS, so the result of enchant_spell goes back through cast_row as whether the spell
// was cast. It must be returned unchanged.
bool enchant_weapon_spell(int)
{
    // The bonus to damage is drawn first.
    int to_dam = draw(4) + 1;
    // Both bonuses run from 1 to 4 and are drawn before enchant_spell is called, so the random
    // numbers are used up even if the prompt is then cancelled.
    int to_hit = draw(4) + 1;
    return enchant_spell(to_hit, to_dam, 0);
}

// Gives do_res_all_stats the signature a row needs; the constant true has no effect, as the row is
// PLAIN.
bool restore_all_stats(int)
{
    do_res_all_stats();
    return true;
}

bool banish_evil_spell(int)
{
    // The message appears only when banish_evil reports success, but the spell counts as cast
    // either way.
    if (banish_evil(100)) msg_print("The power of your god banishes evil!");
    return true;
}

// Only raises the flag that the player is leaving; the level itself is not replaced inside this
// call.
bool change_world(int)
{
    msg_print("The world changes!");
    p_ptr->leaving = true;
    return true;
}

// clang-format off
constexpr realm_table priest_spells = make_realm({
    {0,  {[](int) { return detect_monsters_evil(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {1,  {[](int) { hp_player(damroll(2, 10)); return dec_timed(TMD_CUT, 10, true); }, PLAIN, " heal 2d10", nullptr, nullptr}},
    {2,  {[](int) { return inc(TMD_BLESSED, draw(12) + 13); }, PLAIN, " dur 12+d12", nullptr, nullptr}},
    {3,  {[](int) { return clear(TMD_AFRAID); }, PLAIN, nullptr, nullptr, nullptr}},
    {4,  {light_around, PLAIN, " dam 2d%d", light_sides, nullptr}},
    {5,  {[](int) { return detect_traps(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {6,  {[](int) { return detect_doorstairs(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {7,  {[](int) { return set_timed(TMD_POISONED, p_ptr->timed[TMD_POISONED] / 2, true); }, PLAIN, nullptr, nullptr, nullptr}},
    {8,  {[](int d) { return fear_monster(d, plev()); }, AIMED, nullptr, nullptr, nullptr}},
    {9,  {[](int) { teleport_player(holy_range()); return true; }, PLAIN, " range %d", holy_range, nullptr}},
    {10, {[](int) { hp_player(damroll(4, 10)); return set_timed(TMD_CUT, p_ptr->timed[TMD_CUT] / 2 - 20, true); }, PLAIN, " heal 4d10", nullptr, nullptr}},
    {11, {[](int) { return inc(TMD_BLESSED, draw(24) + 25); }, PLAIN, " dur 24+d24", nullptr, nullptr}},
    {12, {[](int) { return sleep_monsters_touch(); }, PLAIN, nullptr, nullptr, nullptr}},
    {13, {[](int) { return set_food(14999); }, PLAIN, nullptr, nullptr, nullptr}},
    {14, {[](int) { return remove_curse(); }, PLAIN, nullptr, nullptr, nullptr}},
    {16, {[](int) { return clear(TMD_POISONED); }, PLAIN, nullptr, nullptr, nullptr}},
    {17, {holy_orb, AIMED, " %d+3d6", orb_base, nullptr}},
    {18, {[](int) { hp_player(damroll(6, 10)); clear(TMD_CUT); return clear(TMD_AMNESIA); }, PLAIN, " heal 6d10", nullptr, nullptr}},
    {19, {[](int) { return inc(TMD_SINVIS, draw(24) + 25); }, PLAIN, " dur 24+d24", nullptr, nullptr}},
    {20, {[](int) { return inc(TMD_PROTEVIL, draw(25) + ward_base() + 1); }, PLAIN, " dur %d+d25", ward_base, nullptr}},
    {21, {[](int) { earthquake(p_ptr->pos_y, p_ptr->pos_x, 10); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {22, {[](int) { map_area(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {23, {[](int) { return heal_and_mend(damroll(8, 10)); }, PLAIN, " heal 8d10", nullptr, nullptr}},
    {24, {[](int) { return turn_undead(); }, PLAIN, nullptr, nullptr, nullptr}},
    {25, {[](int) { return inc(TMD_BLESSED, draw(48) + 49); }, PLAIN, " dur 48+d48", nullptr, nullptr}},
    {26, {[](int) { return dispel_undead(draw(dispel_sides()) + 1); }, PLAIN, " dam d%d", dispel_sides, nullptr}},
    {27, {[](int) { return heal_and_mend(300); }, PLAIN, " heal 300", nullptr, nullptr}},
    {28, {[](int) { return dispel_evil(draw(dispel_sides()) + 1); }, PLAIN, " dam d%d", dispel_sides, nullptr}},
    {29, {[](int) { warding_glyph(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {30, {holy_word, PLAIN, " heal 1000", nullptr, nullptr}},
    {31, {[](int) { return detect_monsters_normal(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {32, {[](int) { return detect_all(true); }, PLAIN, nullptr, nullptr, nullptr}},
    {33, {[](int) { return ident_spell(); }, ASKS, nullptr, nullptr, nullptr}},
    {34, {[](int) { return probing(); }, PLAIN, nullptr, nullptr, nullptr}},
    {35, {[](int) { wiz_lite(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {36, {[](int) { hp_player(damroll(4, 10)); return clear(TMD_CUT); }, PLAIN, " heal 4d10", nullptr, nullptr}},
    {37, {[](int) { return heal_and_mend(damroll(8, 10)); }, PLAIN, " heal 8d10", nullptr, nullptr}},
    {38, {[](int) { return heal_and_mend(2000); }, PLAIN, " heal 2000", nullptr, nullptr}},
    {39, {restore_all_stats, PLAIN, nullptr, nullptr, nullptr}},
    {40, {[](int) { return restore_level(); }, PLAIN, nullptr, nullptr, nullptr}},
    {41, {[](int) { return dispel_undead(draw(great_dispel_sides()) + 1); }, PLAIN, " dam d%d", great_dispel_sides, nullptr}},
    {42, {[](int) { return dispel_evil(draw(great_dispel_sides()) + 1); }, PLAIN, " dam d%d", great_dispel_sides, nullptr}},
    {43, {banish_evil_spell, PLAIN, nullptr, nullptr, nullptr}},
    {44, {[](int) { destroy_area(p_ptr->pos_y, p_ptr->pos_x, 15, true); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {45, {[](int d) { return drain_life(d, 200); }, AIMED, " dam 200", nullptr, nullptr}},
    {46, {[](int) { return destroy_doors_touch(); }, PLAIN, nullptr, nullptr, nullptr}},
    {47, {[](int) { return recharge(15); }, ASKS, nullptr, nullptr, nullptr}},
    {48, {[](int) { return remove_all_curse(); }, PLAIN, nullptr, nullptr, nullptr}},
    {49, {enchant_weapon_spell, ASKS, nullptr, nullptr, nullptr}},
    {50, {[](int) { return enchant_spell(0, 0, draw(3) + 2); }, ASKS, nullptr, nullptr, nullptr}},
    {51, {[](int) { brand_weapon(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {52, {[](int) { teleport_player(10); return true; }, PLAIN, " range 10", nullptr, nullptr}},
    {53, {[](int) { teleport_player(long_range()); return true; }, PLAIN, " range %d", long_range, nullptr}},
    {54, {[](int d) { return teleport_monster(d); }, AIMED, nullptr, nullptr, nullptr}},
    {55, {[](int) { teleport_player_level(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {56, {[](int) { set_recall(); return true; }, PLAIN, nullptr, nullptr, nullptr}},
    {57, {change_world, PLAIN, nullptr, nullptr, nullptr}},
});
// clang-format on

// The row of a spell in the realm of the book class; null outside 0-63.
const spell_row *find_spell(int book_tval, int spell)
{
    // Must come before the indexing below. The null it returns is handled by each caller: cast_row
    // treats it as cast, get_spell_info leaves an empty text and spell_has_action says false.
    if (spell < 0 || spell >= PY_MAX_SPELLS) return nullptr;
    // Any class other than TV_BOOK selects the second realm. The result points into a constant
    // table, so it stays valid and is not the caller's to free. It can also point to an empty row,
    // so test cast before calling it.
    return book_tval == TV_BOOK ? &mage_spells[spell] : &priest_spells[spell];
}

// Casts a row; the spells that do nothing and the numbers past the table count as cast.
bool cast_row(const spell_row *row)
{
    // Tests the row before its cast, since the row may be null. True here means the caller should
    // treat the turn as a normal cast.
    if (!row || !row->cast) return true;
    int dir = 0;
    // The direction is asked for before anything happens, so a cancel returns with no effect
    // applied. For the other kinds dir stays 0.
    if (row->kind == AIMED && !get_aim_dir(&dir)) return false;
    // The effects report what the player noticed, which matters not here: a spell that ran
    // was cast, but for one whose own prompt was cancelled.
    bool cast = row->cast(dir);
    // For PLAIN and AIMED rows a false from the effect must not reach the caller, which would take
    // it for a cancelled prompt.
    return row->kind == ASKS ? cast : true;
}

} // namespace

// Goes from slot to spell record to number within the realm; that last number is what cast_spell,
// get_spell_info and get_spell_name expect.
int get_spell_index(const object_type *book, int slot)
{
    CRV_CHECK(book);
    // The slot and the book's kind index spell_list below, so they are checked before the lookup.
    if (slot < 0 || slot >= SPELLS_PER_BOOK || book->sval >= BOOKS_PER_REALM) return -1;
    int realm = cp_ptr->book_tval == TV_BOOK ? 0 : 1;
    // This is an index into s_info, which covers both realms, and not yet a spell number; a
    // negative entry marks an empty slot.
    int i = spell_list[realm][book->sval][slot];
    // Also answers -1 while the spell records or their limits are not loaded.
    if (i < 0 || !s_info || !z_info || i >= z_info->s_max) return -1;
    return s_info[i].realm_index;
}

const char *get_spell_name(int book_tval, int spell)
{
    // The records hold the first realm's rows and then the second's, offset by PY_MAX_SPELLS: with
    // 64 to a realm, spell 5 of the second realm is row 69.
    int row = book_tval == TV_BOOK ? spell : spell + PY_MAX_SPELLS;
    if (spell < 0 || !s_info || !z_info || row >= z_info->s_max) return "";
    // The record stores an offset into the shared name text, so the result points into that text
    // and is not a copy.
    return s_name + s_info[row].name;
}

void get_spell_info(int book_tval, int spell, char *buf, std::size_t len)
{
    // With no room there is not even space for the terminator, so buf is left untouched.
    if (!len) return;
    // Terminated first, so that the early return below leaves a valid empty string.
    buf[0] = '\0';
    const spell_row *row = find_spell(book_tval, spell);
    if (!row || !row->info) return;
    // No term means fixed text, which is copied without going through the formatter.
    if (!row->first) {
        my_strcpy(buf, row->info, len);
        return;
    }
    // The terms are read at this moment, so the text follows the current level: spell 11 at level
    // 20 gives " dam 20", the damage a cast would use.
    strnfmt(buf, len, row->info, row->first(), row->second ? row->second() : 0);
}

bool cast_mage_spell(int spell)
{
    return cast_row(find_spell(TV_BOOK, spell));
}

// TV_PRAYER_BOOK serves here as a class other than TV_BOOK, which is what makes find_spell choose
// the second table.
bool cast_priest_spell(int spell)
{
    return cast_row(find_spell(TV_PRAYER_BOOK, spell));
}

bool cast_spell(int book_tval, int spell)
{
    return book_tval == TV_BOOK ? cast_mage_spell(spell) : cast_priest_spell(spell);
}

// Lets a caller tell a real spell from a number that cast_spell would accept and report as cast
// without doing anything.
bool spell_has_action(int book_tval, int spell)
{
    const spell_row *row = find_spell(book_tval, spell);
    return row && row->cast;
}

int beam_chance()
{
    // At level 30 this is 30 for a class with CF_BEAM and 15 for another. The missile and frost
    // bolts pass ten less, so 20 and 5.
    return (cp_ptr->flags & CF_BEAM) ? p_ptr->level : p_ptr->level / 2;
}
