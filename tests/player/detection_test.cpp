// Magic mapping and the detections on levels drawn as text, warding and stair creation.
#include "player/detection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rand.h"
#include "data/option_numbers.h"
#include "objects/floor.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/map_events.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster_flags.h"
#include "data/quests.h"

namespace {

// Runs the mapping, detection, warding and stair spells on small levels drawn as text, then checks
// the grids, objects and monsters they marked, their return values and the last message. Levels
// are rebuilt whenever a spell has changed them, and the message catcher is replaced where a test
// must prove silence. Coordinates in the checks are those of the level, which are offset from the
// row and column in the drawn text. Several tests place the player at an edge or count redraws,
// since the spells must stay within the level.
class Detection : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        caught = std::make_unique<message_catcher>();
        p_ptr->depth = 1;
    }

    // A floor of the given size with the player at (py, px) of the level.
    static void open_level(int rows, int cols, int py, int px)
    {
        std::vector<std::string> map(static_cast<std::size_t>(rows),
                                     std::string(static_cast<std::size_t>(cols), '.'));
        // The caller gives level coordinates, so the map's offset is taken off first: with the
        // first drawn grid at (1, 1), a player at (2, 10) is written to row 1, column 9 of the
        // text.
        map[static_cast<std::size_t>(py - ASCII_MAP_Y)][static_cast<std::size_t>(px - ASCII_MAP_X)] = '@';
        build_ascii_level(map);
    }

    // An object of the kind on the grid; its index.
    static int drop(int k_idx, int y, int x, s16b to_ac = 0)
    {
        // Starts zeroed, so the object is no artifact and has no bonuses except the armour bonus
        // passed in.
        object_type o{};
        o.k_idx = static_cast<s16b>(k_idx);
        o.tval = k_info[k_idx].tval;
        o.sval = k_info[k_idx].sval;
        o.number = 1;
        o.to_ac = to_ac;
        return floor_carry(y, x, &o);
    }

    std::string last() const
    {
        const std::vector<std::string> all = caught->all();
        // An empty string means nothing was said, which the tests of silent casts compare against.
        return all.empty() ? "" : all.back();
    }

    std::unique_ptr<message_catcher> caught;
};

// The player stands on row 2. Traps are found down to row 23, while treasure detection still
// reaches the dagger on row 24 but not the one on row 25.
TEST_F(Detection, TheAreaEndsJustShortOf22RowsWhileObjectsReachThem)
{
    open_level(30, 20, 2, 10);
    cave_feat[23][5] = FEAT_HIDDEN_TRAP; // 21 rows below: examined
    cave_feat[24][6] = FEAT_HIDDEN_TRAP; // 22 rows below: not
    const int near = drop(MW_K_DAGGER, 24, 7);
    const int far = drop(MW_K_DAGGER, 25, 7);

    EXPECT_TRUE(detect_traps(false));
    // A hidden trap becomes some real trap, so only the range can be checked.
    EXPECT_TRUE(cave_feat[23][5] >= FEAT_TRAP_FIRST && cave_feat[23][5] <= FEAT_TRAP_LAST);
    EXPECT_TRUE(cave_info[23][5] & INFO_MARK);
    EXPECT_EQ(cave_feat[24][6], FEAT_HIDDEN_TRAP);
    EXPECT_TRUE(cave_info2[23][5] & INFO2_DTRAP);
    EXPECT_FALSE(cave_info2[24][5] & INFO2_DTRAP);
    EXPECT_EQ(last(), "You sense the presence of traps!");

    EXPECT_TRUE(detect_treasure(false));
    EXPECT_TRUE(o_list[near].marked);
    EXPECT_FALSE(o_list[far].marked);
    EXPECT_EQ(last(), "You sense the presence of objects!");
}

TEST_F(Detection, NothingIsReadOrRedrawnOffTheLevel)
{
    // The area runs 22 rows up but 21 down, and 40 columns left but 39 right, hence the uneven
    // sizes. From (1, 1) it covers rows 1 to 22, widened to 0 to 23, which is 24 rows. From row 64
    // it covers 42 to 64, widened to 41 to 65, which is 25.
    const struct {
        int y, x, rows, cols; // the redrawn rectangle: the area widened by one, on the level
    } cases[] = {
        {1, 1, 24, 42},
        {64, 196, 25, 43},
        {1, 196, 24, 43},
        {64, 1, 25, 42},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "," << c.x);
        open_level(DUNGEON_HGT - 2, DUNGEON_WID - 2, c.y, c.x);
        map_event_counter redraws;
        detect_traps(true);
        EXPECT_EQ(redraws.total, c.rows * c.cols);
        // The total counts every redraw and grids() the different grids, so equal numbers mean
        // that none was drawn twice.
        EXPECT_EQ(redraws.grids(), c.rows * c.cols) << "each grid once, none off the level";
        // Mapping remembers the level's own outer wall, and nothing past it.
        redraws.clear();
        map_area();
        detect_doorstairs(true);
        int on_level = 0;
        for (int y = 0; y < DUNGEON_HGT; y++)
            for (int x = 0; x < DUNGEON_WID; x++)
                on_level += redraws.at(y, x);
        // Without this the comparison below would also pass if nothing had been redrawn.
        EXPECT_GT(on_level, 0);
        EXPECT_EQ(redraws.total, on_level);
    }
}

TEST_F(Detection, NoTrapsStillMarksTheArea)
{
    open_level(5, 5, 3, 3);
    // True even though no trap was found, unlike detect_doorstairs, which returns false when it
    // finds nothing.
    EXPECT_TRUE(detect_traps(false));
    EXPECT_EQ(last(), "You sense no traps.");
    EXPECT_TRUE(cave_info2[1][1] & INFO2_DTRAP);
    EXPECT_TRUE(p_ptr->redraw & PR_DTRAP);
}

TEST_F(Detection, DoorsAndStairs)
{
    const struct {
        const char *row;
        bool found;
        const char *said; // with aware
    } cases[] = {
        {"@.s..", true, "You sense the presence of doors!"},
        {"@.>..", true, "You sense the presence of stairs!"},
        {"@'.<.", true, "You sense the presence of doors and stairs!"},
        {"@....", false, "You sense no doors or stairs."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // A new catcher for each cast, so last() cannot return the message of an earlier one.
        caught = std::make_unique<message_catcher>();
        build_ascii_level({c.row});
        EXPECT_EQ(detect_doorstairs(false), c.found);
        EXPECT_EQ(last(), c.found ? c.said : "") << "silent unless aware";
        caught = std::make_unique<message_catcher>();
        // Built again because the first cast has already turned the secret door into an ordinary
        // one.
        build_ascii_level({c.row});
        EXPECT_EQ(detect_doorstairs(true), c.found);
        EXPECT_EQ(last(), c.said);
    }
    build_ascii_level({"@.s.."});
    detect_doorstairs(false);
    // The door found may be of several kinds, so a range is checked.
    EXPECT_GE(cave_feat[1][3], FEAT_CLOSED_DOOR) << "the secret door is found";
    EXPECT_LE(cave_feat[1][3], FEAT_STUCK_DOOR_LAST);
    EXPECT_TRUE(cave_info[1][3] & INFO_MARK);
}

TEST_F(Detection, TreasureAndMagic)
{
    build_ascii_level({"@.....", "......"});
    cave_feat[1][3] = FEAT_QUARTZ_HIDDEN_GOLD;
    EXPECT_TRUE(detect_treasure(true));
    EXPECT_EQ(cave_feat[1][3], FEAT_QUARTZ_GOLD);
    EXPECT_TRUE(cave_info[1][3] & INFO_MARK);
    EXPECT_EQ(last(), "You sense the presence of buried treasure!");

    // A squelched potion is noticed but found nothing; a plain dagger is no magic.
    build_ascii_level({"@.....", "......"});
    // The kind must be known and marked for squelching, and the option must be on, for the potion
    // to be left out of the result.
    kinds[MW_K_POTION].aware = 1;
    kinds[MW_K_POTION].squelch = 1;
    op_ptr->opt[OPT_hide_squelchable] = true;
    const int potion = drop(MW_K_POTION, 2, 2);
    EXPECT_FALSE(detect_treasure(true));
    // Marking and finding are separate: the object is marked on its grid, yet the cast returns
    // false.
    EXPECT_TRUE(o_list[potion].marked);
    EXPECT_EQ(last(), "You sense no treasure or objects.");
    EXPECT_FALSE(detect_objects_magic(true));
    EXPECT_EQ(last(), "You sense no magic objects.");

    const int dagger = drop(MW_K_DAGGER, 2, 3);
    EXPECT_FALSE(detect_objects_magic(false));
    EXPECT_FALSE(o_list[dagger].marked);
    kinds.push_back(object_kind{});
    kinds.back().tval = TV_PRAYER_BOOK;
    // push_back may move the vector's storage, so k_info has to be pointed at it again before the
    // new kind is used, and k_max raised to take it in.
    k_info = kinds.data();
    limits.k_max = static_cast<u16b>(kinds.size());
    const int book = drop(static_cast<int>(kinds.size()) - 1, 2, 4);
    // The same kind as the plain dagger, but its armour bonus of 3 makes it count as magic.
    const int armour = drop(MW_K_DAGGER, 2, 5, 3);
    EXPECT_TRUE(detect_objects_magic(false));
    EXPECT_TRUE(o_list[book].marked);
    EXPECT_TRUE(o_list[armour].marked);
    EXPECT_FALSE(o_list[dagger].marked);
}

TEST_F(Detection, MonstersByKind)
{
    build_ascii_level({"@.......", "........"});
    const s16b kobold = put_monster(R_KOBOLD, 1, 4); // evil
    const s16b mouse = put_monster(R_MOUSE, 1, 6);
    const s16b ghost = put_monster(R_GHOST, 2, 5);
    EXPECT_TRUE(detect_monsters_normal(true));
    EXPECT_TRUE(mon_list[kobold].mflag & MFLAG_MARK);
    EXPECT_FALSE(mon_list[ghost].mflag & MFLAG_MARK) << "an invisible monster escapes";
    EXPECT_TRUE(repair_mflag_mark);
    EXPECT_EQ(last(), "You sense the presence of monsters!");

    EXPECT_TRUE(detect_monsters_invis(true));
    EXPECT_TRUE(mon_list[ghost].mflag & MFLAG_MARK);
    EXPECT_TRUE(l_list[R_GHOST].known_flags[1] & RF1_INVISIBLE);
    // Clears the marks of the earlier casts, so a mark found afterwards can only come from the
    // detection of evil.
    mon_list[kobold].mflag = mon_list[mouse].mflag = 0;
    EXPECT_TRUE(detect_monsters_evil(true));
    EXPECT_TRUE(mon_list[kobold].mflag & MFLAG_MARK);
    EXPECT_FALSE(mon_list[mouse].mflag & MFLAG_MARK);
    // Detecting a monster by a trait also records that trait in the monster memory, as it did for
    // the invisible ghost.
    EXPECT_TRUE(l_list[R_KOBOLD].known_flags[2] & RF2_EVIL);
    delete_monster_idx(kobold);
    // The mouse and the ghost are still there, so this also shows that neither counts as evil.
    EXPECT_FALSE(detect_monsters_evil(true));
    EXPECT_EQ(last(), "You sense no evil creatures.");
}

// Drawn row 0 is level row 1. The corner at (1, 1) touches only the player's grid at (2, 2), and
// that diagonally, so all eight neighbours count. The wall at (4, 3) has nothing but walls around
// it.
TEST_F(Detection, MappingRemembersWallsBesideFloorOnly)
{
    build_ascii_level({"#####", "#@.>#", "#####", "#####", "#####"});
    map_area();
    EXPECT_TRUE(cave_info[1][1] & INFO_MARK) << "a wall beside the floor";
    EXPECT_TRUE(cave_info[2][4] & INFO_MARK) << "the stairs";
    EXPECT_FALSE(cave_info[2][3] & INFO_MARK) << "plain floor";
    EXPECT_TRUE(cave_info[3][3] & INFO_MARK);
    EXPECT_FALSE(cave_info[4][3] & INFO_MARK) << "a wall with no floor beside it";
}

TEST_F(Detection, WardingAndStairs)
{
    build_ascii_level({"@.>"});
    warding_glyph();
    EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], FEAT_GLYPH);
    // The glyph from the first cast now fills the grid, so it is no longer clear floor.
    warding_glyph();
    EXPECT_EQ(last(), "There is no clear floor on which to cast the spell.");

    const struct {
        int depth;
        int stair;
    } cases[] = {{0, FEAT_DOWN_STAIR}, {99, FEAT_UP_STAIR}, {127, FEAT_UP_STAIR}};
    // Makes 99 a quest level, where only a staircase up may appear. At depth 0 the stairs can only
    // lead down.
    q_list[0].level = 99;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.depth);
        // Puts plain floor back under the player, where the previous round left a staircase.
        build_ascii_level({"@.>"});
        p_ptr->depth = c.depth;
        drop(MW_K_DAGGER, p_ptr->pos_y, p_ptr->pos_x);
        stair_creation();
        EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], c.stair);
        EXPECT_EQ(cave_o_idx[p_ptr->pos_y][p_ptr->pos_x], 0) << "the objects there are gone";
    }
    // An artifact underfoot keeps the grid as it is.
    build_ascii_level({"@.>"});
    p_ptr->depth = 5;
    // A nonzero name1 is what makes the dagger an artifact. It is set after the drop, through the
    // index that drop returns.
    o_list[drop(MW_K_DAGGER, p_ptr->pos_y, p_ptr->pos_x)].name1 = 1;
    stair_creation();
    EXPECT_EQ(last(), "The object resists the spell.");
    EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], FEAT_FLOOR);
}

} // namespace
