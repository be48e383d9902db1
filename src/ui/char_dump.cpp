// The character dump.
#include "ui/char_dump.h"

#include <algorithm>
#include <cstdio>

#include "core/file.h"
#include "core/formatter.h"
#include "core/message_log.h"
#include "core/term.h"
#include "core/version.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "objects/obj_desc.h"
#include "objects/obj_info.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "player/player.h"
#include "ui/char_sheet.h"
#include "ui/text_out.h"

// Writes the columns x1 to x2 of the row as the screen shows them, without trailing
// blanks, then a line end.
static bool dump_row(file_handle *f, int y, int x1, int x2)
{
    char buf[128];
    int n = 0;
    for (int x = x1; x <= x2 && n < static_cast<int>(sizeof buf) - 1; x++) {
        byte a;
        char c = ' ';
        Term_what(x, y, &a, &c);
        buf[n++] = c ? c : ' ';
    }
    while (n > 0 && buf[n - 1] == ' ')
        n--;
    buf[n] = '\0';
    return file_put(f, buf) && file_put(f, "\n");
}

// One object's line and, for a real object, what the player knows of it, indented.
static bool dump_object(file_handle *f, char label, const object_type *o)
{
    char name[80];
    object_desc(name, sizeof name, o, true, ODESC_FULL);
    const bool ok = file_put(f, format("%c) %s\n", label, name));
    if (o->k_idx) object_info_chardump(o);
    return ok;
}

int file_character(const char *path, bool)
{
    file_handle *f = file_open(path, MODE_WRITE, FTYPE_TEXT);
    if (!f) return -1;

    // The sink and its layout are put back afterwards: no later writer reaches a closed file.
    const text_out_hook_fn old_hook = text_out_hook;
    file_handle *const old_file = text_out_file;
    const int old_wrap = text_out_wrap, old_indent = text_out_indent;

    bool ok = file_put(f, format("  [%s %s Character Dump]\n\n", VERSION_NAME, VERSION_STRING));

    display_player(0);
    for (int y = 1; y < 23; y++)
        ok = dump_row(f, y, 0, 78) && ok;
    ok = file_put(f, "\n") && ok;

    // Only the nine flag rows of each grid, the left two then the right two.
    display_player(1);
    for (int y = 11; y < 20; y++)
        ok = dump_row(f, y, 0, 38) && ok;
    ok = file_put(f, "\n") && ok;
    for (int y = 11; y < 20; y++)
        ok = dump_row(f, y, 40, 78) && ok;
    ok = file_put(f, "\n\n") && ok;

    if (p_ptr->is_dead) {
        ok = file_put(f, "  [Last Messages]\n\n") && ok;
        const int n = std::min<int>(messages_num(), 15);
        for (int age = n - 1; age >= 0; age--)
            ok = file_put(f, format("> %s\n", message_str(static_cast<u16b>(age)))) && ok;
        ok = file_put(f, format("\nKilled by %s.\n\n", p_ptr->died_from)) && ok;
    }

    // The properties under each object go through the text sink, which wraps them.
    text_out_hook = text_out_to_file;
    text_out_file = f;
    text_out_indent = 5;
    text_out_wrap = 72;
    if (p_ptr->equip_cnt) {
        ok = file_put(f, "  [Character Equipment]\n\n") && ok;
        for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++)
            ok = dump_object(f, index_to_label(slot), &inventory[slot]) && ok;
        ok = file_put(f, "\n\n") && ok;
    }
    ok = file_put(f, "  [Character Inventory]\n\n") && ok;
    for (int slot = 0; slot < INVEN_PACK && inventory[slot].k_idx; slot++)
        ok = dump_object(f, index_to_label(slot), &inventory[slot]) && ok;
    ok = file_put(f, "\n\n") && ok;
    if (store && store[STORE_IDX_HOME].stock_num) {
        const store_type &home = store[STORE_IDX_HOME];
        ok = file_put(f, "  [Home Inventory]\n\n") && ok;
        for (int i = 0; i < home.stock_num; i++)
            ok = dump_object(f, static_cast<char>('a' + i), &home.stock[i]) && ok;
        ok = file_put(f, "\n\n") && ok;
    }
    text_out_indent = 0;
    text_out_wrap = 0;

    ok = file_put(f, "  [Options]\n\n") && ok;
    for (int i = OPT_ADULT; i < OPT_MAX; i++) {
        const char *name = option_name(i);
        if (!name) continue;
        ok = file_put(f, format("%-45s: %s (%s)\n", option_desc(i), op_ptr->opt[i] ? "yes" : "no ", name)) &&
             ok;
    }
    ok = file_put(f, "\n\n") && ok;

    // Writes through the text sink report nothing themselves; the stream remembers them.
    ok = !std::ferror(f->stream) && ok;
    ok = file_close(f) && ok;

    text_out_hook = old_hook;
    text_out_file = old_file;
    text_out_wrap = old_wrap;
    text_out_indent = old_indent;
    return ok ? 0 : -1;
}
