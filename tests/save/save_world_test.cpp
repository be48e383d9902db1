// The savefile blocks of the world over a game started from the shipped lib: the object
// record and its repairs, the pack, the stores, the level's run coding, the object list
// and its piles, the history, and whole games that save, load and save again to the same
// bytes.
#include "save/save_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/file.h"
#include "core/quark.h"
#include "core/strings.h"
#include "data/init.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "game/game_command.h"
#include "game/chest.h"
#include "game/game_state.h"
#include "objects/floor.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "save/save_buffer.h"
#include "save/savefile.h"
#include "support/ascii_map.h"
#include "support/save_bytes.h"
#include "support/started_game.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"

namespace {

// The record rd_item reads into, for a reader of the test table's shape.
object_type read_back;
// Wiping first matters because read_back is shared by all the item cases: a field that rd_item
// leaves alone would otherwise show the previous case's value. The result is rd_item's own code, 0
// on success. The argument is there for the reader's signature and is not used.
int rd_one_item(u32b)
{
    object_wipe(&read_back);
    return rd_item(&read_back);
}
// The write callback takes no arguments, so item_bytes() hands it the object through this global.
object_type to_write;
void wr_one_item()
{
    wr_item(&to_write);
}

// These tests work on the game's globals, so restart() goes before a block that must load into a
// fresh game. Without it, leftovers of small_level() or of an earlier read could pass for the
// result of the next one.
class WorldBlocks : public StartedGame {
protected:
    // The first kind of the class.
    static int kind_of(int tval)
    {
        // Entry 0 is skipped because index 0 stands for "no kind", and entries without a name are
        // holes in the table. When nothing matches, the test is marked as failed but goes on with
        // kind 0.
        for (int k = 1; k < z_info->k_max; k++) {
            if (k_info[k].tval == tval && k_info[k].name) return k;
        }
        ADD_FAILURE() << "no kind of class " << tval;
        return 0;
    }
    static object_type make(int k_idx, int number = 1)
    {
        // object_prep() fills in the kind's own figures, so a test changes just the fields it is
        // about. The number is stored in a byte and must stay below 256.
        object_type o;
        object_prep(&o, k_idx);
        o.number = static_cast<byte>(number);
        return o;
    }
    static std::string item_bytes(const object_type &o)
    {
        // The object is copied, so the caller's own stays as it was. The result is the bare
        // record, without the count or slot number that the blocks put around it.
        to_write = o;
        return written(wr_one_item);
    }

    // A race that lives in the town, and so asleep or awake on any level.
    static int town_race()
    {
        for (int r = 1; r < z_info->r_max - 1; r++) {
            if (r_info[r].name && r_info[r].level == 0 && !(r_info[r].flags0 & RF0_UNIQUE)) return r;
        }
        ADD_FAILURE() << "no town race";
        return 0;
    }

    // Every live object is reached once, from its grid's pile or its monster's chain, and
    // names where it lies.
    static bool object_chains_whole()
    {
        // The count against o_cnt at the end finds live objects that no chain reaches, while the
        // checks in the loops find objects linked from the wrong grid or monster. Both are needed,
        // as a lost object breaks no link.
        int reached = 0;
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++) {
                for (int i = cave_o_idx[y][x]; i; i = o_list[i].next_object, reached++) {
                    if (o_list[i].y != y || o_list[i].x != x || o_list[i].held_by_monster) return false;
                }
            }
        }
        for (int m = 1; m < mon_max; m++) {
            for (int i = mon_list[m].held_o_idx; i; i = o_list[i].next_object, reached++) {
                if (o_list[i].held_by_monster != m) return false;
            }
        }
        return reached == o_cnt;
    }

    // A small lit room with the player in it, at depth 3.
    static void small_level()
    {
        // The map is framed by the outer wall, so its first character is grid (1,1). The @ in the
        // second row and fifth column puts the player at y 2, x 5, the position that the "dungeon"
        // headers and the checks below use.
        build_ascii_level({
            "..........",
            "....@.....",
            "..........",
        });
        p_ptr->depth = 3;
    }

    // A character that can be saved and loaded: alive, of a race and class, in play.
    static void minimal_character()
    {
        p_ptr->level = 1;
        p_ptr->max_level = 1;
        p_ptr->hp = 10;
        p_ptr->max_hp = 10;
        my_strcpy(p_ptr->died_from, "(alive and well)", sizeof p_ptr->died_from);
        turn = 100;
        for (byte &order : p_ptr->spell_order)
            order = SPELL_ORDER_EMPTY;
    }

    // A "dungeon" block header.
    static save_bytes dungeon_head(int depth, int py, int px, int height = DUNGEON_HGT,
                                   int width = DUNGEON_WID)
    {
        // Eight 16-bit values make the 16 bytes of DUNGEON_HEAD: depth, a zero, the player's y and
        // x, height, width and two zeroes. The three layers follow directly. Height and width can
        // be set so that a test can store a size the game does not use.
        save_bytes b;
        b.u16(static_cast<u16b>(depth)).u16(0).u16(static_cast<u16b>(py)).u16(static_cast<u16b>(px));
        b.u16(static_cast<u16b>(height)).u16(static_cast<u16b>(width)).u16(0).u16(0);
        return b;
    }

    // Saves to the savefile and gives its bytes.
    std::string save_file()
    {
        // old_save() and old_load() find their file through the global savefile. Setting it here
        // also decides what a later old_load() in the same test reads.
        my_strcpy(savefile, dir.file("Hero").c_str(), sizeof savefile);
        EXPECT_TRUE(old_save());
        return dir.read("Hero");
    }
};

// The pairs (count, value) of one layer of a "dungeon" block from the byte given; the
// position ends after the layer.
std::vector<std::pair<int, int>> layer_pairs(const std::string &bytes, std::size_t &at)
{
    // A layer has no end marker: it is over once its counts add up to the grids of a level, 66 x
    // 198 = 13068. An empty run adds nothing to that sum but is still listed as a pair. Calling
    // this again with the same position gives the next layer, so the calls must follow the order
    // of the layers.
    std::vector<std::pair<int, int>> pairs;
    int grids = 0;
    while (grids < DUNGEON_HGT * DUNGEON_WID && at + 1 < bytes.size()) {
        // The cast keeps a full run at 255; a plain char may be signed and would give -1, and the
        // sum would never come out right.
        const int count = static_cast<byte>(bytes[at]);
        pairs.emplace_back(count, static_cast<byte>(bytes[at + 1]));
        grids += count;
        at += 2;
    }
    return pairs;
}

// The size in bytes of what dungeon_head() builds, and so the offset of the first layer.
constexpr std::size_t DUNGEON_HEAD = 16;

// Where two savefiles first differ: the block and the offset in it, or "" when equal.
std::string first_difference(const std::string &a, const std::string &b)
{
    // Walks the blocks of the first file by their headers, so that a failed comparison names a
    // block instead of an offset in the whole file. Equal files give "", which the tests compare
    // against.
    if (a == b) return "";
    // The blocks begin after the first 8 bytes of the file.
    std::size_t at = 8;
    while (at + SAVEFILE_HEAD_SIZE <= a.size()) {
        // The data size is stored low byte first at offset 20 of the block's header. The casts
        // stop a byte above 127 from being sign-extended and spoiling the sum.
        const std::size_t size = static_cast<byte>(a[at + 20]) | static_cast<byte>(a[at + 21]) << 8;
        // Block data is padded to a multiple of 4, so a size of 5 takes up 8 bytes. Without the
        // rounding the next header would be looked for too early.
        const std::size_t end = at + SAVEFILE_HEAD_SIZE + (size + 3) / 4 * 4;
        for (std::size_t i = at; i < end; i++) {
            // A second file that ends inside the block counts as a difference there. The block's
            // name lies in the first 16 bytes of the header, and c_str() cuts it at its first zero
            // byte. The offset counts from the start of the header, not of the data.
            if (i >= b.size() || a[i] != b[i])
                return a.substr(at, 16).c_str() + std::string(" at ") + std::to_string(i - at);
        }
        at = end;
    }
    // Reached when no block of the first file differs, for instance when the second file merely
    // has more bytes after the last one.
    return "the sizes: " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

TEST_F(WorldBlocks, LayersAreRunCoded)
{
    small_level();
    // Grid (1,1) is number 198 + 1 = 199 in row order, so 199 zeroes come before the 5. The 12868
    // grids after it take 50 full runs and one of 118, which makes 1 + 1 + 51 = 53 pairs.
    cave_info2[1][1] = 5;
    const std::string bytes = written(wr_dungeon);
    std::size_t at = DUNGEON_HEAD;
    const auto info = layer_pairs(bytes, at);
    const auto info2 = layer_pairs(bytes, at);
    const auto feat = layer_pairs(bytes, at);
    // Three layers and nothing else follow the header.
    EXPECT_EQ(at, bytes.size());

    // The room's grids carry no saved bits: layer 1 is all zero.
    ASSERT_EQ(info.size(), 52u) << "51 full runs and one of 63";
    EXPECT_EQ(info.front(), (std::pair<int, int>{255, 0}));
    EXPECT_EQ(info.back(), (std::pair<int, int>{63, 0}));
    ASSERT_EQ(info2.size(), 53u) << "the 5 between two runs of zeroes";
    EXPECT_EQ(info2[0], (std::pair<int, int>{DUNGEON_WID + 1, 0}));
    EXPECT_EQ(info2[1], (std::pair<int, int>{1, 5}));
    // The coder starts out from the value 0, so a layer that opens with another value gets an
    // empty run of zeroes first. The solid wall then runs for the 198 grids of the top row and the
    // first grid of the next, 199 in all.
    EXPECT_EQ(feat.front(), (std::pair<int, int>{0, 0})) << "a first grid that is not 0";
    EXPECT_EQ(feat[1], (std::pair<int, int>{DUNGEON_WID + 1, FEAT_PERM_SOLID}));

    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_info2[y][x] = 1;
    }
    const std::string ones = written(wr_dungeon);
    at = DUNGEON_HEAD;
    // Steps over the first layer; only the new position matters. The layer of ones then has the
    // empty opening run, 51 runs of 255 and one of 63, again 53 pairs.
    layer_pairs(ones, at);
    EXPECT_EQ(layer_pairs(ones, at).size(), 53u) << "one value that is not 0";
}

TEST_F(WorldBlocks, TheLayerReaderTakesAnEmptyRunAndAnOverlongLastOne)
{
    small_level();
    const std::string level = written(wr_dungeon);
    // Two calls step over the first two layers, so what is left is a valid feature layer to put
    // behind the handmade ones.
    std::size_t at = DUNGEON_HEAD;
    layer_pairs(level, at);
    layer_pairs(level, at);
    const std::string features = level.substr(at);

    restart();
    save_bytes b = dungeon_head(3, 2, 5);
    b.u8(0).u8(0);
    // 52 runs of 255 are 192 grids more than a level has. The reader must cut the last run at the
    // final grid and start the next layer at the next pair; carrying the surplus over would shift
    // all that follows.
    for (int i = 0; i < 52; i++)
        b.u8(255).u8(INFO_GLOW); // 13260 grids for 13068
    // An empty run is followed by two full ones, and the loop adds 50 more, so this layer also
    // overruns by 192 grids.
    b.u8(0).u8(0).u8(255).u8(0).u8(255).u8(0);
    for (int i = 0; i < 50; i++)
        b.u8(255).u8(0); // 13260 again
    b.raw(features);
    const read_result r = read(rd_dungeon, b.bytes());
    EXPECT_EQ(r.code, 0) << r.note;
    // Being consumed to the last byte shows that the overlong runs did not throw the reader out of
    // step with the layers.
    EXPECT_TRUE(r.consumed) << r.note;
    EXPECT_TRUE(cave_info[DUNGEON_HGT - 1][DUNGEON_WID - 1] & INFO_GLOW);
    // The first layer was stored with INFO_GLOW alone, so the wall flag can only come from reading
    // the features.
    EXPECT_TRUE(cave_info[0][0] & INFO_WALL) << "the wall flag follows the feature";
    EXPECT_EQ(p_ptr->depth, 3);
    // The value -1 in cave_m_idx marks the player's grid; monsters have positive indexes there.
    EXPECT_EQ(cave_m_idx[2][5], -1);
    EXPECT_TRUE(character_dungeon);
}

TEST_F(WorldBlocks, ItemsTakeWhatTheirKindArtifactAndEgoDecide)
{
    const int potion = kind_of(TV_POTION);
    const int chest = kind_of(TV_CHEST);
    // An artifact of a weapon kind, and an ego item whose ability scales with pval.
    int art = 0, ego = 0;
    for (int a = 1; a < z_info->a_max && !art; a++) {
        if (a_info[a].name && a_info[a].tval == TV_SWORD) art = a;
    }
    for (int e = 1; e < z_info->e_max && !ego; e++) {
        if (e_info[e].name && (e_info[e].flags1 & 0x1FFFF)) ego = e;
    }
    ASSERT_TRUE(art && ego);
    const artifact_type *a = &a_info[art];
    // The object must have the artifact's own tval and sval. The first sword kind, used for the
    // ego item below, need not be that one.
    const int art_kind = [&] {
        for (int k = 1; k < z_info->k_max; k++)
            if (k_info[k].tval == a->tval && k_info[k].sval == a->sval) return k;
        return 0;
    }();
    const int sword = kind_of(TV_SWORD);

    struct item_case {
        const char *what;
        object_type stored;
        int code;
        // Empty for the cases that must fail, where just the code is looked at.
        std::function<void(const object_type &)> check;
    };
    // Figures that the potion's kind does not give it, and an ego that a potion cannot have. The
    // reader must replace them from k_info instead of keeping what was stored.
    object_type drink = make(potion);
    drink.to_hit = 9;
    drink.dice_num = 5;
    drink.weight = 999;
    drink.name2 = static_cast<byte>(ego);
    // The stored pval, dice and weight are deliberately off and must come back from a_info, while
    // the to_hit of 3 is kept as stored.
    object_type blade = make(art_kind);
    blade.name1 = static_cast<byte>(art);
    blade.to_hit = 3;
    blade.dice_num = 1;
    blade.weight = 1;
    blade.pval = 0;
    object_type branded = make(sword);
    branded.name2 = static_cast<byte>(ego);
    // More dice than the kind has are kept for an ego item. Its pval of 0 is raised to 1, as an
    // ability that scales with pval would otherwise do nothing.
    branded.dice_num = static_cast<byte>(k_info[sword].dd + 2);
    branded.pval = 0;
    object_type felt = make(potion);
    felt.pseudo = 9;
    object_type odd_feeling = make(potion);
    odd_feeling.pseudo = 11;
    object_type lost = make(potion);
    // No kind has this class. Such an object reads as an empty one with code 0, not as an error,
    // so the blocks that hold it can drop it and read on.
    lost.tval = 99;
    object_type none = make(potion);
    none.number = 0;
    object_type trapped = make(chest);
    // The size of a chest's pval is an index below CHEST_LEVELS, and a negative one marks a
    // disarmed chest. CHEST_LEVELS itself is therefore the first value refused, and -(CHEST_LEVELS
    // - 1) the last one taken.
    trapped.pval = CHEST_LEVELS;
    object_type disarmed = make(chest);
    disarmed.pval = -(CHEST_LEVELS - 1);
    object_type foreign = make(potion);
    // Races are numbered from 0, so r_max is the first index past the table; the same goes for
    // a_max and k_max below.
    foreign.origin_race = z_info->r_max;
    object_type past_artifacts = make(sword);
    past_artifacts.name1 = static_cast<byte>(z_info->a_max);
    object_type inscribed = make(potion);
    inscribed.inscription = quark_add("@q1");

    const item_case cases[] = {
        {"a potion takes its kind's figures and no ego", drink, 0,
         [&](const object_type &o) {
             EXPECT_EQ(o.to_hit, k_info[potion].to_h);
             EXPECT_EQ(o.dice_num, k_info[potion].dd);
             EXPECT_EQ(o.weight, k_info[potion].weight);
             EXPECT_EQ(o.name2, 0);
         }},
        {"an artifact takes its own but the bonuses", blade, 0,
         [&](const object_type &o) {
             EXPECT_EQ(o.name1, art);
             EXPECT_EQ(o.to_hit, 3);
             EXPECT_EQ(o.pval, a->pval);
             EXPECT_EQ(o.dice_num, a->dd);
             EXPECT_EQ(o.weight, a->weight);
         }},
        {"an ego keeps extra dice and gets its pval", branded, 0,
         [&](const object_type &o) {
             EXPECT_EQ(o.dice_num, k_info[sword].dd + 2);
             EXPECT_EQ(o.pval, 1);
         }},
        {"uncursed reads as no feeling", felt, 0, [](const object_type &o) { EXPECT_EQ(o.pseudo, 0); }},
        {"a feeling past the last reads as none", odd_feeling, 0,
         [](const object_type &o) { EXPECT_EQ(o.pseudo, 0); }},
        {"a kind that is gone", lost, 0, [](const object_type &o) { EXPECT_EQ(o.k_idx, 0); }},
        {"a disarmed chest of the last level", disarmed, 0,
         [&](const object_type &o) { EXPECT_EQ(o.pval, -(CHEST_LEVELS - 1)); }},
        {"the inscription", inscribed, 0,
         [](const object_type &o) { EXPECT_STREQ(quark_str(o.inscription), "@q1"); }},
        {"a stack of none", none, -1, nullptr},
        {"a chest past its trap table", trapped, -1, nullptr},
        {"a race of origin past the races", foreign, -1, nullptr},
        {"an artifact past the artifacts", past_artifacts, -1, nullptr},
    };
    for (const item_case &c : cases) {
        SCOPED_TRACE(c.what);
        const read_result r = read(rd_one_item, item_bytes(c.stored));
        EXPECT_EQ(r.code, c.code);
        if (c.check) c.check(read_back);
    }
    // A kind index that never was.
    save_bytes bad;
    bad.s16(static_cast<s16b>(z_info->k_max));
    EXPECT_EQ(read(rd_one_item, bad.bytes()).code, -1);
}

TEST_F(WorldBlocks, ThePackFillsFromTheFrontAndTheEquipmentKeepsItsSlots)
{
    const int potion = kind_of(TV_POTION);
    const int sword = kind_of(TV_SWORD);
    // Each entry is its slot number and then the object record, and the slot 0xFFFF ends the list.
    // No count is stored, so the reader depends on that marker.
    auto pack = [&](std::vector<std::pair<int, object_type>> slots) {
        save_bytes b;
        for (const auto &[slot, o] : slots)
            b.u16(static_cast<u16b>(slot)).raw(item_bytes(o));
        b.u16(0xFFFF);
        return b.bytes();
    };
    object_type lost = make(potion);
    lost.tval = 99;
    // Slots 0, 3 and 7 must land in 0, 1 and 2, since the gaps close and the gone kind in slot 5
    // takes no place. The sword stays in its equipment slot.
    const std::string stored = pack({{0, make(potion, 2)},
                                     {3, make(potion, 3)},
                                     {5, lost},
                                     {7, make(potion, 4)},
                                     {INVEN_WIELD, make(sword)}});
    read_result r = read(rd_inventory, stored);
    EXPECT_EQ(r.code, 0) << r.note;
    EXPECT_TRUE(r.consumed);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(inventory[1].number, 3);
    EXPECT_EQ(inventory[2].number, 4);
    EXPECT_EQ(inventory[3].k_idx, 0);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, sword);
    EXPECT_EQ(p_ptr->inven_cnt, 3);
    EXPECT_EQ(p_ptr->equip_cnt, 1);
    // The weight is added up anew from the stacks: 2 + 3 + 4 = 9 potions and one sword.
    EXPECT_EQ(p_ptr->total_weight, 9 * k_info[potion].weight + k_info[sword].weight);

    // The overflow slot too: 24 objects load, a 25th does not.
    std::vector<std::pair<int, object_type>> full;
    // The loop includes INVEN_PACK itself, the slot past the ordinary pack.
    for (int i = 0; i <= INVEN_PACK; i++)
        full.emplace_back(i, make(potion));
    restart();
    EXPECT_EQ(read(rd_inventory, pack(full)).code, 0);
    EXPECT_EQ(inventory[INVEN_PACK].k_idx, potion);
    // The repeated slot number 0 does no harm in itself, as pack objects go to the next free
    // place; it is the number of objects that is refused.
    full.emplace_back(0, make(potion));
    restart();
    EXPECT_EQ(read(rd_inventory, pack(full)).note, "Too many items in the inventory!");

    restart();
    // Equipment is not moved to a free place, so a second object for the same slot is an error.
    EXPECT_EQ(read(rd_inventory, pack({{INVEN_WIELD, make(sword)}, {INVEN_WIELD, make(sword)}})).note,
              "Error reading item");
    restart();
    // INVEN_TOTAL is the first number past the last slot. This read fails without a note.
    r = read(rd_inventory, pack({{INVEN_TOTAL, make(sword)}}));
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.note, "");
    // Cut short: the end marker never comes.
    restart();
    const std::string cut = pack({{0, make(potion)}});
    EXPECT_NE(read(rd_inventory, cut.substr(0, cut.size() - 2)).code, 0);
}

TEST_F(WorldBlocks, StoresKeepTwentyFourGoodEntries)
{
    const int potion = kind_of(TV_POTION);
    auto stores = [&](int count, int owner, int entries) {
        save_bytes b;
        b.u16(static_cast<u16b>(count));
        for (int s = 0; s < count; s++) {
            // Store 1 alone gets entries; the others are stored empty, so the reader must still
            // pass over their headers to reach the end.
            const int n = s == 1 ? entries : 0;
            b.u32(0).s16(0).u8(static_cast<byte>(owner)).u8(static_cast<byte>(n)).s16(0).s16(0);
            for (int i = 0; i < n; i++) {
                // The stack size tells the entries apart: entry i holds i + 1 potions.
                object_type o = make(potion, i + 1);
                if (i == 2) o.tval = 99; // a kind that is gone
                b.raw(item_bytes(o));
            }
        }
        return b.bytes();
    };
    // Of the 26 entries one is a gone kind, which leaves 25 good ones for 24 places. The last is
    // read and thrown away, as the block must still be consumed to its end.
    read_result r = read(rd_stores, stores(MAX_STORES, 1, 26));
    EXPECT_EQ(r.code, 0) << r.note;
    EXPECT_TRUE(r.consumed);
    EXPECT_EQ(store[1].stock_num, STORE_STOCK_SIZE);
    // Entry 2, the stack of 3, is the gone one, so the stack of 4 moves up into its place.
    EXPECT_EQ(store[1].stock[2].number, 4) << "the gone kind is dropped";
    EXPECT_EQ(store[1].owner, 1);

    restart();
    EXPECT_EQ(read(rd_stores, stores(MAX_STORES + 1, 0, 0)).note, "Too many (9) stores!");
    restart();
    EXPECT_EQ(read(rd_stores, stores(MAX_STORES, z_info->b_max, 0)).note, "Illegal store owner!");
}

TEST_F(WorldBlocks, IllegalLevelsAreSkippedAndNothingIsPlacedOnThem)
{
    small_level();
    const std::string good = written(wr_dungeon);
    const std::string layers = good.substr(DUNGEON_HEAD);
    std::string broken = layers;
    // The first pair of the feature layer: a floor grid on the outer wall.
    {
        // The string has no header here, so the first layer starts at 0; after two calls the
        // position is that of the feature layer.
        std::size_t at = 0;
        layer_pairs(broken, at);
        layer_pairs(broken, at);
        // The empty opening run becomes a run of one grid, which makes corner (0,0) a floor. The
        // layer is now one grid too long, which the reader settles by cutting the last run.
        broken.replace(at, 2, std::string("\x01\x01", 2));
        // The length is given because a string built from the literal alone would end at its first
        // zero byte and be empty.
        broken.insert(at + 2, std::string("\x00\x00", 2));
    }
    const struct {
        const char *what;
        std::string bytes;
        const char *line;
    } cases[] = {
        {"depth 200", dungeon_head(200, 2, 5).bytes() + layers, "Ignoring illegal dungeon depth (200)"},
        {"width 200", dungeon_head(3, 2, 5, DUNGEON_HGT, 200).bytes() + layers,
         "Ignoring illegal dungeon size (66,200)."},
        {"the player on the outer wall", dungeon_head(3, 0, 5).bytes() + layers,
         "Ignoring illegal player location (0,5)."},
        {"an open outer wall", dungeon_head(3, 2, 5).bytes() + broken, "Ignoring illegal dungeon level."},
    };
    // The object lies inside the room, so its own grid gives no reason to refuse it; what keeps it
    // out is the missing level.
    save_bytes one_object;
    object_type o = make(kind_of(TV_POTION));
    o.y = 2;
    o.x = 3;
    // The stored count is one more than the number of objects, because index 0 is not used.
    one_object.u16(2).raw(item_bytes(o));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        const read_result r = read(rd_dungeon, c.bytes);
        // An illegal level is not a failed load: the code stays 0 and the note tells what was
        // passed over. A block that is cut short, as at the end of this test, is an error.
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.note, c.line);
        EXPECT_FALSE(character_dungeon) << "a new level is made instead";
        EXPECT_EQ(read(rd_objects, one_object.bytes()).code, 0);
        EXPECT_EQ(o_max, 1) << "no object on a level that was not loaded";
    }
    restart();
    EXPECT_NE(read(rd_dungeon, good.substr(0, good.size() / 2)).code, 0) << "cut short";
}

TEST_F(WorldBlocks, ObjectsRebuildTheirPiles)
{
    small_level();
    const std::string level = written(wr_dungeon);
    const int potion = kind_of(TV_POTION);
    auto objects = [&](std::vector<object_type> list) {
        save_bytes b;
        b.u16(static_cast<u16b>(list.size() + 1));
        for (const object_type &o : list)
            b.raw(item_bytes(o));
        return b.bytes();
    };
    auto at = [&](int y, int x, int number = 1) {
        object_type o = make(potion, number);
        o.y = static_cast<byte>(y);
        o.x = static_cast<byte>(x);
        return o;
    };
    object_type lost = at(2, 6);
    lost.tval = 99;
    restart();
    // The level must be loaded before its objects, because without one rd_objects places nothing.
    ASSERT_EQ(read(rd_dungeon, level).code, 0);
    // Objects get their indexes from their place in the list, 1 to 6. Grid (2,2) is named by 4 and
    // 6, and each object goes on top of the pile, so the grid points to 6, 6 to 4 and 4 to
    // nothing.
    const read_result r =
        read(rd_objects, objects({at(1, 1), at(1, 2), at(1, 1), at(2, 2, 4), lost, at(2, 2, 6)}));
    EXPECT_EQ(r.code, 0) << r.note;
    EXPECT_EQ(cave_o_idx[2][2], 6) << "the later object on top";
    EXPECT_EQ(o_list[6].next_object, 4);
    EXPECT_EQ(o_list[4].next_object, 0);
    EXPECT_EQ(cave_o_idx[1][1], 3);
    EXPECT_EQ(o_list[5].k_idx, 0) << "the gone kind keeps its slot, empty";
    EXPECT_EQ(cave_o_idx[2][6], 0);
    // Six records less the gone kind. Its empty slot is not counted, yet it keeps the later
    // indexes as they were saved.
    EXPECT_EQ(o_cnt, 5);

    restart();
    ASSERT_EQ(read(rd_dungeon, level).code, 0);
    // Row 0 is the outer wall, where no object can lie. The number in the note is the object's
    // index in the list.
    EXPECT_EQ(read(rd_objects, objects({at(1, 1), at(0, 2)})).note, "Cannot place object 2!");
    restart();
    ASSERT_EQ(read(rd_dungeon, level).code, 0);
    save_bytes too_many;
    // The count alone is enough for the refusal, so no records need to follow it.
    too_many.u16(static_cast<u16b>(z_info->o_max + 1));
    EXPECT_EQ(read(rd_objects, too_many.bytes()).note,
              "Too many (" + std::to_string(z_info->o_max + 1) + ") object entries!");
}

TEST_F(WorldBlocks, HistoryRoundTrips)
{
    history_add_full(HISTORY_BIRTH, 0, 0, 1, 10, "Began the quest.");
    history_add_full(HISTORY_ARTIFACT_KNOWN, 3, 12, 20, 5000, std::string(100, 'x').c_str());
    const std::string bytes = written(wr_history);
    // Without clearing, the entries added above would still be there and hide a reader that does
    // nothing.
    history_clear();
    const read_result r = read(rd_history, bytes);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.consumed);
    ASSERT_EQ(history_get_num(), 2u);
    EXPECT_EQ(history_list[1].a_idx, 3);
    EXPECT_EQ(history_list[1].turn, 5000);
    // The event text holds 79 characters and its end, so the 100 given are cut when the entry is
    // added.
    EXPECT_EQ(std::string(history_list[1].event), std::string(79, 'x'));
    EXPECT_EQ(written(wr_history), bytes);
}

TEST_F(WorldBlocks, AWholeGameSavesLoadsAndSavesToTheSameBytes)
{
    minimal_character();
    small_level();
    op_ptr->opt[OPT_adult_randarts] = true;
    const int potion = kind_of(TV_POTION);
    const int sword = kind_of(TV_SWORD);
    // Piles, with a hole in the list that the save closes.
    for (int i = 0; i < 4; i++) {
        // Even passes drop swords at (1,2), odd ones potions at (2,2), in stacks of different
        // sizes.
        object_type o = make(i % 2 ? potion : sword, i + 1);
        floor_carry(1 + i % 2, 2, &o);
    }
    delete_object_idx(2);
    // A full pack and a weapon, and stock in two stores.
    for (int i = 0; i < INVEN_PACK; i++)
        inventory[i] = make(potion, i + 1);
    // The slots were filled directly, so the counts must be set by hand to agree with them.
    p_ptr->inven_cnt = INVEN_PACK;
    inventory[INVEN_WIELD] = make(sword);
    p_ptr->equip_cnt = 1;
    for (int s : {1, 5}) {
        for (int i = 0; i < 3; i++)
            store[s].stock[store[s].stock_num++] = make(potion, s + i);
    }
    history_add_full(HISTORY_BIRTH, 0, 0, 1, 10, "Began the quest.");
    // Monsters, two of them carrying objects, and a hole in their list too.
    const int race = town_race();
    // The four stand at x 6 to 9 of row 3. Deleting the one at x 7 leaves the three that mon_cnt
    // must show after loading.
    for (int x = 6; x <= 9; x++)
        ASSERT_TRUE(place_monster_aux(3, x, race, true, false));
    delete_monster(3, 7);
    object_type loot = make(potion, 2);
    // monster_carry() gives the new object's index, and 0 when it failed. The monster at x 9 gets
    // two objects, so that a chain longer than one is saved as well.
    ASSERT_NE(monster_carry(cave_m_idx[3][6], &loot), 0);
    loot = make(sword);
    ASSERT_NE(monster_carry(cave_m_idx[3][9], &loot), 0);
    loot = make(potion, 5);
    ASSERT_NE(monster_carry(cave_m_idx[3][9], &loot), 0);

    const std::string first = save_file();
    restart();
    ASSERT_TRUE(old_load());
    EXPECT_TRUE(character_dungeon);
    EXPECT_EQ(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x], -1);
    EXPECT_EQ(mon_cnt, 3);
    EXPECT_TRUE(object_chains_whole());
    // Equal bytes show that the load lost or changed nothing that the save writes, including the
    // order of piles and carried objects.
    EXPECT_EQ(first_difference(save_file(), first), "");

    // A dead character keeps no level.
    p_ptr->is_dead = true;
    const std::string dead = save_file();
    EXPECT_LT(dead.size(), first.size());
    restart();
    ASSERT_TRUE(old_load());
    EXPECT_FALSE(character_dungeon);
    EXPECT_EQ(first_difference(save_file(), dead), "");
}

} // namespace

namespace {

// One stored monster, as the "monsters" block holds it.
struct stored_monster {
    // The default hit points and speed are ones the reader accepts, so a case names just the value
    // that it spoils.
    int race, y, x, hp = 10, max_hp = 10, speed = 110;
};

std::string monsters_bytes(const std::vector<stored_monster> &list)
{
    // Like the object list, the stored count is one more than the number of monsters, and the
    // first record becomes monster 1. The order and width of the values must match what
    // rd_monsters reads, or each later monster is read from the wrong place.
    save_bytes b;
    b.u16(static_cast<u16b>(list.size() + 1));
    for (const stored_monster &m : list) {
        b.s16(static_cast<s16b>(m.race)).u8(static_cast<byte>(m.y)).u8(static_cast<byte>(m.x));
        b.s16(static_cast<s16b>(m.hp)).s16(static_cast<s16b>(m.max_hp)).s16(0);
        b.u8(static_cast<byte>(m.speed)).u8(0).u8(0).u8(0).u8(0).u8(0);
    }
    return b.bytes();
}

TEST_F(WorldBlocks, MonstersStandOnlyWhereTheyCanLive)
{
    small_level();
    const std::string level = written(wr_dungeon);
    const int race = town_race();
    // An object carried by the monster of the index given.
    auto carried_by = [&](int holder) {
        object_type o = make(kind_of(TV_POTION));
        // The object names its holder by index, before that monster has been read.
        o.held_by_monster = static_cast<s16b>(holder);
        save_bytes b;
        b.u16(2).raw(item_bytes(o));
        return b.bytes();
    };
    const struct {
        const char *what;
        std::vector<stored_monster> list;
        // The holder of the one object read before the monsters, or 0 to read no objects.
        int holder;
        std::string line;
    } cases[] = {
        {"two monsters and a carried object", {{race, 1, 1}, {race, 3, 8}}, 2, ""},
        {"no race", {{race, 1, 1}, {0, 1, 2}}, 0, "Cannot place monster 2"},
        {"a race past the races", {{z_info->r_max, 1, 1}}, 0, "Cannot place monster 1"},
        {"on the outer wall", {{race, 0, 3}}, 0, "Cannot place monster 1"},
        {"faster than the energy table", {{race, 1, 1, 10, 10, 200}}, 0, "Cannot place monster 1"},
        {"no hit points to lose", {{race, 1, 1, 0, 0}}, 0, "Cannot place monster 1"},
        {"two on one grid", {{race, 1, 1}, {race, 1, 1}}, 0, "Cannot place monster 2"},
        {"a carrier past the loaded monsters", {{race, 1, 1}}, 2, "Invalid monster index"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        ASSERT_EQ(read(rd_dungeon, level).code, 0);
        if (c.holder) {
            // Objects come before monsters, so a holder cannot be checked yet and this read
            // succeeds even for a monster that does not exist. The check falls to rd_monsters,
            // which fails once its list turns out too short.
            ASSERT_EQ(read(rd_objects, carried_by(c.holder)).code, 0);
        }
        const read_result r = read(rd_monsters, monsters_bytes(c.list));
        EXPECT_EQ(r.note, c.line);
        if (c.line.empty()) {
            EXPECT_EQ(r.code, 0);
            // The monster's link to its object is not in its own record; it is rebuilt from the
            // holder that the object names.
            EXPECT_EQ(mon_list[2].held_o_idx, 1);
            EXPECT_EQ(cave_m_idx[3][8], 2);
        } else {
            EXPECT_NE(r.code, 0);
        }
    }
    save_bytes too_many;
    too_many.u16(static_cast<u16b>(z_info->m_max + 1));
    restart();
    ASSERT_EQ(read(rd_dungeon, level).code, 0);
    EXPECT_EQ(read(rd_monsters, too_many.bytes()).note,
              "Too many (" + std::to_string(z_info->m_max + 1) + ") monster entries!");
}

} // namespace

namespace {

game_command load_game()
{
    // The braces zero the rest of the command. The function stands in for the player at start-up
    // and gives the same answer however often it is asked.
    game_command cmd{};
    cmd.command = CMD_LOAD_GAME;
    return cmd;
}

TEST_F(WorldBlocks, StartUpChoosingASavedGameLoadsItAndSavesInPlace)
{
    minimal_character();
    small_level();
    my_strcpy(op_ptr->full_name, "Wren", sizeof op_ptr->full_name);
    const std::string first = save_file();

    // The first choice is the saved game: start-up says so and the load takes it.
    cleanup_carnvel();
    *p_ptr = player_type{};
    // With the player, the level flag and the turn cleared, what the checks below find must come
    // from the savefile.
    character_dungeon = false;
    turn = 0;
    // The hook must be set before init_carnvel(), which asks it for the player's choice.
    get_game_command = load_game;
    init_file_paths((lib + PATH_SEP).c_str());
    // False means that a saved game was chosen, so no new character is to be made and old_load()
    // comes next.
    ASSERT_FALSE(init_carnvel());
    ASSERT_TRUE(old_load());
    EXPECT_STREQ(op_ptr->full_name, "Wren");
    EXPECT_EQ(p_ptr->depth, 3);
    EXPECT_EQ(cave_m_idx[2][5], -1);

    EXPECT_EQ(first_difference(save_file(), first), "");
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1) << "the save replaced the old file, and left nothing beside it";
}

} // namespace
