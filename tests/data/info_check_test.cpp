// The record checks of the caches: a cache whose records point outside their pools or
// tables is refused and the text parsed again; whatever the real files parse to passes.
#include "data/info_check.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/file.h"
#include "data/info_load.h"
#include "data/limits.h"
#include "data/monster_keywords.h"
#include "data/paths.h"
#include "objects/object_info.h"
#include "player/player_info.h"
#include "support/content.h"
#include "support/temp_dir.h"
#include "world/feature.h"
#include "world/monster_race.h"
#include "world/vault.h"

namespace fs = std::filesystem;

namespace {

// Pairs the name under which a check is looked up with the header it is run on. The header is held
// by address, so the table can be set up before anything is loaded and the checks still see the
// loaded contents.
struct loaded_file {
    const char *file;
    const info_header *head;
};

// "limits" stands here but not in the list given to load_content below, so its header must pass as
// well.
const loaded_file loaded_files[] = {
    {"limits", &z_head},   {"terrain", &f_head}, {"object", &k_head},   {"artifact", &a_head},
    {"ego_item", &e_head}, {"monster", &r_head}, {"vault", &v_head},    {"p_race", &p_head},
    {"p_class", &c_head},  {"p_hist", &h_head},  {"shop_own", &b_head}, {"flavor", &flavor_head},
    {"spell", &s_head},
};

} // namespace

TEST(InfoCheck, TheRealFilesPassTheirChecks)
{
    content_load loaded = load_content({"terrain", "object", "artifact", "ego_item", "monster", "vault",
                                        "p_race", "p_class", "p_hist", "shop_own", "flavor", "spell"});
    // Stops the test here, so no check runs on headers that a failed load left behind.
    ASSERT_TRUE(loaded) << loaded.where;
    for (const loaded_file &f : loaded_files) {
        check_info_fn check = info_check_for(f.file);
        ASSERT_NE(check, nullptr) << f.file;
        EXPECT_TRUE(check(f.head)) << f.file;
    }
    // A name without a check gives null, not a check that accepts everything, so callers have to
    // test the result before calling it.
    EXPECT_EQ(info_check_for("store"), nullptr);
}

// A damaged record in a real cache: the file, which record, and what is written into it.
struct record_damage {
    const char *what;
    const char *file;
    errr (*load)();
    std::size_t record_size;
    // Counts from 0. The limits case uses 0, and the others damage record 1.
    int index;
    std::size_t field; // offset of the field within the record
    u32b value;
    // At most 4, because this many bytes are copied out of value.
    std::size_t width; // bytes of the field
};

// Each case overwrites one field of a good cache, runs the loader and looks at the file
// afterwards. Several values are the first one past the range, such as RBM_MAX or A_MAX, so a
// check that is off by one lets them through.
TEST(InfoCheck, ACacheWithARecordOutOfRangeIsRefusedAndTheTextParsed)
{
    const record_damage cases[] = {
        {"a name beyond the pool", "p_race", init_p_info, sizeof(player_race), 1, offsetof(player_race, name),
         0x00FFFFFF, 4},
        {"a class title beyond the pool", "p_class", init_c_info, sizeof(player_class), 1,
         offsetof(player_class, titles) + 4, 0x7FFFFFFF, 4},
        {"a mimic beyond the features", "terrain", init_f_info, sizeof(feature_type), 1,
         offsetof(feature_type, mimic), 250, 1},
        {"an unknown effect", "object", init_k_info, sizeof(object_kind), 1, offsetof(object_kind, effect),
         0xFFFF, 2},
        {"an unknown blow method", "monster", init_r_info, sizeof(monster_race), 1,
         offsetof(monster_race, blow) + offsetof(monster_blow, method), RBM_MAX, 1},
        {"a speed beyond the energy table", "monster", init_r_info, sizeof(monster_race), 1,
         offsetof(monster_race, speed), 200, 1},
        {"a casting statistic beyond the six", "p_class", init_c_info, sizeof(player_class), 1,
         offsetof(player_class, spell_stat), A_MAX, 2},
        {"a map shorter than its size", "vault", init_v_info, sizeof(vault_type), 1,
         offsetof(vault_type, height), 200, 1},
        {"a spell beyond a class's table", "spell", init_s_info, sizeof(spell_type), 1,
         offsetof(spell_type, realm_index), PY_MAX_SPELLS, 1},
        {"an ego extra power beyond the last", "ego_item", init_e_info, sizeof(ego_item_type), 1,
         offsetof(ego_item_type, xtra), EGO_XTRA_POWER + 1, 1},
        {"a feature picture set in the cache", "terrain", init_f_info, sizeof(feature_type), 1,
         offsetof(feature_type, x_char), '#', 1},
        {"a race colour set in the cache", "monster", init_r_info, sizeof(monster_race), 1,
         offsetof(monster_race, x_attr), 4, 1},
        {"limits without monsters", "limits", init_z_info, sizeof(maxima), 0, offsetof(maxima, r_max), 0, 2},
    };

    temp_dir lib;
    fs::copy(content_edit_dir(), lib.file("edit"), fs::copy_options::recursive);
    fs::create_directory(lib.file("data"));
    init_file_paths((lib.path() + PATH_SEP).c_str());
    // The limits go first, because the other caches depend on them. These nine calls write the
    // .raw files that the loop below reads, so a case for another file needs its loader added
    // here.
    init_z_info();
    init_f_info();
    init_k_info();
    init_e_info();
    init_r_info();
    init_v_info();
    init_p_info();
    init_c_info();
    init_s_info();

    for (const record_damage &d : cases) {
        SCOPED_TRACE(d.what);
        const std::string raw = std::string("data/") + d.file + ".raw";
        const std::string good = lib.read(raw);
        // The records start right after the 52-byte header. Record 1 therefore begins at 52 +
        // record_size, and record 0 at 52.
        std::size_t at = 52 + static_cast<std::size_t>(d.index) * d.record_size + d.field;
        // Without this bound the copy below could write past the end of the string.
        ASSERT_LE(at + d.width, good.size());

        std::string bad = good;
        std::memcpy(&bad[at], &d.value, d.width); // the caches are little-endian, as is this machine
        lib.write(raw, bad);
        // The damaged cache is newer than its text: only its records can condemn it.
        d.load();
        // A refused cache is written anew from the parse, which restores the good bytes. An
        // accepted one would leave the damaged bytes in place, so this comparison is what detects
        // a missing check. It also means the next case on the same file starts from a good cache.
        EXPECT_EQ(lib.read(raw), good);
    }
    free_file_paths();
}
