// A savefile of arbitrary bytes loaded into a game started over the real lib: whatever
// the file holds, the load ends, without reading or writing outside the game's arrays.
// The seeds are whole saves in the block format; each is also given to the fuzzer in its
// older single-stream form.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "core/front_end.h"
#include "core/rand.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/init.h"
#include "data/paths.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/info_driver.h"
#include "game/game_command.h"
#include "game/game_state.h"
#include "player/history.h"
#include "player/player.h"
#include "save/savefile.h"
#include "support/old_stream.h"

static game_command new_game()
{
    game_command cmd{};
    cmd.command = CMD_NEW_GAME;
    return cmd;
}

// The screen's input: every wait for a key (the "-more-" of a failed load) gets Escape.
static errr answer_escape(int request, int)
{
    if (request == TERM_XTRA_EVENT) Term_keypress(27);
    return 0;
}

static std::string lib;

static void remove_lib()
{
    std::error_code ec;
    std::filesystem::remove_all(lib, ec);
}

// The game as start-up leaves it, on a scratch copy of the lib, before every input.
static void fresh_game()
{
    static term screen;
    static bool started = false;
    fuzz_setup();
    if (!started) {
        lib = "/tmp/carnvel-fuzz-" + std::to_string(getpid()) + "-lib";
        // The real lib: the directory of the real data files.
        std::string from = fuzz_real_edit_dir();
        from.resize(from.size() - std::strlen("/edit"));
        std::filesystem::remove_all(lib);
        std::filesystem::copy(from, lib, std::filesystem::copy_options::recursive);
        std::atexit(remove_lib);
        term_init(&screen, 80, 24, 256);
        screen.xtra_hook = answer_escape;
        carnvel_term[0] = &screen;
        Term_activate(&screen);
        get_game_command = new_game;
        started = true;
    } else {
        cleanup_carnvel();
    }
    *p_ptr = player_type{};
    *op_ptr = player_other{};
    rp_ptr = nullptr;
    cp_ptr = nullptr;
    sp_ptr = nullptr;
    mp_ptr = nullptr;
    turn = 0;
    character_dungeon = false;
    history_clear();
    Rand_quick = true;
    init_file_paths((lib + "/").c_str());
    init_carnvel();
}

// Writes the older form of every block-format seed of the corpus directories into the first
// of them, which is the fuzzer's own.
static void write_older_seeds(int argc, char **argv)
{
    namespace fs = std::filesystem;
    const char *out = nullptr;
    for (int i = 1; i < argc; i++) {
        if (argv[i][0] == '-' || !fs::is_directory(argv[i])) continue;
        if (!out) out = argv[i];
        for (const fs::directory_entry &e : fs::directory_iterator(argv[i])) {
            if (!e.is_regular_file() || e.path().filename().string().rfind("older-", 0) == 0) continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const std::vector<save_section> sections = sections_of(bytes);
            if (bytes.rfind("Save", 0) != 0 || sections.empty()) continue;
            std::ofstream(fs::path(out) / ("older-" + e.path().filename().string()), std::ios::binary)
                << old_stream_of(sections);
        }
    }
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    write_older_seeds(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fresh_game();
    my_strcpy(savefile, fuzz_write_scratch(data, size, "save"), sizeof savefile);
    try {
        old_load();
    } catch (const fuzz_quit &) {
    }
    return 0;
}
