// Looking and interactive targeting, driven by scripted keys and clicks.
#include "world/look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color.h"
#include "core/message_log.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "world/mon_desc.h"
#include "world/monster_flags.h"
#include "player/player.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/content.h"
#include "support/test_term.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/target.h"

namespace {

constexpr int Y = ASCII_MAP_Y, X = ASCII_MAP_X;
constexpr const char *LIST_HINT = "[g,q,p,o,+,-,<dir>, <click>]";
constexpr const char *FREE_HINT = "[g,q,t,p,m,+,-,<dir>, <click>]";

// The real terrain, kinds and races; a level drawn as text, remembered where marked.
class Look : public ::testing::Test {
protected:
    test_term tt;
    monster_type monsters[4] = {};
    object_type objects[8] = {};
    // The top line each time the screen was shown with a new one.
    std::vector<std::string> seen;

    void SetUp() override
    {
        content_load loaded = load_content({"terrain", "object", "monster", "flavor"});
        ASSERT_TRUE(loaded) << loaded.where;
        content_use_file_pictures();
        mon_list = monsters;
        mon_max = 1;
        o_list = objects;
        o_max = 1;
        p_ptr->depth = 1;
        tt.on_xtra = [this](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            const std::string row = rtrim(tt.row_text(0));
            if (!row.empty() && (seen.empty() || seen.back() != row)) seen.push_back(row);
        };
    }
    void TearDown() override
    {
        mon_list = nullptr;
        o_list = nullptr;
    }

    void build(const std::vector<std::string> &rows)
    {
        std::vector<std::string> marks;
        for (const std::string &r : rows)
            marks.emplace_back(r.size(), 'm');
        build_ascii_level(rows, marks);
    }

    // A visible, unhurt monster of the first race that is neither male nor female.
    int add_monster(int y, int x)
    {
        s16b race = 0;
        for (int i = 1; i < z_info->r_max && !race; i++)
            if (r_info[i].name && !(r_info[i].flags0 & (RF0_MALE | RF0_FEMALE))) race = static_cast<s16b>(i);
        EXPECT_TRUE(race);
        s16b i = mon_max++;
        monsters[i].race_idx = race;
        monsters[i].grid_y = static_cast<byte>(y);
        monsters[i].grid_x = static_cast<byte>(x);
        monsters[i].hp = monsters[i].max_hp = 10;
        monsters[i].visible = 1;
        cave_m_idx[y][x] = i;
        return i;
    }
    // An object of the first kind of the class, carried by the monster.
    void give(int m_idx, int tval)
    {
        s16b k = 0;
        for (int i = 1; i < z_info->k_max && !k; i++)
            if (k_info[i].tval == tval) k = static_cast<s16b>(i);
        s16b i = o_max++;
        objects[i] = object_type{};
        objects[i].k_idx = k;
        objects[i].tval = k_info[k].tval;
        objects[i].sval = k_info[k].sval;
        objects[i].number = 1;
        objects[i].held_by_monster = static_cast<s16b>(m_idx);
        objects[i].next_object = monsters[m_idx].held_o_idx;
        monsters[m_idx].held_o_idx = i;
    }
    // Keys pressed one at a time, each once the screen has been drawn.
    static void press(test_term &t, const std::string &keys)
    {
        for (char k : keys) {
            t.gap();
            t.key(static_cast<byte>(k));
        }
    }
    void press(const std::string &keys) { press(tt, keys); }
    static void click_on(test_term &t, int x, int y)
    {
        t.gap();
        t.click(x, y);
    }
    static std::string feat_name(int feat) { return f_name + f_info[feat].name; }
    static std::string with_article(const std::string &name)
    {
        return (std::string("aeiouAEIOU").find(name[0]) != std::string::npos ? "an " : "a ") + name;
    }
    bool saw_prefix(const std::string &prefix) const
    {
        for (const std::string &s : seen)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

} // namespace

TEST_F(Look, StartsOnThePlayersGrid)
{
    build({"#######", "#.@...#", "#######"});
    press("\x1b");
    EXPECT_FALSE(target_set_interactive(TARGET_MODE_LOOK, -1, -1));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "You are on " + with_article(feat_name(FEAT_FLOOR)) + " " + LIST_HINT);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "") << "the top line is cleared at the end";

    // Aiming with no monster to target: the free mode at the player's grid.
    seen.clear();
    press("\x1b");
    EXPECT_FALSE(target_set_interactive(TARGET_MODE_MONSTERS, -1, -1));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0], "You are on " + with_article(feat_name(FEAT_FLOOR)) + " " + FREE_HINT);
}

TEST_F(Look, TheListWrapsBothWays)
{
    // The player, a door two grids away and stairs five away, nearest first.
    build({"########", "#@.'..>#", "########"});
    const std::string door = "You see " + with_article(feat_name(FEAT_OPEN_DOOR)) + " " + LIST_HINT;
    const std::string stairs = "You see " + with_article(feat_name(FEAT_DOWN_STAIR)) + " " + LIST_HINT;
    const std::string own = "You are on " + with_article(feat_name(FEAT_FLOOR)) + " " + LIST_HINT;
    press("-+++\x1b");
    target_set_interactive(TARGET_MODE_LOOK, -1, -1);
    EXPECT_EQ(seen, (std::vector<std::string>{own, stairs, own, door, stairs}));
}

TEST_F(Look, ADirectionWithNothingThatWayScrollsAndComesBack)
{
    // A level of floor; the panel shows rows 22-43, the player on row 32.
    std::vector<std::string> rows(64, std::string(196, '.'));
    rows[32 - Y][90 - X] = '@';
    rows[50 - Y][90 - X] = '>'; // south, on the next panel down
    build(rows);
    tt.term_ref().offset_y = 22;
    tt.term_ref().offset_x = 60;

    std::vector<int> offsets;
    tt.on_xtra = [&](int request, int) {
        if (request == TERM_XTRA_FRESH) offsets.push_back(tt.term_ref().offset_y);
    };
    // North: nothing there on this panel or the next; the panel comes back.
    press("8");
    press("\x1b");
    target_set_interactive(TARGET_MODE_LOOK, -1, -1);
    ASSERT_FALSE(offsets.empty());
    for (int o : offsets)
        EXPECT_EQ(o, 22) << "put back before anything was shown";

    // South: the stairs on the next panel are picked.
    seen.clear();
    tt.on_xtra = [this](int request, int) {
        if (request != TERM_XTRA_FRESH) return;
        const std::string row = rtrim(tt.row_text(0));
        if (!row.empty() && (seen.empty() || seen.back() != row)) seen.push_back(row);
    };
    tt.term_ref().offset_y = 22;
    press("2\x1b");
    target_set_interactive(TARGET_MODE_LOOK, -1, -1);
    EXPECT_TRUE(saw_prefix("You see " + with_article(feat_name(FEAT_DOWN_STAIR))));
}

TEST_F(Look, AMonsterAndWhatItCarries)
{
    build({"#######", "#@....#", "#######"});
    const int m = add_monster(Y + 1, X + 3);
    give(m, TV_SWORD); // carried first: described second
    give(m, TV_POTION);
    char name[80];
    monster_desc(name, sizeof(name), &monsters[m], MON_DESC_INDEF_VISIBLE);

    // Looking: Enter steps through the carried objects and starts over; space does too.
    press("+\n\n\n ");
    press("\x1b");
    target_set_interactive(TARGET_MODE_LOOK, -1, -1);
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(seen[1].rfind(std::string("You see ") + name + " (unhurt) [r,", 0), 0u) << seen[1];
    EXPECT_EQ(seen[2].rfind("It is carrying ", 0), 0u) << seen[2];
    EXPECT_EQ(seen[3].rfind("It is also carrying ", 0), 0u) << seen[3];
    EXPECT_EQ(seen[4], seen[1]) << "no terrain line on a floor: the description starts over";
    EXPECT_EQ(seen[5], seen[2]) << "space walks on while looking";

    // Targeting: only the monster is listed, and space goes on to the next grid (itself).
    seen.clear();
    press(" t");
    EXPECT_TRUE(target_set_interactive(TARGET_MODE_MONSTERS, -1, -1));
    EXPECT_EQ(seen.size(), 1u) << "the monster line, shown again";
    EXPECT_EQ(target_who, m);
}

TEST_F(Look, RecallOfTheMonsterLookedAtAndBackToTheMap)
{
    lore_list_init();
    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        test_term t({.width = size.first, .height = size.second, .slot = 0});
        build({"#######", "#@....#", "#######"});
        mon_max = 1;
        const int m = add_monster(Y + 1, X + 3);
        const std::string title = std::string("The ") + (r_name + r_info[monsters[m].race_idx].name) + " ('";
        // What was on the screen under the recall.
        for (int y = 1; y < 4; y++)
            Term_putstr(0, y, -1, COLOR_WHITE, "under the recall");
        bool recalled = false;
        t.on_xtra = [&](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            const std::string top = rtrim(t.row_text(0));
            if (top.rfind(title, 0) == 0 && top.find("'):  [r,") != std::string::npos) {
                recalled = true;
                EXPECT_EQ(rtrim(t.row_text(1)), "No battles to the death are recalled.");
            }
        };
        press(t, "+r\x1b");
        target_set_interactive(TARGET_MODE_LOOK, -1, -1);
        EXPECT_TRUE(recalled) << size.first;
        EXPECT_EQ(rtrim(t.wanted_row_text(0)), "");
        for (int y = 1; y < 4; y++)
            EXPECT_EQ(rtrim(t.wanted_row_text(y)), "under the recall") << "the screen is back";
        cave_m_idx[monsters[m].grid_y][monsters[m].grid_x] = 0;
    }
    lore_list_free();
}

TEST_F(Look, FreeModeTargetsGridsAndClicksTargetMonsters)
{
    build({"#######", "#@....#", "#######"});
    const int m = add_monster(Y + 1, X + 3);

    // 't' targets the grid even with a monster on it.
    press("t");
    EXPECT_TRUE(target_set_interactive(TARGET_MODE_LOOK, X + 3, Y + 1));
    EXPECT_EQ(target_who, 0);
    EXPECT_EQ(target_y, Y + 1);
    EXPECT_EQ(target_x, X + 3);

    // A click on the cursor's grid targets the monster there; clicks off the map or off
    // the level are ignored.
    click_on(tt, 3, 5);                  // the sidebar
    click_on(tt, 13 + X + 3, 23);        // the bottom row, below the map
    click_on(tt, 13 + X + 3, 1 + Y + 1); // the cursor's grid
    EXPECT_TRUE(target_set_interactive(TARGET_MODE_LOOK, X + 3, Y + 1));
    EXPECT_EQ(target_who, m);
}

TEST_F(Look, HallucinationAndOffLevelClicks)
{
    // The town on a large terminal: much of the map region lies off the level.
    test_term big({.width = 100, .height = 40, .slot = 0});
    big.on_xtra = [&](int request, int) {
        if (request != TERM_XTRA_FRESH) return;
        const std::string row = rtrim(big.row_text(0));
        if (!row.empty() && (seen.empty() || seen.back() != row)) seen.push_back(row);
    };
    p_ptr->depth = 0;
    build({"#####", "#@..#", "#####"});
    p_ptr->timed[TMD_HALLUC] = 10;
    click_on(big, 13 + 10, 1 + 30); // below the town
    click_on(big, 13 + 80, 1 + 5);  // right of it
    click_on(big, 13 + 10, 1 + 21); // its border row
    press(big, "\x1b");
    EXPECT_FALSE(target_set_interactive(TARGET_MODE_LOOK, -1, -1));
    ASSERT_FALSE(seen.empty());
    for (const std::string &s : seen)
        EXPECT_EQ(s.rfind("You are on something strange [", 0), 0u) << s;
}

TEST_F(Look, AFullPanelFillsTheListToItsCapacity)
{
    test_term big({.width = 230, .height = 70, .slot = 0});
    std::vector<std::string> rows(64, std::string(196, '\''));
    rows[1][10] = '@';
    build(rows);
    target_set_interactive_prepare(TARGET_MODE_LOOK);
    EXPECT_EQ(target_list_count(), TARGET_LIST_MAX);
    int y, x;
    target_list_grid(0, &y, &x);
    EXPECT_EQ(y, p_ptr->pos_y);
}

TEST(LookMonDesc, StateWords)
{
    std::vector<monster_race> races(3);
    races[2].d_char = 'g'; // not a living thing
    r_info = races.data();
    monster_type mons[2] = {};
    mon_list = mons;
    struct {
        int race, hp, max_hp;
        byte sleep, conf, fear, stun;
        const char *words;
    } cases[] = {
        {1, 10, 10, 0, 0, 0, 0, "unhurt"},
        {1, 6, 10, 1, 0, 0, 0, "somewhat wounded, asleep"},
        {1, 59, 100, 0, 1, 1, 1, "wounded, confused, afraid, stunned"},
        {1, 1, 10, 0, 0, 0, 0, "badly wounded"},
        {1, 9, 100, 0, 0, 0, 0, "almost dead"},
        {2, 10, 10, 0, 0, 0, 0, "undamaged"},
        {2, 3, 10, 0, 0, 0, 0, "damaged"},
    };
    for (const auto &c : cases) {
        mons[1] = monster_type{};
        mons[1].race_idx = static_cast<s16b>(c.race);
        mons[1].hp = static_cast<s16b>(c.hp);
        mons[1].max_hp = static_cast<s16b>(c.max_hp);
        mons[1].sleep_count = c.sleep;
        mons[1].confusion_count = c.conf;
        mons[1].fear_count = c.fear;
        mons[1].stun_count = c.stun;
        char buf[80];
        look_mon_desc(buf, sizeof(buf), 1);
        EXPECT_STREQ(buf, c.words);
    }
    char tiny[8];
    look_mon_desc(tiny, sizeof(tiny), 1);
    EXPECT_STREQ(tiny, "damaged");
    mon_list = nullptr;
    r_info = nullptr;
}

TEST_F(Look, TheCommandsSayWhatWasChosen)
{
    messages_init();
    character_generated = true;
    op_ptr->opt[OPT_auto_more] = true;
    build({"#######", "#@....#", "#######"});
    add_monster(Y + 1, X + 3);
    const auto last = [] { return messages_num() ? std::string(message_str(0)) : std::string(); };

    press("t");
    do_cmd_target();
    EXPECT_EQ(last(), "Target Selected.");
    press("\x1b");
    do_cmd_target();
    EXPECT_EQ(last(), "Target Aborted.");

    // Looking says nothing unless it ends on a target.
    const int before = messages_num();
    press("\x1b");
    do_cmd_look();
    EXPECT_EQ(messages_num(), before);
    press("+t");
    do_cmd_look();
    EXPECT_EQ(last(), "Target Selected.");
    EXPECT_EQ(p_ptr->energy_use, 0);
}

TEST_F(Look, TravelFromEitherModeEndsTheLook)
{
    // A confused player cannot set off, and says so: the sign that the travel was asked.
    character_generated = true;
    op_ptr->opt[OPT_auto_more] = true;
    build({"########", "#@.'..>#", "########"});
    p_ptr->timed[TMD_CONFUSED] = 3;
    // The door picked from the list, and the grid east of the player in free mode.
    for (const char *keys : {"+g", "o6g"}) {
        SCOPED_TRACE(keys);
        messages_init();
        press(keys);
        EXPECT_FALSE(target_set_interactive(TARGET_MODE_LOOK, -1, -1));
        ASSERT_EQ(messages_num(), 1);
        EXPECT_STREQ(message_str(0), "You are too confused!");
    }
}
