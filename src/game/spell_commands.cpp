// The spell commands: a spell's failure chance and list line, the prompt that chooses a
// spell of a book, and browsing, learning and casting.
#include "game/spell_commands.h"

#include <algorithm>
#include <cctype>

#include "core/check.h"
#include "core/color.h"
#include "core/formatter.h"
#include "core/message_log.h"
#include "core/rand.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/class_spells.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"
#include "player/stats.h"
#include "player/timed.h"
#include "player/update.h"
#include "ui/command_repeat.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/text_out.h"

static constexpr u16b MSG_STUDY = 8;
static constexpr int SOUND_CAST_SPELL = 144;
// A spell level no character reaches: the class cannot use the spell.
static constexpr int SPELL_LEVEL_NEVER = 99;
// The columns the list gives a spell's information text.
static constexpr int SPELL_INFO_WIDTH = 20;

// The class's book type alone picks the side; any other type counts as prayers. The nouns, the
// verbs and the description row in browse_spell all depend on this one test.
static bool magic_books()
{
    return cp_ptr->book_tval == TV_BOOK;
}

const char *spell_noun()
{
    return magic_books() ? "spell" : "prayer";
}

const char *spell_verb()
{
    return magic_books() ? "cast" : "recite";
}

// Looks the spell up in the class's own table. The range check comes before the indexing, so the
// -1 and -2 that get_spell returns must be sorted out by the caller first.
static const spell_info &spell_costs(int spell)
{
    CRV_CHECK(spell >= 0 && spell < PY_MAX_SPELLS);
    return mp_ptr->spells[spell];
}

// The row of the failure tables for the casting statistic.
static int casting_stat_index()
{
    CRV_CHECK(cp_ptr->spell_stat >= 0 && cp_ptr->spell_stat < A_MAX);
    return std::clamp<int>(p_ptr->state.stat_ind[cp_ptr->spell_stat], 0, STAT_RANGE - 1);
}

int spell_chance(int spell)
{
    // A class without books leaves here, before its casting statistic and spell table are looked
    // at.
    if (!cp_ptr->book_tval) return 100;
    const spell_info &s = spell_costs(spell);
    const int i = casting_stat_index();

    // Each level above the spell's own takes 3 off, and each level below it adds 3. With fail 40,
    // spell level 5, player level 10 and an adjustment of 3 this gives 40 - 15 - 3 = 22; lacking 3
    // mana then adds 15, for 37.
    int chance = s.fail - 3 * (p_ptr->level - s.level) - adj_mag_stat[i];
    if (s.mana > p_ptr->sp) chance += 5 * (s.mana - p_ptr->sp);

    // The statistic sets the floor, but only a class with CF_ZERO_FAIL can have one below 5.
    int least = adj_mag_fail[i];
    if (!(cp_ptr->flags & CF_ZERO_FAIL) && least < 5) least = 5;

    if (p_ptr->state.icky_wield) chance += 25;
    if (p_ptr->state.afraid) chance += 20;
    // The cap is applied last, so 50 wins even over a higher floor. Penalties added above this
    // line are held by it; those below are not.
    chance = std::min(std::max(chance, least), 50);

    // Stunning and amnesia can carry the chance past the usual cap.
    if (p_ptr->timed[TMD_STUN] > 50)
        chance += 25;
    else if (p_ptr->timed[TMD_STUN])
        chance += 15;
    // Doubling comes after the stun penalty and so doubles that too: 50 with heavy stunning is 75,
    // then 150, which the last line cuts to 95.
    if (p_ptr->timed[TMD_AMNESIA]) chance *= 2;
    return std::min(chance, 95);
}

// The order of the tests matters. An illegible spell is refused even for browsing, and one above
// the player's level or forgotten can only be browsed. Of the rest, a learned spell passes when
// known is true and an unlearned one when it is false, so a spell cannot be studied twice.
bool spell_okay(int spell, bool known, bool browse)
{
    const spell_info &s = spell_costs(spell);
    if (s.level >= SPELL_LEVEL_NEVER) return false;
    if (s.level > p_ptr->level) return browse;
    const byte flags = p_ptr->spell_flags[spell];
    if (flags & PY_SPELL_FORGOTTEN) return browse;
    if (flags & PY_SPELL_LEARNED) return known || browse;
    return !known || browse;
}

// The comment of a spell's list line, with its leading blank, and its colour.
static byte spell_comment(int spell, char *buf, std::size_t len)
{
    const byte flags = p_ptr->spell_flags[spell];
    const char *fixed = nullptr;
    byte attr = COLOR_WHITE;
    // Tested before the learned flag, so that a spell with both flags set is listed as forgotten.
    if (flags & PY_SPELL_FORGOTTEN) {
        fixed = " forgotten", attr = COLOR_YELLOW;
    } else if (!(flags & PY_SPELL_LEARNED)) {
        if (spell_costs(spell).level > p_ptr->level)
            fixed = " difficult", attr = COLOR_RED;
        else
            fixed = " unknown", attr = COLOR_L_BLUE;
    } else if (!(flags & PY_SPELL_WORKED)) {
        fixed = " untried", attr = COLOR_L_GREEN;
    }
    // A learned spell that has worked has no fixed comment and shows its information instead, in
    // at most 21 bytes: the 20 columns and the terminator.
    if (fixed)
        strnfmt(buf, len, "%s", fixed);
    else
        get_spell_info(cp_ptr->book_tval, spell, buf, std::min<std::size_t>(len, SPELL_INFO_WIDTH + 1));
    return attr;
}

void print_spells(const int *spells, int count, int row, int col)
{
    prt("", row, col);
    // The offsets match the row format below: two blanks, letter, bracket and blank fill 5
    // columns, and the name's 30 bring the level to column 35.
    put_str("Name", row, col + 5);
    put_str("Lv Mana Fail Info", row, col + 35);
    for (int i = 0; i < count; i++) {
        const int spell = spells[i];
        const spell_info &s = spell_costs(spell);
        // The letter is the position in the list, not the spell number. get_spell turns it back
        // through the same array, so an illegible spell must still take up its row and letter.
        const char letter = static_cast<char>('a' + i);
        char line[160];
        if (s.level >= SPELL_LEVEL_NEVER) {
            strnfmt(line, sizeof(line), "  %c) %-30s", letter, "(illegible)");
            c_prt(COLOR_L_DARK, line, row + 1 + i, col);
            continue;
        }
        char comment[80];
        const byte attr = spell_comment(spell, comment, sizeof(comment));
        strnfmt(line, sizeof(line), "  %c) %-30s%2d %4d %3d%%%s", letter,
                get_spell_name(cp_ptr->book_tval, spell), s.level, s.mana, spell_chance(spell), comment);
        c_prt(attr, line, row + 1 + i, col);
    }
    prt("", row + 1 + count, col);
}

// The spells in the book's slots, in slot order; how many.
static int book_spells(const object_type *book, int spells[SPELLS_PER_BOOK])
{
    // Slots with a negative index are skipped and the rest packed together, so the letters of the
    // list have no gaps.
    int count = 0;
    for (int slot = 0; slot < SPELLS_PER_BOOK; slot++) {
        const int spell = get_spell_index(book, slot);
        if (spell >= 0) spells[count++] = spell;
    }
    return count;
}

// A stored answer of a repeated command, taken when it is a spell of the book that may
// still be chosen. Anything else (another book's spell, a number out of range, a spell
// no longer allowed) is dropped so that the player is asked.
static bool repeated_spell(const int *spells, int count, bool known, bool browse, int *spell)
{
    int stored;
    if (!repeat_pull(&stored)) return false;
    if (std::find(spells, spells + count, stored) != spells + count && spell_okay(stored, known, browse)) {
        *spell = stored;
        return true;
    }
    repeat_clear();
    return false;
}

// Shows or hides the list over a saved screen.
static void toggle_list(bool *shown, const int *spells, int count)
{
    if (*shown) {
        screen_load();
    } else {
        screen_save();
        print_spells(spells, count, 1, 20);
    }
    *shown = !*shown;
}

int get_spell(const object_type *book, const char *verb, bool known, bool browse)
{
    const char *noun = spell_noun();
    int spells[SPELLS_PER_BOOK];
    const int count = book_spells(book, spells);

    int spell = -1;
    if (repeated_spell(spells, count, known, browse, &spell)) return spell;

    // This is also true for a book without spells, so from here on count is at least 1 and the
    // last letter in the prompt is valid.
    if (std::none_of(spells, spells + count, [&](int s) { return spell_okay(s, known, browse); })) {
        msg_format("You cannot learn any %ss in that book.", noun);
        return -2;
    }

    const bool show_lists = op_ptr->opt[OPT_show_lists];
    bool shown = false;
    if (browse || show_lists) toggle_list(&shown, spells, count);

    char prompt[160];
    strnfmt(prompt, sizeof(prompt), "(%^ss a-%c%s, ESC=exit) %^s which %s? ", noun,
            static_cast<char>('a' + count - 1), show_lists ? "" : ", *=List", verb, noun);

    bool chosen = false;
    char choice;
    while (!chosen && get_com(prompt, &choice)) {
        // When lists are always shown these keys are not taken here; they fall below 'a' and get
        // the bell as illegal choices.
        if (!show_lists && (choice == ' ' || choice == '*' || choice == '?')) {
            toggle_list(&shown, spells, count);
            continue;
        }
        // The character functions need a non-negative value, hence the cast. A capital picks the
        // same spell but asks first: 'C' gives index 2 and a question with mana and failure
        // chance.
        const unsigned char key = static_cast<unsigned char>(choice);
        const bool ask = std::isupper(key);
        const int i = std::tolower(key) - 'a';
        if (i < 0 || i >= count) {
            bell("Illegal spell choice!");
            continue;
        }
        spell = spells[i];
        if (!spell_okay(spell, known, browse)) {
            bell("Illegal spell choice!");
            msg_format("You may not %s that %s.", verb, noun);
            continue;
        }
        if (ask) {
            char question[160];
            strnfmt(question, sizeof(question), "%^s %s (%d mana, %d%% fail)? ", verb,
                    get_spell_name(cp_ptr->book_tval, spell), spell_costs(spell).mana, spell_chance(spell));
            if (!get_check(question)) continue;
        }
        chosen = true;
    }
    // Undoes the screen save of a list still open; without it the saved screen would not be
    // restored.
    if (shown) screen_load();
    // The flag decides, not the spell variable, which may still hold a pick that was refused or
    // not confirmed.
    if (!chosen) return -1;
    // Only a completed choice is stored, for repeated_spell to take up later.
    repeat_push(spell);
    return spell;
}

void browse_spell(int spell)
{
    char comment[80];
    const byte attr = spell_comment(spell, comment, sizeof(comment));
    const char *name = get_spell_name(cp_ptr->book_tval, spell);

    screen_save();
    prt("", 0, 0);
    Term_gotoxy(0, 0);
    text_out_hook = text_out_to_screen;
    if (comment[0])
        text_out_c(attr, "%^s (%s)", name, comment + 1);
    else
        text_out_c(attr, "%^s", name);
    // Both realms number their spells from 0 but share one table of descriptions, with the prayers
    // after the spells: prayer 3 is row PY_MAX_SPELLS + 3.
    const int row = spell + (magic_books() ? 0 : PY_MAX_SPELLS);
    const char *desc = (s_info && z_info && row < z_info->s_max) ? s_text + s_info[row].text : "";
    text_out("\n\n   ");
    // Passed as an argument, so that a percent sign in the description is not read as a format.
    text_out("%s", desc);
    text_out_c(COLOR_L_BLUE, "\n\n[Press any key to continue]\n");
    anykey();
    screen_load();
}

void do_cmd_browse_aux(const object_type *book)
{
    object_kind_track(book->k_idx);
    handle_stuff();
    for (;;) {
        // With both flags true every spell but an illegible one may be picked. Escape and a book
        // with nothing to show both come back negative and end the loop.
        const int spell = get_spell(book, "browse", true, true);
        if (spell < 0) break;
        browse_spell(spell);
    }
}

int spell_choose_new(const object_type *book)
{
    // Folds the -2 for a book with nothing to learn into -1, the one failure value callers see.
    if (cp_ptr->flags & CF_CHOOSE_SPELLS) return std::max(get_spell(book, "study", false, false), -1);

    int spells[SPELLS_PER_BOOK];
    const int count = book_spells(book, spells);
    // Each learnable spell in turn takes the choice with a chance of one in how many
    // came so far, which leaves every one equally likely.
    int choice = -1, seen = 0;
    for (int i = 0; i < count; i++) {
        if (!spell_okay(spells[i], false, false)) continue;
        // The count is raised first, so the first candidate is always taken. With three, the
        // second replaces it half the time and the third a third of the time, leaving each 1 in 3.
        if (Rand_div(static_cast<u32b>(++seen)) == 0) choice = spells[i];
    }
    if (choice < 0) msg_format("You cannot learn any %ss in that book.", spell_noun());
    return choice;
}

void spell_learn(int spell)
{
    CRV_CHECK(spell >= 0 && spell < PY_MAX_SPELLS);
    const char *noun = spell_noun();
    p_ptr->spell_flags[spell] |= PY_SPELL_LEARNED;
    // The first empty entry takes the spell, which keeps the array in the order of learning.
    // Without the break the spell would fill every empty entry.
    for (byte &entry : p_ptr->spell_order) {
        if (entry != SPELL_ORDER_EMPTY) continue;
        entry = static_cast<byte>(spell);
        break;
    }
    message_format(MSG_STUDY, 0, "You have learned the %s of %s.", noun,
                   get_spell_name(cp_ptr->book_tval, spell));
    p_ptr->new_spells--;
    if (p_ptr->new_spells > 0)
        msg_format("You can learn %d more %s%s.", p_ptr->new_spells, noun, p_ptr->new_spells != 1 ? "s" : "");
    p_ptr->redraw |= PR_STUDY | PR_OBJECT;
}

// Pays the spell's mana; a caster short of it faints for a time that grows with the
// shortfall, and may damage constitution.
static void spell_pay(int mana)
{
    if (mana <= p_ptr->sp) {
        p_ptr->sp = static_cast<s16b>(p_ptr->sp - mana);
    } else {
        // Must be worked out before the mana is set to zero.
        const int shortfall = mana - p_ptr->sp;
        p_ptr->sp = 0;
        p_ptr->sp_frac = 0;
        msg_print("You faint from the effort!");
        // Lacking 3 mana, the draw is 0 to 15 and the paralysis 1 to 16.
        inc_timed(TMD_PARALYZED, 1 + static_cast<int>(Rand_div(static_cast<u32b>(5 * shortfall + 1))), true);
        // Half of all faints harm constitution and a quarter of those do so for good, 1 faint in
        // 8.
        if (Rand_div(2) == 0) {
            const bool permanent = Rand_div(4) == 0;
            msg_print("You have damaged your health!");
            dec_stat(A_CON, permanent);
        }
    }
    p_ptr->redraw |= PR_MANA;
}

bool spell_cast(int spell)
{
    const spell_info &s = spell_costs(spell);
    if (s.mana > p_ptr->sp) {
        msg_format("You do not have enough mana to %s.",
                   magic_books() ? "cast this spell" : "recite this prayer");
        // Drops keys typed ahead, so that none of them answers the question by accident.
        flush();
        if (!get_check("Attempt it anyway? ")) return false;
    }

    // A failed casting skips the effect and the first-cast experience but still reaches the
    // payment below.
    if (static_cast<int>(Rand_div(100)) < spell_chance(spell)) {
        flush_fail();
        msg_print("You failed to concentrate hard enough!");
    } else {
        // A spell whose own prompt was cancelled costs nothing.
        if (!cast_spell(cp_ptr->book_tval, spell)) return false;
        sound(SOUND_CAST_SPELL);
        // The flag makes this a single reward for the first success: a level 5 spell with exp 4
        // gives 20 points, once.
        if (!(p_ptr->spell_flags[spell] & PY_SPELL_WORKED)) {
            p_ptr->spell_flags[spell] |= PY_SPELL_WORKED;
            gain_exp(static_cast<s32b>(s.level) * s.exp);
            p_ptr->redraw |= PR_OBJECT;
        }
    }
    // Paid only after the effect, since a cancelled spell has to return before any mana is taken.
    spell_pay(s.mana);
    return true;
}
