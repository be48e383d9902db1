// What a grid looks like on the map, and drawing it on the map views.
#include "world/map_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color.h"
#include "core/front_end.h"
#include "core/rand.h"
#include "core/term.h"
#include "data/limits.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/window_flags.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/content.h"
#include "support/map_events.h"
#include "support/test_term.h"
#include "ui/game_event.h"
#include "ui/map_handler.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"
#include "world/terrain.h"

namespace {

// Builds small levels from text, turns single grids into pictures and compares them with the
// loaded terrain, race, kind and flavour tables, then checks what whole terminals show. A picture
// takes two steps: map_info gathers what the player knows of a grid into a grid_data, and
// grid_data_as_text turns that into an attr and character for the top layer and for the terrain
// beneath. The drawing tests go through prt_map or the GE_MAP event and read the terminal's rows
// after Term_fresh. Options, player state and the level are globals, so each test sets the ones it
// depends on before asking for a picture.
constexpr int Y = ASCII_MAP_Y, X = ASCII_MAP_X;

// The real terrain, kinds, races and flavours, with the pictures in use set to the
// files' own until the preference files set them; a few monster and object records.
class MapDisplay : public testing::Test {
protected:
    monster_type monsters[4] = {};
    object_type objects[8] = {};

    void SetUp() override
    {
        content_load loaded = load_content({"terrain", "object", "monster", "flavor"});
        ASSERT_TRUE(loaded) << loaded.where;
        content_use_file_pictures();
        mon_list = monsters;
        // Index 0 means no monster on a grid, so the list starts at 1 and has room for three of
        // the four records; the object list starts the same way.
        mon_max = 1;
        o_list = objects;
        o_max = 1;
        p_ptr->max_hp = p_ptr->hp = 20;
    }
    void TearDown() override { mon_list = nullptr; }

    // A visible monster of the race on the grid.
    monster_type &add_monster(int y, int x, s16b race)
    {
        // The first monster added gets index 1, which is the value the tests expect in g.m_idx.
        s16b i = mon_max++;
        monster_type &m = monsters[i];
        m.race_idx = race;
        m.visible = true;
        cave_m_idx[y][x] = i;
        return m;
    }

    // A noticed object of the kind on top of the grid's pile.
    object_type &add_object(int y, int x, s16b k_idx)
    {
        s16b i = o_max++;
        object_type &o = objects[i];
        o.k_idx = k_idx;
        o.tval = k_info[k_idx].tval;
        // map_info passes over objects without this mark, so an object added without it would not
        // show.
        o.marked = true;
        o.number = 1;
        // The new object links to the old head and becomes the head itself, so the last one added
        // is the top of the pile and the first one map_info reports.
        o.next_object = cave_o_idx[y][x];
        cave_o_idx[y][x] = i;
        return o;
    }

    // The first kind of the class.
    static s16b kind_of(int tval)
    {
        // Kind 0 is left out of the search: its picture is the one used for a pile.
        for (int i = 1; i < z_info->k_max; i++) {
            if (k_info[i].tval == tval) return static_cast<s16b>(i);
        }
        // ADD_FAILURE records the failure without leaving the function, so a valid kind number
        // still has to be returned.
        ADD_FAILURE() << "no kind of class " << tval;
        return 1;
    }

    // The two layers of a grid: a and c are what is drawn on top, ta and tc the terrain under it.
    // They are equal when nothing lies on the terrain.
    struct picture {
        byte a, ta;
        char c, tc;
    };
    // Runs both steps for one grid. The grid_data is copied out between them, so a test can tell a
    // wrong reading of the level from a wrong choice of picture.
    static picture picture_of(int y, int x, grid_data *g_out = nullptr)
    {
        grid_data g;
        map_info(y, x, &g);
        if (g_out) *g_out = g;
        picture p;
        grid_data_as_text(&g, &p.a, &p.c, &p.ta, &p.tc);
        return p;
    }
    static byte feat_attr(int feat) { return f_info[feat].x_attr; }
    static char feat_char(int feat) { return static_cast<char>(f_info[feat].x_char); }
};

TEST_F(MapDisplay, UnknownGridUnderAVisibleMonster)
{
    build_ascii_level({"@.."});
    monster_type &m = add_monster(Y, X + 2, 5);
    grid_data g;
    picture p = picture_of(Y, X + 2, &g);
    // The level is built without marks, so the terrain stays unknown although the monster on it is
    // seen; the two layers come from different sources.
    EXPECT_EQ(g.f_idx, FEAT_NONE);
    EXPECT_EQ(g.m_idx, 1u);
    EXPECT_EQ(p.a, r_info[5].x_attr);
    EXPECT_EQ(p.c, static_cast<char>(r_info[5].x_char));
    EXPECT_EQ(p.ta, feat_attr(FEAT_NONE));
    EXPECT_EQ(p.tc, feat_char(FEAT_NONE));

    // The monster is still in cave_m_idx, but map_info reports index 0 for one that is not
    // visible, and the top layer falls back to the unknown terrain.
    m.visible = false;
    p = picture_of(Y, X + 2, &g);
    EXPECT_EQ(g.m_idx, 0u);
    EXPECT_EQ(p.c, feat_char(FEAT_NONE));
}

// The lighting of floor and walls: one grid, its marks and the options, as one table.
TEST_F(MapDisplay, LightingOfFloorAndWalls)
{
    // One row of the table. The marks are added to the grid's flags; lighting and want_feat are
    // what map_info must report, want_attr the colour grid_data_as_text must make of them. In the
    // first row a remembered, lit floor without INFO_SEEN still reports LIGHT_GLOW, and only the
    // bright option turns its white to slate.
    struct light_case {
        char feat;
        int marks;
        bool blind, yellow, bright, graphics_trap_border;
        grid_light_type lighting;
        int want_feat;
        byte want_attr;
        const char *why;
    } cases[] = {
        {'.', INFO_MARK | INFO_GLOW, false, false, true, false, LIGHT_GLOW, FEAT_FLOOR, COLOR_SLATE,
         "remembered lit floor out of view turns slate"},
        {'.', INFO_MARK | INFO_GLOW, false, false, false, false, LIGHT_GLOW, FEAT_FLOOR, COLOR_WHITE,
         "unless the bright option is off"},
        {'.', INFO_MARK | INFO_GLOW | INFO_SEEN, false, false, true, false, LIGHT_GLOW, FEAT_FLOOR,
         COLOR_WHITE, "lit floor in view"},
        {'.', INFO_MARK, true, false, false, false, LIGHT_DARK, FEAT_FLOOR, COLOR_L_DARK,
         "remembered unlit floor while blind"},
        {'.', INFO_MARK | INFO_GLOW, true, false, false, false, LIGHT_DARK, FEAT_FLOOR, COLOR_L_DARK,
         "blindness darkens lit floor too"},
        {'.', INFO_SEEN, false, true, false, false, LIGHT_TORCH, FEAT_FLOOR, COLOR_YELLOW,
         "torch-lit floor with the yellow option"},
        {'.', INFO_SEEN, false, false, false, false, LIGHT_TORCH, FEAT_FLOOR, COLOR_WHITE, "and without it"},
        {'^', INFO_SEEN | INFO_GLOW, false, false, false, false, LIGHT_GLOW, FEAT_FLOOR, COLOR_WHITE,
         "a hidden trap is drawn as floor"},
        {'.', INFO_MARK | INFO_GLOW, false, false, false, true, LIGHT_GLOW, FEAT_FLOOR, COLOR_L_GREEN,
         "the edge of a detected area"},
        {'.', INFO_MARK | INFO_GLOW, false, false, true, true, LIGHT_GLOW, FEAT_FLOOR, COLOR_GREEN,
         "which darkens to green out of view"},
        {'s', INFO_MARK, false, false, true, false, LIGHT_GLOW, FEAT_GRANITE_FILL, COLOR_SLATE,
         "a secret door is its granite mimic, lit by the wall rule"},
        {'s', INFO_MARK, true, false, false, false, LIGHT_GLOW, FEAT_GRANITE_FILL, COLOR_L_DARK,
         "walls darken while blind"},
        {'s', INFO_MARK | INFO_SEEN, true, false, true, false, LIGHT_GLOW, FEAT_GRANITE_FILL, COLOR_WHITE,
         "but not in view"},
        {'.', 0, false, false, true, false, LIGHT_GLOW, FEAT_NONE, COLOR_SLATE,
         "an unknown grid is floor-like too"},
    };
    for (const light_case &c : cases) {
        // A fresh level for each row drops the flags of the row before; otherwise the |= below
        // would pile them up and a torch-lit case could inherit INFO_GLOW.
        build_ascii_level({std::string("@") + c.feat + "."});
        cave_info[Y][X + 1] |= static_cast<byte>(c.marks);
        if (c.graphics_trap_border) cave_info2[Y][X + 1] = INFO2_DTRAP; // its east neighbour is not
        // Written on every pass, also when it is zero, so that a blind row does not darken the
        // rows after it.
        p_ptr->timed[TMD_BLIND] = c.blind ? 5 : 0;
        // Both lighting options stay on for the whole table, leaving blindness, yellow light and
        // bright light as the settings that vary.
        op_ptr->opt[OPT_view_special_lite] = true;
        op_ptr->opt[OPT_view_granite_lite] = true;
        op_ptr->opt[OPT_view_yellow_lite] = c.yellow;
        op_ptr->opt[OPT_view_bright_lite] = c.bright;
        grid_data g;
        picture p = picture_of(Y, X + 1, &g);
        SCOPED_TRACE(c.why);
        EXPECT_EQ(g.lighting, c.lighting);
        EXPECT_EQ(g.f_idx, static_cast<u32b>(c.want_feat));
        EXPECT_EQ(p.a, c.want_attr);
        EXPECT_EQ(p.c, feat_char(c.want_feat));
        EXPECT_EQ(p.ta, p.a) << "the terrain underlay is the same picture";
    }
}

TEST_F(MapDisplay, TileModesShiftToTheLitAndDarkTiles)
{
    // The shift is counted from the feature's own character: a torch-lit floor is drawn two tiles
    // further on in mode 2 and one tile back in mode 3.
    struct tile_case {
        int mode;
        char feat;
        int marks;
        int shift;
    } cases[] = {
        {2, '.', INFO_SEEN, +2},            // torch-lit floor
        {3, '.', INFO_SEEN, -1},            //
        {2, '.', INFO_MARK, +1},            // dark floor
        {3, '.', INFO_MARK, +1},            //
        {1, '.', INFO_SEEN, 0},             // 8x8 tiles have no variants
        {2, '#', INFO_MARK, +2},            // a wall out of view, neither blind nor the bright option
        {3, '#', INFO_MARK, -1},            //
        {2, '#', INFO_MARK | INFO_SEEN, 0}, // in view
        {2, '+', INFO_MARK, 0},             // doors have no variants
        {2, 'X', INFO_MARK, +2},            // permanent walls have
    };
    for (const tile_case &c : cases) {
        build_ascii_level({std::string("@") + c.feat});
        cave_info[Y][X + 1] |= static_cast<byte>(c.marks);
        op_ptr->opt[OPT_view_special_lite] = true;
        op_ptr->opt[OPT_view_granite_lite] = true;
        // Torch-lit floor differs from plain floor only under this option, as the lighting table
        // shows, so the +2 and -1 rows depend on it.
        op_ptr->opt[OPT_view_yellow_lite] = true;
        use_graphics = c.mode;
        grid_data g;
        picture p = picture_of(Y, X + 1, &g);
        // The expected tile starts from the feature map_info reports, so a row needs only the map
        // letter and the shift.
        EXPECT_EQ(p.c, static_cast<char>(feat_char(static_cast<int>(g.f_idx)) + c.shift))
            << "mode " << c.mode << " feature '" << c.feat << "' marks " << c.marks;
        EXPECT_EQ(p.a, feat_attr(static_cast<int>(g.f_idx))) << "tiles keep their attr";
    }
}

TEST_F(MapDisplay, ObjectsFlavoursAndPiles)
{
    build_ascii_level({"@..."});
    cave_info[Y][X + 1] |= INFO_MARK | INFO_GLOW;
    s16b potion = kind_of(TV_POTION);
    s16b scroll = kind_of(TV_SCROLL);
    s16b other = kind_of(TV_FOOD);
    // Flavours are set by hand, with different numbers, so that the expected picture is a known
    // entry of flavor_info.
    k_info[potion].flavour = 3;
    k_info[scroll].flavour = 4;

    object_type &first = add_object(Y, X + 1, potion);
    picture p = picture_of(Y, X + 1);
    EXPECT_EQ(p.a, flavor_info[3].x_attr) << "a flavoured kind shows its flavour";
    EXPECT_EQ(p.c, static_cast<char>(flavor_info[3].x_char));
    EXPECT_EQ(p.tc, feat_char(FEAT_FLOOR)) << "over the floor beneath";

    k_info[potion].aware = true;
    EXPECT_EQ(picture_of(Y, X + 1).a, flavor_info[3].x_attr) << "an aware potion keeps its flavour";
    // The same record becomes a scroll by its k_idx alone; its tval is still the potion's, so the
    // expected picture has to come from the kind.
    first.k_idx = scroll;
    k_info[scroll].aware = true;
    EXPECT_EQ(picture_of(Y, X + 1).c, static_cast<char>(k_info[scroll].x_char)) << "an aware scroll does not";

    // This is record 2, placed above record 1. Two noticed objects make the grid a pile, and
    // first_k_idx must name the upper one.
    add_object(Y, X + 1, other);
    op_ptr->opt[OPT_show_piles] = true;
    grid_data g;
    p = picture_of(Y, X + 1, &g);
    EXPECT_TRUE(g.multiple_objects);
    EXPECT_EQ(g.first_k_idx, static_cast<u32b>(other)) << "the top of the pile";
    EXPECT_EQ(p.c, static_cast<char>(k_info[0].x_char)) << "the pile picture";
    EXPECT_EQ(p.a, k_info[0].x_attr);
    // Without the option the top object's own picture is drawn instead of the one of kind 0.
    op_ptr->opt[OPT_show_piles] = false;
    EXPECT_EQ(picture_of(Y, X + 1).c, static_cast<char>(k_info[other].x_char));

    // Objects the player has not noticed, or that squelch hides, do not show.
    objects[2].marked = false;
    // Record 2 is the food on top. With its mark gone one noticed object is left, so even with the
    // option on there is no pile and the scroll below is reported as the first.
    op_ptr->opt[OPT_show_piles] = true;
    p = picture_of(Y, X + 1, &g);
    EXPECT_FALSE(g.multiple_objects);
    EXPECT_EQ(g.first_k_idx, static_cast<u32b>(scroll));
}

TEST_F(MapDisplay, MonstersOverWhatLiesBeneath)
{
    build_ascii_level({"@."});
    cave_info[Y][X + 1] |= INFO_MARK | INFO_GLOW;
    monster_race &r = r_info[5];
    r.x_attr = COLOR_RED;
    r.x_char = 'q';
    add_monster(Y, X + 1, 5);
    // Each flag lets one half of the floor's picture through: RF0_CHAR_CLEAR takes the character
    // beneath and RF0_ATTR_CLEAR the colour. With both set the monster looks exactly like the
    // white '.' it stands on.
    struct clear_case {
        u32b flags;
        byte want_a;
        char want_c;
    } cases[] = {
        {0, COLOR_RED, 'q'},
        {RF0_CHAR_CLEAR, COLOR_RED, '.'},
        {RF0_ATTR_CLEAR, COLOR_WHITE, 'q'},
        {RF0_CHAR_CLEAR | RF0_ATTR_CLEAR, COLOR_WHITE, '.'},
    };
    for (const clear_case &c : cases) {
        r.flags0 = c.flags;
        picture p = picture_of(Y, X + 1);
        EXPECT_EQ(p.a, c.want_a) << c.flags;
        EXPECT_EQ(p.c, c.want_c) << c.flags;
    }

    // The colour is not fixed for such a race, so fifty pictures are held to the range 1 to 15
    // while the character has to stay the race's own.
    r.flags0 = RF0_ATTR_MULTI;
    for (int i = 0; i < 50; i++) {
        picture p = picture_of(Y, X + 1);
        ASSERT_GE(p.a, 1);
        ASSERT_LE(p.a, 15);
        ASSERT_EQ(p.c, 'q');
    }

    // In the table above this flag gave the floor's '.'. Here the floor's attr and character have
    // the high bit set, which marks a tile, and a tile's character cannot be combined with the
    // monster's text colour.
    r.flags0 = RF0_CHAR_CLEAR;
    f_info[FEAT_FLOOR].x_attr = 0x81; // a tile beneath: the monster's own picture
    f_info[FEAT_FLOOR].x_char = static_cast<byte>(0x82);
    EXPECT_EQ(picture_of(Y, X + 1).c, 'q');
}

TEST_F(MapDisplay, PlayerColourFollowsHitPoints)
{
    build_ascii_level({"@"});
    op_ptr->opt[OPT_hp_changes_color] = true;
    // Each band is tried at its lowest value, 90, 70, 50 and 30 percent, and 89 and 29 show that
    // one percent less falls into the next. Values below zero or above the maximum belong to no
    // band and stay white.
    struct hp_case {
        int hp, max_hp;
        byte want;
    } cases[] = {
        {100, 100, COLOR_WHITE}, {90, 100, COLOR_WHITE},  {89, 100, COLOR_YELLOW}, {70, 100, COLOR_YELLOW},
        {60, 100, COLOR_ORANGE}, {50, 100, COLOR_ORANGE}, {35, 100, COLOR_L_RED},  {30, 100, COLOR_L_RED},
        {29, 100, COLOR_RED},    {0, 100, COLOR_RED},     {-5, 100, COLOR_WHITE},  {150, 100, COLOR_WHITE},
        {0, 0, COLOR_WHITE}, // no maximum yet: no division by it
    };
    for (const hp_case &c : cases) {
        p_ptr->hp = static_cast<s16b>(c.hp);
        p_ptr->max_hp = static_cast<s16b>(c.max_hp);
        picture p = picture_of(Y, X);
        EXPECT_EQ(p.a, c.want) << c.hp << "/" << c.max_hp;
        // Race 0 holds the player's picture; hit points change its colour, never its character.
        EXPECT_EQ(p.c, static_cast<char>(r_info[0].x_char));
    }
    p_ptr->hp = 10;
    arg_graphics = 2;
    EXPECT_EQ(picture_of(Y, X).a, r_info[0].x_attr) << "tiles keep the player's own picture";
}

TEST_F(MapDisplay, HallucinationImaginesThingsEvenWithNoMonsters)
{
    // The monster list is empty (mon_max 1): an imagined monster must not trip the
    // check that covers real ones.
    build_ascii_level(std::vector<std::string>(20, std::string(60, '.')),
                      std::vector<std::string>(20, std::string(60, 'M')));
    p_ptr->timed[TMD_HALLUC] = 20;
    // The quick generator with a fixed seed makes the same sequence on every run, so the counts
    // below do not vary.
    Rand_quick = true;
    Rand_value = 77;
    int imagined_monsters = 0, imagined_objects = 0;
    // Four passes over 20 by 60 grids give 4800 pictures, enough for both kinds of imagined thing
    // to turn up.
    for (int pass = 0; pass < 4; pass++) {
        for (int y = Y; y < Y + 20; y++) {
            for (int x = X; x < X + 60; x++) {
                grid_data g;
                picture p = picture_of(y, x, &g);
                // No monster or object was added, so an index of 1 in either field can only be an
                // imagined one.
                imagined_monsters += g.m_idx == 1;
                imagined_objects += g.first_k_idx == 1;
                // A grid that hallucination leaves alone must still show plain floor.
                if (!g.hallucinate) {
                    ASSERT_EQ(p.c, feat_char(FEAT_FLOOR));
                }
            }
        }
    }
    EXPECT_GT(imagined_monsters, 0);
    EXPECT_GT(imagined_objects, 0);
    EXPECT_GT(imagined_monsters, imagined_objects);
}

TEST_F(MapDisplay, TrapDetectedEdges)
{
    build_ascii_level({"....", "....", "...."});
    for (int y = Y; y < Y + 3; y++) {
        for (int x = X; x < X + 3; x++)
            cave_info2[y][x] = INFO2_DTRAP;
    }
    // Y and X are 1 here, so the north and west neighbours are on row 0 and column 0, while the
    // east and south ones are detected.
    EXPECT_FALSE(dtrap_edge(Y, X)) << "its undetected neighbours lie on the level's border";
    EXPECT_TRUE(dtrap_edge(Y + 1, X + 2)) << "its east neighbour is not detected";
    // The south neighbour is below the drawn rows but still well inside the level, so it counts.
    EXPECT_TRUE(dtrap_edge(Y + 2, X + 1)) << "nor its south one";
    EXPECT_FALSE(dtrap_edge(Y + 1, X + 1)) << "inside";
    // This grid touches the detected block but is not detected itself; an edge belongs to the
    // detected side.
    EXPECT_FALSE(dtrap_edge(Y, X + 3)) << "outside";
    // Neighbours on the level's border do not count.
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++)
            cave_info2[y][x] = 0;
    }
    // Only (0, 1) and (1, 0) are left undetected next to this grid, and both are border grids.
    cave_info2[1][1] = INFO2_DTRAP;
    cave_info2[2][1] = cave_info2[1][2] = INFO2_DTRAP;
    EXPECT_FALSE(dtrap_edge(1, 1));
}

// Drawing: the main map of an 80 x 24 terminal and map subwindows.
class MapDrawing : public MapDisplay {
protected:
    // As a member it exists before SetUp runs and outlives the subwindows declared in the tests. A
    // test that activates a subwindow makes this terminal current again before the subwindow is
    // destroyed.
    test_term main_term;

    // A lit, remembered level of the rows, all in view.
    void build_known_level(const std::vector<std::string> &rows)
    {
        // The flags go on after the build, which starts the level's flags afresh. They cover the
        // whole level, so the rock round the drawn rows is known and shows as '#'.
        build_ascii_level(rows);
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++)
                cave_info[y][x] |= INFO_MARK | INFO_GLOW | INFO_SEEN;
        }
    }
};

TEST_F(MapDrawing, MainMapAndSubwindowShowTheirPanels)
{
    build_known_level({
        "#####",
        "#@.>#",
        "#####",
    });
    // Left inactive, so the main terminal stays current; the slot number is the index of the
    // window_flag entry that asks for a map.
    test_term sub({.width = 6, .height = 3, .slot = 2, .activate = false});
    op_ptr->window_flag[2] = PW_MAP;
    main_term.term_ref().offset_y = 0;
    main_term.term_ref().offset_x = 0;
    sub.term_ref().offset_y = 1;
    sub.term_ref().offset_x = 1;
    prt_map();
    Term_fresh();
    // Sixty-six grids of the panel, the rock of the level round the map included.
    const std::string rock(66, '#');
    EXPECT_EQ(rtrim(main_term.row_text(0)), "");
    // The map starts at column 13 of row 1, below the empty top line.
    EXPECT_EQ(rtrim(main_term.row_text(1)), std::string(13, ' ') + rock);
    // Terminal row 3 shows level row 2: the border, then the drawn wall, player, floor and stairs.
    // Those five grids replace the first five of the rock, keeping the row at 66.
    EXPECT_EQ(rtrim(main_term.row_text(3)), std::string(13, ' ') + "##@.>" + rock.substr(5));
    EXPECT_EQ(rtrim(main_term.row_text(22)), std::string(13, ' ') + rock) << "rows 1 to 22";
    EXPECT_EQ(rtrim(main_term.row_text(23)), "");
    EXPECT_EQ(main_term.model_mismatch(), "");

    // prt_map has already drawn into this terminal, but Term_fresh shows only the current one, so
    // it must be activated before its rows are read.
    sub.activate();
    Term_fresh();
    EXPECT_EQ(sub.row_text(0), "######") << "the subwindow starts at grid (1, 1)";
    EXPECT_EQ(sub.row_text(1), "#@.>##");
    EXPECT_EQ(sub.row_text(2), "######");
    main_term.activate();
}

TEST_F(MapDrawing, BigTilesSkipTheGridWhosePadFallsOff)
{
    build_known_level({"@......"});
    // Each grid now takes two columns, its picture and a pad. In seven columns the grids start at
    // 0, 2, 4 and 6, and the pad of the last would need column 7.
    use_bigtile = true;
    test_term sub({.width = 7, .height = 2, .slot = 1, .activate = false});
    op_ptr->window_flag[1] = PW_MAP;
    sub.term_ref().offset_y = 1;
    sub.term_ref().offset_x = 1;
    prt_map();
    sub.activate();
    Term_fresh();
    EXPECT_EQ(sub.row_text(0), "@ . .  ") << "three grids in seven columns; the fourth's pad would fall off";

    // The handler draws single grids the same way.
    event_add_handler(GE_MAP, update_maps, sub.get());
    character_dungeon = true;
    // Column 2 of the level is the second grid of the panel, so the stairs appear at terminal
    // column 2. No prt_map follows; the change has to arrive through the GE_MAP handler.
    cave_set_feat(1, 2, FEAT_DOWN_STAIR);
    cave_set_feat(1, 4, FEAT_UP_STAIR); // the cut-off grid
    Term_fresh();
    EXPECT_EQ(sub.row_text(0), "@ > .  ");
    main_term.activate();
}

TEST_F(MapDrawing, HandlersDrawGridsAndWholeMaps)
{
    build_known_level({"@.."});
    main_term.term_ref().offset_y = main_term.term_ref().offset_x = 0;
    event_add_handler(GE_MAP, update_maps, main_term.get());
    // The point (-1, -1) asks for the whole map instead of one grid.
    event_signal_point(GE_MAP, -1, -1);
    Term_fresh();
    const std::string rock(63, '#');
    EXPECT_EQ(rtrim(main_term.row_text(2)), std::string(13, ' ') + "#@.." + rock.substr(1));

    character_dungeon = true;
    cave_set_feat(Y, X + 2, FEAT_DOWN_STAIR);
    Term_fresh();
    EXPECT_EQ(rtrim(main_term.row_text(2)), std::string(13, ' ') + "#@.>" + rock.substr(1));

    // A grid outside the panel draws nothing.
    main_term.clear_calls();
    // Column 70 is inside the level but beyond the panel, which shows columns 0 to 65.
    lite_spot(Y, 70);
    Term_fresh();
    EXPECT_TRUE(main_term.calls("text").empty());
}

TEST_F(MapDrawing, PrintRelAndTheCursor)
{
    build_known_level({"@.."});
    main_term.term_ref().offset_y = main_term.term_ref().offset_x = 0;
    // print_rel takes level coordinates and draws the given character in place of the grid's own
    // picture. With both offsets at zero the screen position is just the map's corner plus the
    // grid.
    print_rel('*', COLOR_RED, Y, X + 1);
    move_cursor_relative(Y, X + 1);
    Term_set_cursor(true);
    Term_fresh();
    EXPECT_EQ(main_term.cell(COL_MAP + X + 1, ROW_MAP + Y).c, '*');
    EXPECT_EQ(main_term.cell(COL_MAP + X + 1, ROW_MAP + Y).a, COLOR_RED);
    EXPECT_EQ(main_term.cursor_x(), COL_MAP + X + 1);
    EXPECT_EQ(main_term.cursor_y(), ROW_MAP + Y);

    // Off the panel: nothing drawn, the cursor stays.
    main_term.term_ref().offset_x = 10;
    print_rel('*', COLOR_RED, Y, X + 1);
    move_cursor_relative(Y, X + 1);
    Term_fresh();
    EXPECT_EQ(main_term.cursor_x(), COL_MAP + X + 1);
}

TEST_F(MapDrawing, FullRedrawsAllocateNothing)
{
    std::vector<std::string> rows(40, std::string(120, '.'));
    rows[20][60] = '@';
    build_known_level(rows);
    test_term subs[3] = {test_term({.width = 40, .height = 20, .slot = 1, .activate = false}),
                         test_term({.width = 40, .height = 20, .slot = 2, .activate = false}),
                         test_term({.width = 40, .height = 20, .slot = 3, .activate = false})};
    for (int j = 1; j <= 3; j++)
        op_ptr->window_flag[j] = PW_MAP;
    // One redraw before counting starts keeps any work done only the first time out of the count.
    prt_map();
    // Installed once the level and all four terminals exist, so building them is not counted.
    install_counting_mem_hooks();
    long before = allocation_count();
    for (int i = 0; i < 3; i++)
        prt_map();
    grid_data g;
    byte a;
    char c;
    // The row crosses the border, plain floor and the player's grid at column 61. Both layers are
    // written to the same two variables because only the allocations matter here.
    for (int x = 0; x < 100; x++) {
        map_info(Y + 20, x, &g);
        grid_data_as_text(&g, &a, &c, &a, &c);
    }
    EXPECT_EQ(allocation_count(), before);
}

} // namespace
