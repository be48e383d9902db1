// The started game of the savefile block tests.
#include "support/started_game.h"

#include <cstring>

#include "core/file.h"
#include "core/memory.h"
#include "core/rand.h"
#include "core/term.h"
#include "data/init.h"
#include "data/paths.h"
#include "game/game_command.h"
#include "game/game_state.h"
#include "objects/flavor.h"
#include "objects/randart.h"
#include "objects/squelch.h"
#include "player/history.h"
#include "player/player.h"
#include "save/save_buffer.h"
#include "support/content.h"
#include "ui/target_dir.h"
#include "world/generate.h"
#include "world/town.h"

// Starts a real game on a private copy of the lib and passes single savefile blocks through the
// game's own writers and readers. SetUp copies the lib, makes the terminals and installs a command
// source that answers with a new game; start then clears the player state and initialises. The
// block helpers share the global save buffer, and each resets it before and after use, so neither
// sees the other's bytes.
static game_command new_game()
{
    game_command cmd{};
    cmd.command = CMD_NEW_GAME;
    return cmd;
}

void StartedGame::SetUp()
{
    lib = dir.file("lib");
    content_copy_lib(lib);
    tt = std::make_unique<test_term>();
    // Not activated, so making the subwindow does not take Term away from the main terminal.
    sub =
        std::make_unique<test_term>(test_term_setup{.width = 40, .height = 10, .slot = 1, .activate = false});
    get_game_command = new_game;
    start();
}

void StartedGame::TearDown()
{
    // Runs before the fixture's members are destroyed, so the terminals and the lib copy still
    // exist during the shutdown.
    cleanup_carnvel();
    history_clear();
    get_game_command = nullptr;
}

void StartedGame::start()
{
    *p_ptr = player_type{};
    *op_ptr = player_other{};
    rp_ptr = nullptr;
    cp_ptr = nullptr;
    sp_ptr = nullptr;
    mp_ptr = nullptr;
    lazymove_delay = 0;
    seed_randart = seed_flavor = seed_town = 0;
    feeling = 0;
    old_turn = turn = 0;
    character_dungeon = false;
    for (byte &level : squelch_level)
        level = 0;
    history_clear();
    // The same seed on every start makes the random choices of the initialisation repeat from run
    // to run.
    Rand_state_init(99);
    Rand_quick = true;
    init_file_paths((lib + PATH_SEP).c_str());
    // A failed assertion returns from this function only; that is enough because start is the last
    // step of both its callers.
    ASSERT_TRUE(init_carnvel());
}

void StartedGame::restart()
{
    // Has to come first, since start overwrites pointers and state without releasing what they
    // held.
    cleanup_carnvel();
    start();
}

std::string StartedGame::written(void (*wr)())
{
    save_buffer_reset();
    buffer = static_cast<byte *>(mem_alloc(1024));
    buffer_size = 1024;
    wr();
    // Copies just the buffer_pos bytes that were put, not the whole 1024, and does so before the
    // reset lets the buffer go.
    std::string out(reinterpret_cast<const char *>(buffer), buffer_pos);
    save_buffer_reset();
    return out;
}

StartedGame::read_result StartedGame::read(int (*rd)(u32b), const std::string &bytes, u32b version)
{
    save_buffer_reset();
    // The screen is blanked first, so that text found on row 2 afterwards came from the reader.
    Term_activate(tt->get());
    Term_clear();
    Term_fresh();
    // One byte larger than the data, so even an empty block allocates something. With 10 bytes
    // buffer_size is 11 while buffer_end, where the data stops, is 10.
    buffer = static_cast<byte *>(mem_alloc(bytes.size() + 1));
    std::memcpy(buffer, bytes.data(), bytes.size());
    buffer_size = static_cast<u32b>(bytes.size() + 1);
    buffer_end = static_cast<u32b>(bytes.size());
    read_result r{rd(version), false, ""};
    // Stopping short of the end and running past it both count as not consumed.
    r.consumed = !buffer_failed && buffer_pos == buffer_end;
    r.note = rtrim(tt->row_text(2));
    save_buffer_reset();
    return r;
}
