// Deriving the base name and the savefile path from the character's name.
#include "ui/player_name.h"

#include <cctype>

#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "data/paths.h"
#include "player/player.h"
#include "save/savefile.h"

// The longest base name; preference and save files go by it.
static constexpr int BASE_NAME_LEN = 8;

void process_player_name(bool make_savefile)
{
    int len = 0;
    for (const char *c = op_ptr->full_name; *c; c++) {
        const auto ch = static_cast<unsigned char>(*c);
        if (std::iscntrl(ch)) quit_fmt("Illegal control char (0x%02X) in player name", ch);
        if (len < BASE_NAME_LEN) op_ptr->base_name[len++] = std::isalnum(ch) ? *c : '_';
    }
    op_ptr->base_name[len] = '\0';
    if (!op_ptr->base_name[0]) my_strcpy(op_ptr->base_name, "PLAYER", sizeof(op_ptr->base_name));

    if (make_savefile) {
        char leaf[128];
        strnfmt(leaf, sizeof(leaf), "%s", op_ptr->base_name);
        path_build(savefile, sizeof(savefile), CARNVEL_DIR_SAVE ? CARNVEL_DIR_SAVE : "", leaf);
    }
}
