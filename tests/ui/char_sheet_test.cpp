// The character sheet, its dump and the character screen.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/color.h"
#include "core/formatter.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/paths.h"
#include "objects/obj_flags.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/character_world.h"
#include "support/golden.h"
#include "support/temp_dir.h"
#include "ui/char_dump.h"
#include "ui/char_screen.h"
#include "ui/char_sheet.h"
#include "ui/region.h"
#include "ui/text_out.h"

// Checks the character sheet from single ratings up to whole screens, then the text dump and the
// key-driven character screen. The tests write straight into the player, the item kinds and the
// inventory, and read back panel lines, terminal rows or the dumped file. Nothing recalculates the
// derived state in between, so what a test sets is what gets drawn. Goldens pin whole layouts,
// while the separate checks beside them name the detail that matters. Dump tests work in a
// temporary directory, which has to be set up before the character screen picks its own file name.
TEST(Likert, WordsByValuePerDivisor)
{
    // The value is rated after division: 60 by 12 rates as 5, "Good", just as 5 by 1 does. A
    // divisor of 0 counts as 1, so 7 by 0 rates as 7.
    const struct {
        int value, divisor;
        const char *word;
        byte colour;
    } cases[] = {
        {-1, 1, "Very Bad", COLOR_RED},    {0, 1, "Bad", COLOR_RED},
        {1, 1, "Bad", COLOR_RED},          {2, 1, "Poor", COLOR_RED},
        {4, 1, "Fair", COLOR_YELLOW},      {5, 1, "Good", COLOR_YELLOW},
        {6, 1, "Very Good", COLOR_YELLOW}, {8, 1, "Excellent", COLOR_L_GREEN},
        {13, 1, "Superb", COLOR_L_GREEN},  {14, 1, "Heroic", COLOR_L_GREEN},
        {17, 1, "Heroic", COLOR_L_GREEN},  {18, 1, "Legendary", COLOR_L_GREEN},
        {60, 12, "Good", COLOR_YELLOW},    {7, 0, "Excellent", COLOR_L_GREEN}, // a divisor of at least 1
    };
    for (const auto &c : cases) {
        // Reset for each case, so a colour left from the previous one cannot satisfy the check.
        byte colour = 0;
        EXPECT_STREQ(likert(c.value, c.divisor, &colour), c.word) << c.value << "/" << c.divisor;
        EXPECT_EQ(colour, c.colour) << c.value << "/" << c.divisor;
    }
}

// Finds a skill by its label, so the tests do not depend on the order of the panel's rows.
class SheetTest : public CharacterWorld {
public:
    // The value and colour of the skills panel's line with that label.
    std::pair<std::string, byte> skill(const char *label)
    {
        panel_line lines[8];
        const int n = get_panel(4, lines, 8);
        for (int i = 0; i < n; i++) {
            if (std::strcmp(lines[i].label, label)) continue;
            char buf[64];
            // Both values are passed whatever the row shows; its own format decides what is used
            // of them.
            strnfmt(buf, sizeof buf, lines[i].format, lines[i].value[0], lines[i].value[1]);
            return {buf, lines[i].colour};
        }
        // Matches no expected text, so a missing label fails the comparison instead of passing
        // unnoticed.
        return {"(none)", 0};
    }
};

TEST_F(SheetTest, SkillRows)
{
    // Perception fits 50 minus the skill, held between 1 and 49: 45 gives 5, 50 gives 1 rather
    // than 0, and -4 gives 49 rather than 54. Percentages stop at 100 but may go below zero, as
    // -15% shows. Fighting at 60 reads "Good", like the likert case of 60 by 12.
    const struct {
        int skill, value;
        const char *label, *shown;
        byte colour;
    } cases[] = {
        {SKILL_SEARCH_FREQUENCY, 45, "Perception", "1 in 5", COLOR_L_GREEN},
        {SKILL_SEARCH_FREQUENCY, 50, "Perception", "1 in 1", COLOR_L_BLUE},
        {SKILL_SEARCH_FREQUENCY, -4, "Perception", "1 in 49", COLOR_RED},
        {SKILL_DISARM, 3, "Disarming", "2%", COLOR_RED},
        {SKILL_DISARM, 200, "Disarming", "100%", COLOR_L_BLUE},
        {SKILL_SAVE, -15, "Saving Throw", "-15%", COLOR_RED}, // below the colour table
        {SKILL_SAVE, 130, "Saving Throw", "100%", COLOR_L_BLUE},
        {SKILL_SEARCH, 55, "Searching", "55%", COLOR_YELLOW},
        {SKILL_TO_HIT_MELEE, 60, "Fighting", "Good", COLOR_YELLOW},
        {SKILL_STEALTH, -1, "Stealth", "Very Bad", COLOR_RED},
    };
    for (const auto &c : cases) {
        p_ptr->state.skills[c.skill] = static_cast<s16b>(c.value);
        const auto [shown, colour] = skill(c.label);
        EXPECT_EQ(shown, c.shown) << c.label << " " << c.value;
        EXPECT_EQ(colour, c.colour) << c.label << " " << c.value;
    }
}

TEST_F(SheetTest, WeaponBonusesCountOnceKnown)
{
    // The player's own bonuses show from the start; the sword's join them once it is known: 2+4
    // and 1+3 give (+6,+4). The missile form leaves out the player's damage, hence +3.
    p_ptr->state.known_to_h = 2;
    p_ptr->state.known_to_d = 1;
    object_type sword = make(K_SWORD);
    sword.to_hit = 4;
    sword.to_dam = 3;
    EXPECT_STREQ(show_melee_weapon(&sword), "(+2,+1)");
    sword.ident |= IDENT_KNOWN;
    EXPECT_STREQ(show_melee_weapon(&sword), "(+6,+4)");
    EXPECT_STREQ(show_missile_weapon(&sword), "(+6,+3)"); // only the launcher's own damage

    object_type dagger = make(K_DAGGER); // a kind known at a glance once the kind is
    dagger.to_hit = -3;
    dagger.to_dam = 0;
    // The dagger's own ident is never touched, so awareness of the kind alone turns (+2,+1) into
    // (-1,+1): 2-3 and 1+0.
    kinds[K_DAGGER].aware = false;
    EXPECT_STREQ(show_melee_weapon(&dagger), "(+2,+1)");
    kinds[K_DAGGER].aware = true;
    EXPECT_STREQ(show_melee_weapon(&dagger), "(-1,+1)");
}

TEST_F(SheetTest, BasicSheetGoldens)
{
    p_ptr->stat_cur[A_STR] = 15;
    // In use 15 against a top of 17 makes strength count as drained.
    p_ptr->state.stat_use[A_STR] = 15;
    p_ptr->state.stat_top[A_STR] = 17;
    my_strcpy(p_ptr->history,
              "You are the third child of a lamp-maker of the marsh towns, raised on fen "
              "tales and tallow smoke.",
              sizeof p_ptr->history);
    const struct {
        int w, h, level;
        const char *name;
    } cases[] = {{80, 24, 49, "sheet_basic_80x24"}, {100, 30, 50, "sheet_basic_100x30"}};
    for (const auto &c : cases) {
        use_terminal(c.w, c.h);
        p_ptr->level = p_ptr->max_level = static_cast<s16b>(c.level);
        display_player(0);
        expect_screen(*tt, c.name);
    }
    // These two read the screen of the last case, 100x30 at level 50.
    EXPECT_NE(row(13).find("********"), std::string::npos); // level 50: nothing left to gain
    EXPECT_EQ(attr_at(73, 2), COLOR_YELLOW);                // the drained strength in use
}

TEST_F(SheetTest, LongValueIsCutAColumnShortOfThePanelEdge)
{
    cls.titles[2] = add_text("Keeper of the Forty Lamps of the Far Fen");
    // The cuts below are counted from exactly 40 characters.
    ASSERT_EQ(std::strlen(pool.data() + cls.titles[2]), 40u);
    panel_line lines[8];
    const int n = get_panel(1, lines, 8);
    tt->activate();
    // Covers columns 1 to 40. With the value starting at column 8 there are 33 columns to the
    // edge, and the last one is left blank.
    const region identity = {1, 1, 40, 8};
    display_panel(lines, n, true, &identity);
    // Values start after the longest label and two blanks, at column 8: 32 columns.
    EXPECT_EQ(row(5).substr(1), "Title  Keeper of the Forty Lamps of the");
    // Right-adjusted, the value takes columns 2 to 40. That holds 39 of its 40 characters and
    // overwrites the label except for its T.
    display_panel(lines, n, false, &identity);
    EXPECT_EQ(row(5).substr(1), "TKeeper of the Forty Lamps of the Far Fe"); // right-adjusted: to the edge
}

TEST_F(SheetTest, FlagSheetGoldens)
{
    // An amulet of acid immunity, a ring of fire resistance, a cloak that makes acid and
    // cold worse, with stat bonuses and a sustain.
    kinds[K_RING].flags3 = TR3_RES_FIRE | TR3_IM_ACID | TR3_SUST_CON;
    kinds[K_RING].flags1 = TR1_STR1 | TR1_INT1;
    // The kind's flags are set before the object is made. This single ring carries both the fire
    // resistance and the acid immunity.
    object_type ring = make(K_RING);
    ring.pval = 3;
    ring.ident |= IDENT_KNOWN;
    inventory[INVEN_LEFT] = ring;
    kinds[K_POTION].flags3 = TR3_RES_FIRE | TR3_VULN_ACID;
    kinds[K_POTION].flags1 = TR1_DEX1;
    object_type cursed = make(K_POTION);
    // A two-digit penalty, though the rows checked below give one character to each slot.
    cursed.pval = -12;
    cursed.ident |= IDENT_KNOWN;
    inventory[INVEN_OUTER] = cursed;
    kinds[K_TORCH].flags1 = TR1_WIS1;
    inventory[INVEN_LIGHT] = make(K_TORCH);
    inventory[INVEN_LIGHT].ident |= IDENT_KNOWN;
    // A sustain that comes from the race, not from anything worn.
    race.flags3 = TR3_SUST_STR;

    for (const auto &[w, h, name] :
         {std::tuple{80, 24, "sheet_flags_80x24"}, std::tuple{100, 30, "sheet_flags_100x30"}}) {
        use_terminal(w, h);
        display_player(1);
        expect_screen(*tt, name);
    }
    // Six characters of label, then thirteen columns: slots a to l and @ for the character. The
    // ring in INVEN_LEFT is column c, the cloak in INVEN_OUTER column h.
    EXPECT_EQ(row(11).substr(0, 19), " Acid:..*....-....."); // immunity, and a vulnerability beside it
    EXPECT_EQ(attr_at(0, 11), COLOR_GREEN);
    EXPECT_EQ(row(13).substr(0, 19), " Fire:..+....+.....");
    EXPECT_EQ(attr_at(1, 13), COLOR_L_BLUE);
}

// The dump goes into a temporary user directory.
class DumpTest : public CharacterWorld {
public:
    void SetUp() override
    {
        CharacterWorld::SetUp();
        // Points the game's own directories below the temporary one; the character screen then
        // dumps into its "user" subdirectory.
        init_file_paths((user.path() + "/").c_str());
    }
    std::string dump()
    {
        const std::string path = user.file("dump.txt");
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(file_character(path.c_str(), false), 0);
        return user.read("dump.txt");
    }
    // GoogleTest builds a new fixture for each test, so dumps never mix between tests.
    temp_dir user;
};

TEST_F(DumpTest, LivingCharacter)
{
    inventory[0] = make(K_POTION);
    inventory[1] = make(K_ARROW);
    inventory[1].number = 12;
    // Set by hand, because the items were put straight into their slots and nothing here counted
    // them.
    p_ptr->equip_cnt = 1;
    p_ptr->inven_cnt = 2;
    const std::string text = dump();
    expect_golden_text("dump_living", text);
    EXPECT_EQ(text.find("[Last Messages]"), std::string::npos);
    EXPECT_EQ(text.find(" \n"), std::string::npos);    // no line ends in a blank
    EXPECT_NE(text.find("\n\n\n"), std::string::npos); // an empty sheet row stays an empty line
}

TEST_F(DumpTest, DeadCharacterWithItsLastMessages)
{
    // The log has to be initialised before messages are added. The dump lists them oldest first.
    messages_init();
    for (const char *m : {"You feel weak.", "The marsh hag casts a spell.", "You die."})
        message_add(m, 0);
    p_ptr->is_dead = true;
    my_strcpy(p_ptr->died_from, "a marsh hag", sizeof p_ptr->died_from);
    p_ptr->equip_cnt = 1;
    const std::string text = dump();
    expect_golden_text("dump_dead", text);
    EXPECT_NE(text.find("  [Last Messages]\n\n> You feel weak.\n> The marsh hag casts a spell.\n> You die.\n"
                        "\nKilled by a marsh hag.\n\n"),
              std::string::npos);
}

TEST_F(DumpTest, NothingWornKeepsTheInventorySection)
{
    inventory[INVEN_WIELD] = object_type{};
    // Slot and count are cleared together so that they agree. The equipment section then
    // disappears, while the empty inventory keeps its heading.
    p_ptr->equip_cnt = 0;
    const std::string text = dump();
    EXPECT_EQ(text.find("[Character Equipment]"), std::string::npos);
    EXPECT_NE(text.find("  [Character Inventory]\n\n\n\n"), std::string::npos);
}

TEST_F(DumpTest, FailuresReturnMinusOne)
{
    tt->activate();
    // A marker that any drawing over row 5 would destroy.
    Term_putstr(0, 5, -1, COLOR_WHITE, "untouched");
    EXPECT_EQ(file_character(user.file("no/such/dir/dump.txt").c_str(), false), -1);
    EXPECT_EQ(row(5), "untouched"); // nothing drawn
#ifndef _WIN32
    // On Linux this device opens normally but fails writes for lack of space, so the failure comes
    // later than with the missing directory above.
    EXPECT_EQ(file_character("/dev/full", false), -1);
#endif
    // The text sink was put back: writing now reaches the screen, not a closed file.
    EXPECT_EQ(text_out_hook, text_out_to_screen);
    EXPECT_EQ(text_out_file, nullptr);
}

TEST_F(DumpTest, CharacterScreenByKeys)
{
    // The dump does not create missing directories, so its target must exist beforehand.
    std::filesystem::create_directories(user.file("user"));
    // At each wait for a key: whether the flag sheet is up.
    std::string sheets;
    // Records 'f' when the slot heading is on row 1, otherwise 'b'. The limit of five covers the
    // waits before h, h, l, l and c, so the later prompts add nothing.
    tt->on_xtra = [&](int request, int value) {
        if (request == TERM_XTRA_EVENT && value == 1 && sheets.size() < 5)
            sheets += row(1).find("abcdefghijkl@") == std::string::npos ? 'b' : 'f';
    };
    // One key at a time, so that each is read at a wait.
    const auto type = [&](const char *keys) {
        for (const char *k = keys; *k; k++) {
            tt->gap(100);
            tt->key(static_cast<unsigned char>(*k));
        }
    };
    type("hhll");
    type("cWren\r");
    type("f\r"); // the proposed name
    type("\x1b");
    // Consumes the whole script in one call; the final Escape is what ends it.
    do_cmd_change_name();
    EXPECT_EQ(sheets, "bfbfb");
    EXPECT_STREQ(op_ptr->full_name, "Wren");
    EXPECT_NE(user.read("user/Wren.txt").find("Name   Wren"), std::string::npos);
    EXPECT_EQ(message(), "Character dump successful.");
}
