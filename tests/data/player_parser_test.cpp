// The race, class, history, owner and spell parsers: their lines and refusals.
#include "data/player_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fatal.h"
#include "data/info_fixture.h"
#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/store_owner.h"
#include "objects/tval.h"
#include "player/player_info.h"

namespace {

// Feeds small data texts to the race, class, history, owner and spell parsers through info_text,
// then reads back the records and strings they filled in. Accepted input is checked field by
// field. Refused input goes through expect_refusals, which compares the error code and, where one
// is given, the first message. Messages arrive here because plog_aux is pointed at capture, so the
// list has to be cleared before each case. The class tests also need the object kinds set up by
// KnownKinds, since starting items are looked up in them.
std::vector<std::string> shown;
void capture(const char *text)
{
    shown.emplace_back(text);
}

// One bad input and the exact code it must give. The text may hold good lines first, as many
// refusals can be reached only once a record is open.
struct refusal {
    const char *what;
    std::string lines; // data lines after the version line
    errr code;
    // Null means that the case does not check what was shown.
    const char *message = nullptr;
};

// Record is named explicitly by the caller because it sets the record size handed to info_text and
// cannot be deduced from the arguments.
template <class Record>
void expect_refusals(parse_info_fn parse, int count, const std::vector<refusal> &cases)
{
    plog_aux = capture;
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        // A new info_text for each case keeps records opened by one case from serving the next,
        // which matters for the cases that expect a missing record header.
        info_text t(count, sizeof(Record), parse);
        EXPECT_EQ(t.parse_data(c.lines), c.code);
        if (c.message) {
            // Stops here when nothing was shown, since shown[0] would then read past an empty
            // vector.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0], c.message);
        }
    }
}

// Two object kinds for starting items named by class and kind: a sword and a potion.
class KnownKinds : public testing::Test {
protected:
    void SetUp() override
    {
        // Kinds 1 and 2 are filled in and kind 0 stays zeroed, so the limit is 3.
        limits.k_max = 3;
        kinds[1].tval = TV_SWORD;
        kinds[1].sval = 4;
        // Names are offsets into the names array. Offset 0 holds a lone terminator, "& Cutlass"
        // takes 1 to 9 with its terminator at 10, and "& Potion~ of Cure" therefore starts at 11.
        // Changing either text moves the offsets after it.
        kinds[1].name = 1;
        kinds[2].tval = TV_POTION;
        kinds[2].sval = 9;
        kinds[2].name = 11;
        z_info = &limits;
        k_info = kinds;
        k_name = names;
    }
    maxima limits{};
    object_kind kinds[3]{};
    // The stored names carry a leading "& " which the data lines leave out, while the "~" has to
    // be written there, as in "Potion~ of Cure".
    char names[32] = "\0& Cutlass\0& Potion~ of Cure";
};

} // namespace

TEST(RaceFile, Lines)
{
    info_text t(3, sizeof(player_race), parse_p_info);
    ASSERT_EQ(t.parse_data("N:1:Hillfolk\n"
                           "S:1:-2:0:3:1:-1\n"
                           "R:5:4:3:2:1:0:-1:-2:10:20\n"
                           "X:10:120:2\n"
                           "I:7:30:12\n"
                           "H:60:4:56:3\n"
                           "W:150:20:120:15\n"
                           "F:SUST_STR | FREE_ACT\n"
                           "C:0 | 2 | 5\n"),
              0);
    const player_race &r = t.record<player_race>(1);
    EXPECT_EQ(t.name(r.name), "Hillfolk");
    EXPECT_EQ(r.stat_adj[1], -2);
    // Checking a late value as well as an early one shows that the line's numbers were not
    // shifted: the sixth number of the S line is -1.
    EXPECT_EQ(r.stat_adj[5], -1);
    EXPECT_EQ(r.skills[0], 5);
    EXPECT_EQ(r.skills[9], 20);
    EXPECT_EQ(r.hit_die, 10);
    EXPECT_EQ(r.exp_factor, 120);
    EXPECT_EQ(r.infravision, 2);
    EXPECT_EQ(r.history_chart, 7);
    EXPECT_EQ(r.base_age, 30);
    EXPECT_EQ(r.age_range, 12);
    EXPECT_EQ(r.male_height, 60);
    EXPECT_EQ(r.female_height_range, 3);
    EXPECT_EQ(r.male_weight, 150);
    EXPECT_EQ(r.female_weight_range, 15);
    // Each class listed on the C line sets the bit of its number: classes 0, 2 and 5 give 1 + 4 +
    // 32 = 37, which is 0x25.
    EXPECT_EQ(r.class_choice, 0x25);
    // The two names on the single F line belong to different flag words, so the parser has to sort
    // each name into its own word.
    EXPECT_EQ(r.flags3, TR3_SUST_STR);
    EXPECT_EQ(r.flags4, TR4_FREE_ACT);
}

TEST(RaceFile, Refusals)
{
    // The code for a short line depends on its letter: five statistics instead of six is a missing
    // colon, nine skills instead of ten a generic error. Infravision 300 is refused because a byte
    // ends at 255.
    expect_refusals<player_race>(
        parse_p_info, 3,
        {
            {"empty name", "N:1:\n", PARSE_ERROR_MISSING_FIELD},
            {"five statistics", "N:1:x\nS:1:2:3:4:5\n", PARSE_ERROR_MISSING_COLON},
            {"empty skills", "N:1:x\nR:\n", PARSE_ERROR_MISSING_FIELD},
            {"nine skills", "N:1:x\nR:1:2:3:4:5:6:7:8:9\n", PARSE_ERROR_GENERIC},
            {"unknown flag", "N:1:x\nF:WINGS\n", PARSE_ERROR_INVALID_FLAG, "Unknown player flag 'WINGS'."},
            // Regression: class_choice has bits for classes 0-7 only.
            {"class 8", "N:1:x\nC:1 | 8\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"class not a number", "N:1:x\nC:mage\n", PARSE_ERROR_NOT_NUMBER},
            {"infravision beyond a byte", "N:1:x\nX:10:100:300\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"no record", "S:0:0:0:0:0:0\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"unknown letter", "N:1:x\nB:1\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        });
}

TEST_F(KnownKinds, ClassLines)
{
    // The S, C and X lines use different values in each place, or runs in opposite directions, so
    // that skills and skill gains cannot be mistaken for each other.
    std::string file = "N:0:Fighter\nS:3:-2:-2:2:2:-1\nC:1:2:3:4:5:6:7:8:9:10\nX:10:9:8:7:6:5:4:3:2:1\n"
                       "I:9:0:9000:40\nA:6:30:5\nM:85:1:5:300\nB:63:50:40:30:20\nF:EXTRA_SHOT | BEAM\n";
    for (int i = 0; i < 10; i++)
        file += "T:Title " + std::to_string(i) + "\n";
    // Starting items may be given by names or by numbers; 75 and 9 are the class and kind numbers
    // of the potion in KnownKinds.
    file += "E:sword:Cutlass:1:1\nE:75:9:2:5\n";
    // Seven more items bring the total to nine, the most a class can hold, just as the loop above
    // writes the full ten titles.
    for (int i = 0; i < 7; i++)
        file += "E:potion:Potion~ of Cure:0:99\n";

    info_text t(2, sizeof(player_class), parse_c_info);
    ASSERT_EQ(t.parse_data(file), 0);
    const player_class &c = t.record<player_class>(0);
    EXPECT_EQ(t.name(c.name), "Fighter");
    EXPECT_EQ(c.stat_adj[0], 3);
    EXPECT_EQ(c.skills[9], 10);
    EXPECT_EQ(c.skill_gain[0], 10);
    EXPECT_EQ(c.hit_die, 9);
    EXPECT_EQ(c.sense_base, 9000);
    EXPECT_EQ(c.sense_divisor, 40);
    EXPECT_EQ(c.max_blows, 6);
    EXPECT_EQ(c.blow_multiplier, 5);
    EXPECT_EQ(c.book_tval, 85);
    EXPECT_EQ(c.spell_weight_limit, 300);
    // Slot 63 is the last one, as the refusals below turn down 64. Its four values follow the slot
    // number, from level 50 to experience 20.
    EXPECT_EQ(c.magic.spells[63].level, 50);
    EXPECT_EQ(c.magic.spells[63].exp, 20);
    // Two flags on one line are combined: 0x21 has bits 0 and 5 set.
    EXPECT_EQ(c.flags, 0x21u);
    EXPECT_EQ(t.text(c.titles[0]), "Title 0");
    EXPECT_EQ(t.text(c.titles[9]), "Title 9");
    EXPECT_EQ(c.start_items[0].tval, TV_SWORD);
    EXPECT_EQ(c.start_items[0].sval, 4);
    EXPECT_EQ(c.start_items[1].tval, TV_POTION);
    EXPECT_EQ(c.start_items[1].max, 5);
    EXPECT_EQ(c.start_items[8].sval, 9);
    EXPECT_EQ(c.start_items[8].max, 99);

    // The counts restart with each class: an eleventh title or a tenth item is too many.
    EXPECT_EQ(t.parse_data(file + "T:One more\n"), PARSE_ERROR_TOO_MANY_ENTRIES);
    EXPECT_EQ(t.parse_data(file + "E:75:9:1:1\n"), PARSE_ERROR_TOO_MANY_ENTRIES);
    // Passes only if the counts also restart at the N:0 line of a new reading, because t has
    // already taken ten titles and nine items in the earlier calls.
    EXPECT_EQ(t.parse_data(file + "N:1:Second\nT:Its own first title\nE:75:9:1:1\n"), 0);
}

TEST_F(KnownKinds, ClassRefusals)
{
    // The item's class is resolved before its kind: "spoon" fails as a class although Cutlass
    // exists, while "potion" is accepted and then has no kind called Cutlass. Quantity 100 is one
    // above the 99 accepted in ClassLines.
    expect_refusals<player_class>(
        parse_c_info, 2,
        {
            {"item quantity 100", "N:0:x\nE:sword:Cutlass:1:100\n", PARSE_ERROR_INVALID_ITEM_NUMBER},
            {"item minimum above its maximum", "N:0:x\nE:sword:Cutlass:3:2\n",
             PARSE_ERROR_INVALID_ITEM_NUMBER},
            {"item without its last field", "N:0:x\nE:sword:Cutlass:1\n", PARSE_ERROR_MISSING_COLON},
            {"item with an empty field", "N:0:x\nE:sword::1:1\n", PARSE_ERROR_MISSING_FIELD},
            {"unknown class name", "N:0:x\nE:spoon:Cutlass:1:1\n", PARSE_ERROR_UNRECOGNISED_TVAL},
            {"kind of another class", "N:0:x\nE:potion:Cutlass:1:1\n", PARSE_ERROR_UNRECOGNISED_SVAL,
             "No object (\"potion\",\"Cutlass\")"},
            {"quantity not a number", "N:0:x\nE:sword:Cutlass:one:1\n", PARSE_ERROR_GENERIC},
            // Regression: numbers past 32 bits wrapped into a valid class or kind.
            {"class number 2^32 + 86", "N:0:x\nE:4294967382:9:1:1\n", PARSE_ERROR_UNRECOGNISED_TVAL},
            {"kind number 2^32 + 9", "N:0:x\nE:75:4294967305:1:1\n", PARSE_ERROR_UNRECOGNISED_SVAL},
            {"spell slot 64", "N:0:x\nB:64:1:1:1:1\n", PARSE_ERROR_OUT_OF_BOUNDS},
            // Regression: the casting statistic is an index, the sense divisor part of a divisor.
            {"casting statistic 6", "N:0:x\nM:85:6:1:300\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"negative sense divisor", "N:0:x\nI:9:0:9000:-1\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"spell line of four numbers", "N:0:x\nB:3:1:1:1\n", PARSE_ERROR_GENERIC},
            {"empty skill gains", "N:0:x\nX:\n", PARSE_ERROR_MISSING_FIELD},
            {"unknown flag", "N:0:x\nF:FLY\n", PARSE_ERROR_INVALID_FLAG, "Unknown player class flag 'FLY'."},
            {"empty name", "N:0:\n", PARSE_ERROR_MISSING_FIELD},
        });
}

TEST(HistoryFile, RecordsInFileOrder)
{
    info_text t(3, sizeof(hist_type), parse_h_info);
    // The first number on an N line is the chart, not a record number. Two lines for chart 1 and
    // one for chart 7 therefore fill records 0, 1 and 2 in turn.
    ASSERT_EQ(t.parse_data("N:1:2:50:40\nD:You are the child of \nD:a miller.\nN:1:2:100:60\nN:7:0:30:20\n"
                           "D:Third.\n"),
              0);
    const hist_type &h0 = t.record<hist_type>(0);
    EXPECT_EQ(h0.chart, 1);
    EXPECT_EQ(h0.next_chart, 2);
    EXPECT_EQ(h0.roll, 50);
    EXPECT_EQ(h0.bonus, 40);
    // D lines are joined with nothing between them, so the space after "of" has to stand at the
    // end of the first line.
    EXPECT_EQ(t.text(h0.text), "You are the child of a miller.");
    // Offset 0 stands for no text: this record had no D line before the next N line came.
    EXPECT_EQ(t.record<hist_type>(1).text, 0u);
    EXPECT_EQ(t.record<hist_type>(2).chart, 7);
    EXPECT_EQ(t.text(t.record<hist_type>(2).text), "Third.");
    // Holds the index of the last record read, which is 2 although that record's chart is 7.
    EXPECT_EQ(error_idx, 2);

    expect_refusals<hist_type>(
        parse_h_info, 2,
        {
            {"third record of two", "N:1:2:50:40\nN:1:2:50:40\nN:1:2:50:40\n", PARSE_ERROR_TOO_MANY_ENTRIES},
            {"three numbers", "N:1:2:50\n", PARSE_ERROR_GENERIC},
            {"text first", "D:text\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"unknown letter", "X:1\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        });
}

TEST(OwnerFile, OwnersNumberedByStore)
{
    // Two owners per store: owner n of store s is record s * 2 + n.
    info_text t(2 * MAX_STORES, sizeof(owner_type), parse_b_info);
    // The first owner comes before any N line and goes to store 0. Ada and Bo then take records 3
    // * 2 + 0 = 6 and 7, Cy takes 7 * 2 + 0 = 14, and the second N:3 starts again at 6, so Di
    // replaces Ada and Bo stays.
    ASSERT_EQ(t.parse_data("S:100:Before any store\nN:3\nS:5000:Ada\nS:7000:Bo\nN:7\nS:1:Cy\n"
                           "N:3\nS:9000:Di\n"),
              0);
    EXPECT_EQ(t.name(t.record<owner_type>(0).owner_name), "Before any store");
    EXPECT_EQ(t.record<owner_type>(0).max_cost, 100);
    // The second group of store 3 overwrites the first from owner 0.
    EXPECT_EQ(t.name(t.record<owner_type>(6).owner_name), "Di");
    EXPECT_EQ(t.record<owner_type>(6).max_cost, 9000);
    EXPECT_EQ(t.name(t.record<owner_type>(7).owner_name), "Bo");
    EXPECT_EQ(t.name(t.record<owner_type>(14).owner_name), "Cy");
    EXPECT_EQ(error_idx, -1);

    // The store and its count restart with every file.
    ASSERT_EQ(t.parse_data("S:1:First of store 0\n"), 0);
    // Had the state survived from the file above, which ended with one owner in store 3, this
    // owner would have gone to record 3 * 2 + 1 = 7.
    EXPECT_EQ(t.name(t.record<owner_type>(0).owner_name), "First of store 0");

    // A store number out of range gives the same code as a third owner in a store of two.
    expect_refusals<owner_type>(
        parse_b_info, 2 * MAX_STORES,
        {
            {"third owner", "N:1\nS:1:a\nS:1:b\nS:1:c\n", PARSE_ERROR_TOO_MANY_ENTRIES},
            {"store 8", "N:8\nS:1:a\n", PARSE_ERROR_TOO_MANY_ENTRIES},
            {"store -1", "N:-1\nS:1:a\n", PARSE_ERROR_TOO_MANY_ENTRIES},
            {"cost not a number", "S:lots:a\n", PARSE_ERROR_GENERIC},
            {"no name", "S:100\n", PARSE_ERROR_GENERIC},
            {"empty name", "S:100:\n", PARSE_ERROR_GENERIC},
            {"unknown letter", "D:what\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        });
}

TEST(SpellFile, RealmAndIndexWithinIt)
{
    // With 130 records, number 128 is a valid record, so its refusal below comes from the spell
    // layout and not from the size of the array.
    info_text t(130, sizeof(spell_type), parse_s_info);
    ASSERT_EQ(t.parse_data("N:5:Spark\nI:85:0:5\nD:A small \nD:flash.\nN:70:Bless\nI:86:1:6\n"), 0);
    const spell_type &mage = t.record<spell_type>(5);
    EXPECT_EQ(t.name(mage.name), "Spark");
    EXPECT_EQ(mage.realm, 0);
    // Realm 0 starts at record 0, so the index within the realm is the record number itself.
    EXPECT_EQ(mage.realm_index, 5);
    EXPECT_EQ(mage.book_slot, 5);
    EXPECT_EQ(t.text(mage.text), "A small flash.");
    const spell_type &priest = t.record<spell_type>(70);
    EXPECT_EQ(priest.realm, 1);
    // Records 64 to 127 belong to realm 1, so record 70 has index 70 - 64 = 6. Book class 86 has
    // to agree with that range, as 85 has to with 0 to 63.
    EXPECT_EQ(priest.realm_index, 6);
    EXPECT_EQ(priest.tval, 86);
    EXPECT_EQ(priest.sval, 1);

    // Regression: values outside the spell layout would index past its tables.
    expect_refusals<spell_type>(parse_s_info, 130,
                                {
                                    {"not a book", "N:5:x\nI:70:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
                                    {"book 9", "N:5:x\nI:85:9:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
                                    {"position 9", "N:5:x\nI:85:0:9\n", PARSE_ERROR_OUT_OF_BOUNDS},
                                    {"magic spell at 64", "N:64:x\nI:85:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
                                    {"prayer at 63", "N:63:x\nI:86:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
                                    {"prayer at 128", "N:128:x\nI:86:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
                                    {"two numbers", "N:5:x\nI:85:0\n", PARSE_ERROR_GENERIC},
                                    {"empty name", "N:5:\n", PARSE_ERROR_GENERIC},
                                    {"place first", "I:85:0:0\n", PARSE_ERROR_MISSING_RECORD_HEADER},
                                    {"unknown letter", "N:5:x\nX:1\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
                                });
}
