// The object information text as golden texts, read through a sink that keeps every piece
// with its colour.
#include "objects/obj_info.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "data/effect_list.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/object_world.h"
#include "ui/text_out.h"

namespace {

// Captures what the information functions write and compares it as whole texts, with colours
// checked on single pieces. SetUp installs keep_piece as the output hook; each write lands here
// with its colour, text() joins the pieces and color_of looks one up. The list is shared, so a
// test that describes a second object clears it first, or the new text would follow the old.
// Strength, digging skill and kind effects feed the text and are set before the call.
std::vector<std::pair<byte, std::string>> pieces;

void keep_piece(byte attr, const char *text)
{
    // The text is copied into a std::string, so the writer may reuse its buffer after the call.
    pieces.emplace_back(attr, text);
}

class InfoText : public ObjectWorld {
public:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        pieces.clear();
        // Installed after the base set-up, so that this hook is the one in place when the test
        // starts.
        text_out_hook = keep_piece;
    }
    // Everything written, as one text.
    static std::string text()
    {
        std::string all;
        for (const auto &p : pieces)
            all += p.second;
        return all;
    }
    // The colour the piece of text was written in, or -1 when no piece is exactly it.
    static int color_of(const std::string &piece)
    {
        // The match covers the whole piece, trailing space or newline included: "+2 " is found
        // where "+2" would give -1. Of several equal pieces the first one counts.
        for (const auto &p : pieces)
            if (p.second == piece) return p.first;
        return -1;
    }
};

TEST_F(InfoText, AWandsChargesEndThePropertiesWithABlankLine)
{
    object_type wand = make(K_WAND);
    wand.ident |= IDENT_KNOWN;
    // The charges sit in pval, the field that holds a modifier on other objects. No flag names a
    // modifier here, so the section writes just its closing newline, and that alone makes
    // object_info return true.
    wand.pval = 4;
    EXPECT_TRUE(object_info(&wand, false));
    EXPECT_EQ(text(), "\n");
}

TEST_F(InfoText, ModifiersAndProtections)
{
    object_type ring = make(K_RING);
    ring.ident |= IDENT_KNOWN;
    // STR1, DEX1 and SEARCH1 use pval and SPEED2 uses p2val. Searching is told as a percentage, 5
    // for each point, so 2 becomes +10%.
    ring.pval = 2;
    ring.p2val = -1;
    ring.flags1 = TR1_STR1 | TR1_DEX1 | TR1_SEARCH1 | TR1_SPEED2;
    ring.flags3 = TR3_RES_FIRE | TR3_RES_POIS | TR3_SUST_STR;
    ring.flags4 = TR4_FREE_ACT | TR4_IGNORE_ACID;
    object_info(&ring, false);
    EXPECT_EQ(text(), "+2 strength, dexterity.\n"
                      "-1 speed.\n"
                      "+10% to searching.\n"
                      "Provides resistance to fire, poison.\n"
                      "Cannot be harmed by acid.\n"
                      "Sustains strength.\n"
                      "Prevents paralysis.\n"
                      "\n");
    EXPECT_EQ(color_of("+2 "), COLOR_L_GREEN);
    EXPECT_EQ(color_of("-1 "), COLOR_RED);

    // Abilities of the second modifier alone, with the first at 0: no modifier lines.
    pieces.clear();
    ring.pval = 0;
    ring.flags1 = TR1_STR2;
    ring.flags3 = ring.flags4 = 0;
    // p2val is still -1 here, yet nothing is written, and the result is false to match.
    EXPECT_FALSE(object_info(&ring, false));
    EXPECT_EQ(text(), "");
}

TEST_F(InfoText, AnUnknownObjectSaysSoFirst)
{
    object_type sword = make(K_SWORD);
    object_info(&sword, false);
    // A prefix test: the notice must come first, and whatever follows it is left open.
    EXPECT_EQ(text().rfind("You do not know the full extent of this item's powers.\n", 0), 0u) << text();
    pieces.clear();
    object_info(&sword, true);
    EXPECT_EQ(text().find("You do not know"), std::string::npos) << "full knowledge";
}

TEST_F(InfoText, AWeaponWithTwoSlays)
{
    p_ptr->stat_cur[A_STR] = p_ptr->stat_max[A_STR] = 18; // strong enough
    object_type sword = make(K_SWORD);
    sword.ident |= IDENT_KNOWN;
    sword.weight = 100;
    // The slays multiply the dice, by 2 for evil and 3 for undead, before the critical factor and
    // the strength bonus. 6.0 x 2 x 1.02 + 2 is about 14.2, 6.0 x 3 x 1.02 + 2 about 20.4, and 6.0
    // x 1.02 + 2 about 8.1 for the others.
    sword.flags2 = TR2_SLAY_EVIL | TR2_SLAY_UNDEAD;
    object_info(&sword, false);
    // 2d5 averages 6.0; at level 1 with no to-hit the critical factors are 102/100 and 43;
    // strength 18 adds 2 to-damage after them.
    EXPECT_EQ(text(),
              "Slays evil creatures, undead.\n"
              "\n"
              "Combat info:\n"
              "1 blow/round.\n"
              "Average damage/round: 14.2 vs. evil creatures, 20.4 vs. undead, and 8.1 vs. others.\n"
              "\n"
              "Clears rubble in 11 turns, magma veins in 44 turns, and doesn't affect quartz veins.\n");
}

TEST_F(InfoText, AWeaponTooHeavyToUse)
{
    p_ptr->stat_cur[A_STR] = p_ptr->stat_max[A_STR] = 10; // holds 14 lb
    object_type sword = make(K_SWORD);
    // Weights are in tenths of a pound, so this is 15 lb, just over what strength 10 can hold.
    sword.weight = 150;
    object_info(&sword, false);
    EXPECT_NE(text().find("Combat info:\nYou are too weak to use this weapon.\n"), std::string::npos)
        << text();
    EXPECT_EQ(color_of("You are too weak to use this weapon.\n"), COLOR_L_RED);
}

TEST_F(InfoText, DiggingFigures)
{
    object_type pick = make(K_SWORD);
    pick.tval = TV_DIGGER;
    pick.ident |= IDENT_KNOWN;
    // High enough to clear rubble in a single turn and to bring granite, the last rock in the
    // list, within reach.
    race.skills[SKILL_DIGGING] = 200;
    object_info(&pick, false);
    const std::string all = text();
    EXPECT_NE(all.find("Clears rubble in 1 turn, "), std::string::npos) << all;
    EXPECT_EQ(color_of("1 "), COLOR_L_GREEN);
    EXPECT_NE(all.find("and granite in "), std::string::npos) << all;

    // A weak digger stops at the first rock it cannot affect.
    pieces.clear();
    race.skills[SKILL_DIGGING] = 0;
    object_type sword = make(K_SWORD);
    sword.ident |= IDENT_KNOWN;
    object_info(&sword, false);
    EXPECT_NE(text().find(", and doesn't affect quartz veins.\n"), std::string::npos) << text();
    EXPECT_EQ(text().find("granite"), std::string::npos) << text();
    EXPECT_EQ(color_of("doesn't affect "), COLOR_L_RED);
}

TEST_F(InfoText, TheCharacterDumpIsTerse)
{
    object_type torch = make(K_TORCH);
    torch.ident |= IDENT_KNOWN;
    object_info(&torch, false);
    EXPECT_EQ(text(),
              "Radius 2 light, reduced when running out of fuel.  Refills other torches up to 5000 turns of "
              "fuel.\n");
    pieces.clear();
    object_info_chardump(&torch);
    EXPECT_EQ(text(), "Radius 2 light, reduced when running out of fuel.\n");

    // A potion's effect and nourishment: only the examine view tells them.
    kinds[K_POTION].effect = EF_CONFUSE;
    object_type potion = make(K_POTION);
    // Told as around 50 turns, half the stored value.
    potion.pval = 100;
    potion.ident |= IDENT_KNOWN;
    potion.dice_num = 0;
    pieces.clear();
    object_info(&potion, false);
    // A potion's nourishment is its pval, so the modifier section ends with its blank line.
    EXPECT_EQ(text(), "\nWhen drunk, it confuses you for 4d5+10 turns.\n\nNourishes for around 50 turns.\n");
    pieces.clear();
    object_info_chardump(&potion);
    // What remains is the blank line that the non-zero pval brings; the effect and the nourishment
    // are both left out.
    EXPECT_EQ(text(), "\n");

    kinds[K_RING].effect = EF_CONFUSE;
    kinds[K_RING].time_base = 50;
    object_type ring = make(K_RING);
    ring.ident |= IDENT_KNOWN;
    // Unlike a potion's effect, an activation does appear in the dump, together with the recharge
    // time taken from the kind's time_base.
    ring.flags4 = TR4_ACTIVATE;
    pieces.clear();
    object_info_chardump(&ring);
    EXPECT_EQ(text(), "When activated, it confuses you for 4d5+10 turns.\nTakes 50 turns to recharge.\n\n");
}

TEST_F(InfoText, HeaderWithOrigin)
{
    object_type potion = make(K_POTION);
    potion.origin = ORIGIN_FLOOR;
    // Depth is counted in levels of 50 feet, so 3 reads as 150 feet.
    potion.origin_depth = 3;
    object_info_header(&potion);
    EXPECT_EQ(text(), "A Potion\n(lying on the floor at 150 feet (level 3))\n\n");
    EXPECT_EQ(color_of("A Potion\n"), COLOR_L_BLUE);
}

} // namespace
