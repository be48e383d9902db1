// The object tests' world with its eight stores: the general store's staples and a row of
// potions for the other stores to stock, two owners per store and a player with gold.
#pragma once

#include <vector>

#include "objects/store.h"
#include "support/object_world.h"

class StoreWorld : public ObjectWorld {
public:
    void SetUp() override;

    // Kinds added to the object world's, from index K_COUNT on.
    int k_ration = 0, k_lantern = 0, k_scroll_light = 0, k_scroll_word = 0, k_flask = 0, k_spike = 0;
    int k_shot = 0, k_bolt = 0, k_shovel = 0, k_pick = 0, k_cloak = 0, k_polearm = 0;
    int k_magic_book = 0, k_prayer_book = 0, k_boots = 0;
    int k_first_potion = 0; // POTION_KINDS potions of distinct subclasses, worth 50 each
    static constexpr int POTION_KINDS = 30;

    // Fills the store's table with the row of potions.
    void stock_table_with_potions(int st);
    // A store object of the kind, known and marked as stock.
    object_type stock_object(int k_idx);

    std::vector<owner_type> owners;
};
