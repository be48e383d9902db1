// The info caches over arbitrary bytes: the input is a ".raw" file, loaded through the real
// loader of each array whose record size it announces (or of one array picked by its size
// bytes when none does). A cache the loader takes is walked as the game reads it; a cache
// it refuses makes it turn to the text file, which is missing here, so it ends with a quit.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

#include "core/types.h"
#include "data/info_load.h"
#include "data/limits.h"
#include "data/paths.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/info_driver.h"
#include "fuzz/info_walk.h"
#include "objects/object_info.h"
#include "objects/store_owner.h"
#include "player/player_info.h"
#include "world/feature.h"
#include "world/monster_race.h"
#include "world/vault.h"

struct cache_loader {
    const char *file;
    errr (*load)();
    std::size_t record_size;
};

static const cache_loader cache_loaders[] = {
    {"limits", init_z_info, sizeof(maxima)},          {"terrain", init_f_info, sizeof(feature_type)},
    {"object", init_k_info, sizeof(object_kind)},     {"artifact", init_a_info, sizeof(artifact_type)},
    {"ego_item", init_e_info, sizeof(ego_item_type)}, {"monster", init_r_info, sizeof(monster_race)},
    {"vault", init_v_info, sizeof(vault_type)},       {"p_race", init_p_info, sizeof(player_race)},
    {"p_class", init_c_info, sizeof(player_class)},   {"p_hist", init_h_info, sizeof(hist_type)},
    {"shop_own", init_b_info, sizeof(owner_type)},    {"flavor", init_flavor_info, sizeof(flavor_type)},
    {"spell", init_s_info, sizeof(spell_type)},
};
static_assert(std::size(cache_loaders) == 13);

// A game directory of empty edit and data folders, made the game's paths once.
static std::string data_dir;

// Writes the caches of the real data files, as this build lays them out, into the first
// corpus directory of the command line, so that the fuzzer starts from caches the loaders
// take even after a record or keyword change.
static void write_real_caches(int argc, char **argv)
{
    const char *corpus = nullptr;
    for (int i = 1; i < argc && !corpus; i++) {
        if (argv[i][0] != '-' && std::filesystem::is_directory(argv[i])) corpus = argv[i];
    }
    if (!corpus) return;

    namespace fs = std::filesystem;
    std::string base = std::string(fuzz_scratch_dir()) + "/real/";
    fs::create_directories(base + "data");
    fs::copy(fuzz_real_edit_dir(), base + "edit",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    init_file_paths(base.c_str());
    for (const cache_loader &l : cache_loaders) {
        try {
            l.load();
        } catch (const fuzz_quit &q) {
            std::fprintf(stderr, "cannot cache the real '%s' file: %s\n", l.file, q.text.c_str());
            std::abort();
        }
        std::string raw = base + "data/" + l.file + ".raw";
        fs::copy_file(raw, std::string(corpus) + "/real-" + l.file + ".raw",
                      fs::copy_options::overwrite_existing);
    }
    free_all_info();
    free_file_paths();
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz_setup();
    write_real_caches(*argc, *argv);
    return 0;
}

static void make_game_dir()
{
    if (!data_dir.empty()) return;
    std::string base = std::string(fuzz_scratch_dir()) + "/game/";
    std::filesystem::create_directories(base + "edit");
    std::filesystem::create_directories(base + "data");
    init_file_paths(base.c_str());
    data_dir = base + "data/";
}

static void try_loader(const cache_loader &l, const std::uint8_t *data, std::size_t size)
{
    std::string path = data_dir + l.file + ".raw";
    std::FILE *fp = std::fopen(path.c_str(), "wb");
    if (!fp) std::abort();
    if (size && std::fwrite(data, 1, size, fp) != size) std::abort();
    std::fclose(fp);

    bool loaded = true;
    try {
        l.load();
    } catch (const fuzz_quit &) {
        loaded = false;
    }
    std::remove(path.c_str());
    if (loaded) info_walk(l.file);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz_setup();
    make_game_dir();

    std::size_t stored_size = size >= 8 ? data[6] | (data[7] << 8) : 0;
    bool any = false;
    for (const cache_loader &l : cache_loaders) {
        if (l.record_size != stored_size) continue;
        // Whatever a limits cache held, the other arrays are sized by the real limits.
        fuzz_load_real(false);
        try_loader(l, data, size);
        any = true;
    }
    if (!any) {
        fuzz_load_real(false);
        try_loader(cache_loaders[stored_size % std::size(cache_loaders)], data, size);
    }
    return 0;
}
