// The object kind, artifact, ego-item and flavour parsers on small fixtures: their lines
// and their refusals.
#include "data/parse_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fatal.h"
#include "data/effect_list.h"
#include "data/info_fixture.h"
#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"

namespace {

// log_message is a free function with no object to write into, so the captured texts live at
// namespace scope. They pile up across parses until someone clears them, so the first entry
// belongs to a given case only if the list was emptied just before it.
std::vector<std::string> logged;
// Has the signature that plog_aux takes. The text is copied into a std::string, so an entry stays
// readable even if the caller reuses its buffer for the next message.
void log_message(const char *text)
{
    logged.emplace_back(text);
}

// One bad input and the way it must fail. Cases are written as brace lists, so the order of the
// fields matters. A case that stops after the code gets a null message, which means that only the
// code is checked.
struct refusal {
    const char *what;
    std::string file; // data lines after the version line
    errr code;
    const char *message = nullptr; // the message shown first, if any
};

// Runs each case on a fresh array of count records and checks its code and message.
template <class Record>
void expect_refusals(parse_info_fn parse, int count, const std::vector<refusal> &cases)
{
    // The count includes slot 0, so a count of 4 admits the indices 0 to 3. Record appears only
    // inside function bodies, where it cannot be deduced, so callers name it explicitly. The
    // checks are EXPECT rather than ASSERT: a wrong case is reported under its label and the
    // remaining cases still run.
    for (const refusal &c : cases) {
        // Emptying the list and installing the hook must both come before the parse, or front()
        // below could return the message of an earlier case.
        logged.clear();
        plog_aux = log_message;
        // A refused file can stop halfway through a record, so each case gets its own array and
        // never sees fields filled in by the case before it.
        info_text file(count, sizeof(Record), parse);
        EXPECT_EQ(file.parse_data(c.file), c.code) << c.what;
        if (c.message) {
            EXPECT_FALSE(logged.empty()) << c.what;
            // EXPECT_FALSE records a failure but does not leave the function, and front() on an
            // empty vector is undefined, so emptiness is tested again here.
            if (!logged.empty()) {
                EXPECT_EQ(logged.front(), c.message) << c.what;
            }
        }
    }
}

} // namespace

// Reads three records in one pass: a dart with nearly every kind of line, a potion-like record
// with an effect but no time, and one with both a recharge time and charges. Later records also
// show that values from the dart do not leak into them.
TEST(ObjectKindFile, Lines)
{
    info_text file(4, sizeof(object_kind), parse_k_info);
    // ASSERT stops the test here if the file is refused, since the field checks below would then
    // only report unfilled records.
    ASSERT_EQ(file.parse_data("N:1:& Barbed Dart~\n"
                              "G:{:U\n"
                              "I:17:1:-2:3\n"
                              "W:3:99:2:15\n"
                              "A:40:2 to 100\n"
                              "P:4:1d9:-1:2:-3\n"
                              "M:60:3d7\n"
                              "F:SHOW_MODS | STEALTH1 STR2\n"
                              "D:A short shaft \n"
                              "D:with a hooked head.\n"
                              "N:2:Clear Water\n"
                              "I:75:4:0:0\n"
                              "E:CURE_LIGHT\n"
                              "M:40:0d0\n"
                              "N:3:Sparks\n"
                              "I:66:2:0:0\n"
                              "E:ELEC_BOLT:10+d10\n"
                              "C:2+1d6\n"),
              0);
    const object_kind &dart = file.record<object_kind>(1);
    EXPECT_EQ(file.name(dart.name), "& Barbed Dart~");
    EXPECT_EQ(dart.d_char, '{');
    EXPECT_EQ(dart.d_attr, 15);
    EXPECT_EQ(dart.tval, 17);
    EXPECT_EQ(dart.sval, 1);
    EXPECT_EQ(dart.pval, -2);
    EXPECT_EQ(dart.p2val, 3);
    // W:3:99:2:15 gives level 3, weight 2 and cost 15. The second number, 99, is distinct from the
    // others, so a parser that took its fields one place off would fail one of these checks.
    EXPECT_EQ(dart.level, 3);
    EXPECT_EQ(dart.weight, 2);
    EXPECT_EQ(dart.cost, 15);
    // A:40:2 to 100 splits into the probability 40 and the inclusive-looking range 2 and 100,
    // which are stored as two separate fields.
    EXPECT_EQ(dart.alloc_prob, 40);
    EXPECT_EQ(dart.alloc_min, 2);
    EXPECT_EQ(dart.alloc_max, 100);
    EXPECT_EQ(dart.ac, 4);
    EXPECT_EQ(dart.dd, 1);
    EXPECT_EQ(dart.ds, 9);
    // The last three numbers of P:4:1d9:-1:2:-3 are stored in the order to_h, to_d, to_a. Two of
    // them are negative, so the test also covers signed bonuses.
    EXPECT_EQ(dart.to_h, -1);
    EXPECT_EQ(dart.to_d, 2);
    EXPECT_EQ(dart.to_a, -3);
    EXPECT_EQ(dart.stack_prob, 60);
    EXPECT_EQ(dart.stack_dice, 3);
    EXPECT_EQ(dart.stack_sides, 7);
    // A single F: line can feed several flag words: STEALTH1 and STR2 land in flags1 while
    // SHOW_MODS lands in flags4. Comparing whole words also shows that no other bit is set in
    // them.
    EXPECT_EQ(dart.flags1, TR1_STEALTH1 | TR1_STR2);
    // The check above would still pass if the constants were renumbered. This one pins the actual
    // bits: 64 + 131072 = 131136.
    EXPECT_EQ(dart.flags1, (1u << 6) | (1u << 17));
    EXPECT_EQ(dart.flags4, TR4_SHOW_MODS);
    // D: lines are joined with nothing between them. The blank between "shaft" and "with" is the
    // one at the end of the first D: line, so trimming line ends would glue the words together.
    EXPECT_EQ(file.text(dart.text), "A short shaft with a hooked head.");

    const object_kind &water = file.record<object_kind>(2);
    EXPECT_EQ(water.effect, effect_index("CURE_LIGHT"));
    // E: may name an effect without a time, and the three time fields then stay zero.
    EXPECT_EQ(water.time_base, 0);
    EXPECT_EQ(water.time_dice, 0);
    // M:40:0d0 asks for a 40 percent-style probability but rolls nothing, so the 40 is dropped and
    // the stored probability is 0.
    EXPECT_EQ(water.stack_prob, 0) << "no dice means no stacks";
    EXPECT_EQ(water.stack_dice, 0);

    const object_kind &sparks = file.record<object_kind>(3);
    EXPECT_EQ(sparks.effect, effect_index("ELEC_BOLT"));
    // 10+d10 is a base of 10 plus one ten-sided die: the count of dice left out before the d reads
    // as 1.
    EXPECT_EQ(sparks.time_base, 10);
    EXPECT_EQ(sparks.time_dice, 1);
    EXPECT_EQ(sparks.time_sides, 10);
    EXPECT_EQ(sparks.charge_base, 2);
    EXPECT_EQ(sparks.charge_dice, 1);
    EXPECT_EQ(sparks.charge_sides, 6);
}

// Covers the dice notation of C: lines. A missing base reads as 0 and a missing count of dice as
// 1, so d8 becomes 0, 1, 8 and 4+d8 becomes 4, 1, 8. The dice part itself is required: a bare C:5
// is among the refusals below.
TEST(ObjectKindFile, ChargeForms)
{
    struct charge_case {
        const char *text;
        int base, dice, sides;
    } cases[] = {{"d8", 0, 1, 8}, {"4+d8", 4, 1, 8}, {"2d8", 0, 2, 8}, {"4+2d8", 4, 2, 8}};
    for (const charge_case &c : cases) {
        // Charges left from the previous form would hide a part that the parser failed to set,
        // hence a new array for each form.
        info_text file(2, sizeof(object_kind), parse_k_info);
        ASSERT_EQ(file.parse_data(std::string("N:1:x\nC:") + c.text + "\n"), 0) << c.text;
        const object_kind &k = file.record<object_kind>(1);
        EXPECT_EQ(k.charge_base, c.base) << c.text;
        EXPECT_EQ(k.charge_dice, c.dice) << c.text;
        EXPECT_EQ(k.charge_sides, c.sides) << c.text;
    }
}

// Separates two kinds of failure: lines with the wrong shape mostly give the generic code, while
// well-formed numbers that do not fit their field give the out-of-bounds code. A depth of 256 is
// an exception, as it gives the generic code although only its size is wrong.
TEST(ObjectKindFile, Refusals)
{
    expect_refusals<object_kind>(
        parse_k_info, 4,
        {
            {"line before a record", "I:17:1:0:0\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"unknown letter", "N:1:x\nX:1\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
            {"empty name", "N:1:\n", PARSE_ERROR_GENERIC},
            {"three class numbers", "N:1:x\nI:17:1:0\n", PARSE_ERROR_GENERIC},
            {"class beyond a byte", "N:1:x\nI:300:1:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"modifier beyond 16 bits", "N:1:x\nI:17:1:40000:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"scroll without a title", "N:1:x\nI:70:132:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"spell class without a name", "N:1:x\nI:71:200:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"three weight numbers", "N:1:x\nW:1:0:2\n", PARSE_ERROR_GENERIC},
            {"weight beyond 16 bits", "N:1:x\nW:1:0:40000:5\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"depth of 256", "N:1:x\nA:40:2 to 256\n", PARSE_ERROR_GENERIC},
            {"depth range without 'to'", "N:1:x\nA:40:2-5\n", PARSE_ERROR_GENERIC},
            {"dice without sides", "N:1:x\nP:0:1d:0:0:0\n", PARSE_ERROR_GENERIC},
            {"dice beyond a byte", "N:1:x\nP:0:1d300:0:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"plain number of charges", "N:1:x\nC:5\n", PARSE_ERROR_GENERIC},
            {"charges beyond a byte", "N:1:x\nC:300+d5\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"stack without dice", "N:1:x\nM:40:2\n", PARSE_ERROR_GENERIC},
            {"stack beyond a byte", "N:1:x\nM:40:2d256\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"unknown flag", "N:1:x\nF:SPEED1 | FLYING\n", PARSE_ERROR_INVALID_FLAG,
             "Unknown object flag 'FLYING'."},
            {"flag in the wrong case", "N:1:x\nF:speed1\n", PARSE_ERROR_INVALID_FLAG},
            {"no effect", "N:1:x\nE:XXX\n", PARSE_ERROR_GENERIC},
            {"unknown effect", "N:1:x\nE:JUGGLE\n", PARSE_ERROR_GENERIC, "Unknown effect 'JUGGLE'."},
            {"recharge time of no form", "N:1:x\nE:CURE_LIGHT:x5\n", PARSE_ERROR_GENERIC},
        });

    // The accepting side of two limits tested above: sval 131 passes for class 71 where 200 is
    // refused, and a depth of 255 passes where 256 is refused.
    info_text file(2, sizeof(object_kind), parse_k_info);
    EXPECT_EQ(file.parse_data("N:1:x\nI:71:131:0:0\nA:0:0 to 255\n"), 0) << "the last titled sval and depth";

    // The last argument leaves so little room that a description of 20 letters is refused with the
    // out-of-memory code instead of being cut short.
    info_text small(2, sizeof(object_kind), parse_k_info, 4096, 24);
    EXPECT_EQ(small.parse_data("N:1:x\nD:" + std::string(20, 'a') + "\n"), PARSE_ERROR_OUT_OF_MEMORY);
}

// An object file whose kinds the artifact file names.
class ArtifactFile : public ::testing::Test {
protected:
    // Artifact I: lines may name their class and kind in words, and the kind is looked up through
    // these globals, so they must be set before an artifact file is parsed. A failed ASSERT in
    // SetUp keeps the test body from running.
    void SetUp() override
    {
        ASSERT_EQ(kinds.parse_data("N:1:& Dagger~\nI:23:4:0:0\n"
                                   "N:2:& Short Sword~\nI:23:5:0:0\n"
                                   "N:3:& Club~\nI:21:5:0:0\n"),
                  0);
        // One more than the highest index, because slot 0 counts: kinds 1 to 3 need a maximum of
        // 4.
        limits.k_max = 4;
        limits.a_max = 4;
        z_info = &limits;
        // Points at record 0, not at the first named kind, so that k_info[i] is the kind with
        // index i.
        k_info = &kinds.record<object_kind>(0);
        k_name = kinds.head.names;
    }

    // GoogleTest builds a new fixture object for each test, so these members are fresh every time
    // and SetUp has to aim the globals at them again.
    maxima limits{};
    info_text kinds{4, sizeof(object_kind), parse_k_info};
};

// Covers both ways of writing an I: line, by name and by number, and the flags that an artifact
// receives without asking for them.
TEST_F(ArtifactFile, Lines)
{
    info_text file(4, sizeof(artifact_type), parse_a_info);
    ASSERT_EQ(file.parse_data("N:1:'Glimmer'\n"
                              "I:SWORD:Short Sword~:2:1\n"
                              "W:20:5:80:4000\n"
                              "P:0:2d7:5:6:0\n"
                              "F:SPEED1 | RES_FIRE\n"
                              "A:LIGHT:10+d10\n"
                              "M:The blade \n"
                              "M:shines.\n"
                              "D:A blade.\n"
                              "N:3:of Fog\n"
                              "I:23:4:0:0\n"),
              0);
    const artifact_type &a = file.record<artifact_type>(1);
    EXPECT_EQ(file.name(a.name), "'Glimmer'");
    // SWORD:Short Sword~ resolves to 23 and 5, the numbers of kind 2 in the fixture. The class
    // name matches without regard to case, and the kind name matches without its leading "& " but
    // with its "~".
    EXPECT_EQ(a.tval, 23);
    EXPECT_EQ(a.sval, 5);
    EXPECT_EQ(a.pval, 2);
    EXPECT_EQ(a.p2val, 1);
    EXPECT_EQ(a.level, 20);
    EXPECT_EQ(a.rarity, 5);
    EXPECT_EQ(a.weight, 80);
    EXPECT_EQ(a.cost, 4000);
    EXPECT_EQ(a.dd, 2);
    EXPECT_EQ(a.ds, 7);
    EXPECT_EQ(a.to_h, 5);
    EXPECT_EQ(a.to_d, 6);
    EXPECT_EQ(a.flags1, TR1_SPEED1);
    EXPECT_EQ(a.flags3, TR3_RES_FIRE);
    EXPECT_EQ(a.effect, effect_index("LIGHT"));
    EXPECT_EQ(a.time_base, 10);
    EXPECT_EQ(a.time_sides, 10);
    // M: and D: lines build two separate texts. The M: lines are joined in the same way as
    // descriptions, with the blank taken from the end of the first one.
    EXPECT_EQ(file.text(a.effect_msg), "The blade shines.");
    EXPECT_EQ(file.text(a.text), "A blade.");

    const u32b ignore_all = TR4_IGNORE_ACID | TR4_IGNORE_COLD | TR4_IGNORE_ELEC | TR4_IGNORE_FIRE;
    // The F: line names only SPEED1 and RES_FIRE, so these four bits come from the parser itself.
    EXPECT_EQ(a.flags4, ignore_all);
    const artifact_type &fog = file.record<artifact_type>(3);
    EXPECT_EQ(fog.flags4, ignore_all) << "every artifact ignores the elements";
    EXPECT_EQ(fog.sval, 4);
    // The ignore flags go to records that the file names, not to the whole array: index 2 is
    // skipped between 1 and 3 and keeps no flags at all.
    EXPECT_EQ(file.record<artifact_type>(2).flags4, 0u) << "a record never named stays zero";
}

// Needs the fixture's kinds, since several cases fail only at the lookup of a name. An artifact I:
// line is checked field by field, so a missing colon, an empty field, an unknown name and a
// non-number each have their own code, where the object kind parser answers a short I: line with
// the generic one.
TEST_F(ArtifactFile, Refusals)
{
    expect_refusals<artifact_type>(
        parse_a_info, 4,
        {
            {"line before a record", "W:1:1:1:1\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"unknown letter", "N:1:x\nG:|:w\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
            {"three class fields", "N:1:x\nI:sword:4:0\n", PARSE_ERROR_MISSING_COLON},
            {"empty class field", "N:1:x\nI::4:0:0\n", PARSE_ERROR_MISSING_FIELD},
            {"empty modifier", "N:1:x\nI:23:4:0:\n", PARSE_ERROR_MISSING_FIELD},
            {"unknown class name", "N:1:x\nI:swords:4:0:0\n", PARSE_ERROR_UNRECOGNISED_TVAL},
            {"kind of another class", "N:1:x\nI:hafted:Dagger~:0:0\n", PARSE_ERROR_UNRECOGNISED_SVAL,
             "No object (\"hafted\",\"Dagger~\")"},
            {"kind name without its markup", "N:1:x\nI:sword:Dagger:0:0\n", PARSE_ERROR_UNRECOGNISED_SVAL},
            {"modifier not a number", "N:1:x\nI:23:4:two:0\n", PARSE_ERROR_NOT_NUMBER},
            {"three weight numbers", "N:1:x\nW:1:2:3\n", PARSE_ERROR_GENERIC},
            {"rarity beyond a byte", "N:1:x\nW:1:256:3:4\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"bad dice", "N:1:x\nP:0:2x7:0:0:0\n", PARSE_ERROR_GENERIC},
            {"unknown flag", "N:1:x\nF:GLOWING\n", PARSE_ERROR_INVALID_FLAG,
             "Unknown artifact flag 'GLOWING'."},
            {"activation without a time", "N:1:x\nA:LIGHT\n", PARSE_ERROR_MISSING_COLON},
            {"activation with an empty time", "N:1:x\nA:LIGHT:\n", PARSE_ERROR_GENERIC},
            {"activation of no effect", "N:1:x\nA:XXX:10\n", PARSE_ERROR_GENERIC},
            {"activation time of no form", "N:1:x\nA:LIGHT:often\n", PARSE_ERROR_GENERIC},
        });
}

TEST(EgoItemFile, Lines)
{
    info_text file(3, sizeof(ego_item_type), parse_e_info);
    // Level 127 is the highest accepted, as 128 is among the refusals. The three T: lines fill all
    // the slots that a record has.
    ASSERT_EQ(file.parse_data("N:1:of Embers\n"
                              "W:127:3:0:500\n"
                              "X:15:2\n"
                              "T:23:0:99\n"
                              "T:21:1:98\n"
                              "T:22:2:97\n"
                              "C:5:6:0:2:1\n"
                              "F:BRAND_FIRE | IGNORE_FIRE\n"
                              "D:Warm to the touch.\n"
                              "N:2:of Nothing\n"
                              "T:16:0:9\n"),
              0);
    const ego_item_type &e = file.record<ego_item_type>(1);
    EXPECT_EQ(file.name(e.name), "of Embers");
    EXPECT_EQ(e.level, 127);
    EXPECT_EQ(e.rarity, 3);
    EXPECT_EQ(e.cost, 500);
    EXPECT_EQ(e.rating, 15);
    EXPECT_EQ(e.xtra, EGO_XTRA_LOW_RESIST);
    // T: lines fill the slots in file order: T:23:0:99 goes to slot 0, T:21:1:98 to slot 1 and
    // T:22:2:97 to slot 2, each with its own sval range.
    EXPECT_EQ(e.tval[0], 23);
    EXPECT_EQ(e.tval[2], 22);
    EXPECT_EQ(e.min_sval[1], 1);
    EXPECT_EQ(e.max_sval[2], 97);
    EXPECT_EQ(e.max_to_h, 5);
    EXPECT_EQ(e.max_to_d, 6);
    // C:5:6:0:2:1 carries five limits. The third is 0 here and is not checked, so max_pval takes
    // the fourth number, 2.
    EXPECT_EQ(e.max_pval, 2);
    EXPECT_EQ(e.c_fifth, 1);
    EXPECT_EQ(e.flags2, TR2_BRAND_FIRE);
    EXPECT_EQ(e.flags4, TR4_IGNORE_FIRE);
    EXPECT_EQ(file.text(e.text), "Warm to the touch.");
    // If the count of T: lines ran on from the first record, this line would be a fourth one and
    // the file would be refused.
    EXPECT_EQ(file.record<ego_item_type>(2).tval[0], 16) << "each record counts its own T: lines";
}

// C: numbers are upper limits for bonuses, so a negative one is refused here although the P: line
// of an object kind accepts negative bonuses.
TEST(EgoItemFile, Refusals)
{
    expect_refusals<ego_item_type>(
        parse_e_info, 3,
        {
            {"line before a record", "X:1:1\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"unknown letter", "N:1:x\nI:1:2:3:4\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
            {"a fourth T: line", "N:1:x\nT:23:0:99\nT:21:0:99\nT:22:0:99\nT:20:0:99\n", PARSE_ERROR_GENERIC},
            {"two T: numbers", "N:1:x\nT:23:0\n", PARSE_ERROR_GENERIC},
            {"sval beyond a byte", "N:1:x\nT:23:0:256\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"level above 127", "N:1:x\nW:128:1:0:0\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"three weight numbers", "N:1:x\nW:1:1:0\n", PARSE_ERROR_GENERIC},
            {"one extra number", "N:1:x\nX:1\n", PARSE_ERROR_GENERIC},
            {"extra power beyond the last", "N:1:x\nX:10:5\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"four bonuses", "N:1:x\nC:1:2:3:4\n", PARSE_ERROR_GENERIC},
            {"bonus beyond a byte", "N:1:x\nC:1:2:3:4:300\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"negative bonus limit", "N:1:x\nC:-1:2:3:4:5\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"unknown flag", "N:1:x\nF:SHINY\n", PARSE_ERROR_INVALID_FLAG, "Unknown ego-item flag 'SHINY'."},
        });
}

TEST(FlavorFile, Lines)
{
    // Flavours have no name, as their N: line holds only numbers, so the file is built with 0 for
    // the size that the other tests leave at its default.
    info_text file(4, sizeof(flavor_type), parse_flavor_info, 0);
    ASSERT_EQ(file.parse_data("N:1:75\nG:!:b\nD:Cloudy\nN:3:40:5\nG:\":y\nD:Banded \nD:Agate\n"), 0);
    const flavor_type &any = file.record<flavor_type>(1);
    EXPECT_EQ(any.tval, 75);
    EXPECT_EQ(any.sval, SV_FLAVOR_ANY) << "two numbers leave the flavour free";
    EXPECT_EQ(any.d_char, '!');
    EXPECT_EQ(any.d_attr, 6);
    EXPECT_EQ(file.text(any.text), "Cloudy");
    const flavor_type &fixed = file.record<flavor_type>(3);
    EXPECT_EQ(fixed.tval, 40);
    EXPECT_EQ(fixed.sval, 5);
    EXPECT_EQ(file.text(fixed.text), "Banded Agate");
    // error_idx follows the record being read, so after a complete file it holds the last index,
    // 3, and not the number of records read, 2.
    EXPECT_EQ(error_idx, 3);
}

// Indices must rise strictly, so a repeated 1 is refused just like a step back, while a gap such
// as 1 to 3 is accepted above. With four slots the highest index is 3, so N:4 is one too many.
TEST(FlavorFile, Refusals)
{
    expect_refusals<flavor_type>(
        parse_flavor_info, 4,
        {
            {"one number", "N:1\n", PARSE_ERROR_GENERIC},
            {"four numbers", "N:1:75:1:2\n", PARSE_ERROR_GENERIC},
            {"repeated index", "N:1:75\nN:1:75\n", PARSE_ERROR_NON_SEQUENTIAL_RECORDS},
            {"index past the flavours", "N:4:75\n", PARSE_ERROR_TOO_MANY_ENTRIES},
            {"class beyond a byte", "N:1:300\n", PARSE_ERROR_OUT_OF_BOUNDS},
            {"glyph before a record", "G:!:b\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"text before a record", "D:Cloudy\n", PARSE_ERROR_MISSING_RECORD_HEADER},
            {"empty glyph line", "N:1:75\nG:\n", PARSE_ERROR_MISSING_FIELD},
            {"empty text line", "N:1:75\nD:\n", PARSE_ERROR_MISSING_FIELD},
            {"unknown colour", "N:1:75\nG:!:q\n", PARSE_ERROR_GENERIC},
            {"unknown letter", "N:1:75\nF:x\n", PARSE_ERROR_UNDEFINED_DIRECTIVE},
        });
}
