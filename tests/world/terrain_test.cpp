// Terrain changes, the map memory and the map-wide lighting.
#include "world/terrain.h"

#include <gtest/gtest.h>

#include "game/game_state.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/map_events.h"
#include "world/feature.h"
#include "world/grid.h"

// The level position of the map's top-left grid, so Y and X + 1 are the first two grids of the
// first map row.
static constexpr int Y = ASCII_MAP_Y, X = ASCII_MAP_X;

// A few floor records for piles: o_list[1..] with o_max past them.
struct object_fixture {
    // Index 0 marks the end of a pile and is never handed out, which leaves room for seven objects
    // in a fixture.
    object_type records[8] = {};
    object_fixture()
    {
        o_list = records;
        o_max = 1;
    }
    // Puts a new object of the kind on top of the grid's pile.
    object_type &drop(int y, int x, s16b k_idx = 1)
    {
        // The new record must take over the old head of the pile before the grid is pointed at it,
        // or the objects below would be lost. After two drops the grid names record 2, whose
        // next_object is 1, whose next_object is 0.
        s16b i = o_max++;
        object_type &o = records[i];
        o.k_idx = k_idx;
        o.y = static_cast<byte>(y);
        o.x = static_cast<byte>(x);
        o.next_object = cave_o_idx[y][x];
        cave_o_idx[y][x] = i;
        return o;
    }
};

TEST(SetFeature, KeepsTheWallBitAndRedrawsOnlyInPlay)
{
    build_ascii_level({"..."});
    map_event_counter redraws;
    // The grid is seen from the start, so the missing mark and redraw after the first change come
    // from the level not being in play yet, not from the grid being out of view.
    cave_info[Y][X] |= INFO_SEEN;

    cave_set_feat(Y, X, FEAT_CLOSED_DOOR);
    EXPECT_TRUE(cave_info[Y][X] & INFO_WALL);
    EXPECT_FALSE(cave_info[Y][X] & INFO_MARK) << "not remembered during generation";
    EXPECT_EQ(redraws.total, 0);

    character_dungeon = true;
    cave_set_feat(Y, X, FEAT_OPEN_DOOR);
    EXPECT_EQ(cave_feat[Y][X], FEAT_OPEN_DOOR);
    EXPECT_FALSE(cave_info[Y][X] & INFO_WALL);
    EXPECT_TRUE(cave_info[Y][X] & INFO_MARK) << "a seen door is remembered";
    EXPECT_EQ(redraws.at(Y, X), 1);
    // The total as well as the grid's own count is checked, so a redraw of a neighbour would fail
    // here.
    EXPECT_EQ(redraws.total, 1);

    cave_set_feat(Y, X + 1, FEAT_RUBBLE);
    EXPECT_TRUE(cave_info[Y][X + 1] & INFO_WALL);
    EXPECT_FALSE(cave_info[Y][X + 1] & INFO_MARK) << "an unseen grid is not remembered";
    EXPECT_EQ(redraws.at(Y, X + 1), 1) << "but redrawn";
}

TEST(NoteSpot, MemoryRule)
{
    struct memory_case {
        bool seen, glow, perma, torch;
        char feat;
        bool remembered;
    } cases[] = {
        {false, true, true, true, '#', false},   // unseen: nothing
        {true, false, false, false, '#', true},  // a wall is always remembered
        {true, false, false, false, '>', true},  // so are stairs
        {true, false, false, false, '.', false}, // unlit floor without the torch option
        {true, true, false, false, '.', false},  // lit floor without the lit-grid option
        {true, true, true, false, '.', true},    // lit floor with it
        {true, false, true, false, '.', false},  // that option wants the floor lit
        {true, false, false, true, '.', true},   // the torch option remembers any seen floor
        {true, false, false, false, '^', false}, // a hidden trap is floor-like
        {true, true, true, false, '^', true},
    };
    for (const memory_case &c : cases) {
        // A fresh one-grid level for each case, so no flag or mark carries over. The seen and glow
        // bits go on after the build and before note_spot(), which decides from them.
        build_ascii_level({std::string(1, c.feat)});
        object_fixture objects;
        object_type &o = objects.drop(Y, X);
        op_ptr->opt[OPT_view_perma_grids] = c.perma;
        op_ptr->opt[OPT_view_torch_grids] = c.torch;
        if (c.seen) cave_info[Y][X] |= INFO_SEEN;
        if (c.glow) cave_info[Y][X] |= INFO_GLOW;
        note_spot(Y, X);
        SCOPED_TRACE(testing::Message() << "feature '" << c.feat << "' seen " << c.seen << " glow " << c.glow
                                        << " perma " << c.perma << " torch " << c.torch);
        EXPECT_EQ(bool(cave_info[Y][X] & INFO_MARK), c.remembered);
        EXPECT_EQ(bool(o.marked), c.seen) << "a seen grid's objects are noticed either way";
    }
}

TEST(NoteSpot, MarksEveryObjectOfThePileEvenWhenRemembered)
{
    // The grid starts out remembered, so a rule that left early on the mark would miss both
    // objects. The second drop lies on top, so reaching the first means following next_object.
    build_ascii_level({"."}, {"m"});
    object_fixture objects;
    object_type &bottom = objects.drop(Y, X);
    object_type &top = objects.drop(Y, X);
    cave_info[Y][X] |= INFO_SEEN;
    note_spot(Y, X);
    EXPECT_TRUE(bottom.marked);
    EXPECT_TRUE(top.marked);
}

TEST(NoLight, FollowsThePlayersGrid)
{
    build_ascii_level({".@."});
    EXPECT_TRUE(no_lite());
    // Nothing has lit or viewed the level yet, so the player's own grid lacks the seen bit.
    // Setting it by hand is enough to change the answer.
    cave_info[p_ptr->pos_y][p_ptr->pos_x] |= INFO_SEEN;
    EXPECT_FALSE(no_lite());
}

TEST(ValidForDestruction, RefusesPermanentStairsShopsAndArtifacts)
{
    build_ascii_level({".#<>1X+."});
    object_fixture objects;
    // In map order: floor and ordinary wall may go; both staircases, the shop entrance and the
    // permanent wall may not; the door and the last floor grid may.
    const bool want[] = {true, true, false, false, false, false, true, true};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(cave_valid_bold(Y, X + i), want[i]) << "column " << i;

    objects.drop(Y, X);
    EXPECT_TRUE(cave_valid_bold(Y, X)) << "an ordinary object";
    // The pile becomes ordinary, artifact, ordinary from top to bottom. The head alone would pass,
    // so the refusal proves that the whole pile is looked at.
    objects.drop(Y, X).name1 = 3;
    objects.drop(Y, X); // the artifact lies under another object
    EXPECT_FALSE(cave_valid_bold(Y, X)) << "an artifact anywhere in the pile";
}

TEST(WizardLight, LightsAndRemembersAroundOpenGround)
{
    build_ascii_level({
        "...#",
        "####",
        "####",
        "####",
    });
    object_fixture objects;
    object_type &floor = objects.drop(Y, X);
    object_type &held = objects.drop(Y, X + 1);
    // This object is linked into a floor grid that gets lit and remembered, so the held field is
    // the one thing that can keep it unmarked.
    held.held_by_monster = 1;
    op_ptr->opt[OPT_view_perma_grids] = true;
    wiz_lite();
    // The floor covers columns 0-2 of row 0. Its neighbours reach column 3 and row 1, so those are
    // lit, while column 4, one past the map, and rows 2-3 touch no floor. Reading five columns
    // shows where the light ends.
    EXPECT_EQ(ascii_info_rows(4, 5, INFO_GLOW), (std::vector<std::string>{
                                                    "****.",
                                                    "****.",
                                                    ".....",
                                                    ".....",
                                                }))
        << "open ground and its neighbours; solid rock stays dark";
    EXPECT_EQ(ascii_info_rows(4, 5, INFO_MARK), ascii_info_rows(4, 5, INFO_GLOW))
        << "floor remembered too with the lit-grid option alone";
    EXPECT_TRUE(cave_info[Y - 1][X - 1] & INFO_GLOW) << "the border beside open ground";
    EXPECT_TRUE(floor.marked);
    EXPECT_FALSE(held.marked) << "carried objects are not on the map";
    // Both masks are compared whole, so an extra request fails as surely as a missing one.
    EXPECT_EQ(p_ptr->update, PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS);
    EXPECT_EQ(p_ptr->redraw, PR_MAP | PR_MONLIST | PR_ITEMLIST);

    build_ascii_level({"..."});
    op_ptr->opt[OPT_view_torch_grids] = true;
    wiz_lite();
    // Column 3 lies just past the map and is the wall beside the last floor grid. It is remembered
    // at once, while the three floor grids are not.
    EXPECT_EQ(ascii_info_rows(1, 4, INFO_MARK), (std::vector<std::string>{"...*"}))
        << "with the torch option floor waits until it is seen";

    // Set by hand so that the zero checked below shows wiz_dark() clearing it.
    cave_info2[Y][X] |= INFO2_DTRAP;
    wiz_dark();
    EXPECT_EQ(ascii_info_rows(1, 4, INFO_MARK), (std::vector<std::string>{"...."}));
    EXPECT_EQ(cave_info2[Y][X], 0);
    EXPECT_TRUE(cave_info[Y][X] & INFO_GLOW) << "forgetting keeps the light";
    // The first wiz_lite() marked this object, so wiz_dark() must have taken the mark away.
    EXPECT_FALSE(floor.marked);
}

TEST(TownLight, DayAndNight)
{
    build_ascii_level({
        ".......",
        "...1...",
        ".......",
        ".......",
    });
    // With this option lit floor is remembered, so by day the marks cover the same grids as the
    // light. The dark floor's marks can then be seen to go at night.
    op_ptr->opt[OPT_view_perma_grids] = true;
    town_illuminate(true);
    EXPECT_EQ(ascii_info_rows(4, 7, INFO_GLOW), std::vector<std::string>(4, "*******"));
    EXPECT_EQ(ascii_info_rows(4, 7, INFO_MARK), std::vector<std::string>(4, "*******"));

    town_illuminate(false);
    // The entrance is at row 1, column 3, so the block of rows 0-2 and columns 2-4 around it stays
    // lit; row 3 is out of its reach.
    const std::vector<std::string> shop_lit = {
        "..***..",
        "..***..",
        "..***..",
        ".......",
    };
    EXPECT_EQ(ascii_info_rows(4, 7, INFO_GLOW), shop_lit) << "the entrance and its neighbours stay lit";
    EXPECT_EQ(ascii_info_rows(4, 7, INFO_MARK), shop_lit) << "the dark floor is forgotten";
    EXPECT_TRUE(cave_info[0][0] & INFO_GLOW) << "walls stay lit by night";
    EXPECT_TRUE(cave_info[0][0] & INFO_MARK);

    op_ptr->opt[OPT_view_perma_grids] = false;
    town_illuminate(true);
    // With the option off, daylight need not mark the floor, so the whole town is marked by hand.
    // The night then has something to forget, and keeping it is a real result.
    for (int y = 0; y < TOWN_HEIGHT; y++) {
        for (int x = 0; x < TOWN_WIDTH; x++)
            cave_info[y][x] |= INFO_MARK;
    }
    town_illuminate(false);
    EXPECT_EQ(ascii_info_rows(4, 7, INFO_MARK), std::vector<std::string>(4, "*******"))
        << "without the lit-grid option night keeps what is remembered";
    EXPECT_EQ(ascii_info_rows(4, 7, INFO_GLOW), shop_lit);
    EXPECT_EQ(p_ptr->redraw, PR_MAP | PR_MONLIST | PR_ITEMLIST);
}
