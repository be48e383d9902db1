// Monster nests and pits: an inner room packed with awake monsters of one kind, drawn at
// ten levels below the depth. A nest mixes 64 draws at random; a pit keeps eight of 16
// draws, weakest to strongest, and lays them out in rings around the strongest.
#include "world/gen_room.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/terrain.h"

u32b vault_aux_dragon_mask0;

static constexpr int NEST_RACES = 64;
static constexpr int PIT_DRAWS = 16;
static constexpr int PIT_RACES = 8;

// A race that is not unique and whose symbol is one of the characters.
static bool vault_aux_symbol(int race_idx, const char *symbols)
{
    const monster_race *race = &r_info[race_idx];
    if (race->flags0 & RF0_UNIQUE) return false;
    for (const char *s = symbols; *s; s++) {
        if (race->d_char == static_cast<byte>(*s)) return true;
    }
    return false;
}

bool vault_aux_jelly(int race_idx)
{
    return vault_aux_symbol(race_idx, "ijm,");
}

bool vault_aux_animal(int race_idx)
{
    const monster_race *race = &r_info[race_idx];
    return !(race->flags0 & RF0_UNIQUE) && (race->flags2 & RF2_ANIMAL);
}

bool vault_aux_undead(int race_idx)
{
    const monster_race *race = &r_info[race_idx];
    return !(race->flags0 & RF0_UNIQUE) && (race->flags2 & RF2_UNDEAD);
}

bool vault_aux_orc(int race_idx)
{
    return vault_aux_symbol(race_idx, "o");
}

bool vault_aux_troll(int race_idx)
{
    return vault_aux_symbol(race_idx, "T");
}

bool vault_aux_giant(int race_idx)
{
    return vault_aux_symbol(race_idx, "P");
}

bool vault_aux_dragon(int race_idx)
{
    return vault_aux_symbol(race_idx, "Dd") && r_info[race_idx].spell_flags0 == vault_aux_dragon_mask0;
}

bool vault_aux_demon(int race_idx)
{
    return vault_aux_symbol(race_idx, "U");
}

// The walls nests and pits share: a large room around a dark inner room with one
// secret door.
static void nest_walls(int yval, int xval)
{
    generate_room(yval - 5, xval - 12, yval + 5, xval + 12, false);
    generate_draw(yval - 5, xval - 12, yval + 5, xval + 12, FEAT_GRANITE_OUTER);
    generate_fill(yval - 4, xval - 11, yval + 4, xval + 11, FEAT_FLOOR);
    generate_draw(yval - 3, xval - 10, yval + 3, xval + 10, FEAT_GRANITE_INNER);
    generate_hole(yval - 3, xval - 10, yval + 3, xval + 10, FEAT_SECRET_DOOR);
}

// Draws count races through the filter at depth + 10; false when any draw found none.
static bool nest_draw_races(mon_num_hook_fn filter, s16b *what, int count)
{
    get_mon_num_hook = filter;
    get_mon_num_prep();
    int depth = p_ptr->depth;
    bool all = true;
    for (int i = 0; i < count; i++) {
        what[i] = get_mon_num(depth + 10);
        if (!what[i]) all = false;
    }
    get_mon_num_hook = nullptr;
    get_mon_num_prep();
    return all;
}

// What a nest or pit adds to the level: its rating and now and then the special feeling.
static void nest_note(const char *room_kind, const char *name)
{
    if (op_ptr->opt[OPT_cheat_room]) msg_format("%s (%s)", room_kind, name);
    rating = static_cast<s16b>(rating + 10);
    int depth = p_ptr->depth;
    if (depth <= 40 && static_cast<int>(Rand_div(static_cast<u32b>(depth * depth + 1))) + 1 < 300) {
        good_item_flag = true;
    }
}

void build_type5(int yval, int xval)
{
    nest_walls(yval, xval);
    int n = static_cast<int>(Rand_div(p_ptr->depth)) + 1;
    const char *name;
    mon_num_hook_fn filter;
    if (n < 30) {
        name = "jelly";
        filter = vault_aux_jelly;
    } else if (n < 50) {
        name = "animal";
        filter = vault_aux_animal;
    } else {
        name = "undead";
        filter = vault_aux_undead;
    }

    s16b what[NEST_RACES];
    if (!nest_draw_races(filter, what, NEST_RACES)) return;
    nest_note("Monster nest", name);
    for (int y = yval - 2; y <= yval + 2; y++) {
        for (int x = xval - 9; x <= xval + 9; x++) {
            place_monster_aux(y, x, what[Rand_div(NEST_RACES)], false, false);
        }
    }
}

// The dragon kinds of pits: the breaths their races must have, all of them and no other.
struct dragon_kind {
    const char *name;
    u32b breaths;
};
static constexpr dragon_kind dragon_kinds[6] = {
    {"acid dragon", RSF0_BR_ACID},
    {"electric dragon", RSF0_BR_ELEC},
    {"fire dragon", RSF0_BR_FIRE},
    {"cold dragon", RSF0_BR_COLD},
    {"poison dragon", RSF0_BR_POIS},
    {"multi-hued dragon", RSF0_BR_ACID | RSF0_BR_ELEC | RSF0_BR_FIRE | RSF0_BR_COLD | RSF0_BR_POIS},
};

// Sorts the draws by level, weakest first, keeping equals in order, and keeps every second.
static void pit_select_races(s16b *what)
{
    for (int pass = 0; pass < PIT_DRAWS - 1; pass++) {
        for (int j = 0; j < PIT_DRAWS - 1; j++) {
            if (r_info[what[j + 1]].level < r_info[what[j]].level) {
                s16b tmp = what[j];
                what[j] = what[j + 1];
                what[j + 1] = tmp;
            }
        }
    }
    for (int i = 0; i < PIT_RACES; i++)
        what[i] = what[i * 2];
}

// The pit's rings: the weakest race along the long walls, stronger ones inward.
static void pit_fill(int yval, int xval, const s16b *what)
{
    for (int x = xval - 9; x <= xval + 9; x++) {
        place_monster_aux(yval - 2, x, what[0], false, false);
        place_monster_aux(yval + 2, x, what[0], false, false);
    }
    // Across each middle row, the race of each distance from the centre column.
    const int ring_race[10] = {-1, -1, 4, 3, 3, 2, 2, 1, 1, 0};
    for (int y = yval - 1; y <= yval + 1; y++) {
        for (int d = 9; d >= 2; d--) {
            place_monster_aux(y, xval - d, what[ring_race[d]], false, false);
            place_monster_aux(y, xval + d, what[ring_race[d]], false, false);
        }
    }
    for (int x = xval - 1; x <= xval + 1; x++) {
        place_monster_aux(yval + 1, x, what[5], false, false);
        place_monster_aux(yval - 1, x, what[5], false, false);
    }
    place_monster_aux(yval, xval + 1, what[6], false, false);
    place_monster_aux(yval, xval - 1, what[6], false, false);
    place_monster_aux(yval, xval, what[7], false, false);
}

void build_type6(int yval, int xval)
{
    nest_walls(yval, xval);
    int n = static_cast<int>(Rand_div(p_ptr->depth)) + 1;
    const char *name;
    mon_num_hook_fn filter;
    if (n < 20) {
        name = "orc";
        filter = vault_aux_orc;
    } else if (n < 40) {
        name = "troll";
        filter = vault_aux_troll;
    } else if (n < 60) {
        name = "giant";
        filter = vault_aux_giant;
    } else if (n < 80) {
        const dragon_kind &kind = dragon_kinds[Rand_div(6)];
        name = kind.name;
        vault_aux_dragon_mask0 = kind.breaths;
        filter = vault_aux_dragon;
    } else {
        name = "demon";
        filter = vault_aux_demon;
    }

    s16b what[PIT_DRAWS];
    if (!nest_draw_races(filter, what, PIT_DRAWS)) return;
    pit_select_races(what);
    nest_note("Monster pit", name);
    pit_fill(yval, xval, what);
}
