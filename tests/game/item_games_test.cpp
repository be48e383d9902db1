// Whole games over the real lib that use objects by their commands: a spellcaster quaffs,
// reads, aims, zaps, eats, refuels, studies and casts; a priest recites a prayer; a
// shopper browses a book in a store. Each seed is played twice and must end alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/quark.h"
#include "game/game_state.h"
#include "objects/knowledge.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/game_script.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

// The classes of lib/edit/p_class.txt.
constexpr int CLASS_THAUMATURGE = 1;
constexpr int CLASS_VOTARY = 2;

// Tags an object for every command: "@" and a digit, which the item prompt takes as the
// object's key wherever the pack has put it.
void tag(object_type *o, char digit)
{
    const char text[] = {'@', digit, '\0'};
    o->inscription = quark_add(text);
}

// Puts a known object of the named kind into the pack, tagged; its kind.
int give(int tval, const char *name, int number, char digit)
{
    const int k_idx = lookup_name(tval, name);
    EXPECT_GT(k_idx, 0) << name;
    if (k_idx <= 0) return 0;
    object_type o;
    object_prep(&o, k_idx);
    o.number = static_cast<byte>(number);
    object_aware(&o);
    object_known(&o);
    tag(&o, digit);
    inven_carry(&o);
    return k_idx;
}

// The first pack stack of the class, or null.
object_type *carried_tval(int tval)
{
    for (int i = 0; i < INVEN_PACK; i++)
        if (inventory[i].k_idx && inventory[i].tval == tval) return &inventory[i];
    return nullptr;
}

// The pack stack of the kind, or null.
object_type *carried(int k_idx)
{
    for (int i = 0; i < INVEN_PACK; i++)
        if (inventory[i].k_idx == k_idx) return &inventory[i];
    return nullptr;
}

int carried_number(int k_idx)
{
    const object_type *o = carried(k_idx);
    return o ? o->number : 0;
}

// What the pack and the equipment hold, slot by slot, and what the player has learned.
std::string pack_digest()
{
    std::string out;
    for (int i = 0; i < INVEN_TOTAL; i++) {
        const object_type &o = inventory[i];
        if (!o.k_idx) continue;
        out += std::to_string(i) + ":" + std::to_string(o.k_idx) + "x" + std::to_string(o.number) + "p" +
               std::to_string(o.pval) + "t" + std::to_string(o.timeout) + ";";
    }
    for (int s = 0; s < PY_MAX_SPELLS; s++)
        if (p_ptr->spell_flags[s])
            out += "s" + std::to_string(s) + "=" + std::to_string(p_ptr->spell_flags[s]);
    return out + " sp " + std::to_string(p_ptr->sp);
}

// One run of a seed: the keys played from the moment the character stands in the town,
// after set_up has given it what it needs.
struct item_game {
    u32b seed;
    int cls;
    std::function<void()> set_up;
    std::string keys;
};

// Plays the seed twice from the moment the character stands in the town; check runs on
// each game before it is torn down, and the two runs must show and leave the same, the
// pack and the spells included.
void play_twice(const item_game &g, const std::function<void(const whole_game &)> &check)
{
    twice_alike(
        {.seed = g.seed, .cls = g.cls},
        [&](whole_game &game) {
            game.key(0x1b); // nothing, at the first command prompt
            bool ready = false;
            game.on_wait = [&](int) {
                if (ready || !character_dungeon) return;
                ready = true;
                g.set_up();
                game.keys(g.keys.c_str());
            };
            EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
            game.on_wait = nullptr;
            EXPECT_TRUE(ready);
            check(game);
        },
        pack_digest);
}

TEST(ItemGames, AThaumaturgeUsesEveryKindOfObject)
{
    int mending = 0, lamplight = 0, wand = 0, rod = 0, ration = 0, lantern = 0, flask = 0;
    int potions = 0, rations = 0;
    const item_game g{
        .seed = 21,
        .cls = CLASS_THAUMATURGE,
        .set_up =
            [&] {
                // The kit holds the book, the potions and the rations; the rest is given.
                object_type *book = carried_tval(TV_BOOK);
                object_type *potion = carried_tval(TV_POTION);
                object_type *food = carried_tval(TV_FOOD);
                ASSERT_TRUE(book && potion && food);
                tag(book, '9');
                tag(potion, '8');
                tag(food, '5');
                mending = potion->k_idx;
                potions = potion->number;
                ration = food->k_idx;
                rations = food->number;
                lamplight = give(TV_SCROLL, "Lamplight", 1, '2');
                wand = give(TV_WAND, "Force Darts", 1, '3');
                carried(wand)->pval = 5;
                rod = give(TV_ROD, "Treasure Finding", 1, '4');
                lantern = give(TV_LIGHT, "Brass Lantern~", 1, '6');
                carried(lantern)->timeout = 1000;
                flask = give(TV_FLASK, "Flask~ of Lamp Oil", 1, '7');
                p_ptr->notice |= PN_COMBINE | PN_REORDER;
            },
        // Quaff, read, aim east, wield the lantern, refuel it, eat, learn the first spell,
        // cast it east, and last zap the rod, which is still recharging at the end.
        .keys = "q8r2a36w6F7E5G9am9a6z4",
    };
    play_twice(g, [&](const whole_game &) {
        EXPECT_EQ(carried_number(mending), potions - 1);
        EXPECT_EQ(carried_number(lamplight), 0);
        EXPECT_EQ(times_logged("You are surrounded by a white light."), 1);
        ASSERT_TRUE(carried(wand));
        EXPECT_EQ(carried(wand)->pval, 4);
        EXPECT_EQ(inventory[INVEN_LIGHT].k_idx, lantern);
        EXPECT_GT(inventory[INVEN_LIGHT].timeout, 7500); // the flask's oil, less what burnt since
        EXPECT_EQ(carried_number(flask), 0);
        EXPECT_EQ(carried_number(ration), rations - 1);
        EXPECT_EQ(times_logged("You have learned the spell of Arcane Dart."), 1);
        EXPECT_TRUE(p_ptr->spell_flags[0] & PY_SPELL_WORKED);
        ASSERT_TRUE(carried(rod));
        EXPECT_GT(carried(rod)->timeout, 0);
    });
}

TEST(ItemGames, AVotaryRecitesAPrayer)
{
    const item_game g{
        .seed = 22,
        .cls = CLASS_VOTARY,
        .set_up =
            [] {
                object_type *book = carried_tval(TV_PRAYER_BOOK);
                ASSERT_TRUE(book);
                tag(book, '9');
            },
        // The first prayer is learned by lot, the only one a new priest can; then recited.
        .keys = "G9p9a",
    };
    play_twice(g, [](const whole_game &) {
        EXPECT_EQ(times_logged("You have learned the prayer of Sense Malice."), 1);
        EXPECT_TRUE(p_ptr->spell_flags[0] & PY_SPELL_WORKED);
    });
}

// Stands the player on the entrance of store st of the town.
void stand_at_store(int st)
{
    for (int y = 0; y < DUNGEON_HGT; y++)
        for (int x = 0; x < DUNGEON_WID; x++)
            if (cave_feat[y][x] == FEAT_SHOP_FIRST + st) {
                monster_swap(p_ptr->pos_y, p_ptr->pos_x, y, x);
                return;
            }
    ADD_FAILURE() << "no entrance of store " << st;
}

// Whether one screen of the game shows both texts.
bool shown_together(const whole_game &game, const char *a, const char *b)
{
    for (const std::string &screen : game.screens)
        if (screen.find(a) != std::string::npos && screen.find(b) != std::string::npos) return true;
    return false;
}

TEST(ItemGames, TheClassBookIsBrowsedInAStore)
{
    const item_game g{
        .seed = 23,
        .cls = CLASS_THAUMATURGE,
        .set_up =
            [] {
                tag(carried_tval(TV_BOOK), '9');
                stand_at_store(0);
            },
        // Enter, browse the book, leave the spell list and the store.
        .keys = "_b9\x1b\x1b",
    };
    play_twice(g, [](const whole_game &game) {
        EXPECT_TRUE(shown_together(game, "Arcane Dart", "Store Inventory"));
        EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], FEAT_SHOP_FIRST);
    });

    // Left in the home, the book is examined there: its information, then its spells.
    const item_game home{
        .seed = 23,
        .cls = CLASS_THAUMATURGE,
        .set_up =
            [] {
                tag(carried_tval(TV_BOOK), '9');
                stand_at_store(STORE_IDX_HOME);
            },
        .keys = "_d9l \x1b\x1b",
    };
    play_twice(home, [](const whole_game &game) {
        EXPECT_TRUE(shown_together(game, "[Press any key to continue]", "Apprentice's Primer"));
        EXPECT_TRUE(shown_together(game, "Arcane Dart", "Home Inventory"));
        EXPECT_EQ(carried_tval(TV_BOOK), nullptr);
    });
}

} // namespace
