// The spell commands: the failure chance, which spells may be chosen, the spell list, the
// spell prompt with its repeats, browsing, learning and casting, with a book of six spells
// in each of the six states a spell can be in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/message_log.h"
#include "core/rand.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/spell_commands.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/projection_world.h"
#include "ui/command_repeat.h"

namespace {

// The spells of the fixture's book, by number within the realm, in slot order.
enum : int {
    S_DART = 0,   // a learned bolt, cast before: shows its information text
    S_STEP = 2,   // learned, never cast
    S_COLD = 44,  // forgotten
    S_FIRE = 45,  // not learned yet
    S_CURE = 25,  // above the character's level
    S_BLANK = 7,  // no class reaches it
    S_OTHER = 46, // learned, but in no slot of the book
};
// The position in this array is the letter in the menus: "a" is S_DART, "b" S_STEP, "d" S_FIRE.
// S_OTHER is left out on purpose, as a learned spell this book cannot offer.
constexpr int BOOK[] = {S_DART, S_STEP, S_COLD, S_FIRE, S_CURE, S_BLANK};

// Fixture with a class, a caster and one book, all small enough to work out by hand. SetUp fills
// the spell tables and gives each slot its state; a test changes what it needs, types keys ahead
// and calls the command. Results are read from the return value, the message log and, after
// watch(), the screens drawn on the way.
class SpellCommandsTest : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        Rand_state_init(5);
        const char *spell_names[] = {"Arcane Dart", "Short Step", "Frost Ward", "Fire Ward",
                                     "Purge",       "Lost Words", "Poison Ward"};
        const int numbers[] = {S_DART, S_STEP, S_COLD, S_FIRE, S_CURE, S_BLANK, S_OTHER};
        // Offset 0 is kept as an empty string, so no spell's name or text starts there.
        names.assign(1, '\0');
        texts.assign(1, '\0');
        for (int i = 0; i < 7; i++) {
            for (int realm = 0; realm < SPELL_REALMS; realm++) {
                // Every realm gets the same seven spells, one block of PY_MAX_SPELLS rows each, so
                // switching the class to another realm changes the words but not the numbers. The
                // offsets are taken before the strings are appended below and are shared by the
                // realms.
                spell_type &s = spell_rows[realm * PY_MAX_SPELLS + numbers[i]];
                s.name = static_cast<u32b>(names.size());
                s.text = static_cast<u32b>(texts.size());
                s.realm_index = static_cast<byte>(numbers[i]);
            }
            names += spell_names[i];
            // The explicit terminator makes each name a C string of its own within the one buffer.
            names += '\0';
            texts += std::string("All about ") + spell_names[i] + ".";
            texts += '\0';
        }
        limits.s_max = 2 * PY_MAX_SPELLS;
        s_info = spell_rows;
        // Taken once the buffers are complete, because appending may move them.
        s_name = names.data();
        s_text = texts.data();
        // A slot holding -1 is empty; anything else would be read as a row of the spell table.
        for (auto &realm : spell_list)
            for (auto &b : realm)
                std::fill(std::begin(b), std::end(b), -1);
        for (int realm = 0; realm < SPELL_REALMS; realm++)
            for (int slot = 0; slot < 6; slot++)
                spell_list[realm][0][slot] = static_cast<s16b>(realm * PY_MAX_SPELLS + BOOK[slot]);
        // The rest of the object stays zero, which matches book 0 of each realm, the one filled
        // above.
        book.tval = TV_BOOK;

        cls.book_tval = TV_BOOK;
        cls.spell_stat = A_INT;
        // The four values are level, mana, failure and experience. Level 99 puts a spell out of
        // every class's reach, and S_BLANK keeps it because nothing below replaces its entry.
        for (spell_info &s : cls.magic.spells)
            s = {99, 0, 0, 0};
        for (int n : {S_DART, S_STEP, S_COLD, S_FIRE, S_OTHER})
            cls.magic.spells[n] = {1, 1, 25, 4};
        cls.magic.spells[S_STEP].mana = 2;
        // Level 5 is above the caster, who may look at the spell but neither learn nor cast it.
        cls.magic.spells[S_CURE] = {5, 3, 30, 6};
        p_ptr->spell_flags[S_DART] = PY_SPELL_LEARNED | PY_SPELL_WORKED;
        p_ptr->spell_flags[S_STEP] = PY_SPELL_LEARNED;
        // A forgotten spell keeps its learned flag as well, so a check of that flag alone would
        // take it for castable.
        p_ptr->spell_flags[S_COLD] = PY_SPELL_LEARNED | PY_SPELL_FORGOTTEN;
        p_ptr->spell_flags[S_OTHER] = PY_SPELL_LEARNED;
        std::memset(p_ptr->spell_order, SPELL_ORDER_EMPTY, sizeof p_ptr->spell_order);
        p_ptr->state.stat_ind[A_INT] = 10; // no reduction, least failure 11
        p_ptr->sp = p_ptr->max_sp = 10;
        // The stored answers are global; any left from an earlier test would be replayed in place
        // of the keys typed.
        repeat_cnt = repeat_idx = 0;
        messages_init();
    }
    void TearDown() override
    {
        // The table belongs to the fixture, so the global pointer is cleared before that storage
        // goes.
        s_info = nullptr;
        ProjectionWorld::TearDown();
    }

    // Stores the answers as a repeated command's, ready to be replayed.
    static void replay(std::initializer_list<int> answers)
    {
        repeat_cnt = repeat_idx = 0;
        for (int a : answers)
            repeat_push(a);
        repeat_idx = 0;
    }
    // Keys typed one at a time, each after a pause, so that no flush of input drops them.
    void type(const char *keys)
    {
        for (const char *k = keys; *k; k++) {
            tt->gap();
            tt->key(static_cast<unsigned char>(*k));
        }
    }
    // Whether a row of the screen held the words whenever the game asked the terminal for
    // anything, such as a key.
    bool drew(const std::string &words) const
    {
        for (const std::string &row : seen)
            if (row.find(words) != std::string::npos) return true;
        return false;
    }
    // Takes a copy of all 24 rows at each request to the terminal, so text that is erased before
    // the command returns can still be found. It has to be called before the command, and it drops
    // what an earlier watch collected.
    void watch()
    {
        seen.clear();
        tt->on_xtra = [this](int, int) {
            for (int y = 0; y < 24; y++)
                seen.push_back(rtrim(tt->wanted_row_text(y)));
        };
    }
    std::vector<std::string> seen;

    spell_type spell_rows[2 * PY_MAX_SPELLS] = {};
    std::string names, texts;
    object_type book{};
};

// The chance is built in steps whose order shows in the totals. The spell's own failure falls by 3
// for each level above the spell (25 - 15 = 10) and by the statistic, then rises by 5 for each
// missing point of mana (25 + 3 * 5 = 40). The least failure then applies, which makes that 10 an
// 11. Weapon and fear come before the cap of 50, stunning and amnesia after it: 20 + 25 + 20 is
// cut to 50, a heavy stun makes 75, doubling makes 150, and the last cap leaves 95.
TEST_F(SpellCommandsTest, FailureChance)
{
    const struct {
        const char *what;
        int fail, spell_level, level, stat_ind, mana, sp;
        u32b flags;
        bool icky, afraid;
        int stun, amnesia, chance;
    } cases[] = {
        {"a first spell at level 1", 25, 1, 1, 10, 1, 10, 0, false, false, 0, 0, 25},
        {"levels above the spell lower it", 25, 1, 6, 10, 1, 10, 0, false, false, 0, 0, 11},
        {"the statistic lowers it", 25, 1, 1, 20, 1, 10, 0, false, false, 0, 0, 15},
        {"never below the statistic's least", 5, 1, 1, 10, 1, 10, 0, false, false, 0, 0, 11},
        {"never below 5 without zero fail", 25, 1, 1, 30, 1, 10, 0, false, false, 0, 0, 5},
        {"a class with zero fail goes lower", 25, 1, 1, 30, 1, 10, CF_ZERO_FAIL, false, false, 0, 0, 1},
        {"each missing point of mana adds 5", 25, 1, 1, 10, 4, 1, 0, false, false, 0, 0, 40},
        {"an unsuitable weapon adds 25", 20, 1, 1, 10, 1, 10, 0, true, false, 0, 0, 45},
        {"fear adds 20", 20, 1, 1, 10, 1, 10, 0, false, true, 0, 0, 40},
        {"at most 50 before stunning", 20, 1, 1, 10, 1, 10, 0, true, true, 0, 0, 50},
        {"a light stun adds 15", 25, 1, 1, 10, 1, 10, 0, false, false, 10, 0, 40},
        {"a heavy stun adds 25 past the cap", 20, 1, 1, 10, 1, 10, 0, true, true, 51, 0, 75},
        {"amnesia doubles", 25, 1, 1, 10, 1, 10, 0, false, false, 0, 5, 50},
        {"at most 95", 20, 1, 1, 10, 1, 10, 0, true, true, 51, 5, 95},
    };
    // Every input is set again for each row, so no row depends on the one before it.
    for (const auto &c : cases) {
        cls.magic.spells[S_FIRE] = {static_cast<byte>(c.spell_level), static_cast<byte>(c.mana),
                                    static_cast<byte>(c.fail), 0};
        cls.flags = c.flags;
        p_ptr->level = static_cast<s16b>(c.level);
        p_ptr->state.stat_ind[A_INT] = static_cast<s16b>(c.stat_ind);
        p_ptr->sp = static_cast<s16b>(c.sp);
        p_ptr->state.icky_wield = c.icky;
        p_ptr->state.afraid = c.afraid;
        p_ptr->timed[TMD_STUN] = static_cast<s16b>(c.stun);
        p_ptr->timed[TMD_AMNESIA] = static_cast<s16b>(c.amnesia);
        EXPECT_EQ(spell_chance(S_FIRE), c.chance) << c.what;
    }
    // Comes last because it changes the class itself; with no book type the rest of the
    // calculation no longer matters.
    cls.book_tval = 0;
    EXPECT_EQ(spell_chance(S_FIRE), 100) << "a class without books";
}

// The second argument asks for spells already known, the third for browsing, which ignores whether
// the spell is known. That gives three questions: cast (true, false), learn (false, false) and
// browse (true, true).
TEST_F(SpellCommandsTest, WhichSpellsMayBeChosen)
{
    const struct {
        const char *what;
        int spell;
        bool cast, learn, browse;
    } cases[] = {
        {"out of every class's reach", S_BLANK, false, false, false},
        {"above the character's level", S_CURE, false, false, true},
        {"forgotten", S_COLD, false, false, true},
        {"learned", S_STEP, true, false, true},
        {"new", S_FIRE, false, true, true},
    };
    // Only a spell out of every class's reach fails all three. One too high or forgotten can still
    // be browsed, and no spell is both castable and learnable.
    for (const auto &c : cases) {
        EXPECT_EQ(spell_okay(c.spell, true, false), c.cast) << c.what;
        EXPECT_EQ(spell_okay(c.spell, false, false), c.learn) << c.what;
        EXPECT_EQ(spell_okay(c.spell, true, true), c.browse) << c.what;
    }
}

TEST_F(SpellCommandsTest, TheListShowsEachStateInItsColour)
{
    // The heading goes to row 1 at column 20 and the six spells to the rows below. The 42% for
    // Purge is its failure of 30 plus 3 for each of the 4 levels the caster lacks.
    print_spells(BOOK, 6, 1, 20);
    const struct {
        const char *row;
        byte attr;
    } rows[] = {
        {"     Name                          Lv Mana Fail Info", COLOR_WHITE},
        {"  a) Arcane Dart                    1    1  25% dam 3d4", COLOR_WHITE},
        {"  b) Short Step                     1    2  25% untried", COLOR_L_GREEN},
        {"  c) Frost Ward                     1    1  25% forgotten", COLOR_YELLOW},
        {"  d) Fire Ward                      1    1  25% unknown", COLOR_L_BLUE},
        {"  e) Purge                          5    3  42% difficult", COLOR_RED},
        {"  f) (illegible)", COLOR_L_DARK},
    };
    for (int i = 0; i < 7; i++) {
        // Cuts off the 20 columns left of the list, so the indentation in the table is the list's
        // own.
        EXPECT_EQ(rtrim(tt->wanted_row_text(1 + i)).substr(20), rows[i].row) << i;
        byte attr;
        char ch;
        // Column 24 is four into the list, the blank before the name, which is drawn in the row's
        // colour too.
        Term_what(24, 1 + i, &attr, &ch);
        EXPECT_EQ(attr, rows[i].attr) << i;
    }
}

TEST_F(SpellCommandsTest, ThePromptChoosesBetweenTheBooksSpells)
{
    // The result -1 means the prompt was left without a choice. After a refused letter the prompt
    // stays open, so those rows need an Escape to end it.
    const struct {
        const char *what;
        const char *keys;
        int spell;
        std::vector<std::string> said;
    } cases[] = {
        {"escape", "\x1b", -1, {}},
        {"a learned spell", "b", S_STEP, {}},
        {"an upper-case letter asks, and a no asks again", "AnAy", S_DART, {}},
        {"a letter past the list", "z\x1b", -1, {"Illegal spell choice!"}},
        {"a forgotten spell", "c\x1b", -1, {"Illegal spell choice!", "You may not cast that spell."}},
        {"a spell not yet learned", "d\x1b", -1, {"Illegal spell choice!", "You may not cast that spell."}},
        {"the list shown and hidden", "* b", S_STEP, {}},
    };
    for (const auto &c : cases) {
        messages_init();
        // Each accepted choice is stored for a repeat; unless it is cleared, the next row would
        // get that spell without being asked.
        repeat_cnt = repeat_idx = 0;
        tt->clear_calls();
        type(c.keys);
        EXPECT_EQ(get_spell(&book, "cast", true, false), c.spell) << c.what;
        EXPECT_EQ(messages(), c.said) << c.what;
        // A key left over would mean that the prompt ended earlier than the row describes.
        EXPECT_EQ(tt->script_left(), 0u) << c.what;
    }
    repeat_cnt = repeat_idx = 0;
    // Started only now, so the screens searched belong to this one prompt and not to the rows
    // above.
    watch();
    type("Ay");
    get_spell(&book, "cast", true, false);
    EXPECT_TRUE(drew("(Spells a-f, *=List, ESC=exit) Cast which spell?"));
    // The figures are the class's entry for the spell: 1 point of mana and a failure of 25, which
    // nothing changes at level 1.
    EXPECT_TRUE(drew("Cast Arcane Dart (1 mana, 25% fail)?"));
    // The choice is kept for a repeat.
    ASSERT_EQ(repeat_cnt, 1);
    // What is stored is the spell's number and not its letter, so a repeat does not depend on the
    // slot.
    EXPECT_EQ(repeat_key[0], S_DART);
}

TEST_F(SpellCommandsTest, ARepeatTakesOnlyASpellOfTheBookThatStillMayBeChosen)
{
    // The first row has no keys, because a valid stored answer must be used silently. The others
    // supply "a" for the prompt that has to open once the stored number is refused, and so end on
    // S_DART.
    const struct {
        const char *what;
        int stored;
        const char *keys;
        int spell;
    } cases[] = {
        {"a spell of the book", S_STEP, "", S_STEP},
        {"a number past the realm", 70, "a", S_DART},
        {"a learned spell of another book", S_OTHER, "a", S_DART},
        {"a spell since forgotten", S_COLD, "a", S_DART},
    };
    for (const auto &c : cases) {
        replay({c.stored});
        type(c.keys);
        EXPECT_EQ(get_spell(&book, "cast", true, false), c.spell) << c.what;
        EXPECT_EQ(tt->script_left(), 0u) << c.what;
        // What was asked takes the dropped answer's place.
        EXPECT_EQ(repeat_cnt, 1) << c.what;
        EXPECT_EQ(repeat_key[0], c.spell) << c.what;
    }
}

// When no spell qualifies the result is -2, distinct from the -1 of a cancelled prompt, and no key
// is read. The words come from the verb passed in and from the class's book type, which turns
// "spells" into "prayers".
TEST_F(SpellCommandsTest, ABookWithNothingToChoose)
{
    const struct {
        byte class_tval;
        bool known;
        const char *said;
    } cases[] = {
        {TV_BOOK, true, "You cannot learn any spells in that book."},
        {TV_PRAYER_BOOK, false, "You cannot learn any prayers in that book."},
    };
    for (const auto &c : cases) {
        cls.book_tval = c.class_tval;
        // Each row spoils all six spells for its own question: forgotten ones cannot be cast,
        // learned ones cannot be learned again.
        for (int n : BOOK)
            p_ptr->spell_flags[n] = c.known ? PY_SPELL_FORGOTTEN : PY_SPELL_LEARNED;
        messages_init();
        EXPECT_EQ(get_spell(&book, "study", c.known, false), -2);
        EXPECT_EQ(messages(), std::vector<std::string>{c.said});
    }
    // Learning at random from a book whose spells are all known.
    messages_init();
    // Relies on the state the second row leaves behind: a class of prayers with every spell in the
    // book learned.
    EXPECT_EQ(spell_choose_new(&book), -1);
    EXPECT_EQ(messages(), std::vector<std::string>{"You cannot learn any prayers in that book."});
}

TEST_F(SpellCommandsTest, LearningAtRandomTakesOnlyLearnableSpells)
{
    // Makes a second spell learnable beside S_FIRE, so that there is a real choice to draw from.
    p_ptr->spell_flags[S_STEP] = 0;
    std::set<int> drawn;
    // The set keeps each result once. Forty draws leave ample room for both learnable spells to
    // turn up, and any other spell would show as an extra member.
    for (int i = 0; i < 40; i++)
        drawn.insert(spell_choose_new(&book));
    EXPECT_EQ(drawn, (std::set<int>{S_STEP, S_FIRE}));

    // A class that picks its spells is asked, for learnable ones only.
    cls.flags = CF_CHOOSE_SPELLS;
    // "b" is S_STEP and "d" is S_FIRE. Choosing does not learn, so the caster's state is the same
    // for both calls.
    type("bd");
    EXPECT_EQ(spell_choose_new(&book), S_STEP);
    EXPECT_EQ(spell_choose_new(&book), S_FIRE);
}

TEST_F(SpellCommandsTest, LearningTellsWhatIsLeft)
{
    // The spell just learned is taken off before the remainder is told: 3 leaves "2 more spells",
    // 2 leaves the singular, and 1 leaves nothing to say.
    const struct {
        int new_spells;
        std::vector<std::string> said;
    } cases[] = {
        {3, {"You have learned the spell of Fire Ward.", "You can learn 2 more spells."}},
        {2, {"You have learned the spell of Fire Ward.", "You can learn 1 more spell."}},
        {1, {"You have learned the spell of Fire Ward."}},
    };
    for (const auto &c : cases) {
        messages_init();
        std::memset(p_ptr->spell_order, SPELL_ORDER_EMPTY, sizeof p_ptr->spell_order);
        // With the first place taken, the new spell must go into the next free one and leave the
        // place after it empty.
        p_ptr->spell_order[0] = S_DART;
        p_ptr->new_spells = static_cast<s16b>(c.new_spells);
        p_ptr->redraw = 0;
        spell_learn(S_FIRE);
        EXPECT_EQ(messages(), c.said);
        EXPECT_EQ(p_ptr->new_spells, c.new_spells - 1);
        EXPECT_EQ(p_ptr->spell_order[1], S_FIRE);
        EXPECT_EQ(p_ptr->spell_order[2], SPELL_ORDER_EMPTY);
        EXPECT_TRUE(p_ptr->spell_flags[S_FIRE] & PY_SPELL_LEARNED);
        EXPECT_EQ(p_ptr->redraw & (PR_STUDY | PR_OBJECT), PR_STUDY | PR_OBJECT);
    }
}

TEST_F(SpellCommandsTest, ShortOfManaTheCasterFaintsWhetherOrNotTheSpellWorks)
{
    // Short Step costs 2 from 1 point left, with a chance of failure of 50.
    cls.magic.spells[S_STEP] = {1, 4, 50, 0};
    int failed = 0, damaged = 0, longest = 0;
    const int casts = 200;
    for (int i = 0; i < casts; i++) {
        messages_init();
        // The cast costs 4 with 1 point in hand, so 3 are missing. The fraction is set as well, to
        // show that it is cleared with the whole points.
        p_ptr->sp = 1;
        p_ptr->sp_frac = 500;
        // Paralysis and constitution are put back each time, so that what is measured below comes
        // from one cast alone.
        p_ptr->timed[TMD_PARALYZED] = 0;
        p_ptr->stat_cur[A_CON] = p_ptr->stat_max[A_CON] = 18;
        type("y");
        // True means the attempt was made, whether or not the spell worked; "y" is the answer that
        // insists on it.
        ASSERT_TRUE(spell_cast(S_STEP));
        const std::vector<std::string> said = messages();
        auto has = [&](const char *text) { return std::find(said.begin(), said.end(), text) != said.end(); };
        ASSERT_TRUE(has("You do not have enough mana to cast this spell."));
        ASSERT_TRUE(has("You faint from the effort!"));
        EXPECT_EQ(p_ptr->sp, 0);
        EXPECT_EQ(p_ptr->sp_frac, 0);
        // Paralysed for 1 to 5 times the 3 points missing, plus 1.
        const int t = p_ptr->timed[TMD_PARALYZED];
        EXPECT_GE(t, 1);
        // 5 * 3 + 1 = 16.
        EXPECT_LE(t, 16);
        longest = std::max(longest, t);
        if (has("You failed to concentrate hard enough!")) failed++;
        if (has("You have damaged your health!")) {
            damaged++;
            EXPECT_LT(p_ptr->stat_cur[A_CON], 18);
        }
    }
    // Shows that all 3 missing points count: with only 2 the longest possible would be 11.
    EXPECT_GT(longest, 12);
    // The missing mana raises the failure to 65, which is cut to 50, so about 100 of the 200 casts
    // fail; more than 50 is asked for.
    EXPECT_GT(failed, casts / 4);
    // Damage is expected in about half the casts, and these bounds are 70 and 130. It is counted
    // apart from the failures, since either can happen without the other.
    EXPECT_GT(damaged, casts * 35 / 100);
    EXPECT_LT(damaged, casts * 65 / 100);
}

// Covers the two ways out before anything is paid, declining the warning and cancelling the aim.
// Both return false and leave the mana as it was.
TEST_F(SpellCommandsTest, CastsThatCostNothing)
{
    // Too little mana, and no attempt.
    p_ptr->sp = 1;
    type("n");
    cls.magic.spells[S_STEP].mana = 4;
    EXPECT_FALSE(spell_cast(S_STEP));
    EXPECT_EQ(p_ptr->sp, 1);
    EXPECT_EQ(p_ptr->timed[TMD_PARALYZED], 0);

    // An aimed spell whose direction is cancelled, by a caster who never fails.
    cls.flags = CF_ZERO_FAIL;
    p_ptr->state.stat_ind[A_INT] = 37;
    p_ptr->sp = 10;
    // A direction of 0 means none was given with the command, so the spell has to ask and Escape
    // has something to cancel.
    p_ptr->command_dir = 0;
    p_ptr->spell_flags[S_FIRE] = PY_SPELL_LEARNED;
    // With 9 points to award, a wrongly counted first cast would show in the experience.
    cls.magic.spells[S_DART].exp = 9;
    // Takes away the worked flag SetUp gave this spell, so the check below can tell whether the
    // cancelled cast set it.
    p_ptr->spell_flags[S_DART] = PY_SPELL_LEARNED;
    // With no chance of failure, the false result can come only from the cancelled aim.
    ASSERT_EQ(spell_chance(S_DART), 0);
    type("\x1b");
    EXPECT_FALSE(spell_cast(S_DART));
    EXPECT_EQ(p_ptr->sp, 10);
    EXPECT_EQ(p_ptr->exp, 0);
    EXPECT_FALSE(p_ptr->spell_flags[S_DART] & PY_SPELL_WORKED);
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(SpellCommandsTest, TheFirstSuccessTeachesOnce)
{
    cls.flags = CF_ZERO_FAIL;
    p_ptr->state.stat_ind[A_INT] = 37;
    p_ptr->exp_factor = 250; // 25 points to the next level, which would recompute the mana
    // The first success gives the spell's 7 points times its level 3, or 21. The second cast gives
    // no more, so the total stays at 21 while the mana falls to 8 and then 6.
    cls.magic.spells[S_FIRE] = {3, 2, 10, 7};
    for (int i = 0; i < 2; i++) {
        p_ptr->redraw = 0;
        ASSERT_TRUE(spell_cast(S_FIRE));
        EXPECT_EQ(p_ptr->exp, 21) << i;
        EXPECT_EQ(p_ptr->sp, 10 - 2 * (i + 1)) << i;
        EXPECT_TRUE(p_ptr->spell_flags[S_FIRE] & PY_SPELL_WORKED);
        // The object display is redrawn only when the spell goes from untried to worked; the mana
        // display is redrawn at both casts.
        EXPECT_EQ((p_ptr->redraw & PR_OBJECT) != 0, i == 0) << i;
        EXPECT_TRUE(p_ptr->redraw & PR_MANA);
    }
    EXPECT_GT(p_ptr->timed[TMD_RESIST_FIRE], 0);
}

TEST_F(SpellCommandsTest, BrowsingShowsEachChosenSpellUntilEscape)
{
    // A learned and worked spell shows its information text in the title, a new one its
    // state.
    watch();
    // "a" and "d" each open a description, the blank after each closes it and returns to the
    // choice, and Escape ends the browsing.
    type("a d \x1b");
    do_cmd_browse_aux(&book);
    EXPECT_TRUE(drew("Arcane Dart (dam 3d4)"));
    EXPECT_TRUE(drew("All about Arcane Dart."));
    EXPECT_TRUE(drew("Fire Ward (unknown)"));
    EXPECT_TRUE(drew("[Press any key to continue]"));
    EXPECT_TRUE(drew("(illegible)")) << "the list is shown at once";
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(SpellCommandsTest, PrayersAreRecited)
{
    // Only the class's book type changes. The noun, the verb and the messages follow it, and the
    // spells keep their numbers.
    cls.book_tval = TV_PRAYER_BOOK;
    EXPECT_STREQ(spell_noun(), "prayer");
    EXPECT_STREQ(spell_verb(), "recite");
    p_ptr->sp = 0;
    messages_init();
    type("n");
    EXPECT_FALSE(spell_cast(S_STEP));
    EXPECT_EQ(messages(), std::vector<std::string>{"You do not have enough mana to recite this prayer."});
    // With this option the list is on screen from the start, so the prompt no longer offers
    // "*=List".
    op_ptr->opt[OPT_show_lists] = true;
    watch();
    type("\x1b");
    get_spell(&book, spell_verb(), true, false);
    EXPECT_TRUE(drew("(Prayers a-f, ESC=exit) Recite which prayer?"));
}

} // namespace
