// The savefile blocks of the game state over a game started from the shipped lib: their
// layouts against bytes built by hand, a round trip of every block into a freshly
// started game, and the readers' checks and repairs.
#include "save/save_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/message_log.h"
#include "core/quark.h"
#include "core/rand.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/init.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "data/paths.h"
#include "data/quests.h"
#include "core/file.h"
#include "game/game_command.h"
#include "game/game_state.h"
#include "objects/flavor.h"
#include "objects/inscription.h"
#include "objects/object_info.h"
#include "objects/randart.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "save/save_buffer.h"
#include "save/savefile.h"
#include "support/content.h"
#include "support/save_bytes.h"
#include "support/started_game.h"
#include "ui/target_dir.h"
#include "ui/window_flags.h"
#include "world/generate.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/town.h"

namespace {

// The game-state rows of the block table.
constexpr int STATE_BLOCKS = 13;

// The fields of a player block, as the tests build it by hand.
struct player_fields {
    // Version 2 adds the social class at birth to the block; version 1 is built without it and is
    // two bytes shorter.
    u32b version = 2;
    int race = 1, class_idx = 1, sex = 1;
    int level = 20, max_level = 22, max_depth = 9;
    int social_class = 40;
    // Written as a count ahead of the effects, so a test can claim more or fewer than the program
    // has.
    int timed_count = TMD_MAX;
};

// Pairs one known state with the bytes expected for it: set_state fills the globals and
// player_bytes spells out the same values by hand. A number changed in one has to be changed in
// the other, or the layout test fails.
class StateBlocks : public StartedGame {
protected:
    // A character in the middle of a game, touching every field the blocks keep.
    void set_state()
    {
        Rand_state_init(1234);
        Rand_quick = false; // as a game in play draws
        // A few draws move the generator on from its seeding, so the state that is saved is one
        // from the middle of a game.
        for (int i = 0; i < 10; i++)
            Rand_div(1000);

        op_ptr->delay_factor = 3;
        op_ptr->hitpoint_warn = 4;
        lazymove_delay = 25;
        op_ptr->opt[OPT_rogue_like_commands] = true;
        op_ptr->opt[OPT_quick_messages] = false;
        // Needed for the random artifact block to have any content: with this option off its
        // writer gives an empty string.
        op_ptr->opt[OPT_adult_randarts] = true;
        // Subwindow 1 is used because the reader strips flags from window 0, the main one.
        op_ptr->window_flag[1] = PW_INVEN | PW_EQUIP;

        // More messages than the 80 that come back after a load, so the round trip also shows
        // which end is dropped. The type follows the number: message 99 has type 3.
        for (int i = 0; i < 100; i++)
            message_add(("message " + std::to_string(i)).c_str(), static_cast<u16b>(i % 4));

        monster_race *race = &r_info[3];
        monster_lore *l = &l_list[3];
        l->times_seen = 7;
        // A negative total shows that the sign survives the trip.
        l->kills_total = -2;
        l->times_woken = 9;
        l->spell_casts = 4;
        l->blows_seen[2] = 1;
        // Only flags the race really has are marked as known, since others do not come back from a
        // save and load.
        l->known_flags[0] = race->flags0;
        l->known_spell_flags[1] = race->spell_flags1;
        race->max_num = 0;

        k_info[5].aware = 1;
        k_info[5].tried = 1;
        k_info[6].squelch = 1;
        k_info[7].seen = 1;
        q_list[0].level = 99;
        q_list[1].level = 100;
        a_info[2].cur_num = 1;

        my_strcpy(op_ptr->full_name, "Tessaly", sizeof op_ptr->full_name);
        player_type *p = p_ptr;
        my_strcpy(p->died_from, "a falling rock", sizeof p->died_from);
        my_strcpy(p->history, "Born under a low roof.", sizeof p->history);
        const player_fields f;
        p->race = static_cast<byte>(f.race);
        p->class_idx = static_cast<byte>(f.class_idx);
        p->sex = static_cast<byte>(f.sex);
        p->hit_die = 11;
        p->exp_factor = 130;
        p->age = 30;
        p->height = 70;
        p->weight = 180;
        // The three rows of stats differ by one at each index, so a block that swapped maximum,
        // current and birth values would not match.
        for (int i = 0; i < A_MAX; i++) {
            p->stat_max[i] = static_cast<s16b>(10 + i);
            p->stat_cur[i] = static_cast<s16b>(9 + i);
            p->stat_birth[i] = static_cast<s16b>(8 + i);
        }
        // Birth values differ from the present ones (69 against 70, 33 against 40), which shows up
        // a reader or writer that mixes them.
        p->height_birth = 69;
        p->weight_birth = 170;
        p->social_class_birth = 33;
        p->gold_birth = 600;
        p->gold = 12345;
        p->max_exp = 4000;
        p->exp = 3900;
        p->exp_frac = 77;
        p->level = static_cast<s16b>(f.level);
        p->max_hp = 150;
        p->hp = 140;
        p->hp_frac = 5;
        p->max_sp = 20;
        p->sp = 11;
        p->sp_frac = 6;
        p->max_level = static_cast<s16b>(f.max_level);
        p->max_depth = static_cast<s16b>(f.max_depth);
        p->social_class = static_cast<s16b>(f.social_class);
        p->food = 5000;
        p->energy = 50;
        p->word_recall = 3;
        p->state.see_infra = 2;
        p->confusing = 1;
        p->searching = 1;
        // Each effect holds three times its index, the same rule player_bytes uses, so an entry
        // shifted by one place is noticed.
        for (int i = 0; i < TMD_MAX; i++)
            p->timed[i] = static_cast<s16b>(i * 3);

        const byte levels[SQUELCH_TYPES] = {1, 2, 3, 4, 5, 0};
        std::memcpy(squelch_level, levels, sizeof levels);
        e_info[3].seen = 1;
        add_autoinscription(5, "@q1");
        add_autoinscription(9, "=g");

        seed_randart = 77;
        seed_flavor = 88;
        seed_town = 99;
        p->panic_save = 1;
        p->total_winner = 0;
        p->noscore = NOSCORE_DEBUG;
        feeling = 5;
        old_turn = 1000;
        turn = 5000;

        for (int i = 0; i < PY_MAX_LEVEL; i++)
            p->hp_table[i] = static_cast<s16b>(i * 10);
        p->spell_flags[2] = PY_SPELL_LEARNED;
        // Every slot is marked empty first, because 0 in this list means spell 0 and not an unused
        // slot.
        for (byte &order : p->spell_order)
            order = SPELL_ORDER_EMPTY;
        p->spell_order[0] = 2;
    }

    // The player block for the state set_state makes, with the given fields.
    static std::string player_bytes(const player_fields &f)
    {
        save_bytes b;
        b.str("Tessaly").str("a falling rock").str("Born under a low roof.");
        b.u8(static_cast<byte>(f.race)).u8(static_cast<byte>(f.class_idx)).u8(static_cast<byte>(f.sex)).u8(0);
        b.u8(11).u8(130).s16(30).s16(70).s16(180);
        for (int i = 0; i < A_MAX; i++)
            b.s16(static_cast<s16b>(10 + i));
        for (int i = 0; i < A_MAX; i++)
            b.s16(static_cast<s16b>(9 + i));
        for (int i = 0; i < A_MAX; i++)
            b.s16(static_cast<s16b>(8 + i));
        b.s16(69).s16(170);
        // The only field that depends on the version. Without it the reader takes the current
        // social class, 40 in these tests, instead of the 33 kept here.
        if (f.version == 2) b.s16(33);
        b.u32(600).u32(0).s32(12345).s32(4000).s32(3900).u16(77);
        b.s16(static_cast<s16b>(f.level)).s16(150).s16(140).u16(5).s16(20).s16(11).u16(6);
        b.s16(static_cast<s16b>(f.max_level)).s16(static_cast<s16b>(f.max_depth));
        b.raw(std::string(8, '\0')).s16(static_cast<s16b>(f.social_class)).s16(0);
        b.s16(5000).s16(50).s16(3).s16(2).u8(1).u8(1);
        // The count goes in a single byte and exactly that many two-byte entries follow, so a
        // count of 31 really has 31 entries behind it.
        b.u8(static_cast<byte>(f.timed_count));
        for (int i = 0; i < f.timed_count; i++)
            b.s16(static_cast<s16b>(i * 3));
        b.raw(std::string(40, '\0'));
        return b.bytes();
    }

    // The options block: the settings, then words of option values and names and of
    // window flags and their masks.
    static std::string options_bytes(int lazy, const u32b values[8], const u32b mask[8], const u32b flags[8],
                                     const u32b flag_mask[8])
    {
        save_bytes b;
        b.raw(std::string(16, '\0')).u8(3).u8(4).u16(static_cast<u16b>(lazy));
        // Each group is eight words, written whole before the next. With the 20 bytes of settings
        // in front, the block comes to 20 + 4 * 8 * 4 = 148 bytes.
        for (const u32b *words : {values, mask, flags, flag_mask}) {
            for (int i = 0; i < 8; i++)
                b.u32(words[i]);
        }
        return b.bytes();
    }
};

const savefile_block &row(int i)
{
    return savefile_blocks[i];
}

TEST_F(StateBlocks, LayoutsMatchTheFormat)
{
    set_state();

    save_bytes rng;
    // Two bytes of zero, two of place and 63 state words of four bytes make the 256 checked below.
    rng.u16(0).u16(Rand_place);
    for (u32b w : Rand_state)
        rng.u32(w);
    EXPECT_EQ(written(wr_randomizer), rng.bytes());
    EXPECT_EQ(rng.bytes().size(), 256u);

    u32b values[8] = {}, mask[8] = {}, flags[8] = {}, flag_mask[8] = {};
    for (int i = 0; i < OPT_MAX; i++) {
        // Numbers without a name stay out of both the values and the mask. A named one goes to
        // word i / 32, bit i % 32: option 35 would be bit 3 of word 1.
        if (!option_name(i)) continue;
        mask[i / 32] |= 1u << (i % 32);
        if (op_ptr->opt[i]) values[i / 32] |= 1u << (i % 32);
    }
    flags[1] = PW_INVEN | PW_EQUIP;
    for (int b = 0; b < WINDOW_FLAG_BITS; b++) {
        // All eight windows get the same mask: one bit for each flag that has a description.
        for (u32b &m : flag_mask)
            m |= window_flag_desc[b] ? 1u << b : 0;
    }
    const std::string options = options_bytes(25, values, mask, flags, flag_mask);
    EXPECT_EQ(written(wr_options), options);
    EXPECT_EQ(options.size(), 148u);

    save_bytes misc;
    misc.u32(63).u32(77).u32(0).u32(0).u32(0).u32(88).u32(99).u16(1).u16(0).u16(NOSCORE_DEBUG);
    misc.u8(0).u8(5).s32(1000).s32(5000);
    EXPECT_EQ(written(wr_misc), misc.bytes());
    EXPECT_EQ(misc.bytes().size(), 44u);

    const std::string memory = written(wr_monster_memory);
    // A two-byte count, then 46 bytes for each race. The record for race 3 therefore starts at 2 +
    // 46 * 3 = 140.
    ASSERT_EQ(memory.size(), 2 + 46u * z_info->r_max);
    const monster_race *race = &r_info[3];
    save_bytes lore;
    lore.s16(7).s16(0).s16(0).s16(-2).u8(9).u8(0).u8(0).u8(0).u8(0).u8(4).u8(0).u8(0).u8(1).u8(0);
    // Six words of flags: three of known flags with only the first set, then three of spell flags
    // with only the middle one set. The single byte after them is the race's max_num, and three
    // bytes of padding fill the record to 46.
    lore.u32(race->flags0)
        .u32(0)
        .u32(0)
        .u32(0)
        .u32(race->spell_flags1)
        .u32(0)
        .u8(0)
        .raw(std::string(3, '\0'));
    EXPECT_EQ(memory.substr(2 + 46 * 3, 46), lore.bytes());

    const std::string randarts = written(wr_randarts);
    ASSERT_EQ(randarts.size(), 2 + 48u * z_info->a_max);
    // Entry 1 is compared, so the offset skips the count and the 48 bytes of entry 0.
    const artifact_type *a = &a_info[1];
    save_bytes art;
    art.u8(a->tval).u8(a->sval).s16(a->pval).s16(a->p2val).s16(a->to_h).s16(a->to_d).s16(a->to_a).s16(a->ac);
    art.u8(a->dd).u8(a->ds).s16(a->weight).s32(a->cost).u32(a->flags1).u32(a->flags2).u32(a->flags3);
    art.u32(a->flags4).u8(a->level).u8(a->rarity).u16(a->effect).u16(static_cast<u16b>(a->time_base));
    art.u16(static_cast<u16b>(a->time_dice)).u16(static_cast<u16b>(a->time_sides));
    EXPECT_EQ(randarts.substr(2 + 48, 48), art.bytes());

    // The lengths of the name, the cause of death and the history, each with its closing zero
    // byte: 7 + 1, 14 + 1 and 22 + 1.
    const std::size_t strings = 8 + 15 + 23;
    const std::string player = written(wr_player);
    EXPECT_EQ(player, player_bytes({}));
    EXPECT_EQ(player.size(), strings + 215);
    EXPECT_EQ(player_bytes({.version = 1}).size(), strings + 213);
}

TEST_F(StateBlocks, EveryBlockRoundTripsIntoAFreshGame)
{
    set_state();
    std::vector<std::string> saved;
    for (int i = 0; i < STATE_BLOCKS; i++)
        saved.push_back(written(row(i).saver));
    std::vector<u32b> draws;
    // Drawn after the blocks were written, so these are the numbers the saved generator must give
    // next. Drawing them earlier would leave the saved state already past them.
    for (int i = 0; i < 5; i++)
        draws.push_back(Rand_div(1000000));

    restart();
    EXPECT_TRUE(Rand_quick);
    // The rows are read in table order into one game, because some readers lean on earlier blocks:
    // the artifacts, for one, are read only if the random artifact option is on.
    for (int i = 0; i < STATE_BLOCKS; i++) {
        const read_result r = read(row(i).loader, saved[i], row(i).version);
        EXPECT_EQ(r.code, 0) << row(i).name << ": " << r.note;
        // A reader that stops short can still return 0, so the test also asks whether the whole
        // block was used up.
        EXPECT_TRUE(r.consumed) << row(i).name;
    }
    // Saved again, the loaded game gives the same bytes: every field came back.
    for (int i = 0; i < STATE_BLOCKS; i++)
        EXPECT_EQ(written(row(i).saver), saved[i]) << row(i).name;

    EXPECT_FALSE(Rand_quick);
    // Holds only if no later step leaves the generator moved, including the remaking of the
    // artifacts' names during the load.
    for (u32b expected : draws)
        EXPECT_EQ(Rand_div(1000000), expected) << "the generator goes on where it was saved";
    // Of the 100 messages the newest 80 remain. Index 0 is the newest, so index 79 is message 99 -
    // 79 = 20.
    ASSERT_EQ(messages_num(), 80);
    EXPECT_STREQ(message_str(0), "message 99");
    EXPECT_STREQ(message_str(79), "message 20");
    EXPECT_EQ(message_type(0), 3);
    // The file holds only index numbers; the pointers into the race, class and sex tables must be
    // set again by the reader.
    EXPECT_EQ(rp_ptr, &p_info[1]);
    EXPECT_EQ(mp_ptr, &c_info[1].magic);
    EXPECT_EQ(sp_ptr, &sex_info[1]);
    EXPECT_STREQ(get_autoinscription(5), "@q1");
    // Set to 1 before the save and 2 after the load, yet the comparison above shows that both are
    // written as the same bytes.
    EXPECT_EQ(e_info[3].seen, 2);
    EXPECT_EQ(op_ptr->window_flag[1], PW_INVEN | PW_EQUIP);
    EXPECT_NE(a_info[1].name, 0u) << "the artifacts' names are made again";
}

TEST_F(StateBlocks, MessagesFewerThanTheLimitAreAllKept)
{
    for (const char *text : {"one", "two", "three"})
        message_add(text, 0);
    const std::string bytes = written(wr_messages);
    restart();
    EXPECT_EQ(read(rd_messages, bytes).code, 0);
    ASSERT_EQ(messages_num(), 3);
    EXPECT_STREQ(message_str(0), "three");
}

// One reader given bytes, and what it must make of them.
struct reader_case {
    const char *what;
    // A function rather than a string, so the bytes are built when the case runs, after the
    // restart.
    std::function<std::string()> bytes;
    int (*reader)(u32b);
    u32b version;
    std::string refusal; // the note of a failure, or empty when it loads
    // Runs whether the load succeeded or was refused; null when the message alone is enough.
    std::function<void()> check;
};

TEST_F(StateBlocks, ReadersCheckAndRepairWhatTheyRead)
{
    // The rest of the game a player block needs read before it.
    const int p_max = z_info->p_max, c_max = z_info->c_max, k_max = z_info->k_max;
    const int e_max = z_info->e_max, a_max = z_info->a_max, r_max = z_info->r_max;

    // A count with that many zeroed records behind it. The data is complete, so a refusal comes
    // from the count and not from running out of bytes.
    auto counted = [](int count, int record_bytes) {
        save_bytes b;
        b.u16(static_cast<u16b>(count))
            .raw(std::string(static_cast<std::size_t>(count) * record_bytes, '\0'));
        return b.bytes();
    };
    auto squelch = [](int levels, const std::vector<byte> &level_bytes, int egos, int rows,
                      std::vector<std::pair<int, std::string>> inscriptions) {
        save_bytes b;
        b.u8(static_cast<byte>(levels));
        for (byte v : level_bytes)
            b.u8(v);
        // The number of egos is stored in two bytes with one byte for each, while the inscription
        // count that follows is given apart from the list, so it can claim rows that are not
        // there.
        b.u16(static_cast<u16b>(egos)).raw(std::string(egos, '\x02'));
        b.u16(static_cast<u16b>(rows));
        for (const auto &[k, text] : inscriptions)
            b.s16(static_cast<s16b>(k)).str(text);
        return b.bytes();
    };
    auto spells = [](int count, byte first_order) {
        save_bytes b;
        b.u16(static_cast<u16b>(count)).raw(std::string(count, '\0')).u8(first_order);
        // Only the first order byte varies; the rest name spell 5, which is in range for both
        // counts used below.
        b.raw(std::string(count - 1, '\x05'));
        return b.bytes();
    };
    u32b none[8] = {}, all[8], named_mask[8] = {}, flags[8] = {}, flag_mask[8] = {};
    for (u32b &w : all)
        w = 0xFFFFFFFF;
    for (int i = 0; i < OPT_MAX; i++) {
        if (option_name(i)) named_mask[i / 32] |= 1u << (i % 32);
    }
    flags[1] = PW_INVEN | PW_EQUIP;
    // The flags name two subwindows but the mask only one, so the reader should keep PW_EQUIP and
    // clear PW_INVEN.
    flag_mask[1] = PW_EQUIP;

    const reader_case cases[] = {
        {"a generator place past the state",
         [] {
             save_bytes b;
             // There are 63 state words, so 62 is the last valid place. All 252 bytes are present,
             // which leaves the place as the one reason to refuse.
             b.u16(0).u16(63).raw(std::string(252, '\0'));
             return b.bytes();
         },
         rd_randomizer, 1, "Invalid generator place (63).", nullptr},
        {"options without a mask bit keep their defaults",
         [&] {
             u32b mask[8] = {};
             mask[0] = 1u << OPT_quick_messages; // set, value clear: turned off
             return options_bytes(999, all, mask, none, none);
         },
         rd_options, 1, "",
         [] {
             EXPECT_TRUE(op_ptr->opt[OPT_pickup_detail]) << "not in the mask: its default";
             EXPECT_TRUE(op_ptr->opt[OPT_quick_messages]) << "value bit set";
             // The largest delay kept as it is: the next case gives 1000 and gets 0.
             EXPECT_EQ(lazymove_delay, 999);
         }},
        {"an option in the mask with its value clear is off",
         [&] { return options_bytes(1000, none, named_mask, flags, flag_mask); }, rd_options, 1, "",
         [] {
             EXPECT_FALSE(op_ptr->opt[OPT_quick_messages]);
             EXPECT_EQ(lazymove_delay, 0) << "a delay of 1000 is no delay";
             EXPECT_EQ(op_ptr->window_flag[1], PW_EQUIP) << "a flag the writer did not know is cleared";
         }},
        {"the main window takes no subwindow flags",
         [&] {
             // The mask lets every bit through, so the zero expected comes from the rule for
             // window 0 and not from masking.
             u32b main_flags[8] = {PW_INVEN};
             return options_bytes(0, none, none, main_flags, all);
         },
         rd_options, 1, "", [] { EXPECT_EQ(op_ptr->window_flag[0], 0u); }},
        {"too many monster races", [&] { return counted(r_max + 1, 46); }, rd_monster_memory, 1,
         "Too many (" + std::to_string(r_max + 1) + ") monster races!", nullptr},
        {"too many object kinds", [&] { return counted(k_max + 1, 1); }, rd_object_memory, 1,
         "Too many (" + std::to_string(k_max + 1) + ") object kinds!", nullptr},
        {"too many quests", [&] { return counted(5, 4); }, rd_quests, 1, "Too many (5) quests!", nullptr},
        {"too many artifacts", [&] { return counted(a_max + 1, 4); }, rd_artifacts, 1,
         "Too many (" + std::to_string(a_max + 1) + ") artifacts!", nullptr},
        {"too many hit point entries", [&] { return counted(51, 2); }, rd_player_hp, 1,
         "Too many (51) hitpoint entries!", nullptr},
        {"version 1 copies the social class", [] { return player_bytes({.version = 1}); }, rd_player, 1, "",
         [] { EXPECT_EQ(p_ptr->social_class_birth, 40); }},
        {"level 0", [] { return player_bytes({.level = 0}); }, rd_player, 2, "Invalid player level (0).",
         nullptr},
        {"level 51", [] { return player_bytes({.level = 51}); }, rd_player, 2, "Invalid player level (51).",
         nullptr},
        {"a maximum level below the level and a negative depth",
         [] { return player_bytes({.level = 20, .max_level = 12, .max_depth = -3}); }, rd_player, 2, "",
         [] {
             // Both values are repaired and the load goes on: a maximum level of 12 rises to the
             // current level of 20, and a depth of -3 becomes 1.
             EXPECT_EQ(p_ptr->max_level, 20);
             EXPECT_EQ(p_ptr->max_depth, 1);
         }},
        {"race past the last", [&] { return player_bytes({.race = p_max}); }, rd_player, 2,
         "Invalid player race (" + std::to_string(p_max) + ").", [] { EXPECT_EQ(rp_ptr, nullptr); }},
        {"class past the last", [&] { return player_bytes({.class_idx = c_max}); }, rd_player, 2,
         "Invalid player class (" + std::to_string(c_max) + ").", [] { EXPECT_EQ(cp_ptr, nullptr); }},
        {"sex past the last", [] { return player_bytes({.sex = 2}); }, rd_player, 2,
         "Invalid player sex (2).", [] { EXPECT_EQ(sp_ptr, nullptr); }},
        {"a block version never written", [] { return player_bytes({}); }, rd_player, 3,
         "Invalid player block version (3).", nullptr},
        {"31 timed effects", [] { return player_bytes({.timed_count = 31}); }, rd_player, 2, "",
         [] { EXPECT_EQ(p_ptr->timed[TMD_MAX - 1], (TMD_MAX - 1) * 3); }},
        {"27 timed effects", [] { return player_bytes({.timed_count = 27}); }, rd_player, 2, "",
         [] {
             // The 27 stored entries fill indexes 0 to 26, the last holding 26 * 3 = 78; effects
             // with nothing stored stay at 0.
             EXPECT_EQ(p_ptr->timed[26], 26 * 3);
             EXPECT_EQ(p_ptr->timed[27], 0);
             EXPECT_EQ(p_ptr->timed[28], 0);
         }},
        {"five squelch levels are skipped",
         [&] {
             return squelch(5, {5, 5, 5, 5, 5}, 0, 1, {{5, "@r1"}});
         },
         rd_squelch, 1, "",
         [] {
             // The five levels are not used, but their bytes have to be read past, or the
             // inscription after them would come out wrong.
             EXPECT_EQ(squelch_level[0], 0);
             EXPECT_STREQ(get_autoinscription(5), "@r1");
         }},
        {"a squelch level with no name",
         [&] {
             // Level 6 sits in the third slot, so each entry has to be checked and not just the
             // first.
             return squelch(6, {0, 0, 6, 0, 0, 0}, 0, 0, {});
         },
         rd_squelch, 1, "Invalid squelch level (6).", nullptr},
        {"more egos than the program has",
         [&] {
             return squelch(6, {1, 1, 1, 1, 1, 1}, e_max + 3, 2, {{5, "@a"}, {6, "@b"}});
         },
         rd_squelch, 1, "",
         [&] {
             EXPECT_EQ(e_info[e_max - 1].seen, 2);
             // The three ego bytes too many come before the inscriptions; reading "@a" and "@b"
             // correctly shows that they were passed over.
             EXPECT_STREQ(get_autoinscription(5), "@a");
             EXPECT_STREQ(get_autoinscription(6), "@b");
         }},
        {"inscription rows of kinds the program lacks",
         [&] {
             return squelch(6, {0, 0, 0, 0, 0, 0}, 0, 3, {{0, "@x"}, {k_max, "@y"}, {4, "@z"}});
         },
         rd_squelch, 1, "",
         [] {
             // Kind 0 and kind k_max are dropped with their text, and the row after them is still
             // read in step.
             EXPECT_EQ(inscriptions_count, 1);
             EXPECT_STREQ(get_autoinscription(4), "@z");
         }},
        {"too many inscriptions",
         [&] {
             // No row follows the count, so the reader has to refuse on the number alone, before
             // it asks for the first one.
             return squelch(6, {0, 0, 0, 0, 0, 0}, 0, 217, {});
         },
         rd_squelch, 1, "Too many (217) auto-inscriptions!", nullptr},
        {"too many spells", [&] { return spells(65, 0); }, rd_player_spells, 1,
         "Too many player spells (65).", nullptr},
        {"a spell order past the spells", [&] { return spells(10, 70); }, rd_player_spells, 1,
         "Invalid spell order (70).", nullptr},
        {"fewer spells stored", [&] { return spells(10, 99); }, rd_player_spells, 1, "",
         [] {
             // A stored order of 99 stands for an empty slot and is let through, while 70 in the
             // case before is refused.
             EXPECT_EQ(p_ptr->spell_order[0], SPELL_ORDER_EMPTY);
             EXPECT_EQ(p_ptr->spell_order[9], 5);
             EXPECT_EQ(p_ptr->spell_order[10], SPELL_ORDER_EMPTY) << "not spell 0";
         }},
    };
    for (const reader_case &c : cases) {
        SCOPED_TRACE(c.what);
        // A refused block may have been read in part, so each case starts from a new game and
        // cannot lean on the one before.
        restart();
        const read_result r = read(c.reader, c.bytes(), c.version);
        if (!c.refusal.empty()) {
            EXPECT_NE(r.code, 0);
            EXPECT_EQ(r.note, c.refusal);
        } else {
            EXPECT_EQ(r.code, 0) << r.note;
            // Asked only of loads that succeed, since a refusal stops partway through the data.
            EXPECT_TRUE(r.consumed);
        }
        if (c.check) c.check();
    }
}

TEST_F(StateBlocks, TimedEffectsBeyondTheProgramsAreDiscardedWithANote)
{
    const read_result r = read(rd_player, player_bytes({.timed_count = 31}), 2);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.consumed);
    // The note comes with a code of 0, so it is a remark and not a failure. The table of cases
    // above does not look at the note of a successful load, hence this test of its own.
    EXPECT_EQ(r.note, "Discarded unsupported timed effects");
}

TEST_F(StateBlocks, LoreForgetsFlagsTheRaceLost)
{
    monster_race *race = &r_info[3];
    // Every bit is marked as known, more than the race has; after the trip only the race's own
    // flags may remain.
    l_list[3].known_flags[0] = 0xFFFFFFFF;
    l_list[3].known_spell_flags[2] = 0xFFFFFFFF;
    const std::string bytes = written(wr_monster_memory);
    restart();
    // Looked up again after the restart, so that the comparison uses the table of the new game.
    race = &r_info[3];
    EXPECT_EQ(read(rd_monster_memory, bytes).code, 0);
    EXPECT_EQ(l_list[3].known_flags[0], race->flags0);
    EXPECT_EQ(l_list[3].known_spell_flags[2], race->spell_flags2);
}

TEST_F(StateBlocks, RandomArtifactsFollowTheOptionAndTheCharactersLife)
{
    // With the option off the block is empty and nothing is read.
    EXPECT_EQ(written(wr_randarts), "");
    EXPECT_EQ(read(rd_randarts, "").code, 0);

    op_ptr->opt[OPT_adult_randarts] = true;
    seed_randart = 4242;
    // A marker value: finding 17 after a load shows that the stored set was applied, and the fresh
    // value shows that it was passed over.
    a_info[1].to_h = 17;
    const std::string bytes = written(wr_randarts);

    // A dead character's set is read past; the names are still made.
    restart();
    op_ptr->opt[OPT_adult_randarts] = true;
    // The option and the seed are kept in other blocks, so reading this one alone means setting
    // both by hand after each restart.
    seed_randart = 4242;
    // Has to be set before the read, as the reader decides by it whether to keep the stored set.
    p_ptr->is_dead = true;
    const s16b fresh = a_info[1].to_h;
    EXPECT_EQ(read(rd_randarts, bytes).code, 0);
    EXPECT_EQ(a_info[1].to_h, fresh);
    EXPECT_NE(a_info[1].name, 0u);

    restart();
    op_ptr->opt[OPT_adult_randarts] = true;
    seed_randart = 4242;
    const read_result r = read(rd_randarts, bytes);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.consumed);
    EXPECT_EQ(a_info[1].to_h, 17);

    save_bytes too_many;
    // Only the count is given; one above the limit is refused before a record is needed.
    too_many.u16(static_cast<u16b>(z_info->a_max + 1));
    EXPECT_EQ(read(rd_randarts, too_many.bytes()).note,
              "Too many (" + std::to_string(z_info->a_max + 1) + ") random artifacts!");
}

} // namespace

namespace {

TEST_F(StateBlocks, CountsThatLieStopAtTheEndOfTheData)
{
    // Counts the program takes, with no records behind them.
    const struct {
        int (*reader)(u32b);
        u16b count;
    } lies[] = {{rd_messages, 30000}, {rd_quests, 4}, {rd_player_hp, 50}, {rd_object_memory, 10}};
    for (const auto &lie : lies) {
        save_bytes b;
        b.u16(lie.count);
        // Each count is within the limit, so the reader accepts it and then runs out of data at
        // the first record. The failure shows in consumed, which is why the return code is not
        // looked at.
        EXPECT_FALSE(read(lie.reader, b.bytes()).consumed) << "the buffer's failure ends the load";
    }
    // A claim of 30000 messages with no text behind it must not leave blank lines in the log.
    EXPECT_EQ(messages_num(), 0);
}

} // namespace
