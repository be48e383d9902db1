// The random-artifact driver: seeding, measuring the standard set, naming, the passes
// over the whole set until every class quota is met, and the log.
//
// The whole generation draws from the quick generator seeded with the character's seed,
// so the set is made again from the seed alone. The savefile keeps the records but not
// their names: a load names them again, and since the names are the first draws after
// seeding in both cases, the same names come out.
#include "objects/randart.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstring>
#include <iterator>

#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/rand.h"
#include "core/strings.h"
#include "data/info_load.h"
#include "data/limits.h"
#include "data/paths.h"
#include "data/randname.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make.h"
#include "objects/obj_power.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/randart_local.h"
#include "objects/tval.h"
#include "ui/message_line.h"

u32b seed_randart = 0;

int verbose = 1;
file_handle *log_file = nullptr;

s32b *base_power = nullptr;
byte *base_item_level = nullptr;
byte *base_item_prob = nullptr;
byte *base_art_rarity = nullptr;

s16b art_bow_total, art_melee_total, art_boot_total, art_glove_total, art_headgear_total, art_shield_total,
    art_cloak_total, art_armor_total, art_other_total, art_total;

// Passes over the whole set before the last one is kept though a quota is short: a set
// whose standard artifacts cannot fill the quotas would otherwise be rebuilt for ever.
static constexpr int SCRAMBLE_PASSES = 1000;

bool randart_fixed(int a_idx)
{
    return a_idx == ART_POWER_KALDRIM || a_idx == ART_ZHARGUL || a_idx == ART_THUNMAR;
}

void randart_log(const char *fmt, ...)
{
    if (!verbose || !log_file) return;
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof buf, fmt, vp);
    va_end(vp);
    file_put(log_file, buf);
}

s32b artifact_power(int a_idx)
{
    randart_log("********** ENTERING EVAL POWER ********\n");
    randart_log("Artifact index is %d\n", a_idx);
    object_type o;
    if (!make_fake_artifact(&o, static_cast<byte>(a_idx))) return 0;
    return object_power(&o, verbose && log_file, log_file);
}

// The class count a record joins.
static s16b *class_total(int tval)
{
    switch (tval) {
    case TV_BOW: return &art_bow_total;
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD: return &art_melee_total;
    case TV_BOOTS: return &art_boot_total;
    case TV_GLOVES: return &art_glove_total;
    case TV_HELM:
    case TV_CROWN: return &art_headgear_total;
    case TV_SHIELD: return &art_shield_total;
    case TV_CLOAK: return &art_cloak_total;
    case TV_SOFT_ARMOR:
    case TV_HARD_ARMOR:
    case TV_DRAGON_ARMOR: return &art_armor_total;
    default: return &art_other_total;
    }
}

void store_base_power()
{
    int count = z_info->a_max;
    for (int i = 0; i < count; i++)
        base_power[i] = artifact_power(i);
    for (int i = 0; i < count; i++) {
        const artifact_type *a = &a_info[i];
        if (!a->tval) continue;
        int k_idx = lookup_kind(a->tval, a->sval);
        base_item_level[i] = k_info[k_idx].level;
        base_item_prob[i] = k_info[k_idx].alloc_prob;
        base_art_rarity[i] = a->rarity;
    }

    art_bow_total = art_melee_total = art_boot_total = art_glove_total = art_headgear_total = 0;
    art_shield_total = art_cloak_total = art_armor_total = art_other_total = 0;
    for (int i = 0; i < count; i++)
        (*class_total(a_info[i].tval))++;
    art_total = static_cast<s16b>(art_bow_total + art_melee_total + art_boot_total + art_glove_total +
                                  art_headgear_total + art_shield_total + art_cloak_total + art_armor_total +
                                  art_other_total);
}

// The longest name: "of Power (The Kaldrim)" and a little room.
static constexpr std::size_t ART_NAME_SIZE = 32;

errr init_names()
{
    int count = z_info->a_max;
    auto *names = static_cast<char(*)[ART_NAME_SIZE]>(mem_alloc(count * sizeof(char[ART_NAME_SIZE])));

    // Name i is artifact i + 1's; the last one drawn has no artifact, but is drawn.
    for (int i = 0; i < count; i++) {
        char word[10];
        randname_make(RANDNAME_VANDRELL, 5, 9, word, sizeof word);
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        if (i + 1 >= count) {
            Rand_div(3);
            continue;
        }
        strnfmt(names[i + 1], ART_NAME_SIZE, Rand_div(3) == 0 ? "'%s'" : "of %s", word);
    }
    if (ART_POWER_KALDRIM < count)
        my_strcpy(names[ART_POWER_KALDRIM], "of Power (The Kaldrim)", ART_NAME_SIZE);
    if (ART_THUNMAR < count) my_strcpy(names[ART_THUNMAR], "'Thunmar'", ART_NAME_SIZE);
    if (ART_ZHARGUL < count) my_strcpy(names[ART_ZHARGUL], "of Zhargul", ART_NAME_SIZE);

    std::size_t size = 1;
    for (int i = 1; i < count; i++)
        size += std::strlen(names[i]) + 2;
    auto *pool = static_cast<char *>(mem_alloc(size));
    std::memset(pool, 0, size);
    std::size_t used = 1;
    for (int i = 1; i < count; i++) {
        std::size_t len = std::strlen(names[i]);
        std::memcpy(pool + used, names[i], len + 1);
        a_info[i].name = a_info[i].tval ? static_cast<u32b>(used) : 0;
        used += len + 1;
    }
    mem_free(names);

    mem_free(a_head.names);
    a_head.names = pool;
    a_head.name_size = static_cast<u32b>(used);
    a_name = pool;
    return 0;
}

// One class quota: the tvals that count, how many the set needs, and its words.
struct class_quota {
    int tval_min, tval_max;
    int least;
    const char *deficit_name; // in the log's deficit line
    const char *short_name;   // in the restart message
};
static constexpr class_quota quotas[] = {
    {TV_SWORD, TV_SWORD, 5, "swords", " swords"},
    {TV_POLEARM, TV_POLEARM, 5, "polearms", " polearms"},
    {TV_HAFTED, TV_HAFTED, 5, "blunts", " blunts"},
    {TV_BOW, TV_BOW, 4, "bows", " bows"},
    {TV_SOFT_ARMOR, TV_DRAGON_ARMOR, 5, "bodies", " body-armors"},
    {TV_SHIELD, TV_SHIELD, 4, "shields", " shields"},
    {TV_CLOAK, TV_CLOAK, 4, "cloaks", " cloaks"},
    {TV_HELM, TV_CROWN, 4, "hats", " hats"},
    {TV_GLOVES, TV_GLOVES, 4, "gloves", " gloves"},
    {TV_BOOTS, TV_BOOTS, 4, "boots", " boots"},
};

bool artifacts_acceptable()
{
    int deficit[std::size(quotas)];
    for (std::size_t q = 0; q < std::size(quotas); q++)
        deficit[q] = quotas[q].least;
    for (int i = ART_SPECIAL_MAX; i < z_info->a_max; i++) {
        int tval = a_info[i].tval;
        for (std::size_t q = 0; q < std::size(quotas); q++)
            if (tval >= quotas[q].tval_min && tval <= quotas[q].tval_max) deficit[q]--;
    }

    char short_of[256] = "";
    for (std::size_t q = 0; q < std::size(quotas); q++) {
        randart_log("Deficit amount for %s is %d\n", quotas[q].deficit_name, deficit[q]);
        if (deficit[q] > 0) my_strcat(short_of, quotas[q].short_name, sizeof short_of);
    }
    if (!short_of[0]) return true;

    msg_format("Restarting generation process: not enough%s", short_of);
    randart_log("Restarting generation process: not enough%s", short_of);
    return false;
}

void scramble()
{
    for (int pass = 0; pass < SCRAMBLE_PASSES; pass++) {
        for (int i = 1; i < z_info->a_max; i++)
            scramble_artifact(i);
        if (artifacts_acceptable()) return;
    }
    msg_print("The random artifacts fall short of some classes of item.");
    randart_log("Keeping the last set after %d passes.\n", SCRAMBLE_PASSES);
}

static errr do_randart_aux(bool full)
{
    errr err = init_names();
    if (!err && full) scramble();
    return err;
}

// The log is an account for the curious: a generation goes on without it, and since the
// log draws nothing, makes the same set.
static file_handle *randart_log_open()
{
    file_handle *f = user_file_open("randart.log", MODE_WRITE, FTYPE_TEXT);
    if (!f && CARNVEL_DIR_USER) plog("Error - can't open randart.log for writing.");
    return f;
}

template <class T> static T *zeroed(int count)
{
    auto *table = static_cast<T *>(mem_alloc(count * sizeof(T)));
    std::fill(table, table + count, T{});
    return table;
}

static void measure()
{
    store_base_power();
    parse_frequencies();
}

errr do_randart(u32b seed, bool full)
{
    Rand_value = seed;
    Rand_quick = true;

    if (full) {
        int count = z_info->a_max;
        base_power = zeroed<s32b>(count);
        base_item_level = zeroed<byte>(count);
        base_item_prob = zeroed<byte>(count);
        base_art_rarity = zeroed<byte>(count);
        log_file = randart_log_open();
        measure();
    }

    errr err = do_randart_aux(full);

    if (full) {
        // The new set measured only for the log.
        measure();
        if (log_file && !file_close(log_file)) plog("Error - can't close randart.log file.");
        log_file = nullptr;
        base_power = static_cast<s32b *>(mem_free(base_power));
        base_item_level = static_cast<byte *>(mem_free(base_item_level));
        base_item_prob = static_cast<byte *>(mem_free(base_item_prob));
        base_art_rarity = static_cast<byte *>(mem_free(base_art_rarity));
    }

    Rand_quick = false;
    return err;
}
