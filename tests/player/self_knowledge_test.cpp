// The self knowledge screen: which lines it shows and how it pages.
#include "player/self_knowledge.h"

#include <algorithm>

#include "objects/obj_flags.h"
#include "player/player_fixture.h"
#include "player/timed.h"
#include "support/golden.h"

namespace {

// Captures what the player would see: self_knowledge runs to its end inside show, while a hook on
// the terminal copies the screen at each wait for a key, so the tests read the pages afterwards.
class SelfKnowledge : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        // Each wait for a key sees one page.
        tt->on_xtra = [this](int request, int) {
            if (request != TERM_XTRA_EVENT && request != TERM_XTRA_IDLE) return;
            std::vector<std::string> rows;
            for (int y = 0; y < 24; y++)
                rows.push_back(rtrim(tt->wanted_row_text(y)));
            // Several waits can see the same screen. Dropping a repeat makes the number of pages
            // count distinct screens in a row, which the page checks rely on.
            if (!pages.empty() && pages.back() == rows) return;
            pages.push_back(rows);
            images.push_back(screen_image(*tt));
        };
    }

    // Shows the screen and leaves it with as many keys as it has pages.
    void show(bool full, int keys)
    {
        pages.clear();
        images.clear();
        // The keys are queued before the call because nobody can press them once it waits. The
        // check after it demands that the screen has used up all of them.
        for (int i = 0; i < keys; i++)
            tt->key(' ');
        self_knowledge(full);
        EXPECT_EQ(tt->script_left(), 0u);
    }

    bool shown(const std::string &line) const
    {
        for (const auto &page : pages)
            if (std::find(page.begin(), page.end(), line) != page.end()) return true;
        return false;
    }

    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> images;
};

TEST_F(SelfKnowledge, ResistancesByStrength)
{
    object_type &ring = wear(INVEN_LEFT, TV_RING, 1, 1);
    // Fire together with its timed form gives the doubled line, immunity to cold outranks both
    // resistances to it, and acid has the ring alone. The stronger line replaces the weaker one.
    kinds[ring.k_idx].flags3 = TR3_RES_FIRE | TR3_RES_COLD | TR3_IM_COLD | TR3_RES_ACID;
    p_ptr->timed[TMD_RESIST_FIRE] = 10;
    p_ptr->timed[TMD_RESIST_COLD] = 10;
    p_ptr->timed[TMD_RESIST_POIS] = 10;

    // Until the ring is known its properties are not.
    show(false, 1);
    EXPECT_FALSE(shown("You are resistant to acid."));
    EXPECT_TRUE(shown("You are resistant to poison.")) << "the timed form alone";

    show(true, 1);
    EXPECT_TRUE(shown("You resist fire exceptionally well."));
    EXPECT_FALSE(shown("You are resistant to fire."));
    EXPECT_TRUE(shown("You are completely immune to cold."));
    EXPECT_FALSE(shown("You resist cold exceptionally well."));
    EXPECT_TRUE(shown("You are resistant to acid."));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][1], "     Your Attributes:");
    EXPECT_EQ(pages[0][2], "You are resistant to acid.");
}

TEST_F(SelfKnowledge, ThirtyLinesPageOnce)
{
    // Fourteen timed states here and sixteen flags on the amulet, ten protections and six
    // sustains, make the thirty lines. Rows 2 to 21, between heading and prompt, have room for
    // twenty, so a second page is needed.
    for (int t : {TMD_BLIND, TMD_CONFUSED, TMD_AFRAID, TMD_TERROR, TMD_CUT, TMD_STUN, TMD_POISONED,
                  TMD_HALLUC, TMD_BLESSED, TMD_HERO, TMD_SHERO, TMD_PROTEVIL, TMD_SHIELD, TMD_INVULN})
        p_ptr->timed[t] = 5;
    object_type &amulet = wear(INVEN_NECK, TV_AMULET, 1, 1);
    kinds[amulet.k_idx].flags3 = 0x3FF00000u | 0x3Fu; // every protection but disenchantment, every sustain
    show(true, 2);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(pages[0][22], "-- more --");
    EXPECT_EQ(pages[1][1], "     Your Attributes:");
    expect_golden_text("self_knowledge_page1", images[0]);
    expect_golden_text("self_knowledge_page2", images[1]);
}

} // namespace
