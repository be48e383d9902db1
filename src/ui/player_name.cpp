// Deriving the base name and the savefile path from the character's name.
#include "ui/player_name.h"

#include <cstring>

#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "data/paths.h"
#include "player/player.h"
#include "save/savefile.h"
#include "ui/message_line.h"

// The longest base name; preference and save files go by it.
static constexpr int BASE_NAME_LEN = 8;

// ASCII letters and digits only: a byte of 128 or more (part of an accented letter) is
// not one, whatever the locale says.
static bool is_name_char(unsigned char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

static bool is_control(unsigned char ch)
{
    return ch < 32 || ch == 127;
}

// The savefile path of the leaf in the save directory; false when it would be cut.
static bool save_path(char *buf, std::size_t size, const char *leaf)
{
    return path_build(buf, size, CARNVEL_DIR_SAVE ? CARNVEL_DIR_SAVE : "", leaf) < size;
}

// Points savefile at the base name's file. Another character's savefile there is never
// replaced: the name gains "-2", "-3"... until it names no file. The file this game
// already saves to (the one it was loaded from) is kept.
static void derive_savefile()
{
    char leaf[128];
    char path[sizeof savefile];
    strnfmt(leaf, sizeof leaf, "%s", op_ptr->base_name);
    if (!save_path(path, sizeof path, leaf)) return;
    if (savefile[0] && !std::strcmp(path, savefile)) return;
    for (int n = 2; file_exists(path); n++) {
        strnfmt(leaf, sizeof leaf, "%s-%d", op_ptr->base_name, n);
        if (!save_path(path, sizeof path, leaf)) return;
        if (savefile[0] && !std::strcmp(path, savefile)) return;
    }
    if (std::strcmp(leaf, op_ptr->base_name))
        msg_format("Another character's savefile is named %s; this one is saved as %s.", op_ptr->base_name,
                   leaf);
    my_strcpy(savefile, path, sizeof savefile);
}

void process_player_name(bool make_savefile)
{
    int len = 0;
    for (const char *c = op_ptr->full_name; *c; c++) {
        const auto ch = static_cast<unsigned char>(*c);
        if (is_control(ch)) quit_fmt("Illegal control char (0x%02X) in player name", ch);
        if (len < BASE_NAME_LEN) op_ptr->base_name[len++] = is_name_char(ch) ? *c : '_';
    }
    op_ptr->base_name[len] = '\0';
    if (!op_ptr->base_name[0]) my_strcpy(op_ptr->base_name, "PLAYER", sizeof(op_ptr->base_name));

    if (make_savefile) derive_savefile();
}
