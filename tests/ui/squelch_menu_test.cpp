// The item squelch options screen, its quality levels and its per-kind marks, by
// scripted keys over a small world of objects.
#include "ui/squelch_menu.h"

#include "core/term.h"
#include "core/quark.h"
#include "objects/inscription.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/object_world.h"
#include "ui/knowledge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture that runs menus from start to finish on scripted keys. The keys are queued before the
// command is called, because the menus read them while running and return only when the script has
// closed them. By then their screens may be gone, so a copy is kept at each refresh and searched
// afterwards.
class SquelchMenu : public ObjectWorld {
protected:
    std::vector<std::vector<std::string>> screens; // the screen at each refresh

    void SetUp() override
    {
        ObjectWorld::SetUp();
        tt->on_xtra = [this](int request, int) {
            // Other terminal requests come through the same hook and are ignored; just a refresh
            // marks a finished screen.
            if (request != TERM_XTRA_FRESH) return;
            std::vector<std::string> rows;
            for (int y = 0; y < 24; ++y)
                rows.push_back(rtrim(tt->row_text(y)));
            screens.push_back(rows);
        };
    }
    void answer(const std::string &keys)
    {
        for (char k : keys) {
            // A gap is queued ahead of each key, which keeps an Escape apart from the key that
            // follows it.
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
    }
    byte attr_at(int x, int y)
    {
        byte a = 0;
        char c = 0;
        Term_what(x, y, &a, &c);
        return a;
    }
};

TEST_F(SquelchMenu, OptionsScreenListsTheClassesThenTheExtraRows)
{
    // One seen ring makes Rings the class with something to set; the wands stay unseen for
    // comparison.
    kinds[K_RING].seen = 1;
    byte rings_attr = 0, wands_attr = 0;
    // This hook replaces the fixture's, because colours have to be read while the menu is still on
    // screen. A nonzero rings_attr doubles as the sign that the first drawing has been caught, and
    // later refreshes are skipped.
    tt->on_xtra = [&](int request, int) {
        if (request != TERM_XTRA_FRESH || rings_attr) return;
        // Classes start at row 2, so f) Rings, the sixth, is on row 7 and b) Wands on row 3.
        // Column 7 is the first letter of the name, after four blanks and "f) ".
        rings_attr = attr_at(7, 7);
        wands_attr = attr_at(7, 3);
        std::vector<std::string> rows;
        for (int y = 0; y < 24; ++y)
            rows.push_back(rtrim(tt->row_text(y)));
        screens.push_back(rows);
    };
    answer("\x1b");
    do_cmd_options_item(nullptr, "Item squelch settings");

    ASSERT_FALSE(screens.empty());
    const std::vector<std::string> &s = screens.front();
    EXPECT_EQ(s[0], "Item squelch settings");
    const char *want[] = {"a) Staffs",        "b) Wands",
                          "c) Rods",          "d) Scrolls",
                          "e) Potions",       "f) Rings",
                          "g) Amulets",       "h) Food",
                          "i) Books",         "j) Prayer Books",
                          "k) Spikes",        "l) Lights",
                          "m) Flasks of oil", "n) Dragon Mail Armor"};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(s[2 + i], std::string("    ") + want[i]);
    EXPECT_EQ(s[16], "");
    EXPECT_EQ(s[17], "    Q) Quality squelching options");
    EXPECT_EQ(s[18], "    {) Autoinscription setup");
    EXPECT_EQ(rings_attr, 1) << "a class with a seen kind is drawn normal";
    EXPECT_EQ(wands_attr, 2) << "one without is greyed";
    // Using the screen leaves a pending notice, so that changed settings get applied to the items
    // later.
    EXPECT_NE(p_ptr->notice & PN_SQUELCH, 0u);
}

TEST_F(SquelchMenu, JewelryOffersTwoLevels)
{
    // Q opens the quality menu; down to Jewelry, Enter opens its levels.
    answer("Q2222\r");
    // The digit 2 moves down one, from none to bad, and Enter takes it. The two Escapes close the
    // quality menu and then the options screen.
    answer("2\r\x1b\x1b");
    do_cmd_options_item(nullptr, "Item squelch settings");
    EXPECT_EQ(squelch_level[SQUELCH_JEWELRY], SQUELCH_BAD);

    bool saw_box = false;
    for (const std::vector<std::string> &s : screens) {
        // Screens without the box are passed over. The length test comes first because substr
        // throws when it starts past the end of a string.
        if (s[8].size() < 26 || s[8].substr(22, 4) != "+---") continue;
        saw_box = true;
        EXPECT_EQ(s[9].substr(24, 4), "none");
        EXPECT_EQ(s[10].substr(24, 3), "bad");
        // The closing border on row 11 directly under bad proves that no third level is offered.
        EXPECT_EQ(s[11].substr(22, 4), "+---") << "the box closes under two levels";
    }
    EXPECT_TRUE(saw_box);

    // Armour offers all six, and Escape keeps the level.
    screens.clear();
    squelch_level[SQUELCH_ARMOR] = SQUELCH_GOOD;
    // Three steps down reach Armour and Enter opens its levels. The move inside the box is then
    // dropped by the first Escape, and the second closes the menu.
    answer("222\r2\x1b\x1b");
    quality_menu(nullptr, nullptr);
    EXPECT_EQ(squelch_level[SQUELCH_ARMOR], SQUELCH_GOOD);
    bool saw_six = false;
    // Armour is one line above Jewelry, so its box starts a row higher and the sixth level falls
    // on row 13.
    for (const std::vector<std::string> &s : screens)
        if (s.size() > 13 && s[13].size() > 30 && s[13].substr(24, 27) == "everything except artifacts")
            saw_six = true;
    EXPECT_TRUE(saw_six);
}

TEST_F(SquelchMenu, KindsOfAClassToggle)
{
    EXPECT_FALSE(sval_menu(TV_RING, "Rings")) << "no ring seen yet";
    kinds[K_RING].seen = 1;
    // f opens the rings, Enter marks the kind under the cursor, and the Escapes close the list and
    // the options screen.
    answer("f\r\x1b\x1b");
    do_cmd_options_item(nullptr, "Item squelch settings");
    EXPECT_EQ(kinds[K_RING].squelch, 1);

    bool saw_mark = false;
    for (const std::vector<std::string> &s : screens)
        if (s[5] == " [*] Strength") saw_mark = true;
    EXPECT_TRUE(saw_mark);
}

TEST_F(SquelchMenu, AutoInscriptionsOfSeenKinds)
{
    quarks_init();
    autoinscribe_init();
    kinds[K_DAGGER].seen = 1;
    kinds[K_WAND].seen = 1;
    // From the options screen's last row the object knowledge page: down from the wands to
    // the swords, inscribe the dagger, then leave.
    answer("{2{@w1\r\x1b\x1b");
    do_cmd_options_item(nullptr, "Item squelch settings");
    EXPECT_STREQ(get_autoinscription(K_DAGGER), "@w1");

    bool listed = false, inscribed = false;
    for (const std::vector<std::string> &s : screens) {
        if (s[2] != "Knowledge - known objects") continue;
        listed = listed || s[6] == "Wand     | Stinking Cloud";
        // The left column lists the groups and the right one the kinds of the chosen group. After
        // the step down the dagger is therefore beside the word Wand, which is simply the first
        // group's name.
        inscribed = inscribed || (s[6].rfind("Wand     | Dagger", 0) == 0 && s[6].find("@w1") == 55);
    }
    EXPECT_TRUE(listed);
    EXPECT_TRUE(inscribed);

    // Called directly there is no options screen behind the page, so one Escape is enough. The }
    // key removes the inscription, and the lookup then gives a null pointer.
    answer("2}\x1b");
    do_cmd_knowledge_objects(nullptr, nullptr);
    EXPECT_EQ(get_autoinscription(K_DAGGER), nullptr);
}

} // namespace
