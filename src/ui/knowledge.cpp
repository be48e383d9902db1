// The object knowledge screen: seen kinds and their auto-inscriptions.
#include "ui/knowledge.h"

#include "core/color.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/limits.h"
#include "objects/inscription.h"
#include "objects/obj_desc.h"
#include "objects/object_info.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

#include <cstddef>
#include <vector>

// Room for an inscription typed in.
static constexpr std::size_t INSCRIPTION_SIZE = 80;

static const std::vector<int> *known_kinds; // the kinds the open screen lists

static int kind_at(int row)
{
    return (*known_kinds)[static_cast<std::size_t>(row)];
}

static void display_known_kind(const menu_type *, int row, bool is_cursor, int screen_row, int screen_col,
                               int width)
{
    const int k = kind_at(row);
    char name[80];
    object_kind_name(name, sizeof name, k, false);
    const char *inscription = get_autoinscription(k);
    char line[200];
    if (inscription)
        strnfmt(line, sizeof line, "%s {%s}", name, inscription);
    else
        strnfmt(line, sizeof line, "%s", name);
    Term_erase(screen_col, screen_row, width);
    Term_putstr(screen_col, screen_row, width, curs_attrs[1][is_cursor], line);
}

static bool handle_known_kind(byte key, void *, int row)
{
    const int k = kind_at(row);
    if (key == '}') {
        remove_autoinscription(k);
        return true;
    }
    if (key != '{') return false;
    char text[INSCRIPTION_SIZE] = "";
    const char *old = get_autoinscription(k);
    if (old) my_strcpy(text, old, sizeof text);
    if (get_string("Inscribe with: ", text, sizeof text)) add_autoinscription(k, text);
    return true;
}

void do_cmd_knowledge_objects(void *, const char *label)
{
    std::vector<int> kinds;
    for (int k = 1; k_info && k < z_info->k_max; ++k)
        if (k_info[k].name && k_info[k].seen) kinds.push_back(k);

    static const menu_iter known_kind_iter = {nullptr, nullptr, display_known_kind, handle_known_kind};
    menu_type menu{};
    menu.title = label;
    menu.prompt = "{ inscribe, } uninscribe, ESC leave";
    menu.command_keys = "{}";
    menu.flags = MENU_NO_TAGS;
    menu.row_count = static_cast<int>(kinds.size());
    known_kinds = &kinds;
    const region area = SCREEN_REGION;
    menu_init(&menu, MENU_SKIN_SCROLL, &known_kind_iter, &area);

    screen_save();
    int cursor = 0;
    while (menu_select(&menu, &cursor, 0).type != UE_ESCAPE) {
    }
    screen_load();
    known_kinds = nullptr;
}
