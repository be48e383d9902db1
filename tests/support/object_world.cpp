// The object tests' small world.
#include "support/object_world.h"

#include <set>

#include "core/message_log.h"
#include "objects/floor.h"
#include "objects/obj_flags.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "world/grid.h"

// Builds a small object world in containers the fixture owns and points the game's globals at
// them. SetUp fills the tables, sets the limits and then the globals, and ends with the character,
// the message log and a level. Kinds, artifacts and egos share one name pool, and add_name returns
// an offset into it because the buffer can move as it grows. Whoever adds to a table or the pool
// after SetUp must set the globals again, as add_kind does.
u32b ObjectWorld::add_name(const char *name)
{
    const u32b at = static_cast<u32b>(names.size());
    names += name;
    names.push_back('\0');
    return at;
}

// The first kind added gets index 12 (K_COUNT) and raises k_max to 13. Pointers into k_info taken
// before the call may dangle after it.
int ObjectWorld::add_kind(object_kind k, const char *name)
{
    k.aware = 1;
    k.name = add_name(name);
    kinds.push_back(k);
    k_info = kinds.data();
    // The three name pointers share the one pool, so they have to move together.
    k_name = a_name = e_name = names.data();
    limits.k_max = static_cast<u16b>(kinds.size());
    return static_cast<int>(kinds.size()) - 1;
}

// Fields not given here stay zero, flags included.
static object_kind kind(byte tval, byte sval, s16b weight, byte dd, byte ds)
{
    object_kind k{};
    k.tval = tval;
    k.sval = sval;
    k.weight = weight;
    k.dd = dd;
    k.ds = ds;
    return k;
}

void ObjectWorld::SetUp()
{
    names.assign(1, '\0');
    texts.assign(1, '\0');
    kinds.assign(K_COUNT, object_kind{});
    // Each kind() result replaces the whole record, so flags, charges and names must be set after
    // it or they would be lost.
    kinds[K_DAGGER] = kind(TV_SWORD, 1, 12, 1, 4);
    kinds[K_DAGGER].flags4 = TR4_EASY_KNOW;
    kinds[K_SWORD] = kind(TV_SWORD, 5, 130, 2, 5);
    kinds[K_POTION] = kind(TV_POTION, 4, 4, 1, 1);
    kinds[K_WAND] = kind(TV_WAND, 1, 10, 1, 1);
    kinds[K_WAND].charge_base = 5;
    kinds[K_WAND].charge_dice = 1;
    kinds[K_WAND].charge_sides = 5;
    kinds[K_ROD] = kind(TV_ROD, 1, 15, 1, 1);
    kinds[K_ROD].time_base = 10;
    kinds[K_ARROW] = kind(TV_ARROW, 1, 2, 1, 9);
    kinds[K_ARROW].flags4 = TR4_EASY_KNOW;
    kinds[K_TORCH] = kind(TV_LIGHT, 0, 30, 1, 1);
    kinds[K_RING] = kind(TV_RING, 23, 1, 0, 0);
    kinds[K_GOLD] = kind(TV_GOLD, 0, 0, 0, 0);
    kinds[K_CHEST] = kind(TV_CHEST, 1, 250, 2, 3);
    kinds[K_CHEST].level = 5;
    kinds[K_HAMMER] = kind(TV_HAFTED, 50, 250, 8, 8);
    kinds[K_HAMMER].flags4 = TR4_INSTA_ART;
    kinds[K_DAGGER].name = add_name("& Dagger~");
    kinds[K_SWORD].name = add_name("& Long Sword~");
    kinds[K_POTION].name = add_name("Speed");
    kinds[K_WAND].name = add_name("Stinking Cloud");
    kinds[K_ROD].name = add_name("Treasure Location");
    kinds[K_ARROW].name = add_name("& Arrow~");
    kinds[K_TORCH].name = add_name("& Wooden Torch~");
    kinds[K_RING].name = add_name("Strength");
    kinds[K_GOLD].name = add_name("copper");
    kinds[K_CHEST].name = add_name("& Small wooden chest~");
    kinds[K_HAMMER].name = add_name("& Great Hammer~");
    // Slot 0 has no tval and stays unaware.
    for (object_kind &k : kinds)
        if (k.tval) k.aware = 1;

    artifacts.assign(20, artifact_type{});
    // Artifact 16 has the tval and sval of K_HAMMER, and 17 those of K_SWORD, so each has a base
    // kind in the fixture. The other slots stay blank.
    artifacts[16].name = add_name("'Tester'");
    artifacts[16].tval = TV_HAFTED;
    artifacts[16].sval = 50;
    artifacts[16].dd = 9;
    artifacts[16].ds = 9;
    artifacts[16].weight = 200;
    artifacts[17].name = add_name("of Testing");
    artifacts[17].tval = TV_SWORD;
    artifacts[17].sval = 5;
    artifacts[17].rarity = 1;
    artifacts[17].to_h = 7;

    egos.assign(3, ego_item_type{});
    egos[1].name = add_name("of Sharpness");
    egos[1].rarity = 1;
    egos[1].tval[0] = TV_SWORD;
    // A limit of 255 takes in both fixture swords, svals 1 and 5.
    egos[1].max_sval[0] = 255;
    egos[1].max_to_h = 5;
    egos[2].name = add_name("of Woe");
    egos[2].rarity = 1;
    egos[2].tval[0] = TV_SWORD;
    egos[2].max_sval[0] = 255;
    egos[2].max_to_h = 5;
    egos[2].flags4 = TR4_LIGHT_CURSE;

    races.assign(4, monster_race{});
    races[2].flags0 = 0x1; // a unique

    // The limits are set before the lists, which take their sizes from o_max and m_max below.
    limits.k_max = K_COUNT;
    limits.a_max = static_cast<u16b>(artifacts.size());
    limits.e_max = static_cast<u16b>(egos.size());
    limits.r_max = static_cast<u16b>(races.size());
    limits.o_max = 64;
    limits.m_max = 8;
    z_info = &limits;
    k_info = kinds.data();
    a_info = artifacts.data();
    e_info = egos.data();
    r_info = races.data();
    // Taken after the last add_name, when the pool no longer moves.
    k_name = a_name = e_name = names.data();
    k_text = a_text = e_text = texts.data();

    objects.assign(limits.o_max, object_type{});
    o_list = objects.data();
    monsters.assign(limits.m_max, monster_type{});
    mon_list = monsters.data();
    pack.assign(INVEN_TOTAL, object_type{});
    inventory = pack.data();

    // The race and class are members, so they last as long as the test that uses these pointers.
    rp_ptr = &race;
    cp_ptr = &cls;
    mp_ptr = &cls.magic;
    sp_ptr = &sex_info[SEX_MALE];
    cls.max_blows = 6;
    cls.blow_min_weight = 30;
    cls.blow_multiplier = 5;
    p_ptr->level = 1;
    for (int i = 0; i < A_MAX; i++)
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = 10;
    p_ptr->state.speed = 110;

    log_messages();
    build_ascii_level({
        "###########",
        "#.........#",
        "#....@....#",
        "#.........#",
        "###########",
    });
}

object_type ObjectWorld::make(int k_idx)
{
    object_type o;
    object_prep(&o, k_idx);
    return o;
}

int ObjectWorld::place(int k_idx, int y, int x)
{
    object_type o = make(k_idx);
    return floor_carry(y, x, &o);
}

// Floor piles and monster chains are walked against one shared set, so an object found in two
// places fails at the second. The count is written to reached only on success; after false it
// keeps its old value.
bool object_chains_intact(int *reached)
{
    std::set<int> seen;
    // Holder 0 stands for a floor pile, whose objects must also name the grid. For a monster's
    // chain y and x are ignored.
    const auto walk = [&seen](s16b head, int holder, int y, int x) {
        for (s16b i = head; i; i = o_list[i].next_object) {
            // The insert also stops loops: a chain 4, 7, 4 fails at the second 4.
            if (i >= o_max || !o_list[i].k_idx || !seen.insert(i).second) return false;
            if (o_list[i].held_by_monster != holder) return false;
            if (!holder && (o_list[i].y != y || o_list[i].x != x)) return false;
        }
        return true;
    };
    for (int y = 0; y < DUNGEON_HGT; y++)
        for (int x = 0; x < DUNGEON_WID; x++)
            if (!walk(cave_o_idx[y][x], 0, y, x)) return false;
    // Slots are walked whether or not their monster is alive, so a dead slot with a chain still
    // has to pass.
    for (int m = 1; m < mon_max; m++)
        if (!walk(mon_list[m].held_o_idx, m, 0, 0)) return false;
    *reached = static_cast<int>(seen.size());
    return true;
}

void ObjectWorld::log_messages()
{
    tt = std::make_unique<test_term>();
    messages_init();
    character_generated = true;
    op_ptr->opt[OPT_auto_more] = true;
}

std::string ObjectWorld::message(int age)
{
    // The oldest message has age messages_num() - 1, so an age equal to the count is already past
    // the end.
    if (age >= messages_num()) return "";
    return message_str(static_cast<u16b>(age));
}
