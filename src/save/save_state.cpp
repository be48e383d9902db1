// The savefile blocks of the game state.
//
// Counts at the head of a block are the writing program's array sizes: a reader takes a
// smaller one (the rest of its array keeps its values) and refuses a larger one. Every
// stored value that indexes a table is checked before it is used, and every counted loop
// stops once the buffer has run dry.
#include "save/save_state.h"

#include <cstdarg>

#include "core/formatter.h"
#include "core/message_log.h"
#include "core/quark.h"
#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "data/quests.h"
#include "game/game_state.h"
#include "objects/flavor.h"
#include "objects/inscription.h"
#include "objects/object_info.h"
#include "objects/randart.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "save/save_buffer.h"
#include "ui/subwindows.h"
#include "ui/target_dir.h"
#include "ui/window_flags.h"
#include "world/generate.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/town.h"

// rd_misc fills this from the file. For an older-format file, read_sections copies the value to
// old_format::randart_version and puts the previous one back here.
u32b randart_version = 0;

// The random-artifact generator this program has.
static constexpr u32b RANDART_VERSION = 63;

// The messages a savefile keeps, and the longest text read back.
static constexpr u16b SAVED_MESSAGES = 80;
// The size includes the NUL, so a message read back keeps at most 127 characters.
static constexpr std::size_t MESSAGE_TEXT_SIZE = 128;

// The hit-point table and spell entries the blocks hold.
static constexpr u16b SAVED_HP_ENTRIES = PY_MAX_LEVEL;
static constexpr u16b SAVED_SPELLS = PY_MAX_SPELLS;

// The bytes of one random artifact.
static constexpr std::size_t RANDART_RECORD_SIZE = 48;

// Notes the problem and gives the reader's failure.
static int fail(const char *fmt, ...)
{
    // The text is formatted here, so note receives a finished line. The fixed -1 lets a reader end
    // with "return fail(...)", and both load drivers take any non-zero result as a failed load.
    va_list vp;
    va_start(vp, fmt);
    note(vformat(fmt, vp));
    va_end(vp);
    return -1;
}

static void wr_zeroes(int n)
{
    for (int i = 0; i < n; i++)
        wr_byte(0);
}

// ---- rng

void wr_randomizer()
{
    // These two zero bytes are the ones rd_randomizer strips. Here as in every block, writer and
    // reader must agree on each byte, because the fields carry no tags of their own.
    wr_u16b(0);
    wr_u16b(Rand_place);
    for (u32b word : Rand_state)
        wr_u32b(word);
}

int rd_randomizer(u32b)
{
    strip_bytes(2);
    u16b place;
    rd_u16b(&place);
    // The words are gathered in a local array and handed over only once the buffer is known to be
    // whole, so a short block does not touch the running generator.
    u32b state[RAND_DEG];
    for (u32b &word : state)
        rd_u32b(&word);
    if (buffer_failed) return -1;
    if (!Rand_state_restore(place, state)) return fail("Invalid generator place (%u).", place);
    Rand_quick = false;
    return 0;
}

// ---- options

static constexpr int OPTION_WORDS = OPT_MAX / 32;

// The subwindow flags that mean something, and so are kept.
static u32b window_flag_mask()
{
    u32b mask = 0;
    for (int bit = 0; bit < WINDOW_FLAG_BITS; bit++) {
        // Only flags with a description enter the mask; a null entry leaves its bit clear.
        if (window_flag_desc[bit]) mask |= 1u << bit;
    }
    return mask;
}

void wr_options()
{
    wr_zeroes(16);
    wr_byte(op_ptr->delay_factor);
    wr_byte(op_ptr->hitpoint_warn);
    wr_u16b(lazymove_delay);

    // Option i is bit i % 32 of word i / 32, so option 37 is bit 5 of word 1. The mask marks the
    // options that have a name here, which lets a reader tell an option stored as off from one the
    // writer did not have.
    u32b values[OPTION_WORDS] = {};
    u32b mask[OPTION_WORDS] = {};
    for (int i = 0; i < OPT_MAX; i++) {
        if (!option_name(i)) continue;
        mask[i / 32] |= 1u << (i % 32);
        if (op_ptr->opt[i]) values[i / 32] |= 1u << (i % 32);
    }
    for (u32b word : values)
        wr_u32b(word);
    for (u32b word : mask)
        wr_u32b(word);

    // rd_options expects CARNVEL_TERM_MAX words here, so window_flag must have exactly that many
    // elements.
    for (u32b word : op_ptr->window_flag)
        wr_u32b(word);
    const u32b flags = window_flag_mask();
    for (int t = 0; t < CARNVEL_TERM_MAX; t++)
        wr_u32b(flags);
}

int rd_options(u32b)
{
    strip_bytes(16);
    rd_byte(&op_ptr->delay_factor);
    rd_byte(&op_ptr->hitpoint_warn);
    u16b delay;
    rd_u16b(&delay);
    // A delay out of range becomes 0 instead of being clamped: 999 is kept, 1000 gives 0.
    lazymove_delay = delay > 999 ? 0 : delay;

    u32b values[OPTION_WORDS], mask[OPTION_WORDS];
    for (u32b &word : values)
        rd_u32b(&word);
    for (u32b &word : mask)
        rd_u32b(&word);
    // Nothing is applied until both arrays are whole, since words read past the end are 0 and
    // would look like real settings.
    if (buffer_failed) return -1;
    for (int i = 0; i < OPT_MAX; i++) {
        const u32b bit = 1u << (i % 32);
        // An option whose mask bit is clear keeps its present value. The random-artifact option
        // has to be settled here, because rd_randarts consults it later in the same load.
        if (mask[i / 32] & bit) op_ptr->opt[i] = (values[i / 32] & bit) != 0;
    }

    u32b flags[CARNVEL_TERM_MAX], flag_mask[CARNVEL_TERM_MAX];
    for (u32b &word : flags)
        rd_u32b(&word);
    for (u32b &word : flag_mask)
        rd_u32b(&word);
    if (buffer_failed) return -1;
    // A flag this program describes that the writer did not know is not set.
    const u32b known = window_flag_mask();
    // With known 0110 and a stored mask of 0010, known & ~mask is 0100, so only that bit is
    // cleared. Bits outside known pass through this step unchanged.
    for (int t = 0; t < CARNVEL_TERM_MAX; t++)
        flags[t] &= ~(known & ~flag_mask[t]);
    subwindows_set_flags(flags, CARNVEL_TERM_MAX);
    return 0;
}

// ---- messages

void wr_messages()
{
    u16b n = messages_num();
    if (n > SAVED_MESSAGES) n = SAVED_MESSAGES;
    wr_u16b(n);
    // The highest age goes first and age 0 last, so that adding the messages in file order
    // rebuilds the log in its old order. With 200 messages in the log, ages 79 down to 0 are
    // written.
    for (int age = n - 1; age >= 0; age--) {
        wr_string(message_str(static_cast<u16b>(age)));
        wr_u16b(message_type(static_cast<u16b>(age)));
    }
}

int rd_messages(u32b)
{
    s16b n;
    rd_s16b(&n);
    for (int i = 0; i < n && !buffer_failed; i++) {
        char text[MESSAGE_TEXT_SIZE];
        u16b type;
        rd_string(text, sizeof text);
        rd_u16b(&type);
        // Text and type are both read before the message is added, so one cut off by the end of
        // the block never enters the log.
        if (!buffer_failed) message_add(text, type);
    }
    // Success is returned even when the buffer ran dry: the load drivers test buffer_failed after
    // each reader and name the block themselves. Most readers below rely on this too.
    return 0;
}

// ---- monster memory

void wr_monster_memory()
{
    wr_u16b(z_info->r_max);
    for (int i = 0; i < z_info->r_max; i++) {
        const monster_lore *l = &l_list[i];
        wr_s16b(l->times_seen);
        wr_s16b(l->player_deaths);
        wr_s16b(l->kills_this_life);
        wr_s16b(l->kills_total);
        wr_byte(l->times_woken);
        wr_byte(l->times_ignored);
        wr_byte(l->max_gold_drop);
        wr_byte(l->max_item_drop);
        wr_byte(l->innate_casts);
        wr_byte(l->spell_casts);
        for (byte seen : l->blows_seen)
            wr_byte(seen);
        for (u32b flags : l->known_flags)
            wr_u32b(flags);
        for (u32b flags : l->known_spell_flags)
            wr_u32b(flags);
        // max_num belongs to the race and not to its lore, but travels in the same record. The
        // three zeroes after it match the strip_bytes(3) of the reader.
        wr_byte(r_info[i].max_num);
        wr_zeroes(3);
    }
}

int rd_monster_memory(u32b)
{
    u16b count;
    rd_u16b(&count);
    // A count equal to r_max is fine, since the indexes stop at count - 1. One more would write
    // past the lore and race tables.
    if (count > z_info->r_max) return fail("Too many (%u) monster races!", count);
    for (int i = 0; i < count && !buffer_failed; i++) {
        monster_lore *l = &l_list[i];
        monster_race *race = &r_info[i];
        rd_s16b(&l->times_seen);
        rd_s16b(&l->player_deaths);
        rd_s16b(&l->kills_this_life);
        rd_s16b(&l->kills_total);
        rd_byte(&l->times_woken);
        rd_byte(&l->times_ignored);
        rd_byte(&l->max_gold_drop);
        rd_byte(&l->max_item_drop);
        rd_byte(&l->innate_casts);
        rd_byte(&l->spell_casts);
        for (byte &seen : l->blows_seen)
            rd_byte(&seen);
        for (u32b &flags : l->known_flags)
            rd_u32b(&flags);
        for (u32b &flags : l->known_spell_flags)
            rd_u32b(&flags);
        rd_byte(&race->max_num);
        strip_bytes(3);
        // Lore never claims what the race no longer has.
        l->known_flags[0] &= race->flags0;
        // The AND drops knowledge of a flag that the race data no longer carries: known 0x05
        // against a race value of 0x04 leaves 0x04.
        l->known_flags[1] &= race->flags1;
        l->known_flags[2] &= race->flags2;
        l->known_spell_flags[0] &= race->spell_flags0;
        l->known_spell_flags[1] &= race->spell_flags1;
        l->known_spell_flags[2] &= race->spell_flags2;
    }
    return 0;
}

// ---- object memory

enum : byte { KIND_AWARE = 0x01, KIND_TRIED = 0x02, KIND_SQUELCH = 0x04, KIND_SEEN = 0x08 };

void wr_object_memory()
{
    wr_u16b(z_info->k_max);
    for (int i = 0; i < z_info->k_max; i++) {
        const object_kind *k = &k_info[i];
        // Four yes-or-no marks share one byte: a kind that is aware and seen gives 0x01 | 0x08 =
        // 0x09. The bit values are part of the file format, so changing one would misread existing
        // saves.
        byte marks = 0;
        if (k->aware) marks |= KIND_AWARE;
        if (k->tried) marks |= KIND_TRIED;
        if (k->squelch) marks |= KIND_SQUELCH;
        if (k->seen) marks |= KIND_SEEN;
        wr_byte(marks);
    }
}

int rd_object_memory(u32b)
{
    u16b count;
    rd_u16b(&count);
    if (count > z_info->k_max) return fail("Too many (%u) object kinds!", count);
    for (int i = 0; i < count && !buffer_failed; i++) {
        byte marks;
        rd_byte(&marks);
        object_kind *k = &k_info[i];
        // Each mark is brought back to 0 or 1, because the masked value itself would be 2, 4 or 8
        // for the other three.
        k->aware = (marks & KIND_AWARE) ? 1 : 0;
        k->tried = (marks & KIND_TRIED) ? 1 : 0;
        k->squelch = (marks & KIND_SQUELCH) ? 1 : 0;
        k->seen = (marks & KIND_SEEN) ? 1 : 0;
    }
    return 0;
}

// ---- quests

void wr_quests()
{
    wr_u16b(MAX_Q_IDX);
    // The loop covers the whole of q_list while the count says MAX_Q_IDX, so the two lengths must
    // stay equal or the reader would lose its place.
    for (const quest_type &q : q_list) {
        wr_byte(q.level);
        wr_zeroes(3);
    }
}

int rd_quests(u32b)
{
    u16b count;
    rd_u16b(&count);
    if (count > MAX_Q_IDX) return fail("Too many (%u) quests!", count);
    for (int i = 0; i < count && !buffer_failed; i++) {
        // Only the level is restored, the first of four bytes per quest.
        rd_byte(&q_list[i].level);
        strip_bytes(3);
    }
    return 0;
}

// ---- artifacts

void wr_artifacts()
{
    wr_u16b(z_info->a_max);
    for (int i = 0; i < z_info->a_max; i++) {
        wr_byte(a_info[i].cur_num);
        wr_zeroes(3);
    }
}

int rd_artifacts(u32b)
{
    u16b count;
    rd_u16b(&count);
    if (count > z_info->a_max) return fail("Too many (%u) artifacts!", count);
    for (int i = 0; i < count && !buffer_failed; i++) {
        // rd_randart later fills other fields of these same entries and leaves cur_num alone, so
        // the value read here is not overwritten by it.
        rd_byte(&a_info[i].cur_num);
        strip_bytes(3);
    }
    return 0;
}

// ---- player

// The timed effects the block holds.
static constexpr byte SAVED_TIMED = TMD_MAX;
static constexpr int PLAYER_TAIL_ZEROES = 40;

// This is layout 2, the version given in the player row of savefile_blocks. A change to the order
// or width of any field needs a new version there and a matching branch in rd_player, or saves
// already written would be read out of step.
void wr_player()
{
    const player_type *p = p_ptr;
    wr_string(op_ptr->full_name);
    wr_string(p->died_from);
    wr_string(p->history);
    wr_byte(p->race);
    wr_byte(p->class_idx);
    wr_byte(p->sex);
    wr_byte(0);
    wr_byte(p->hit_die);
    wr_byte(p->exp_factor);
    wr_s16b(p->age);
    wr_s16b(p->height);
    wr_s16b(p->weight);
    for (s16b v : p->stat_max)
        wr_s16b(v);
    for (s16b v : p->stat_cur)
        wr_s16b(v);
    for (s16b v : p->stat_birth)
        wr_s16b(v);
    wr_s16b(p->height_birth);
    wr_s16b(p->weight_birth);
    // This field is what separates layout 2 from layout 1, which goes straight on to the birth
    // gold.
    wr_s16b(p->social_class_birth);
    wr_u32b(p->gold_birth);
    wr_u32b(0);
    wr_s32b(p->gold);
    wr_s32b(p->max_exp);
    wr_s32b(p->exp);
    wr_u16b(p->exp_frac);
    wr_s16b(p->level);
    wr_s16b(p->max_hp);
    wr_s16b(p->hp);
    wr_u16b(p->hp_frac);
    wr_s16b(p->max_sp);
    wr_s16b(p->sp);
    wr_u16b(p->sp_frac);
    wr_s16b(p->max_level);
    wr_s16b(p->max_depth);
    wr_zeroes(8);
    wr_s16b(p->social_class);
    wr_s16b(0);
    wr_s16b(p->food);
    wr_s16b(p->energy);
    wr_s16b(p->word_recall);
    wr_s16b(p->state.see_infra);
    wr_byte(p->confusing);
    wr_byte(p->searching);
    // The count is a single byte, and the loop after it writes every element of timed, so that
    // array must hold exactly TMD_MAX values.
    wr_byte(SAVED_TIMED);
    for (s16b v : p->timed)
        wr_s16b(v);
    wr_zeroes(PLAYER_TAIL_ZEROES);
}

int rd_player(u32b version)
{
    // Only the two layouts this program wrote are known; no other is guessed at.
    if (version != 1 && version != 2) return fail("Invalid player block version (%u).", version);
    // The fields go straight into the live record, so a failure part of the way leaves it half
    // filled, and a caller must not play on with it.
    player_type *p = p_ptr;
    rd_string(op_ptr->full_name, sizeof op_ptr->full_name);
    rd_string(p->died_from, sizeof p->died_from);
    rd_string(p->history, sizeof p->history);

    rd_byte(&p->race);
    // The buffer is tested before the range, because a read past the end gives 0, which would pass
    // as a valid race. The same holds for class and sex below.
    if (buffer_failed) return -1;
    if (p->race >= z_info->p_max) return fail("Invalid player race (%d).", p->race);
    // The global pointers are set only after their index has passed its check, so they always
    // point inside their tables. mp_ptr is taken through cp_ptr and therefore has to follow it.
    rp_ptr = &p_info[p->race];
    rd_byte(&p->class_idx);
    if (buffer_failed) return -1;
    if (p->class_idx >= z_info->c_max) return fail("Invalid player class (%d).", p->class_idx);
    cp_ptr = &c_info[p->class_idx];
    mp_ptr = &cp_ptr->magic;
    rd_byte(&p->sex);
    if (buffer_failed) return -1;
    if (p->sex >= MAX_SEXES) return fail("Invalid player sex (%d).", p->sex);
    sp_ptr = &sex_info[p->sex];

    strip_bytes(1);
    rd_byte(&p->hit_die);
    rd_byte(&p->exp_factor);
    rd_s16b(&p->age);
    rd_s16b(&p->height);
    rd_s16b(&p->weight);
    for (s16b &v : p->stat_max)
        rd_s16b(&v);
    for (s16b &v : p->stat_cur)
        rd_s16b(&v);
    for (s16b &v : p->stat_birth)
        rd_s16b(&v);
    rd_s16b(&p->height_birth);
    rd_s16b(&p->weight_birth);
    if (version == 2) rd_s16b(&p->social_class_birth);
    rd_u32b(&p->gold_birth);
    strip_bytes(4);
    rd_s32b(&p->gold);
    rd_s32b(&p->max_exp);
    rd_s32b(&p->exp);
    rd_u16b(&p->exp_frac);

    rd_s16b(&p->level);
    // Past the end the level would read as 0 and be reported as an invalid level; leaving here
    // lets the failure count as a short block instead.
    if (buffer_failed) return -1;
    if (p->level < 1 || p->level > PY_MAX_LEVEL) return fail("Invalid player level (%d).", p->level);
    rd_s16b(&p->max_hp);
    rd_s16b(&p->hp);
    rd_u16b(&p->hp_frac);
    rd_s16b(&p->max_sp);
    rd_s16b(&p->sp);
    rd_u16b(&p->sp_frac);
    rd_s16b(&p->max_level);
    // The highest level reached cannot lie below the current one: level 20 with a stored maximum
    // of 15 gives 20.
    if (p->max_level < p->level) p->max_level = p->level;
    rd_s16b(&p->max_depth);
    // Only a negative depth is replaced, by 1; a stored 0 is kept.
    if (p->max_depth < 0) p->max_depth = 1;
    strip_bytes(8);
    rd_s16b(&p->social_class);
    // Layout 1 has no birth value, so the current one stands in for it. This must come after the
    // read above, or it would copy whatever the record held before the load.
    if (version == 1) p->social_class_birth = p->social_class;
    strip_bytes(2);
    rd_s16b(&p->food);
    rd_s16b(&p->energy);
    rd_s16b(&p->word_recall);
    rd_s16b(&p->state.see_infra);
    rd_byte(&p->confusing);
    rd_byte(&p->searching);

    byte n;
    rd_byte(&n);
    // A file with 20 effects fills indexes 0 to 19, and the loop below sets 20 to 28 to 0. A file
    // with 31 fills all 29, and the two left over are skipped as 2 * 2 = 4 bytes, so that the tail
    // is read from its proper place.
    const int kept = n < SAVED_TIMED ? n : SAVED_TIMED;
    for (int i = 0; i < kept; i++)
        rd_s16b(&p->timed[i]);
    for (int i = kept; i < TMD_MAX; i++)
        p->timed[i] = 0;
    if (n > SAVED_TIMED) {
        strip_bytes(2 * std::size_t{static_cast<byte>(n - SAVED_TIMED)});
        note("Discarded unsupported timed effects");
    }
    strip_bytes(PLAYER_TAIL_ZEROES);
    return 0;
}

// ---- squelch

// An ego item's byte: its seen mark.
static constexpr byte EGO_SEEN = 0x02;
static constexpr std::size_t INSCRIPTION_TEXT_SIZE = 80;

void wr_squelch()
{
    wr_byte(SQUELCH_TYPES);
    // rd_squelch compares the count with SQUELCH_TYPES and then reads that many levels, so
    // squelch_level must have exactly that length.
    for (byte level : squelch_level)
        wr_byte(level);
    wr_u16b(z_info->e_max);
    for (int i = 0; i < z_info->e_max; i++)
        wr_byte(e_info[i].seen ? EGO_SEEN : 0);
    wr_u16b(inscriptions_count);
    for (int i = 0; i < inscriptions_count; i++) {
        wr_s16b(static_cast<s16b>(inscriptions[i].k_idx));
        // The text is stored instead of its quark number, and the reader registers it again
        // through add_autoinscription.
        wr_string(quark_str(inscriptions[i].inscription));
    }
}

int rd_squelch(u32b)
{
    byte n;
    rd_byte(&n);
    // With a different number of types the stored levels cannot be matched to the ones here, so
    // they are skipped and the present levels stay.
    if (n == SQUELCH_TYPES) {
        byte levels[SQUELCH_TYPES];
        for (byte &level : levels)
            rd_byte(&level);
        if (buffer_failed) return -1;
        // The quality menu names each level from its table of names.
        for (byte level : levels) {
            if (level >= SQUELCH_LEVELS) return fail("Invalid squelch level (%d).", level);
        }
        // The copy waits until every level has passed its check, so a bad value changes none of
        // them.
        for (int i = 0; i < SQUELCH_TYPES; i++)
            squelch_level[i] = levels[i];
    } else {
        strip_bytes(n);
    }

    u16b egos;
    rd_u16b(&egos);
    for (int i = 0; i < egos && !buffer_failed; i++) {
        byte marks;
        rd_byte(&marks);
        // A larger ego count is not refused here: the surplus bytes are read and dropped. The OR
        // can set a seen mark but not clear one, and the mask ignores other bits, so 0x03 adds
        // just 0x02.
        if (i < z_info->e_max) e_info[i].seen |= marks & EGO_SEEN;
    }

    u16b count;
    rd_u16b(&count);
    if (buffer_failed) return -1;
    if (count > AUTOINSCRIPTIONS_MAX) return fail("Too many (%u) auto-inscriptions!", count);
    for (int i = 0; i < count && !buffer_failed; i++) {
        s16b k_idx;
        char text[INSCRIPTION_TEXT_SIZE];
        rd_s16b(&k_idx);
        // Both fields are read before the row is judged, so that a dropped row still leaves the
        // buffer at the start of the next one.
        rd_string(text, sizeof text);
        // A row for a kind this program does not have is dropped.
        if (buffer_failed || k_idx < 1 || k_idx >= z_info->k_max) continue;
        add_autoinscription(k_idx, text);
    }
    return 0;
}

// ---- misc

void wr_misc()
{
    wr_u32b(RANDART_VERSION);
    wr_u32b(seed_randart);
    wr_zeroes(12);
    wr_u32b(seed_flavor);
    wr_u32b(seed_town);
    wr_u16b(p_ptr->panic_save);
    wr_u16b(p_ptr->total_winner);
    wr_u16b(p_ptr->noscore);
    wr_byte(p_ptr->is_dead ? 1 : 0);
    wr_byte(feeling);
    wr_s32b(old_turn);
    wr_s32b(turn);
}

int rd_misc(u32b)
{
    // seed_randart and is_dead from this block steer rd_randarts, so misc has to stay ahead of
    // randarts in the block table.
    rd_u32b(&randart_version);
    rd_u32b(&seed_randart);
    strip_bytes(12);
    rd_u32b(&seed_flavor);
    rd_u32b(&seed_town);
    rd_u16b(&p_ptr->panic_save);
    rd_u16b(&p_ptr->total_winner);
    rd_u16b(&p_ptr->noscore);
    byte dead;
    rd_byte(&dead);
    // Any non-zero byte counts as dead, although the writer stores only 0 or 1.
    p_ptr->is_dead = dead != 0;
    rd_byte(&feeling);
    rd_s32b(&old_turn);
    rd_s32b(&turn);
    return 0;
}

// ---- player hp

void wr_player_hp()
{
    wr_u16b(SAVED_HP_ENTRIES);
    for (s16b hp : p_ptr->hp_table)
        wr_s16b(hp);
}

int rd_player_hp(u32b)
{
    u16b count;
    rd_u16b(&count);
    // hp_table holds SAVED_HP_ENTRIES values, so a larger count would run past it. After a smaller
    // one the remaining entries keep what they held.
    if (count > SAVED_HP_ENTRIES) return fail("Too many (%u) hitpoint entries!", count);
    for (int i = 0; i < count && !buffer_failed; i++)
        rd_s16b(&p_ptr->hp_table[i]);
    return 0;
}

// ---- player spells

void wr_player_spells()
{
    wr_u16b(SAVED_SPELLS);
    // One count serves both arrays, all the flags first and then all the orders, so both must have
    // SAVED_SPELLS elements.
    for (byte flags : p_ptr->spell_flags)
        wr_byte(flags);
    for (byte order : p_ptr->spell_order)
        wr_byte(order);
}

int rd_player_spells(u32b)
{
    u16b count;
    rd_u16b(&count);
    if (count > SAVED_SPELLS) return fail("Too many player spells (%d).", count);
    for (int i = 0; i < count && !buffer_failed; i++)
        rd_byte(&p_ptr->spell_flags[i]);
    for (int i = 0; i < count && !buffer_failed; i++) {
        byte order;
        rd_byte(&order);
        // A dry buffer gives 0, which is a valid spell number; without this exit it would be
        // stored as if the file had named that spell.
        if (buffer_failed) break;
        // The entry indexes the class's spells; anything else is no spell at all.
        if (order >= SAVED_SPELLS && order != SPELL_ORDER_EMPTY)
            return fail("Invalid spell order (%d).", order);
        p_ptr->spell_order[i] = order;
    }
    // Slots beyond the stored count are marked empty explicitly, because a 0 there would mean
    // spell 0.
    for (int i = count; i < SAVED_SPELLS; i++)
        p_ptr->spell_order[i] = SPELL_ORDER_EMPTY;
    return 0;
}

// ---- random artifacts

void wr_randarts()
{
    // With the option off the block is still written by try_save, only with no data bytes, so the
    // row is not missing on load. The reader tests the same option, which the options block has
    // restored by then.
    if (!op_ptr->opt[OPT_adult_randarts]) return;
    wr_u16b(z_info->a_max);
    for (int i = 0; i < z_info->a_max; i++) {
        const artifact_type *a = &a_info[i];
        // One record is 6 single bytes, 11 two-byte values and 5 four-byte values: 6 + 22 + 20 =
        // 48, the figure in RANDART_RECORD_SIZE. A field added here must be added to that constant
        // and to rd_randart as well.
        wr_byte(a->tval);
        wr_byte(a->sval);
        wr_s16b(a->pval);
        wr_s16b(a->p2val);
        wr_s16b(a->to_h);
        wr_s16b(a->to_d);
        wr_s16b(a->to_a);
        wr_s16b(a->ac);
        wr_byte(a->dd);
        wr_byte(a->ds);
        wr_s16b(a->weight);
        wr_s32b(a->cost);
        wr_u32b(a->flags1);
        wr_u32b(a->flags2);
        wr_u32b(a->flags3);
        wr_u32b(a->flags4);
        wr_byte(a->level);
        wr_byte(a->rarity);
        wr_u16b(a->effect);
        wr_u16b(static_cast<u16b>(a->time_base));
        wr_u16b(static_cast<u16b>(a->time_dice));
        wr_u16b(static_cast<u16b>(a->time_sides));
    }
}

static void rd_randart(artifact_type *a)
{
    u16b v;
    rd_byte(&a->tval);
    rd_byte(&a->sval);
    rd_s16b(&a->pval);
    rd_s16b(&a->p2val);
    rd_s16b(&a->to_h);
    rd_s16b(&a->to_d);
    rd_s16b(&a->to_a);
    rd_s16b(&a->ac);
    rd_byte(&a->dd);
    rd_byte(&a->ds);
    rd_s16b(&a->weight);
    rd_s32b(&a->cost);
    rd_u32b(&a->flags1);
    rd_u32b(&a->flags2);
    rd_u32b(&a->flags3);
    rd_u32b(&a->flags4);
    rd_byte(&a->level);
    rd_byte(&a->rarity);
    rd_u16b(&a->effect);
    rd_u16b(&v);
    // The three time values are stored unsigned, and the cast restores the sign: 0xFFFF becomes
    // -1.
    a->time_base = static_cast<s16b>(v);
    rd_u16b(&v);
    a->time_dice = static_cast<s16b>(v);
    rd_u16b(&v);
    a->time_sides = static_cast<s16b>(v);
}

int rd_randarts(u32b)
{
    if (!op_ptr->opt[OPT_adult_randarts]) return 0;
    u16b count;
    rd_u16b(&count);
    // In wizard mode a dead character's set is read after all. Otherwise it is skipped by size:
    // two artifacts are 2 * 48 = 96 bytes.
    if (p_ptr->is_dead && !arg_wizard) {
        // A dead character's set is of no more use.
        strip_bytes(count * RANDART_RECORD_SIZE);
    } else {
        // The limit matters only on this branch, since the other one stores nothing in a_info.
        if (count > z_info->a_max) return fail("Too many (%u) random artifacts!", count);
        // Every entry is blanked first, not just the first count of them, so an artifact the file
        // does not mention is left with type 0 and not with its previous values.
        for (int i = 0; i < z_info->a_max; i++) {
            a_info[i].name = 0;
            a_info[i].tval = 0;
            a_info[i].sval = 0;
        }
        for (int i = 0; i < count && !buffer_failed; i++)
            rd_randart(&a_info[i]);
    }
    // This test comes before do_randart so that the set is not worked on after a partial read.
    if (buffer_failed) return -1;
    // Both branches come here, so this runs for a dead character whose records were skipped too.
    // The seed is the one rd_misc has just read.
    do_randart(seed_randart, false);
    return 0;
}
