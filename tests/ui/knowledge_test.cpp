// The knowledge browser on a page made here, and the knowledge menu and its pages over a
// small world, driven by scripted keys and clicks.
#include "ui/knowledge.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/quark.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/command_table.h"
#include "objects/inscription.h"
#include "objects/obj_flags.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "support/golden.h"
#include "support/object_world.h"
#include "ui/inkey.h"
#include "ui/knowledge_browser.h"
#include "ui/menu.h"
#include "world/feature.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"

namespace {

// Keeps the rows of the screen each time it is drawn.
void record_screens(test_term &t, std::vector<std::vector<std::string>> *screens)
{
    // The hook keeps the pointer to the caller's vector, so the caller has to remove the hook
    // before that vector goes out of scope.
    t.on_xtra = [&t, screens](int request, int) {
        if (request != TERM_XTRA_FRESH) return;
        std::vector<std::string> rows;
        // Only the first 24 rows are kept, whatever the height of the terminal.
        for (int y = 0; y < 24; y++)
            rows.push_back(rtrim(t.wanted_row_text(y)));
        screens->push_back(rows);
    };
}

// ----- a page of its own: members with names, groups and glyphs

struct test_member {
    std::string name;
    int group;
    // The browser edits these in place through the pointers that page_attr and page_char hand out,
    // so the tests can read the result straight from the page.
    byte attr, ch;
};
// The browser's callbacks are plain functions that get little more than an index, so the page they
// describe has to live at namespace scope. Browser::SetUp empties it before each test.
std::vector<test_member> page;
std::vector<std::string> page_groups;
int recalls = 0;
std::vector<std::pair<byte, int>> extra_keys;

const char *page_group_name(int g)
{
    return page_groups[static_cast<std::size_t>(g)].c_str();
}
int page_compare(int a, int b)
{
    // Members of one group compare equal; only the group decides. Group numbers here are tiny, so
    // the subtraction cannot overflow.
    return page[static_cast<std::size_t>(a)].group - page[static_cast<std::size_t>(b)].group;
}
int page_group_of(int m)
{
    return page[static_cast<std::size_t>(m)].group;
}
void page_row(int col, int row, bool is_cursor, int m)
{
    // The cursor flag serves as an index, picking the second colour of the pair for the row under
    // the cursor.
    Term_putstr(col, row, -1, curs_attrs[1][is_cursor], page[static_cast<std::size_t>(m)].name.c_str());
}
void page_recall(int)
{
    recalls++;
}
byte *page_char(int m)
{
    // The pointer leads into the vector, so page must not grow while the browser is running.
    return &page[static_cast<std::size_t>(m)].ch;
}
byte *page_attr(int m)
{
    return &page[static_cast<std::size_t>(m)].attr;
}
void page_key(byte key, int m)
{
    // Keeps the key together with the member under the cursor, so a test can tell where the cursor
    // stood when the key arrived.
    extra_keys.emplace_back(key, m);
}

// Runs display_knowledge over the hand-made page above. A test fills page_groups and page, calls
// run with its keys, and then looks at the returned screens, the edited glyphs or the recorded
// callbacks.
class Browser : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        page.clear();
        page_groups.clear();
        recalls = 0;
        extra_keys.clear();
        // These hold the copied glyph and outlive a test. Left set, they would make a later test's
        // bottom line offer pasting, as CopyAndPaste shows.
        attr_idx = char_idx = 0;
        p_ptr->redraw = p_ptr->update = p_ptr->notice = 0;
    }

    // Runs the page over the keys, each pressed once the screen is drawn; every screen
    // drawn, as its rows.
    std::vector<std::vector<std::string>> run(const std::vector<int> &keys, bool sorted = true,
                                              int max_groups = 10)
    {
        std::vector<std::vector<std::string>> screens;
        record_screens(*tt, &screens);
        for (int k : keys) {
            tt->gap();
            // Numbers from 1000 up stand for clicks. Column 16 on row 10 is 16000 + 1000000 =
            // 1016000; dividing by 1000 gives 1016, whose remainder by 100 is 16, and dividing by
            // 100000 gives 10. Columns must stay below 100 for this to work.
            if (k >= 1000)
                tt->click(k / 1000 % 100, k / 100000); // 1000 * column + 100000 * row
            else
                tt->key(k);
        }
        // The browser is handed indices into page rather than the members themselves, in the order
        // the test listed them.
        std::vector<int> members;
        for (std::size_t i = 0; i < page.size(); i++)
            members.push_back(static_cast<int>(i));
        // A null comparison leaves the members in the order given, which is how a test gets groups
        // that alternate.
        const knowledge_group_ops groups = {max_groups, page_group_name, sorted ? page_compare : nullptr,
                                            page_group_of, nullptr};
        const knowledge_member_ops ops = {page_row, page_recall, page_char, page_attr,
                                          nullptr,  page_key,    false};
        display_knowledge("test things", members.data(), static_cast<int>(members.size()), groups, ops,
                          nullptr);
        // The hook points at the local vector and must be gone before this function returns.
        tt->on_xtra = nullptr;
        // A key left over would mean the browser closed earlier than the script expected.
        EXPECT_EQ(tt->script_left(), 0u);
        return screens;
    }
    static std::vector<int> keys(const std::string &text)
    {
        return std::vector<int>(text.begin(), text.end());
    }
    byte attr_at(int x, int y)
    {
        byte a = 0;
        char c = 0;
        Term_what(x, y, &a, &c);
        return a;
    }
};

} // namespace

TEST_F(Browser, OneMemberAndItsRecall)
{
    page_groups = {"Things"};
    page = {{"a spoon", 0, COLOR_WHITE, 's'}};
    const auto screens = run(keys("r\x1b"));
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(recalls, 1);
    // The first and the last screen must match, which shows that the page is drawn again in full
    // after the recall.
    for (const auto &s : {screens.front(), screens.back()}) {
        EXPECT_EQ(s[2], "Knowledge - test things");
        EXPECT_EQ(s[4], "Group      Name");
        EXPECT_EQ(s[5], std::string(79, '='));
        EXPECT_EQ(s[6], "Things   | a spoon");
        // The group name is padded to the minimum of eight columns and followed by a three-column
        // separator, so member names start at column 11, under the heading.
        EXPECT_EQ(s[23], "<dir>, 'v' for visuals, 'c' to copy, ESC");
    }
}

TEST_F(Browser, TheGroupColumnIsEightToTwentyWide)
{
    page_groups = {std::string(25, 'x'), "abc"};
    page = {{"one", 0, 1, 'a'}, {"two", 1, 1, 'b'}};
    auto screens = run(keys("\x1b"));
    // The 25-character name is cut to 20, so the separator takes columns 20 to 22.
    EXPECT_EQ(screens.back()[6].substr(20, 3), " | ") << screens.back()[6];
    EXPECT_EQ(screens.back()[6].substr(0, 20), std::string(20, 'x'));
    // Now the longest name has three letters, yet the column stays eight wide: "ab", six spaces of
    // padding, then the separator.
    page_groups = {"ab", "abc"};
    screens = run(keys("\x1b"));
    EXPECT_EQ(screens.back()[6], "ab       | one");
}

TEST_F(Browser, PagingAndMovingBetweenTheColumns)
{
    page_groups = {"First", "Second", "Third"};
    page = {{"f1", 0, 1, 'a'}, {"f2", 0, 1, 'a'}, {"s1", 1, 1, 'a'},
            {"s2", 1, 1, 'a'}, {"s3", 1, 1, 'a'}, {"t1", 2, 1, 'a'}};
    // '3' pages down to the last group and stays there; '6' goes to its members and '4'
    // back; '2' then moves the groups, '6' and '2' the members.
    const auto screens = run(keys("33"
                                  "64"
                                  "8"
                                  "62"
                                  "x\x1b"));
    // The member list shows the group under the cursor.
    EXPECT_EQ(screens[1][6], "First    | t1");
    EXPECT_EQ(screens[2][6], "First    | t1") << "'3' on the last group stays there";
    // Screen 0 is drawn before any key, so screen 5 follows the fifth key, '8', which moves up
    // from the third group to the second.
    EXPECT_EQ(screens[5][6], "First    | s1");
    EXPECT_EQ(screens[5][7], "Second   | s2");
    ASSERT_EQ(extra_keys.size(), 1u);
    EXPECT_EQ(extra_keys[0].first, 'x');
    // The index is the position in page: f1 is 0, f2 is 1, s1 is 2 and s2 is 3.
    EXPECT_EQ(extra_keys[0].second, 3) << "the second member of the second group";
}

TEST_F(Browser, VisualModeEditsTheGlyph)
{
    page_groups = {"Things"};
    page = {{"a spoon", 0, 0, 255}, {"a fork", 0, 5, 'f'}};
    // 'v', up at colour 0 and right at glyph 255: nothing moves; Escape puts back and a
    // second Escape leaves.
    run(keys("6v"
             "8"
             "6"
             "4"
             "\x1b\x1b"));
    // The '4' did move the glyph to 254 before Escape, so finding 255 here proves that the change
    // was undone.
    EXPECT_EQ(page[0].attr, 0);
    EXPECT_EQ(page[0].ch, 255);

    // Down and left, then Enter keeps the change.
    run(keys("6v"
             "2"
             "4"
             "\r\x1b"));
    // Down adds one to the colour and left takes one from the glyph, so 0 and 255 become 1 and
    // 254. The next run starts from these values.
    EXPECT_EQ(page[0].attr, 1);
    EXPECT_EQ(page[0].ch, 254);

    // A click on the grid picks the cell and accepts: the grid starts at column 11, row 7,
    // from colour 0 and glyph 254 - 10.
    const auto screens = run({'6', 'v', 1000 * (11 + 5) + 100000 * (7 + 3), KEY_ESCAPE});
    // The click is three rows below the top of the grid, which is colour 0, and five columns in
    // from glyph 244, giving colour 3 and glyph 249.
    EXPECT_EQ(page[0].attr, 3);
    EXPECT_EQ(page[0].ch, 244 + 5);
    EXPECT_EQ(screens.back()[23], "<dir>, 'v' for visuals, 'c' to copy, ESC") << "out of visual mode";
}

TEST_F(Browser, CopyAndPaste)
{
    page_groups = {"Things"};
    page = {{"a spoon", 0, 3, 's'}, {"a fork", 0, 5, 'f'}};
    // Go to the members, copy the spoon's glyph, move down to the fork, paste, and leave.
    const auto screens = run(keys("6c2p\x1b"));
    EXPECT_EQ(page[1].attr, 3);
    EXPECT_EQ(page[1].ch, 's');
    EXPECT_EQ(screens.back()[23], "<dir>, 'v' for visuals, 'c', 'p' to paste, ESC");
}

TEST_F(Browser, NothingKnownAndGroupsThatChangeOftenUnsorted)
{
    page_groups = {"Odd", "Even"};
    // No key is queued: with no members the browser has to report that and return without waiting
    // for one.
    run({});
    EXPECT_EQ(rtrim(tt->wanted_row_text(15)), "No test things known.");

    // Unsorted, the groups change at every member: more changes than the page's groups.
    for (int i = 0; i < 12; i++)
        page.push_back({"thing " + std::to_string(i), i % 2, 1, 't'});
    // The twelve members alternate between two groups, so the group list has twelve entries
    // although only two groups are declared. They fill rows 6 to 17, and the last, for thing 11,
    // is Even.
    const auto screens = run(keys("2\x1b"), false, 2);
    EXPECT_EQ(screens.front()[6], "Odd      | thing 0");
    EXPECT_EQ(screens.front()[17], "Even     |");
}

namespace {

// The object world with flavours, books, lore, named races and a few features.
class Pages : public ObjectWorld {
protected:
    // The new kinds take the indices just after those of the object world, so K_COUNT becomes the
    // first book.
    enum { K_BOOK = K_COUNT, K_PRAYERS, K_ALL };
    // Races start at 1, leaving entry 0 of the array blank; R_ALL is the size the arrays need.
    enum { R_SPIDER = 1, R_GRIP, R_ODD, R_FANG, R_ALL };

    void SetUp() override
    {
        ObjectWorld::SetUp();
        p_ptr->redraw = p_ptr->update = p_ptr->notice = 0;
        // Everything starts out unseen, so a test marks just the kinds it wants listed.
        for (object_kind &k : kinds)
            k.seen = 0;
        kinds.resize(K_ALL);
        // The books are copied from the potion before it is given a flavour and made unaware
        // below; copied later, they would carry both over.
        kinds[K_BOOK] = kinds[K_POTION];
        kinds[K_BOOK].tval = TV_BOOK;
        kinds[K_BOOK].sval = 1;
        kinds[K_BOOK].name = add_name("[Simple Sparks]");
        kinds[K_PRAYERS] = kinds[K_BOOK];
        kinds[K_PRAYERS].tval = TV_PRAYER_BOOK;
        // The prayer book has the lower subclass although it is added second, which lets a test
        // tell sorting by subclass from sorting by index.
        kinds[K_PRAYERS].sval = 0;
        kinds[K_PRAYERS].name = add_name("[Quiet Words]");
        kinds[K_BOOK].seen = kinds[K_PRAYERS].seen = 1;
        kinds[K_POTION].flavour = 1;
        kinds[K_POTION].aware = 0;
        // The pool begins with a zero byte, so offset 0 reads as an empty string and "Smoky"
        // starts at offset 1, the value stored in the flavour's text.
        flavor_text_pool = std::string(1, '\0') + "Smoky";
        flavours.assign(2, flavor_type{});
        flavours[1].text = 1;
        flavours[1].tval = TV_POTION;
        flavours[1].x_attr = COLOR_SLATE;
        flavours[1].x_char = '!';
        flavor_info = flavours.data();
        flavor_text = flavor_text_pool.data();
        limits.k_max = K_ALL;
        limits.flavor_max = 2;

        races.assign(R_ALL, monster_race{});
        const struct {
            int idx;
            const char *name;
            char glyph;
            u32b flags0;
        } rows[] = {{R_SPIDER, "cave spider", 'S', 0},
                    {R_GRIP, "Grip, Farmer's Dog", 'C', RF0_UNIQUE},
                    {R_ODD, "odd thing", '&', 0},
                    {R_FANG, "Fang, Farmer's Dog", 'C', RF0_UNIQUE}};
        for (const auto &r : rows) {
            races[static_cast<std::size_t>(r.idx)].name = add_name(r.name);
            races[static_cast<std::size_t>(r.idx)].d_char = races[static_cast<std::size_t>(r.idx)].x_char =
                static_cast<byte>(r.glyph);
            races[static_cast<std::size_t>(r.idx)].x_attr = COLOR_UMBER;
            races[static_cast<std::size_t>(r.idx)].flags0 = r.flags0;
            // A unique with a maximum of 1 is listed as alive; the monster test sets it to 0 to
            // get a dead one.
            races[static_cast<std::size_t>(r.idx)].max_num = 1;
            races[static_cast<std::size_t>(r.idx)].level = static_cast<byte>(r.idx);
        }
        // Blank lore means that no race has been seen yet, so tests raise times_seen for the ones
        // they need.
        lore.assign(R_ALL, monster_lore{});
        l_list = lore.data();
        r_info = races.data();
        limits.r_max = R_ALL;

        features.assign(4, feature_type{});
        const struct {
            const char *name;
            char glyph;
            // Each feature names the one it is shown as. The floor and the wall name themselves,
            // while the secret door names the wall, entry 2.
            byte mimic;
        } feats[] = {
            {nullptr, ' ', 0}, {"open floor", '.', 1}, {"granite wall", '#', 2}, {"secret door", '#', 2}};
        for (int f = 1; f < 4; f++) {
            features[static_cast<std::size_t>(f)].name = add_name(feats[f].name);
            features[static_cast<std::size_t>(f)].d_char = features[static_cast<std::size_t>(f)].x_char =
                static_cast<byte>(feats[f].glyph);
            features[static_cast<std::size_t>(f)].x_attr = COLOR_WHITE;
            features[static_cast<std::size_t>(f)].mimic = feats[f].mimic;
        }
        // The feature globals are set aside here because they are about to point into this
        // fixture, and TearDown has to put them back.
        saved_f_info = f_info;
        saved_f_name = f_name;
        f_info = features.data();
        limits.f_max = 4;

        // The names grew: the pools move.
        k_info = kinds.data();
        // Offsets from add_name stay valid when the pool moves, but pointers to it do not. All
        // five name pointers share the one pool, so they are set after the last name is added.
        k_name = a_name = e_name = r_name = f_name = names.data();
        cmd_init();
    }
    void TearDown() override
    {
        // The globals restored or nulled here point into members of this fixture and would dangle
        // once it is destroyed.
        f_info = saved_f_info;
        f_name = saved_f_name;
        flavor_info = nullptr;
        flavor_text = nullptr;
        l_list = nullptr;
        history_clear();
    }

    // The rows of the screen each time it was drawn while the keys were read.
    std::vector<std::vector<std::string>> screens_of(void (*page_fn)(void *, const char *),
                                                     const std::string &keys)
    {
        std::vector<std::vector<std::string>> screens;
        record_screens(*tt, &screens);
        for (char k : keys) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
        // The page functions have the signature of a menu action, but both arguments can be null
        // here.
        page_fn(nullptr, nullptr);
        // The recorder writes to the local vector, so it is removed before returning.
        tt->on_xtra = nullptr;
        EXPECT_EQ(tt->script_left(), 0u);
        return screens;
    }
    static bool shows(const std::vector<std::string> &screen, const std::string &text)
    {
        for (const std::string &row : screen)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<flavor_type> flavours;
    // Backs flavor_text, so it has to last as long as the fixture.
    std::string flavor_text_pool;
    std::vector<monster_lore> lore;
    std::vector<feature_type> features;
    feature_type *saved_f_info = nullptr;
    char *saved_f_name = nullptr;
};

} // namespace

TEST_F(Pages, ANewCharacterKnowsItsFlavoursAndBooks)
{
    init_cmd_know();
    EXPECT_EQ(collect_known_artifacts(nullptr, 0), 0);
    EXPECT_EQ(count_known_monsters(), 0);

    // The menu greys what there is nothing of yet.
    std::vector<std::string> menu;
    std::vector<byte> colours;
    tt->on_xtra = [&](int request, int) {
        // Only the first drawing of the menu counts; once menu has rows, later refreshes are
        // ignored.
        if (request != TERM_XTRA_FRESH || !menu.empty()) return;
        for (int y = 0; y < 11; y++) {
            menu.push_back(rtrim(tt->wanted_row_text(y)));
            byte a = 0;
            char c = 0;
            // Column 10 lies inside the wording of a menu row, past the indent and the letter, so
            // its colour is that of the entry.
            Term_what(10, y, &a, &c);
            colours.push_back(a);
        }
    };
    tt->gap();
    tt->key(KEY_ESCAPE);
    do_cmd_knowledge();
    tt->on_xtra = nullptr;
    ASSERT_EQ(menu.size(), 11u);
    EXPECT_EQ(menu[0], "Display current knowledge");
    EXPECT_EQ(menu[2], "    a) Display object knowledge");
    for (int row = 2; row < 10; row++) {
        // Row 2 is entry a, so rows 3 to 5 are b, c and d, the entries whose pages have nothing to
        // list for a new character.
        const bool grey = row >= 3 && row <= 5;
        EXPECT_EQ(colours[static_cast<std::size_t>(row)] == COLOR_SLATE, grey) << row;
    }

    const auto screens = screens_of(do_cmd_knowledge_objects, "2\x1b");
    ASSERT_FALSE(screens.empty());
    const auto &first = screens.front();
    EXPECT_EQ(first[6].rfind("Potion   | Smoky", 0), 0u) << "unaware, under its flavour";
    EXPECT_EQ(first[7], "Book     |");
    // The '2' moved from the potions to the books. The two book classes share one group, and
    // subclass 0 comes before subclass 1.
    EXPECT_EQ(screens.back()[6], "Potion   | [Quiet Words]") << "prayer books with the spell books, by sval";
    EXPECT_EQ(screens.back()[7], "Book     | [Simple Sparks]");
    EXPECT_FALSE(shows(first, "Dagger")) << "never seen";
}

TEST_F(Pages, MonstersByGroupWithUniquesTwice)
{
    lore[R_SPIDER].times_seen = lore[R_GRIP].times_seen = lore[R_ODD].times_seen = 1;
    lore[R_SPIDER].kills_this_life = 7;
    // The spider counts once and Grip twice, under Uniques and under Canines. The odd thing was
    // seen but its glyph has no group, and Fang was not seen.
    EXPECT_EQ(count_known_monsters(), 3) << "the unique twice, the odd glyph never";

    auto screens = screens_of(do_cmd_knowledge_monsters, "22\x1b");
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens[0][4], "Group               Name                                         Sym  Kills");
    EXPECT_EQ(screens[0][6], "Uniques           | Grip, Farmer's Dog                            C   alive");
    EXPECT_EQ(screens[0][7], "Canines           |");
    EXPECT_EQ(screens[0][8], "Scorpions/Spiders |");
    EXPECT_EQ(screens[0][21], "                  | 1 known uniques, 0 slain.");
    EXPECT_TRUE(shows(screens[1], "| Grip, Farmer's Dog")) << "and under its glyph";
    // The second '2' reaches the spiders. All seven kills belong to that group, so both numbers
    // are 7.
    EXPECT_TRUE(shows(screens[2], "Creatures slain: 7/7 (in group/in total)"));
    EXPECT_FALSE(shows(screens.back(), "odd thing"));

    // With a maximum of 0 the unique counts as slain, and its last column changes from alive to
    // dead.
    races[R_GRIP].max_num = 0;
    screens = screens_of(do_cmd_knowledge_monsters, "\x1b");
    EXPECT_NE(screens[0][6].find("C    dead"), std::string::npos) << screens[0][6];
}

TEST_F(Pages, EgosOncePerGroupOfTheirClasses)
{
    egos[1].tval[0] = TV_ARROW;
    egos[1].tval[1] = TV_BOLT;
    egos[2].tval[0] = TV_SWORD;
    egos[2].tval[1] = TV_POLEARM;
    egos[1].seen = egos[2].seen = 1;
    const auto screens = screens_of(do_cmd_knowledge_ego_items, "2\x1b");
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens[0][6], "Sword      | of Woe");
    EXPECT_EQ(screens[0][7], "Polearm    |");
    // Arrows and bolts fall into the same group, so the first ego gives one entry, while the
    // second gives one each for swords and polearms. Row 9 is blank because there are three groups
    // in all.
    EXPECT_EQ(screens[0][8], "Ammunition |") << "once for arrows and bolts";
    EXPECT_EQ(screens[0][9], "           |");
    EXPECT_TRUE(shows(screens[0], "| of Woe"));
    EXPECT_TRUE(shows(screens[1], "| of Woe")) << "the polearm group has it too";
}

TEST_F(Pages, ArtifactsUnidentifiedInThePackStayUnknown)
{
    artifacts[17].cur_num = 1;
    inventory[0] = make(K_SWORD);
    inventory[0].name1 = 17;
    // The artifact has been made, but the player holds it unidentified, so listing it would give
    // away what it is.
    EXPECT_FALSE(artifact_is_known(17));
    kinds[K_SWORD].flags4 |= TR4_EASY_KNOW;
    EXPECT_TRUE(artifact_is_known(17)) << "plain at sight";
    // The flag is taken off again so that the next check depends on the identified mark alone.
    kinds[K_SWORD].flags4 &= ~TR4_EASY_KNOW;
    inventory[0].ident |= IDENT_KNOWN;
    EXPECT_TRUE(artifact_is_known(17));
    EXPECT_FALSE(artifact_is_known(16)) << "never made";
    int list[20];
    EXPECT_EQ(collect_known_artifacts(list, 20), 1);
    EXPECT_EQ(list[0], 17);
}

TEST_F(Pages, AnAutoInscriptionFromTheObjectPage)
{
    kinds[K_DAGGER].seen = 1;
    // The inscription text is kept as quarks, so that table is set up before any inscription is
    // added.
    quarks_init();
    autoinscribe_init();
    ASSERT_TRUE(add_autoinscription(K_DAGGER, "@w1"));
    // The groups: the potion, the books, the swords.
    screens_of(do_cmd_knowledge_objects, "22{@w2\r\x1b");
    ASSERT_NE(get_autoinscription(K_DAGGER), nullptr);
    // The result is "@w2" and not "@w1@w2", so what is typed replaces the old inscription instead
    // of adding to it.
    EXPECT_STREQ(get_autoinscription(K_DAGGER), "@w2");
    EXPECT_TRUE(p_ptr->notice & PN_AUTOINSCRIBE);
    autoinscribe_free();
}

TEST_F(Pages, ScreensAt80x24And100x30)
{
    lore[R_SPIDER].times_seen = lore[R_GRIP].times_seen = 1;
    lore[R_SPIDER].kills_this_life = lore[R_SPIDER].kills_total = 3;
    artifacts[17].cur_num = 1;
    egos[2].seen = 1;
    // The description is appended to the text pool, so its offset is the size of the pool before
    // it grows. The pointer is set again afterwards because growing may move the pool.
    egos[2].text = static_cast<u32b>(texts.size());
    texts += "A sword that weighs on its bearer.";
    e_text = texts.data();
    egos[2].xtra = EGO_XTRA_LOW_RESIST;
    kinds[K_DAGGER].seen = 1;

    // Every screen drawn while the keys are read, each change once.
    auto images = [&](void (*run)(), const std::string &keys) {
        std::string all, last;
        tt->on_xtra = [&](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            const std::string image = screen_image(*tt);
            // Only a screen equal to the one just before it is dropped: A, A, B gives A, B, while
            // A, B, A keeps all three.
            if (image != last) all += image + "\n";
            last = image;
        };
        for (char k : keys) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
        run();
        tt->on_xtra = nullptr;
        EXPECT_EQ(tt->script_left(), 0u);
        return all;
    };
    // images takes a function without arguments, so the page to run is passed through this static
    // variable. A lambda that captured it could not be turned into a plain function pointer. One
    // page is held at a time, so each must be run before the next is wrapped.
    static void (*page_fn)(void *, const char *) = nullptr;
    auto page = [](void (*fn)(void *, const char *)) {
        page_fn = fn;
        return +[] { page_fn(nullptr, nullptr); };
    };

    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        // The old terminal is destroyed first; assigning alone would build the new one while the
        // old one still existed.
        tt.reset();
        tt = std::make_unique<test_term>(test_term_setup{.width = size.first, .height = size.second});
        const std::string name = std::to_string(size.first) + "x" + std::to_string(size.second);
        expect_golden_text("knowledge_menu_" + name, images(do_cmd_knowledge, "\x1b"));
        // Each page with the recall of its first member; the monsters in visual mode too.
        expect_golden_text("knowledge_objects_" + name, images(page(do_cmd_knowledge_objects), "2r \x1b"));
        expect_golden_text("knowledge_artifacts_" + name, images(page(do_cmd_knowledge_artifacts), "r \x1b"));
        expect_golden_text("knowledge_egos_" + name, images(page(do_cmd_knowledge_ego_items), "r \x1b"));
        // After the recall, the keys enter visual mode and change the colour; the first Escape
        // undoes that and the second leaves. The race keeps its glyph, so the next size starts
        // from the same state.
        expect_golden_text("knowledge_monsters_" + name,
                           images(page(do_cmd_knowledge_monsters), "r 6v2\x1b\x1b"));
        expect_golden_text("knowledge_features_" + name, images(page(do_cmd_knowledge_features), "\x1b"));
    }
}

TEST_F(Pages, EveryRowFromTheCommand)
{
    // "~" opens the menu; each row in turn, Escape back from it; Escape to the map.
    std::string keys = "~";
    for (char row = 'a'; row <= 'h'; row++) {
        keys += row;
        // The pages of nothing known return at once.
        if (row != 'b' && row != 'c' && row != 'd') keys += '\x1b';
    }
    keys += '\x1b';
    std::vector<std::string> titles;
    tt->on_xtra = [&](int request, int) {
        if (request != TERM_XTRA_FRESH) return;
        // The browser writes its title on row 2 and its notice that nothing is known on row 15, so
        // the watched rows cover pages of both kinds.
        for (int row : {2, 3, 15}) {
            const std::string title = rtrim(tt->wanted_row_text(row));
            if (titles.empty() || titles.back() != title) titles.push_back(title);
        }
    };
    for (char k : keys) {
        tt->gap();
        tt->key(static_cast<byte>(k));
    }
    // Starting from zero lets the check after the command show that looking at knowledge costs no
    // game time.
    p_ptr->energy_use = 0;
    // The "~" is the first key in the script, so the command is read from the keyboard just as the
    // rest of the keys are.
    process_command(false);
    tt->on_xtra = nullptr;
    EXPECT_EQ(tt->script_left(), 0u);
    EXPECT_EQ(p_ptr->energy_use, 0);
    for (const char *page :
         {"Knowledge - known objects", "Knowledge - features", "|   TURN  | DEPTH |LEVEL| EVENT"}) {
        bool seen = false;
        for (const std::string &t : titles)
            seen = seen || t == page;
        EXPECT_TRUE(seen) << page;
    }
    EXPECT_EQ(rtrim(tt->wanted_row_text(2)), "") << "the map's screen is back";
}
