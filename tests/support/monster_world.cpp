// The monster tests' small world.
#include "support/monster_world.h"

#include <set>
#include <sstream>

#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player_info.h"
#include "world/view.h"
#include "player/player.h"
#include "world/grid.h"

namespace {

// One row of the race table that stands in for the monster file. SetUp copies each row into the
// slot of races named by idx, adds the fields that are the same for all races, and points the
// game's globals at the fixture's vectors. put_monster and give_object then fill the lists through
// the game's own calls, and check_monster_invariants compares the result with the counters the
// game keeps.
struct race_row {
    int idx;
    const char *name;
    char glyph;
    byte level;
    u32b flags0, flags1, flags2;
    s16b hp;
    s16b sleep;
    byte rarity;
};

// name                  glyph level  flags0 / flags1 / flags2               hp sleep rarity
constexpr race_row race_rows[] = {
    {R_KOBOLD, "kobold", 'k', 2, RF0_MALE, 0, RF2_EVIL, 12, 10, 1},
    {R_ORC, "orc soldier", 'o', 8, RF0_MALE | RF0_FRIENDS, 0, RF2_ORC | RF2_EVIL, 25, 20, 1},
    {R_CAPTAIN, "orc captain", 'o', 20, RF0_MALE | RF0_ESCORT, RF1_SMART, RF2_ORC | RF2_EVIL, 60, 20, 2},
    {R_GRIP, "Grip, Farmer's Dog", 'C', 5, RF0_UNIQUE | RF0_MALE, 0, RF2_ANIMAL, 30, 0, 1},
    {R_WITCH, "hedge witch", 'p', 12, RF0_FEMALE, RF1_SMART, RF2_EVIL, 20, 5, 1},
    {R_GHOST, "ghost", 'G', 15, 0, RF1_INVISIBLE | RF1_PASS_WALL, RF2_UNDEAD, 30, 10, 1},
    {R_EYE, "floating eye", 'e', 1, RF0_NEVER_MOVE, RF1_WEIRD_MIND | RF1_STUPID, RF2_ANIMAL, 11, 10, 1},
    {R_GOLEM, "clay golem", 'g', 10, 0, RF1_EMPTY_MIND | RF1_COLD_BLOOD, 0, 40, 10, 1},
    {R_MOUSE, "grey mouse", 'r', 1, 0, RF1_MULTIPLY, RF2_ANIMAL, 4, 0, 1},
    {R_HOUND, "storm hound", 'Z', 6, RF0_FRIENDS | RF0_ATTR_MULTI, 0, RF2_ANIMAL, 15, 0, 1},
    {R_KEEPER, "Keeper of the Gate", 'q', 30, RF0_UNIQUE | RF0_QUESTOR, 0, 0, 200, 0, 0},
    {R_WARDEN, "gate warden", 'q', 30, RF0_QUESTOR, 0, 0, 100, 0, 0},
    {R_URCHIN, "street urchin", 't', 0, RF0_MALE, 0, 0, 3, 5, 1},
    {R_BOLDOR, "Boldor, Orc Chief", 'o', 15, RF0_UNIQUE | RF0_MALE | RF0_ESCORT, 0, RF2_ORC, 90, 20, 3},
    {R_WARLORD, "orc warlord", 'o', 25, RF0_MALE, 0, RF2_ORC, 120, 20, 2},
    {R_DRAKE, "fire drake", 'd', 30, RF0_FORCE_DEPTH | RF0_FORCE_SLEEP, 0, RF2_DRAGON, 150, 30, 2},
};

} // namespace

void MonsterWorld::SetUp()
{
    // Races hold offsets into this pool. Offset 0 is an empty name, kept by the slots without a
    // row (0 and R_LAST). "kobold" starts at 1 and, with its closing zero, puts the next name at
    // 8.
    names.assign(1, '\0');
    // Fresh records also bring every cur_num back to 0, to agree with the empty monster list made
    // below.
    races.assign(R_COUNT, monster_race{});
    for (const race_row &row : race_rows) {
        monster_race &r = races[static_cast<std::size_t>(row.idx)];
        r.name = static_cast<u32b>(names.size());
        names += row.name;
        names.push_back('\0');
        r.d_char = r.x_char = static_cast<byte>(row.glyph);
        r.d_attr = r.x_attr = 1;
        r.level = row.level;
        r.flags0 = row.flags0;
        r.flags1 = row.flags1;
        r.flags2 = row.flags2;
        r.hit_points = row.hp;
        r.sleep = row.sleep;
        r.rarity = row.rarity;
        r.speed = 110;
        r.vision = 20;
        r.max_num = (row.flags0 & RF0_UNIQUE) ? 1 : 100;
    }
    // The pointers are taken only after the loop, since adding a name can move the string's buffer
    // and leave an earlier pointer dangling.
    r_info = races.data();
    r_name = names.data();
    lore.assign(R_COUNT, monster_lore{});
    l_list = lore.data();

    kinds.assign(MW_K_COUNT, object_kind{});
    kinds[MW_K_DAGGER].tval = TV_SWORD;
    kinds[MW_K_DAGGER].sval = 1;
    kinds[MW_K_POTION].tval = TV_POTION;
    kinds[MW_K_POTION].sval = 4;
    k_info = kinds.data();

    limits.r_max = R_COUNT;
    limits.k_max = MW_K_COUNT;
    z_info = &limits;
    resize_lists(32, 32);
    grid_store_init();
    grid_store_clear();
}

// Call this before anything is placed. It empties both lists and their counts but leaves
// cave_m_idx and each race's cur_num alone, so old monsters would leave marks and counts that no
// longer match.
void MonsterWorld::resize_lists(int monsters_max, int objects_max)
{
    limits.m_max = static_cast<u16b>(monsters_max);
    limits.o_max = static_cast<u16b>(objects_max);
    monsters.assign(static_cast<std::size_t>(monsters_max), monster_type{});
    mon_list = monsters.data();
    // Index 0 means no monster, so the first slot to use is 1 and a list of 32 holds at most 31
    // monsters. The object list starts at 1 for the same reason.
    mon_max = 1;
    mon_cnt = 0;
    num_repro = 0;
    objects.assign(static_cast<std::size_t>(objects_max), object_type{});
    o_list = objects.data();
    o_max = 1;
    o_cnt = 0;
}

s16b put_monster(int race_idx, int y, int x)
{
    monster_type mon{};
    mon.race_idx = static_cast<s16b>(race_idx);
    // Full health with no dice: a kobold starts with 12 of 12.
    mon.hp = mon.max_hp = r_info[race_idx].hit_points;
    mon.speed = r_info[race_idx].speed;
    return monster_place(y, x, &mon);
}

s16b give_object(int m_idx, int k_idx)
{
    object_type o{};
    o.k_idx = static_cast<s16b>(k_idx);
    // The object repeats its kind's tval and sval, so both are copied from k_info to agree with
    // k_idx.
    o.tval = k_info[k_idx].tval;
    o.sval = k_info[k_idx].sval;
    o.number = 1;
    return monster_carry(m_idx, &o);
}

// Recounts everything from the records and follows each link both ways: monster to grid and back,
// monster to carried objects and back. It changes nothing, so a test can call it after every step.
// The loops run to the full capacity, not to mon_max, so that a live record beyond the mark is
// found too.
std::string check_monster_invariants()
{
    std::ostringstream out;
    auto problem = [&out](const auto &...parts) {
        // A broken level could give thousands of problems. Once the text is past 400 characters no
        // more are added, though the one that crosses the limit is written whole.
        if (out.tellp() > 400) return;
        ((out << parts), ...);
        out << "; ";
    };

    std::vector<int> per_race(z_info->r_max, 0);
    int live = 0;
    int breeders = 0;
    for (int i = 1; i < z_info->m_max; i++) {
        const monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        if (i >= mon_max) problem("monster ", i, " at or past mon_max ", mon_max);
        if (mon->race_idx >= z_info->r_max) {
            problem("monster ", i, " of race ", mon->race_idx);
            // A race this high would index past per_race and r_info, so the rest of the checks are
            // skipped and the monster isn't counted as live.
            continue;
        }
        live++;
        per_race[mon->race_idx]++;
        if (r_info[mon->race_idx].flags1 & RF1_MULTIPLY) breeders++;
        if (cave_m_idx[mon->grid_y][mon->grid_x] != i)
            problem("monster ", i, " at ", int{mon->grid_y}, ",", int{mon->grid_x}, " not on its grid");

        // Remembers the objects of this one chain. A loop such as 3, 5, 3 stops at the second 3
        // instead of running forever.
        std::set<int> seen;
        for (s16b o = mon->held_o_idx; o; o = o_list[o].next_object) {
            // The range is tested before o_list[o] is read, both here and when the loop steps to
            // the next object.
            if (o < 0 || o >= z_info->o_max || !seen.insert(o).second) {
                problem("monster ", i, " carries a broken chain at object ", o);
                break;
            }
            const object_type *obj = &o_list[o];
            if (!obj->k_idx) problem("monster ", i, " carries empty object ", o);
            if (obj->held_by_monster != i)
                problem("object ", o, " carried by ", i, " held by ", obj->held_by_monster);
            // Only objects on the floor have a grid; a carried one keeps y and x at 0.
            if (obj->y || obj->x) problem("carried object ", o, " has a grid");
        }
    }
    if (live != mon_cnt) problem("mon_cnt ", mon_cnt, " but ", live, " live");
    if (breeders != num_repro) problem("num_repro ", num_repro, " but ", breeders, " breeders");
    for (int r = 1; r < z_info->r_max; r++)
        if (r_info[r].cur_num != per_race[r])
            problem("race ", r, " cur_num ", int{r_info[r].cur_num}, " but ", per_race[r]);

    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            int m = cave_m_idx[y][x];
            bool player_here = y == p_ptr->pos_y && x == p_ptr->pos_x;
            // A negative index is the player's mark and is reported on any grid but the player's.
            if (m < 0 && !player_here) problem("player mark at ", y, ",", x);
            // The range test comes first so that mon_list[m] can be read. If two grids name
            // monster 4, at least one differs from the grid in its record and is reported.
            if (m > 0 && (m >= z_info->m_max || !mon_list[m].race_idx || mon_list[m].grid_y != y ||
                          mon_list[m].grid_x != x))
                problem("grid ", y, ",", x, " names monster ", m);
        }
    }
    // The other direction: an object that names a holder must be reachable from it. The walk above
    // can't see an object that has dropped out of its chain.
    for (int o = 1; o < z_info->o_max; o++) {
        const object_type *obj = &o_list[o];
        int h = obj->held_by_monster;
        if (!obj->k_idx || !h) continue;
        bool linked = false;
        if (h > 0 && h < z_info->m_max && mon_list[h].race_idx) {
            // The step count ends the walk on a looping chain, which never reaches 0.
            int steps = 0;
            for (s16b i = mon_list[h].held_o_idx;
                 i > 0 && i < z_info->o_max && !linked && steps < z_info->o_max;
                 i = o_list[i].next_object, steps++)
                linked = i == o;
        }
        // Also reached when the holder is out of range or dead, since linked then stays false.
        if (!linked) problem("object ", o, " held by ", h, " is not in its chain");
    }
    return out.str();
}

void plain_character()
{
    // These are static because the globals still point at them after the return. Each call resets
    // them, so nothing carries over from an earlier test.
    static player_race race;
    static player_class cls;
    static std::vector<object_type> pack;
    race = player_race{};
    cls = player_class{};
    cls.max_blows = 6;
    cls.blow_min_weight = 30;
    cls.blow_multiplier = 5;
    pack.assign(INVEN_TOTAL, object_type{});
    inventory = pack.data();
    rp_ptr = &race;
    cp_ptr = &cls;
    mp_ptr = &cls.magic;
    sp_ptr = &sex_info[SEX_MALE];
    for (int i = 0; i < A_MAX; i++)
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = 10;
    p_ptr->state.speed = 110;
    p_ptr->exp_factor = 100;
    p_ptr->level = p_ptr->max_level = 1;
    vinfo_init();
}
