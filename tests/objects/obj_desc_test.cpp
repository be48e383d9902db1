// Object names as the player reads them, one golden table of objects and their names.
#include "objects/obj_desc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/quark.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/object_world.h"

namespace {

// Builds objects from the fixture's kinds, has them described and compares the exact text, or the
// marks that describing leaves behind. SetUp adds flavour records and a pool of their texts to the
// base world, points the global tables at both and ties the potion, ring and rod kinds to them.
// The tests then change an object, a kind or an option and mostly read the result through name_of.
// Awareness, options and the seen marks are shared state, so a test that needs a given value has
// to set it before the call.
class Naming : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        quarks_init();
        // The pool starts with one terminator, so offset 0 is an empty text. "Azure" then lands at
        // 1, "Copper" at 7 and "Steel" at 14.
        flavour_texts.assign(1, '\0');
        flavours.assign(4, flavor_type{});
        add_flavour(1, TV_POTION, "Azure");
        add_flavour(2, TV_RING, "Copper");
        add_flavour(3, TV_ROD, "Steel");
        // The addresses are taken after the last add_flavour, because growing the string can move
        // its bytes and leave an earlier pointer dangling.
        flavor_info = flavours.data();
        flavor_text = flavour_texts.data();
        kinds[K_POTION].flavour = 1;
        kinds[K_RING].flavour = 2;
        kinds[K_ROD].flavour = 3;
    }
    void add_flavour(int i, byte tval, const char *text)
    {
        flavours[i].tval = tval;
        // The offset is the pool's size before the text goes in; the terminator has to be added by
        // hand, since appending a C string leaves it out.
        flavours[i].text = static_cast<u32b>(flavour_texts.size());
        flavour_texts += text;
        flavour_texts.push_back('\0');
    }
    // An extra kind of the fixture's pools.
    int add_kind(byte tval, byte sval, const char *name, s16b ac = 0)
    {
        object_kind k{};
        k.tval = tval;
        k.sval = sval;
        k.ac = ac;
        k.cost = 10;
        // The three-argument form hides the one in the base class, so the call must name
        // ObjectWorld to reach it.
        return ObjectWorld::add_kind(k, name);
    }
    std::vector<flavor_type> flavours;
    // Owns the bytes flavor_text points into, so it must not grow once SetUp has published the
    // address.
    std::string flavour_texts;
};

std::string name_of(const object_type &o, bool prefix, int mode)
{
    // Room for 119 characters and the terminator; a longer name would come back cut, so a new
    // golden text has to fit.
    char buf[120];
    object_desc(buf, sizeof(buf), &o, prefix, mode);
    return buf;
}

TEST_F(Naming, GoldenNames)
{
    const int staff = add_kind(TV_STAFF, 1, "Light");
    kinds[staff].flavour = 3; // every device has a flavour once they are dealt
    // The staff and the wand borrow flavours made for other classes. Their expected names show the
    // kind's name instead, because show_flavors is off.
    kinds[K_WAND].flavour = 2;
    const int book = add_kind(TV_BOOK, 0, "[Magic for Beginners]");
    const int prayers = add_kind(TV_PRAYER_BOOK, 0, "[Words of Wisdom]");
    const int bow = add_kind(TV_BOW, 13, "& Long Bow~");
    const int pouch = add_kind(TV_JUNK, 1, "& Broken Pouch~");
    const int shield = add_kind(TV_SHIELD, 2, "& Leather Shield~", 8);

    struct name_case {
        const char *want;
        int kind;
        bool prefix;
        int mode;
        // Runs on a freshly made object just before it is named, and may also alter the shared
        // kinds or options.
        std::function<void(object_type &)> change;
    };
    // Cases without a change still need something to call, since calling an empty std::function
    // throws.
    const auto none = [](object_type &) {};
    // Several cases come in pairs that differ in one input. The shield reads [8] until IDENT_KNOWN
    // reveals its +2, and the artifact hammer passes for a plain (8d8) one until it is known. A
    // ring with to-hit alone shows (+5), while a sword with to-damage alone shows both figures,
    // (+0,+3). For three rods the number charging follows the timeout: 15 gives 2 and 45 gives 3,
    // the whole stack.
    const name_case cases[] = {
        {"an Azure Potion", K_POTION, true, ODESC_FULL, [this](object_type &) { kinds[K_POTION].aware = 0; }},
        {"3 Azure Potions", K_POTION, true, ODESC_FULL,
         [this](object_type &o) { kinds[K_POTION].aware = 0, o.number = 3; }},
        {"a Potion of Speed", K_POTION, true, ODESC_FULL, none},
        {"no more Potions of Speed", K_POTION, true, ODESC_FULL, [](object_type &o) { o.number = 0; }},
        {"Potions of Speed", K_POTION, false, ODESC_PLURAL, none},
        {"an Azure Potion of Speed", K_POTION, true, ODESC_BASE,
         [](object_type &) { op_ptr->opt[OPT_show_flavors] = true; }},
        {"a Staff of Light", staff, true, ODESC_BASE, none},
        {"2 Staves of Light", staff, true, ODESC_BASE, [](object_type &o) { o.number = 2; }},
        {"4 Broken Pouches", pouch, true, ODESC_BASE, [](object_type &o) { o.number = 4; }},
        {"2 Daggers", K_DAGGER, true, ODESC_BASE, [](object_type &o) { o.number = 2; }},
        {"a Book of Spells [Magic for Beginners]", book, true, ODESC_FULL, none},
        {"a Holy Book of Prayers [Words of Wisdom]", prayers, true, ODESC_FULL, none},
        {"a Long Bow (x3)", bow, true, ODESC_COMBAT, none},
        {"a Long Sword (2d5) (+0,+3)", K_SWORD, true, ODESC_FULL,
         [](object_type &o) { o.to_dam = 3, o.ident |= IDENT_KNOWN; }},
        {"a Ring of Strength (+5)", K_RING, true, ODESC_FULL,
         [](object_type &o) { o.to_hit = 5, o.ident |= IDENT_KNOWN; }},
        {"a Leather Shield [8]", shield, true, ODESC_FULL, [](object_type &o) { o.to_ac = 2; }},
        {"a Leather Shield [8,+2]", shield, true, ODESC_FULL,
         [](object_type &o) { o.to_ac = 2, o.ident |= IDENT_KNOWN; }},
        {"3 Rods of Treasure Location (2 charging)", K_ROD, true, ODESC_FULL,
         [](object_type &o) { o.number = 3, o.timeout = 15, o.ident |= IDENT_KNOWN; }},
        {"3 Rods of Treasure Location (3 charging)", K_ROD, true, ODESC_FULL,
         [](object_type &o) { o.number = 3, o.timeout = 45, o.ident |= IDENT_KNOWN; }},
        {"a Wand of Stinking Cloud (7 charges)", K_WAND, true, ODESC_FULL,
         [](object_type &o) { o.pval = 7, o.ident |= IDENT_KNOWN; }},
        {"a Wooden Torch (2500 turns)", K_TORCH, true, ODESC_FULL, [](object_type &o) { o.timeout = 2500; }},
        {"a Small wooden chest (Locked)", K_CHEST, true, ODESC_FULL,
         [](object_type &o) { o.pval = 6, o.ident |= IDENT_KNOWN; }},
        {"a Small wooden chest (Poison Needle)", K_CHEST, true, ODESC_FULL,
         [](object_type &o) { o.pval = 2, o.ident |= IDENT_KNOWN; }},
        {"a Small wooden chest (empty)", K_CHEST, true, ODESC_COMBAT,
         [](object_type &o) { o.pval = 0, o.ident |= IDENT_KNOWN; }},
        {"The Great Hammer 'Tester' (9d9) (+0,+0)", K_HAMMER, true, ODESC_FULL,
         [](object_type &o) { o.name1 = 16, o.dice_num = o.dice_sides = 9, o.ident |= IDENT_KNOWN; }},
        {"a Great Hammer (8d8)", K_HAMMER, true, ODESC_FULL, [](object_type &o) { o.name1 = 16; }},
        {"a Long Sword (2d5) {foo, magical}", K_SWORD, true, ODESC_FULL,
         [](object_type &o) { o.pseudo = INSCRIP_MAGICAL, o.inscription = quark_add("foo"); }},
        {"a Long Sword (2d5) {foo}", K_SWORD, true, ODESC_FULL,
         [](object_type &o) { o.inscription = quark_add("foo"); }},
        {"a Long Sword (2d5)", K_SWORD, true, ODESC_FULL | ODESC_NO_INSCRIPTION,
         [](object_type &o) { o.inscription = quark_add("foo"); }},
        {"a Long Sword of Sharpness (2d5) (+4,+0)", K_SWORD, true, ODESC_FULL,
         [](object_type &o) { o.name2 = 1, o.to_hit = 4, o.ident |= IDENT_KNOWN; }},
        {"17 gold pieces worth of copper", K_GOLD, true, ODESC_FULL, [](object_type &o) { o.pval = 17; }},
    };
    for (const name_case &c : cases) {
        // Changes made by earlier cases outlive their object, so the option and the potion's
        // awareness are set again each time. Otherwise the aware = 0 of the first cases would turn
        // "a Potion of Speed" into an Azure one.
        op_ptr->opt[OPT_show_flavors] = false;
        kinds[K_POTION].aware = 1;
        object_type o = make(c.kind);
        c.change(o);
        EXPECT_EQ(name_of(o, c.prefix, c.mode), c.want);
    }
}

TEST_F(Naming, AShortBufferCutsTheNameAndEndsIt)
{
    object_type o = make(K_SWORD);
    char buf[8];
    // Filling the buffer with a visible character shows that the terminator at index 7 was written
    // by the call and was not there before.
    std::memset(buf, 'x', sizeof(buf));
    const std::size_t n = object_desc(buf, sizeof(buf), &o, true, ODESC_FULL);
    EXPECT_STREQ(buf, "a Long ");
    // The result is the length stored, 7 characters in 8 bytes, not the length the full name would
    // have had.
    EXPECT_EQ(n, 7u);
}

TEST_F(Naming, DescribingMarksKindsAndEgosSeen)
{
    op_ptr->opt[OPT_squelch_worthless] = true;
    // With the squelch option on, a cost of 0 makes the potion worthless, while the torch at 5
    // must be marked as seen and nothing more.
    kinds[K_POTION].cost = 0;
    kinds[K_TORCH].cost = 5;
    object_type potion = make(K_POTION), torch = make(K_TORCH), sword = make(K_SWORD);
    sword.name2 = 1;
    // The name is thrown away; describing is done here for its side effects on the kind.
    name_of(potion, true, ODESC_FULL);
    name_of(torch, true, ODESC_FULL);
    EXPECT_TRUE(kinds[K_POTION].seen && kinds[K_POTION].squelch) << "a worthless kind is squelched";
    EXPECT_TRUE(p_ptr->notice & PN_SQUELCH);
    EXPECT_TRUE(kinds[K_TORCH].seen);
    EXPECT_FALSE(kinds[K_TORCH].squelch);
    name_of(sword, true, ODESC_FULL);
    EXPECT_FALSE(egos[1].seen) << "an ego not yet known";
    // Same sword, same ego: the identification mark is the one thing that differs between the two
    // checks.
    sword.ident |= IDENT_KNOWN;
    name_of(sword, true, ODESC_FULL);
    EXPECT_TRUE(egos[1].seen);

    kinds[K_POTION].aware = 0;
    // The first description above already set this mark, so it has to be cleared for the last
    // check to mean anything.
    kinds[K_POTION].seen = 0;
    name_of(potion, true, ODESC_FULL);
    EXPECT_FALSE(kinds[K_POTION].seen) << "an unaware kind is not yet seen";
}

TEST_F(Naming, KindNamesForMenus)
{
    char buf[80];
    kinds[K_POTION].aware = 0;
    object_kind_name(buf, sizeof(buf), K_POTION, false);
    EXPECT_STREQ(buf, "Azure");
    // True as the last argument asks for the real name although the kind is still unaware; the
    // dagger has no flavour to hide behind and gives its name without it.
    object_kind_name(buf, sizeof(buf), K_POTION, true);
    EXPECT_STREQ(buf, "Speed");
    object_kind_name(buf, sizeof(buf), K_DAGGER, false);
    EXPECT_STREQ(buf, "Dagger");
}

} // namespace
