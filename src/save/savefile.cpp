// Saving and loading the game in progress: the file's first eight bytes, the safe
// replacement of the previous savefile, and the reasons a load fails.
#include "save/savefile.h"

#include <cstring>

#include "core/file.h"
#include "core/strings.h"
#include "core/term.h"
#include "game/game_state.h"
#include "player/player.h"
#include "save/load_old.h"
#include "ui/message_line.h"

char savefile[1024];
bool character_saved;

const byte savefile_magic[4] = {'S', 'a', 'v', 'e'};
const byte savefile_name[4] = {'C', '6', '5', '\0'};

byte sf_major;
byte sf_minor;
byte sf_patch;
byte sf_extra;

// The first four bytes of a file in the older single-stream format.
static constexpr byte OLD_FORMAT_VERSION[4] = {3, 0, 14, 0};

// Writes the whole file to an open handle and pushes it to the disk.
static bool write_savefile(file_handle *f, std::span<const savefile_block> blocks)
{
    return file_write(f, reinterpret_cast<const char *>(savefile_magic), sizeof savefile_magic) &&
           file_write(f, reinterpret_cast<const char *>(savefile_name), sizeof savefile_name) &&
           try_save(f, blocks) && file_sync(f);
}

bool old_save(std::span<const savefile_block> blocks)
{
    // Without a name there is nowhere to save; ".new" alone would land in the working
    // directory.
    if (!savefile[0]) return false;
    // A name too long to take ".new" would make the new file the savefile itself.
    static constexpr char suffix[] = ".new";
    char new_path[sizeof savefile];
    if (std::strlen(savefile) + std::strlen(suffix) >= sizeof new_path) return false;
    my_strcpy(new_path, savefile, sizeof new_path);
    my_strcat(new_path, suffix, sizeof new_path);

    // What an interrupted save left behind is of no use.
    file_delete(new_path);
    file_handle *f = file_open(new_path, MODE_WRITE, FTYPE_SAVE);
    if (!f) return false;
    bool written = write_savefile(f, blocks);
    bool closed = file_close(f);
    if (!written || !closed || !file_replace(new_path, savefile)) {
        file_delete(new_path);
        return false;
    }
    character_saved = true;
    return true;
}

// Reads the file's first eight bytes and its blocks; the reason it failed, or null.
static const char *load_savefile(std::span<const savefile_block> blocks)
{
    file_handle *f = file_open(savefile, MODE_READ, -1);
    if (!f) return "Cannot open savefile";
    byte head[8];
    if (file_read(f, reinterpret_cast<char *>(head), sizeof head) != static_cast<long>(sizeof head)) {
        file_close(f);
        return "Cannot read savefile";
    }
    sf_major = head[0];
    sf_minor = head[1];
    sf_patch = head[2];
    sf_extra = head[3];

    if (std::memcmp(head, savefile_magic, 4) == 0) {
        if (std::memcmp(head + 4, savefile_name, 4) != 0) {
            file_close(f);
            return "Savefile from different variant";
        }
        int result = try_load(f, blocks);
        file_close(f);
        if (result == LOAD_FAILED) return "cannot read savefile";
        if (result == LOAD_INCOMPLETE) return "Broken savefile";
        return nullptr;
    }
    file_close(f);
    if (std::memcmp(head, OLD_FORMAT_VERSION, 4) == 0)
        return rd_savefile_old() == 0 ? nullptr : "Cannot parse savefile";
    return "Unreadable savefile (too old?)";
}

bool old_load(std::span<const savefile_block> blocks)
{
    Term_clear();
    const char *reason = load_savefile(blocks);
    // A game that never ran a turn was never saved whole.
    if (!reason && turn == 0) reason = "Broken savefile";
    if (reason) {
        msg_format("Error (%s) reading %d.%d.%d savefile.", reason, sf_major, sf_minor, sf_patch);
        message_flush();
        return false;
    }
    if (p_ptr->hp >= 0) my_strcpy(p_ptr->died_from, "(alive and well)", sizeof p_ptr->died_from);
    return true;
}
