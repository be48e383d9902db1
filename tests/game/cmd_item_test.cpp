// The pack and equipment lists, destroying, refuelling, locating and the symbol query,
// driven by scripted keys through the command table.
#include "game/cmd_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sort.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/cmd_look.h"
#include "game/command_table.h"
#include "game/refuel.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/content.h"
#include "support/object_world.h"
#include "world/grid.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/panel.h"

namespace {

// Keeps the low five bits, as a terminal does for a control key: 'U' is 0x55 and becomes 0x15.
constexpr char ctrl(char c)
{
    return static_cast<char>(c & 0x1f);
}

// Plays scripted keys through the command table and records the top row at each wait for input.
// Tests thus see prompts that are long gone from the screen when the command returns.
class ItemCommands : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        // A lantern and a flask of oil beside the fixture's kinds.
        k_lantern = add_light_kind(TV_LIGHT, 1, 50, "& Lantern~");
        k_flask = add_light_kind(TV_FLASK, 0, 10, "& Flask~ of oil");
        // The fuel one flask gives: a lantern at 1000 turns goes to 8500.
        kinds[static_cast<std::size_t>(k_flask)].pval = 7500;
        cmd_init();
        // Every wait for input sees the top row as it stands.
        tt->on_xtra = [this](int request, int) {
            // Other terminal requests are not waits for a key, and the row might be half drawn
            // then.
            if (request != TERM_XTRA_EVENT && request != TERM_XTRA_IDLE) return;
            const std::string row = rtrim(tt->wanted_row_text(0));
            // Only changes are kept: a prompt that waits several times in a row is stored once.
            if (tops.empty() || tops.back() != row) tops.push_back(row);
        };
    }

    // Returns the index of the kind, which stays valid when more kinds are added.
    int add_light_kind(byte tval, byte sval, s16b weight, const char *name)
    {
        object_kind k{};
        k.tval = tval;
        k.sval = sval;
        k.weight = weight;
        return add_kind(k, name);
    }

    // Types the keys and runs one command.
    void command(const char *keys)
    {
        tt->keys(keys);
        // Cleared first, so that energy_use afterwards is the cost of this command alone.
        p_ptr->energy_use = 0;
        process_command(false);
    }

    // Matches the start of a row only. It looks through everything recorded so far, so a test that
    // must rule out an older prompt clears tops first.
    bool asked(const std::string &text) const
    {
        for (const std::string &row : tops)
            if (row.rfind(text, 0) == 0) return true;
        return false;
    }

    // The object is marked as known, so its name shows details such as charges. Returns the pack
    // slot it went into.
    int carry(int k_idx, int number)
    {
        object_type o = make(k_idx);
        o.number = static_cast<byte>(number);
        o.ident |= IDENT_KNOWN;
        return inven_carry(&o);
    }

    int k_lantern = 0, k_flask = 0;
    std::vector<std::string> tops;
};

TEST_F(ItemCommands, TheListsKeepTheNextKeyAsTheNextCommand)
{
    // Weight is kept in tenths of a pound, so 1234 is shown as 123.4lb. The strength index below
    // sets the capacity behind the percentage.
    p_ptr->total_weight = 1234;
    p_ptr->state.stat_ind[A_STR] = 10;
    // 'i' shows the pack and reads 'e', which runs next without another key being read.
    command("ie");
    EXPECT_TRUE(asked("(Inventory) Burden 123.4lb (137% capacity). Command:")) << tops.back();
    EXPECT_EQ(p_ptr->command_new, 'e');
    // Tells which list was shown last: 2 for the pack, 1 for the equipment.
    EXPECT_EQ(p_ptr->command_wrk, 2);
    EXPECT_EQ(p_ptr->energy_use, 0);

    // Only Escape is typed, since the command itself is the 'e' left in command_new. Were that
    // lost, Escape would be taken as the command and the equipment prompt would not appear.
    tt->keys("\x1b");
    process_command(false);
    EXPECT_TRUE(asked("(Equipment) Command:"));
    EXPECT_EQ(p_ptr->command_wrk, 1);
    EXPECT_EQ(p_ptr->command_new, 0) << "Escape queues nothing";
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(ItemCommands, DestroyingPartOfAStackOfWands)
{
    // For a stack of wands pval is the charges of all together. Destroying 2 of 5 takes 10 * 2 / 5
    // = 4 charges and leaves 6.
    const int slot = carry(K_WAND, 5);
    inventory[slot].pval = 10;
    // Destroy, slot a, quantity 2 and Enter, yes to destroying, no to ignoring the kind.
    command("ka2\ryn");
    EXPECT_TRUE(asked("Really destroy 2 Wands (4 charges)?")) << tops.back();
    EXPECT_TRUE(asked("Ignore Wands in future?"));
    EXPECT_EQ(inventory[slot].number, 3);
    EXPECT_EQ(inventory[slot].pval, 6);
    EXPECT_EQ(p_ptr->energy_use, 0);
    // The argument is the age of the message, so 1 is the one before the newest.
    EXPECT_EQ(message(1), "You destroy 2 Wands (4 charges).");
    EXPECT_FALSE(kinds[K_WAND].squelch);

    // A yes to the question squelches the kind from now on.
    command("ka1\ryy");
    EXPECT_TRUE(kinds[K_WAND].squelch);
    EXPECT_EQ(message(1), "Ignoring Wands from now on.");
    // One more wand is gone, but squelching the kind does not yet remove the other two.
    EXPECT_EQ(inventory[slot].number, 2);

    // The squelch choice destroys every squelched object at once.
    command("k!");
    // A k_idx of 0 marks an empty slot.
    EXPECT_EQ(inventory[slot].k_idx, 0);
    EXPECT_EQ(p_ptr->energy_use, 0);
}

// Tries to destroy the same artifact twice: the first refusal marks it indestructible, the second
// replaces that with a feeling that depends on the curse.
TEST_F(ItemCommands, AnArtifactResistsAndGivesItsFeelingAway)
{
    struct {
        u32b curse;
        byte second_feeling;
    } const cases[] = {{0, INSCRIP_SPECIAL}, {TR4_HEAVY_CURSE, INSCRIP_TERRIBLE}};
    for (const auto &c : cases) {
        object_type hammer = make(K_HAMMER);
        // A nonzero name1 is what makes the hammer an artifact.
        hammer.name1 = 16;
        hammer.flags4 |= c.curse;
        const int slot = inven_carry(&hammer);
        // A single object asks for no quantity, so the yes follows the slot at once.
        command("kay");
        EXPECT_EQ(inventory[slot].k_idx, K_HAMMER);
        EXPECT_EQ(inventory[slot].pseudo, INSCRIP_INDESTRUCTIBLE);
        EXPECT_EQ(message().rfind("You cannot destroy ", 0), 0u) << message();
        command("kay");
        EXPECT_EQ(inventory[slot].pseudo, c.second_feeling);
        EXPECT_EQ(p_ptr->energy_use, 0);
        // Takes the hammer away, so that the next one lands in slot a, which the keys name.
        inven_item_increase(slot, -1);
        inven_item_optimize(slot);
    }
}

// One worn lantern is refuelled from four sources in turn, and each step starts from the fuel the
// last one left unless it is set anew.
TEST_F(ItemCommands, RefillingALantern)
{
    object_type lamp = make(k_lantern);
    lamp.timeout = 1000;
    inventory[INVEN_LIGHT] = lamp;
    object_type *worn = &inventory[INVEN_LIGHT];

    // From a flask, used up.
    int flask = carry(k_flask, 1);
    // The last argument tells where the source lies: a pack slot here, a negated floor index
    // further down.
    refill_lamp(worn, &inventory[flask], flask);
    EXPECT_EQ(worn->timeout, 8500);
    EXPECT_EQ(inventory[flask].k_idx, 0);
    EXPECT_EQ(message(1), "You fuel your lamp.");

    // From a single lantern, which stays in the pack, empty.
    object_type other = make(k_lantern);
    other.timeout = 2000;
    int source = inven_carry(&other);
    refill_lamp(worn, &inventory[source], source);
    // 8500 + 2000. A lantern gives up the fuel it holds, not a fixed amount as a flask does.
    EXPECT_EQ(worn->timeout, 10500);
    EXPECT_EQ(inventory[source].number, 1);
    EXPECT_EQ(inventory[source].timeout, 0);
    inven_item_increase(source, -1);
    inven_item_optimize(source);

    // From a stack of three: two stay, and the emptied one joins the pack; the lamp is full.
    other.number = 3;
    other.timeout = 6000;
    source = inven_carry(&other);
    // Taken after the stack is in the pack. Emptying one lantern only moves it to a slot of its
    // own, so the total must not change.
    const s32b weight = p_ptr->total_weight;
    refill_lamp(worn, &inventory[source], source);
    // 10500 + 6000 would be 16500, which is cut to the limit of 15000.
    EXPECT_EQ(worn->timeout, 15000);
    EXPECT_EQ(message(), "Your lamp is full.");
    EXPECT_EQ(p_ptr->total_weight, weight);
    int full = -1, empty = -1;
    // The emptied lantern cannot stack with the two that hold fuel, and the pack may be reordered,
    // so both are looked up by their fuel.
    for (int i = 0; i < INVEN_PACK; i++) {
        if (inventory[i].k_idx != k_lantern) continue;
        (inventory[i].timeout ? full : empty) = i;
    }
    ASSERT_GE(full, 0);
    ASSERT_GE(empty, 0);
    EXPECT_EQ(inventory[full].number, 2);
    EXPECT_EQ(inventory[empty].number, 1);

    // A flask lying on the floor goes from the floor.
    worn->timeout = 100;
    object_type oil = make(k_flask);
    const int idx = floor_carry(p_ptr->pos_y, p_ptr->pos_x, &oil);
    // The minus sign marks an index into o_list. The emptied floor list below shows that the flask
    // was removed there, not from the pack.
    refill_lamp(worn, &o_list[idx], -idx);
    EXPECT_EQ(worn->timeout, 7600);
    EXPECT_EQ(o_cnt, 0);
}

// Combining adds 5 turns to the sum: 1000 + 2000 gives 3005. 3000 + 1995 reaches exactly 5000 and
// already counts as full, while 4000 + 3000 is cut to 5000.
TEST_F(ItemCommands, CombiningTorches)
{
    struct {
        s16b worn, source, after;
        const char *last;
    } const cases[] = {
        {1000, 2000, 3005, "Your torch glows more brightly."},
        {3000, 1995, 5000, "Your torch is fully fueled."},
        {4000, 3000, 5000, "Your torch is fully fueled."},
    };
    for (const auto &c : cases) {
        object_type torch = make(K_TORCH);
        torch.timeout = c.worn;
        inventory[INVEN_LIGHT] = torch;
        // The worn torch is a copy made above, so this changes only the one going into the pack.
        torch.timeout = c.source;
        const int slot = inven_carry(&torch);
        refuel_torch(&inventory[INVEN_LIGHT], &inventory[slot], slot);
        EXPECT_EQ(inventory[INVEN_LIGHT].timeout, c.after);
        EXPECT_EQ(inventory[slot].k_idx, 0);
        EXPECT_EQ(message(1), c.last);
        EXPECT_EQ(message(2), "You combine the torches.");
    }
}

TEST_F(ItemCommands, LocatingScrollsBySectorsAndComesBack)
{
    p_ptr->depth = 1; // a whole dungeon level to scroll over
    verify_panel();
    // Remembered to show that locating puts the view back after scrolling.
    const int y = Term->offset_y, x = Term->offset_x;
    // East, then south, then a key that is no direction: it brings a complaint and leaves the
    // sector as it was.
    tt->keys("62x");
    tt->gap();
    tt->keys("\x1b");
    do_cmd_locate();
    EXPECT_TRUE(asked("Map sector [0,0], which is your sector.  Direction?"));
    EXPECT_TRUE(asked("Map sector [0,1], which is east of your sector.  Direction?"));
    EXPECT_TRUE(asked("Map sector [1,1], which is south east of your sector.  Direction?"));
    EXPECT_EQ(message(), "Illegal direction for locate!");
    EXPECT_EQ(Term->offset_y, y);
    EXPECT_EQ(Term->offset_x, x);

    // With the view kept centred the offsets inside the sector are shown too.
    op_ptr->opt[OPT_center_player] = true;
    Term->offset_y = 5;
    // A sector step is 33 columns here, so column 40 is sector 1 with 7 left over, and row 5 is
    // sector 0 with 5 left over.
    Term->offset_x = 40;
    tt->keys("\x1b");
    do_cmd_locate();
    EXPECT_TRUE(asked("Map sector [0(05),1(07)], which is your sector.  Direction?"));
}

// Adds four races with lore, so that the query has something to sort, filter and browse.
class SymbolQuery : public ItemCommands {
protected:
    void SetUp() override
    {
        ItemCommands::SetUp();
        // Races 1-4 all drawn as 'k', the second a unique; the last record stays free.
        races.assign(6, monster_race{});
        const char *const race_names[] = {"", "kobold", "Grip", "large kobold", "kobold chieftain"};
        for (int i = 1; i <= 4; i++) {
            races[i].name = add_name(race_names[i]);
            races[i].d_char = races[i].x_char = 'k';
            races[i].d_attr = races[i].x_attr = 1;
            // Levels rise with the index, so sorting by level keeps the races in the order of the
            // table.
            races[i].level = static_cast<byte>(i);
        }
        races[2].flags0 = RF0_UNIQUE;
        limits.r_max = static_cast<u16b>(races.size());
        r_info = races.data();
        // Set after the last name is added, since the buffer may move as it grows. The other name
        // pointers share it and must follow.
        r_name = k_name = a_name = e_name = names.data();
        r_text = texts.data();
        lore.assign(races.size(), monster_lore{});
        l_list = lore.data();
        for (int i = 1; i <= 3; i++)
            lore[static_cast<std::size_t>(i)].times_seen = 1; // the chieftain never seen
    }

    std::vector<monster_lore> lore;
};

// Covers a symbol nobody uses, a list chosen by a control key, and the part cheat_know plays in
// which races are offered.
TEST_F(SymbolQuery, HeadersAndTheRacesOffered)
{
    command("/x");
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)), "x - Unknown Symbol.");
    EXPECT_EQ(tt->script_left(), 0u) << "nothing is drawn as x: no question";

    // Slash, Ctrl-U for uniques, yes to the recall question, then Escape at the first race.
    const std::string uniques{'/', ctrl('U'), 'y', '\x1b'};
    command(uniques.c_str());
    EXPECT_TRUE(asked("Unique monster list."));
    EXPECT_TRUE(asked("Grip ('k')/('k'): [(r)ecall, ESC]"));
    EXPECT_FALSE(asked("The kobold"));
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)), "Unique monster list.");

    // An unseen race is offered only with cheat_know; nothing costs time.
    tops.clear();
    op_ptr->opt[OPT_cheat_know] = true;
    command("/ky\x1b");
    EXPECT_TRUE(asked("k - Kobold."));
    EXPECT_TRUE(asked("The kobold chieftain ('k')/('k'): [(r)ecall, ESC]")) << "highest level last";
    EXPECT_EQ(p_ptr->energy_use, 0);
}

TEST_F(SymbolQuery, BrowsingByKillsWrapsBothWays)
{
    // Sorted by kills the order is kobold, Grip, large kobold: the two with 9 kills are ordered by
    // their level.
    lore[1].kills_this_life = 5;
    lore[2].kills_this_life = 9;
    lore[3].kills_this_life = 9;
    // Start at the most killed, the later of the two tied; '-' wraps to the first, any
    // other key steps back and wraps too.
    command("/kk-++\x1b");
    std::vector<std::string> titles;
    for (const std::string &row : tops)
        if (row.find("[(r)ecall, ESC]") != std::string::npos) titles.push_back(row.substr(0, row.find(" (")));
    EXPECT_EQ(titles,
              (std::vector<std::string>{"The large kobold", "The kobold", "The large kobold", "Grip"}));

    // 'r' shows the whole recall until it is pressed again.
    races[1].text = static_cast<u32b>(texts.size());
    texts += "It yaps.";
    texts.push_back('\0');
    r_text = texts.data();
    // Makes Grip the most killed, so browsing starts there and one '+' reaches the kobold, whose
    // text is looked for.
    lore[3].kills_this_life = 0;
    bool recalled = false;
    // Starts below the top row, which holds the prompt.
    const auto shows_yap = [this] {
        for (int y = 1; y < 24; y++)
            if (tt->wanted_row_text(y).find("It yaps.") != std::string::npos) return true;
        return false;
    };
    // Replaces the fixture's hook, so tops no longer grows. The recall must be caught during a
    // wait, because the screen is restored before the command returns.
    tt->on_xtra = [&](int request, int) {
        if (request == TERM_XTRA_IDLE && shows_yap()) recalled = true;
    };
    // The first 'r' turns recall on at Grip, '+' moves to the kobold with it still on, and the
    // second 'r' turns it off.
    command("/kkr+r\x1b");
    EXPECT_TRUE(recalled);
    EXPECT_FALSE(shows_yap()) << "the screen is restored";
}

// Sorts four races by level and by kills, with ties arranged so that each later key has to decide
// at least once.
TEST(RaceSort, TheOrderFallsThroughItsKeysToTheIndex)
{
    monster_race races[5] = {};
    monster_lore lore[5] = {};
    r_info = races;
    l_list = lore;
    races[1].level = 3;
    races[2].level = 3;
    races[3].level = 1;
    races[4].level = 3;
    races[1].mexp = 20;
    races[2].mexp = 10;
    races[4].mexp = 10;
    lore[4].kills_total = 1;
    u16b who[] = {1, 2, 3, 4};
    crv_sort_comp = crv_sort_comp_hook;
    crv_sort_swap = crv_sort_swap_hook;

    u16b order = RACE_SORT_LEVEL;
    crv_sort(who, &order, 4);
    // Race 3 has the lowest level. Among the rest 2 and 4 have less experience than 1, and being
    // equal they fall back to their index.
    EXPECT_EQ(std::vector<u16b>(who, who + 4), (std::vector<u16b>{3, 2, 4, 1}));
    order = RACE_SORT_KILLS;
    crv_sort(who, &order, 4);
    // Race 4 is last as the only one with a kill; the others tie and are ordered by level, then
    // experience.
    EXPECT_EQ(std::vector<u16b>(who, who + 4), (std::vector<u16b>{3, 2, 1, 4}));
    for (int a = 0; a < 4; a++)
        EXPECT_TRUE(crv_sort_comp_hook(who, &order, a, a)) << "true for an element against itself";
    // The arrays are local to this test, so the globals must not keep pointing at them.
    r_info = nullptr;
    l_list = nullptr;
}

// Each entry is a symbol, a colon and its description; the table ends with a null pointer at
// IDENT_INFO_MAX.
TEST(IdentInfo, EverySymbolOnceInOrder)
{
    std::string symbols;
    for (int i = 0; i < IDENT_INFO_MAX; i++) {
        ASSERT_NE(ident_info[i], nullptr);
        EXPECT_EQ(ident_info[i][1], ':') << ident_info[i];
        EXPECT_GT(std::string(ident_info[i]).size(), 2u) << ident_info[i];
        for (const char *c = ident_info[i]; *c; c++)
            EXPECT_TRUE(*c >= 32 && *c < 127) << ident_info[i];
        symbols += ident_info[i][0];
    }
    EXPECT_EQ(ident_info[IDENT_INFO_MAX], nullptr);
    // Comparing the whole string checks order, gaps and duplicates at once. Among the gaps are
    // '&', '0', '9', 'N' and 'x'.
    EXPECT_EQ(symbols,
              " !\"#$%'()*+,-./12345678:;<=>?@ABCDEFGHIJKLMOPQRSTUVWXYZ[\\]^_abcdefghijklmnopqrstuvwyz{|}~");
    EXPECT_STREQ(ident_info_text('@'), "You");
    EXPECT_STREQ(ident_info_text('p'), "Person/Human");
    EXPECT_EQ(ident_info_text('x'), nullptr);
}

} // namespace

namespace {

// Loads the monster data and checks that each race's symbol has a description, so a new symbol
// there needs an entry in ident_info.
TEST(IdentInfoContent, EveryMonsterGlyphIsExplained)
{
    content_load loaded = load_content({"monster"});
    ASSERT_TRUE(loaded) << loaded.where;
    for (int i = 1; i < z_info->r_max; i++) {
        // A name offset of 0 marks an unused record.
        if (!r_info[i].name) continue;
        EXPECT_NE(ident_info_text(static_cast<char>(r_info[i].d_char)), nullptr)
            << r_name + r_info[i].name << " '" << static_cast<char>(r_info[i].d_char) << "'";
    }
}

} // namespace
