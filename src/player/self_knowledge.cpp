// The self knowledge screen. Its lines come from tables in the order they are shown: the
// timed states, then the properties of the four flag words gathered from the equipment and
// the character's own nature.
#include "player/self_knowledge.h"

#include <iterator>

#include "core/term.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/player_flags.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

namespace {

// The most lines the screen can have: every condition below at once.
constexpr int SELF_KNOWLEDGE_MAX = 81;

// One line for a timed effect, shown while its counter is not zero. The field timed is an index
// into p_ptr->timed.
struct timed_line {
    int timed;
    const char *text;
};

// A line for a bit of one of the four words (word 1-4).
struct flag_line {
    // Serves directly as the index into the array f of gather_flags, whose entry 0 stays unused so
    // that the numbers match.
    int word;
    u32b bits; // any of them
    const char *text;
};

// The order of the rows is the order on the screen. Each row is tested by itself, so afraid and
// terror can both show.
constexpr timed_line bad_states[] = {
    {TMD_BLIND, "You cannot see."},      {TMD_CONFUSED, "You are confused."},
    {TMD_AFRAID, "You are terrified."},  {TMD_TERROR, "You are terrified and feel the need to run away."},
    {TMD_CUT, "You are bleeding."},      {TMD_STUN, "You are stunned."},
    {TMD_POISONED, "You are poisoned."}, {TMD_HALLUC, "You are hallucinating."},
};

constexpr flag_line bad_powers[] = {
    {4, TR4_AGGRAVATE, "You aggravate monsters."},
    {4, TR4_TELEPORT, "Your position is very uncertain."},
};

constexpr timed_line good_states[] = {
    {TMD_BLESSED, "You feel righteous."},
    {TMD_HERO, "You feel heroic."},
    {TMD_SHERO, "You are in a battle rage."},
    {TMD_PROTEVIL, "You are protected from evil."},
    {TMD_SHIELD, "You are protected by a mystic shield."},
    {TMD_INVULN, "You are temporarily invulnerable."},
};

constexpr flag_line good_powers[] = {
    {4, TR4_SLOW_DIGEST, "Your appetite is small."},
    {4, TR4_FEATHER, "You land gently."},
    {4, TR4_REGEN, "You regenerate quickly."},
    {4, TR4_TELEPATHY, "You have ESP."},
    {4, TR4_SEE_INVIS, "You can see invisible creatures."},
    {4, TR4_FREE_ACT, "You have free action."},
    {3, TR3_HOLD_LIFE, "You have a firm hold on your life force."},
};

// The elements with an immunity (0 for none), a resistance and its timed form.
struct element_lines {
    // Poison has 0 here, which matches no flag word, so its null immune text is never reached.
    u32b immunity, resistance;
    int timed;
    const char *immune, *exceptional, *resistant;
};
// Each row yields at most one line, the strongest that applies, and so counts once in the total
// asserted below. A new element needs the resistance bits to be in word 3, the only word
// collect_lines tests for them.
constexpr element_lines elements[] = {
    {TR3_IM_ACID, TR3_RES_ACID, TMD_RESIST_ACID, "You are completely immune to acid.",
     "You resist acid exceptionally well.", "You are resistant to acid."},
    {TR3_IM_ELEC, TR3_RES_ELEC, TMD_RESIST_ELEC, "You are completely immune to lightning.",
     "You resist lightning exceptionally well.", "You are resistant to lightning."},
    {TR3_IM_FIRE, TR3_RES_FIRE, TMD_RESIST_FIRE, "You are completely immune to fire.",
     "You resist fire exceptionally well.", "You are resistant to fire."},
    {TR3_IM_COLD, TR3_RES_COLD, TMD_RESIST_COLD, "You are completely immune to cold.",
     "You resist cold exceptionally well.", "You are resistant to cold."},
    {0, TR3_RES_POIS, TMD_RESIST_POIS, nullptr, "You resist poison exceptionally well.",
     "You are resistant to poison."},
};

constexpr flag_line protections[] = {
    {3, TR3_RES_FEAR, "You are completely fearless."},
    {3, TR3_RES_LITE, "You are resistant to bright light."},
    {3, TR3_RES_DARK, "You are resistant to darkness."},
    {3, TR3_RES_BLIND, "Your eyes are resistant to blindness."},
    {3, TR3_RES_CONFU, "You are resistant to confusion."},
    {3, TR3_RES_SOUND, "You are resistant to sonic attacks."},
    {3, TR3_RES_SHARD, "You are resistant to blasts of shards."},
    {3, TR3_RES_NEXUS, "You are resistant to nexus attacks."},
    {3, TR3_RES_NETHR, "You are resistant to nether forces."},
    {3, TR3_RES_CHAOS, "You are resistant to chaos."},
    {3, TR3_RES_DISEN, "You are resistant to disenchantment."},
    {3, TR3_SUST_STR, "Your strength is sustained."},
    {3, TR3_SUST_INT, "Your intelligence is sustained."},
    {3, TR3_SUST_WIS, "Your wisdom is sustained."},
    {3, TR3_SUST_DEX, "Your dexterity is sustained."},
    {3, TR3_SUST_CON, "Your constitution is sustained."},
    {3, TR3_SUST_CHR, "Your charisma is sustained."},
};

// Where a row joins two bits, either modifier or both give a single line. Only the presence of a
// modifier is tested, not its sign, which is why the texts say "affected" and not better or worse.
constexpr flag_line modifiers[] = {
    {1, TR1_STR1 | TR1_STR2, "Your strength is affected by your equipment."},
    {1, TR1_INT1 | TR1_INT2, "Your intelligence is affected by your equipment."},
    {1, TR1_WIS1 | TR1_WIS2, "Your wisdom is affected by your equipment."},
    {1, TR1_DEX1 | TR1_DEX2, "Your dexterity is affected by your equipment."},
    {1, TR1_CON1 | TR1_CON2, "Your constitution is affected by your equipment."},
    {1, TR1_CHR1 | TR1_CHR2, "Your charisma is affected by your equipment."},
    {1, TR1_STEALTH1 | TR1_STEALTH2, "Your stealth is affected by your equipment."},
    {1, TR1_SEARCH1 | TR1_SEARCH2, "Your searching ability is affected by your equipment."},
    {1, TR1_INFRA1 | TR1_INFRA2, "Your infravision is affected by your equipment."},
    {1, TR1_TUNNEL1 | TR1_TUNNEL2, "Your digging ability is affected by your equipment."},
    {1, TR1_SPEED1 | TR1_SPEED2, "Your speed is affected by your equipment."},
    {1, TR1_BLOWS1 | TR1_BLOWS2, "Your attack speed is affected by your equipment."},
    {1, TR1_SHOTS1 | TR1_SHOTS2, "Your shooting speed is affected by your equipment."},
    {1, TR1_MIGHT1, "Your shooting might is affected by your equipment."},
};

constexpr flag_line weapon_powers[] = {
    {2, TR2_BRAND_ACID, "Your weapon melts your foes."},
    {2, TR2_BRAND_ELEC, "Your weapon shocks your foes."},
    {2, TR2_BRAND_FIRE, "Your weapon burns your foes."},
    {2, TR2_BRAND_COLD, "Your weapon freezes your foes."},
    {2, TR2_SLAY_ANIMAL, "Your weapon strikes at animals with extra force."},
    {2, TR2_SLAY_EVIL, "Your weapon strikes at evil with extra force."},
    {2, TR2_SLAY_UNDEAD, "Your weapon strikes at undead with holy wrath."},
    {2, TR2_SLAY_DEMON, "Your weapon strikes at demons with holy wrath."},
    {2, TR2_SLAY_ORC, "Your weapon is especially deadly against orcs."},
    {2, TR2_SLAY_TROLL, "Your weapon is especially deadly against trolls."},
    {2, TR2_SLAY_GIANT, "Your weapon is especially deadly against giants."},
    {2, TR2_SLAY_DRAGON, "Your weapon is especially deadly against dragons."},
    {2, TR2_KILL_DRAGON, "Your weapon is a great bane of dragons."},
    {2, TR2_KILL_DEMON, "Your weapon is a great bane of demons."},
    {2, TR2_KILL_UNDEAD, "Your weapon is a great bane of undead."},
    {4, TR4_BLESSED, "Your weapon has been blessed by the gods."},
    {4, TR4_IMPACT, "Your weapon can induce earthquakes."},
};

// The 4 stands for the lines on glowing hands, searching, new spells and recall, the 1 for the
// infrared line; collect_lines adds these without a table. In full: 8 + 2 + 6 + 4 + 1 + 7 + 5 + 17
// + 14 + 17 = 81. A new table row changes the sum by itself, but another direct add() must be
// counted here by hand.
static_assert(std::size(bad_states) + std::size(bad_powers) + std::size(good_states) + 4 + 1 +
                  std::size(good_powers) + std::size(elements) + std::size(protections) +
                  std::size(modifiers) + std::size(weapon_powers) ==
              SELF_KNOWLEDGE_MAX);

// The lines gathered so far.
struct line_list {
    // Holds pointers only. The texts are string literals from the tables and collect_lines, so
    // nothing has to be copied or freed.
    const char *line[SELF_KNOWLEDGE_MAX];
    int n = 0;

    // Does not check for a full list; the asserted total is what keeps n in range, provided each
    // table is added at most once per list.
    void add(const char *text) { line[n++] = text; }
    // N is deduced from the table passed in, so a table can grow without a count being kept beside
    // it.
    template <std::size_t N> void add_states(const timed_line (&rows)[N])
    {
        for (const timed_line &r : rows)
            if (p_ptr->timed[r.timed]) add(r.text);
    }
    template <std::size_t N> void add_flags(const u32b (&f)[5], const flag_line (&rows)[N])
    {
        // One shared bit is enough for a row with several, and the row still gives one line.
        for (const flag_line &r : rows)
            if (f[r.word] & r.bits) add(r.text);
    }
};

// The equipment's words and the character's own, as f[1] to f[4].
void gather_flags(bool full, u32b (&f)[5])
{
    // The character's own words form the base, and the items are then ORed onto them. No item can
    // therefore cancel a property that the character or another item gives.
    player_flags(&f[1], &f[2], &f[3], &f[4]);
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
        const object_type *o = &inventory[i];
        if (!o->k_idx) continue;
        // Starts from zero for each item, so no bits can carry over from the slot before.
        u32b g[5] = {};
        // Decides how much the screen reveals: with full set the item's whole flags count,
        // otherwise only what object_flags_known reports.
        if (full)
            object_flags(o, &g[1], &g[2], &g[3], &g[4]);
        else
            object_flags_known(o, &g[1], &g[2], &g[3], &g[4]);
        for (int w = 1; w <= 4; w++)
            f[w] |= g[w];
    }
}

// The order of the calls is the order of the lines on the screen, from bad states to weapon
// powers. Conditions with no timer or flag bit of their own are tested directly in between.
void collect_lines(bool full, line_list &out)
{
    u32b f[5] = {};
    gather_flags(full, f);

    out.add_states(bad_states);
    out.add_flags(f, bad_powers);
    out.add_states(good_states);
    if (p_ptr->confusing) out.add("Your hands are glowing dull red.");
    if (p_ptr->searching) out.add("You are looking around very carefully.");
    if (p_ptr->new_spells) out.add("You can learn some spells/prayers.");
    if (p_ptr->word_recall) out.add("You will soon be recalled.");
    // Either the race's own infravision or a modifier on the equipment is enough. The modifier
    // bits are tested again in the modifiers table, so such an item gives two lines.
    if (rp_ptr->infravision > 0 || (f[1] & (TR1_INFRA1 | TR1_INFRA2)))
        out.add("Your eyes are sensitive to infrared light.");
    out.add_flags(f, good_powers);
    for (const element_lines &e : elements) {
        // Both values are reduced to yes or no, so the time left makes no difference. A lasting
        // resistance together with a running timer gives the "exceptionally well" line, either
        // alone the plain one, and an immunity hides both.
        const bool resists = f[3] & e.resistance, timed = p_ptr->timed[e.timed];
        if (f[3] & e.immunity)
            out.add(e.immune);
        else if (resists && timed)
            out.add(e.exceptional);
        else if (resists || timed)
            out.add(e.resistant);
    }
    out.add_flags(f, protections);
    out.add_flags(f, modifiers);
    // The words tested are the joined ones, so bits from any worn item or from the character count
    // as well. The wielding slot only decides whether these lines appear at all.
    if (inventory[INVEN_WIELD].k_idx) out.add_flags(f, weapon_powers);
}

constexpr const char *HEADING = "     Your Attributes:";

} // namespace

// Collects all lines before touching the screen, then shows them page by page between screen_save
// and screen_load. Those two must stay paired on every way out, or the view underneath is not
// brought back.
void self_knowledge(bool full)
{
    line_list lines;
    collect_lines(full, lines);

    screen_save();
    Term_clear();
    int width, height;
    Term_get_size(&width, &height);
    // Row 0 stays blank and the heading takes row 1, so the text starts on row 2 of each page.
    int row = 1;
    prt(HEADING, row++, 0);
    for (int i = 0; i < lines.n; i++) {
        prt(lines.line[i], row++, 0);
        // On 24 rows the text fills rows 2 to 21, 20 lines a page, and the prompt goes on row 22;
        // all 81 lines would take five pages. The second test stops a list that exactly fills its
        // page from leading to an empty one.
        if (row == height - 2 && i + 1 < lines.n) {
            prt("-- more --", row, 0);
            inkey();
            // Each further page starts from a cleared screen with the heading repeated, since a
            // shorter last page would otherwise leave old lines standing below it.
            Term_clear();
            row = 1;
            prt(HEADING, row++, 0);
        }
    }
    // By now row is the one just below the last line, at most height - 2, so the final wait covers
    // no text.
    pause_line(row);
    screen_load();
}
