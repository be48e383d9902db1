// The character fixture with subwindows.
#include "support/subwindow_world.h"

#include <vector>

#include "core/color.h"
#include "core/front_end.h"
#include "data/limits.h"
#include "support/ascii_map.h"
#include "support/content.h"
#include "world/grid.h"
#include "world/monster.h"

// Puts the character on a lit, fully marked level and supplies terminals to show it in. SetUp
// loads the real terrain, runs the character fixture, then replaces the races, lore, monster list
// and map; after that a test opens windows and places monsters. Terminals are found through
// carnvel_term by slot, so each must leave the table before its term is destroyed. The game's list
// pointers refer to the fixture's vectors and are set again after each reassignment.
quiet_term::quiet_term(int slot, int width, int height) : slot_(slot)
{
    term_init(&t_, width, height, 256);
    carnvel_term[slot] = &t_;
}

quiet_term::~quiet_term()
{
    // Both globals are let go before term_nuke. The slot is cleared only if it still holds this
    // terminal, since another one may have taken it over.
    if (Term == &t_) Term_activate(nullptr);
    if (carnvel_term[slot_] == &t_) carnvel_term[slot_] = nullptr;
    term_nuke(&t_);
}

void SubwindowWorld::SetUp()
{
    // The real terrain for the map views; the fixture then puts its own limits in place.
    const content_load loaded = load_content({"terrain"});
    ASSERT_TRUE(loaded) << loaded.where;
    content_use_file_pictures();
    // Saved here because the base SetUp puts in its own limits; it is written back right after.
    const u16b f_max = z_info->f_max;
    CharacterWorld::SetUp();
    limits.f_max = f_max;
    struct race_row {
        const char *name;
        char glyph;
        byte attr;
        byte level;
    };
    // A row's position is its race index, so the order must follow the SW_R_ constants.
    constexpr race_row rows[SW_R_COUNT] = {
        {"", '@', COLOR_WHITE, 0}, // the player's picture
        {"cave rat", 'r', COLOR_UMBER, 1},
        {"goblin scout", 'o', COLOR_YELLOW, 4},
        {"bog troll", 'T', COLOR_GREEN, 9},
    };
    races.assign(SW_R_COUNT, monster_race{});
    for (int r = 0; r < SW_R_COUNT; r++) {
        // Race 0 stays without a name; it only lends the player his picture.
        if (r) races[r].name = add_name(rows[r].name);
        races[r].d_char = races[r].x_char = static_cast<byte>(rows[r].glyph);
        races[r].d_attr = races[r].x_attr = rows[r].attr;
        races[r].level = rows[r].level;
    }
    r_info = races.data();
    // The names may have moved.
    r_name = k_name = a_name = e_name = names.data();
    limits.r_max = SW_R_COUNT;
    lore.assign(SW_R_COUNT, monster_lore{});
    l_list = lore.data();

    // Two more than the level each way for the border: 22 rows of 62 characters.
    std::vector<std::string> map(SW_LEVEL_HGT + 2, std::string(SW_LEVEL_WID + 2, '.'));
    map.front() = map.back() = std::string(SW_LEVEL_WID + 2, '#');
    for (std::string &row : map)
        row.front() = row.back() = '#';
    // The player's grid is in level coordinates, so the map's origin is subtracted to find its row
    // and column.
    map[SW_PLAYER_Y - ASCII_MAP_Y][SW_PLAYER_X - ASCII_MAP_X] = '@';
    make_room_for_monsters(32);
    build_ascii_level(map);
    // Covers the whole dungeon array, beyond the walls too, and keeps the flags that each grid
    // already has.
    for (int y = 0; y < DUNGEON_HGT; y++)
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_info[y][x] |= INFO_MARK | INFO_GLOW;
}

test_term &SubwindowWorld::window(int slot, int width, int height)
{
    windows[slot].reset(); // it gives up its slot
    // A reference returned earlier for the same slot is dead from here on.
    windows[slot] = std::make_unique<test_term>(
        test_term_setup{.width = width, .height = height, .slot = slot, .activate = false});
    return *windows[slot];
}

void SubwindowWorld::make_room_for_monsters(int count)
{
    // One extra record because index 0 is not used: room for 32 monsters takes 33.
    limits.m_max = static_cast<u16b>(count + 1);
    monsters.assign(limits.m_max, monster_type{});
    mon_list = monsters.data();
    mon_max = 1;
    mon_cnt = 0;
}

int SubwindowWorld::show_monster(int race_idx, int y, int x)
{
    // The caller must stay within the room made before; after a request for 32 the valid indexes
    // are 1 to 32.
    const int m = mon_max++;
    mon_cnt++;
    mon_list[m] = monster_type{};
    mon_list[m].race_idx = static_cast<s16b>(race_idx);
    mon_list[m].grid_y = static_cast<byte>(y);
    mon_list[m].grid_x = static_cast<byte>(x);
    mon_list[m].hp = mon_list[m].max_hp = 10;
    mon_list[m].visible = 1;
    // The link runs both ways: the monster holds its grid, and the grid holds the monster's index.
    // Both must agree.
    cave_m_idx[y][x] = static_cast<s16b>(m);
    return m;
}
