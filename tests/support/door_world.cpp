// The door commands' small world.
#include "support/door_world.h"

#include <iterator>

#include "core/rand.h"
#include "data/option_numbers.h"
#include "game/command_table.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "ui/inkey.h"
#include "world/grid.h"
#include "world/terrain.h"

// Runs real game commands from typed keys on a small level drawn as text. SetUp readies the
// command table, a hardy character, the trap names, a spike kind and a sound hook; a test then
// draws its map with level, types through command and lets repeat carry on what was left
// unfinished. Rows and columns count from the map's corner, so the helpers add the map's offset.
// The sound list is static because the hook captures no fixture object.
std::vector<int> DoorWorld::heard;

void DoorWorld::SetUp()
{
    ObjectWorld::SetUp();
    cmd_init();
    tt->keys_at_waits_only = true; // each key read where the player would type it
    p_ptr->playing = true;
    p_ptr->exp_factor = 100;
    p_ptr->max_level = 1; // a character at his highest level, which experience does not raise quietly
    p_ptr->max_hp = p_ptr->hp = 5000;

    static const char *const trap_names[] = {
        "trap door",    "pit",           "spiked pit",   "poisoned pit",   "summoning rune", "teleport rune",
        "fire spot",    "acid spot",     "slowing dart", "weakening dart", "clumsy dart",    "sickly dart",
        "blinding gas", "confusing gas", "poison gas",   "sleeping gas",
    };
    // Features other than the traps keep name offset 0, this empty text.
    feature_names.assign(1, '\0');
    features.assign(FEAT_COUNT, feature_type{});
    for (int kind = 0; kind < static_cast<int>(std::size(trap_names)); kind++) {
        // The order of trap_names matters: the third name, "spiked pit", goes to FEAT_TRAP_FIRST +
        // 2.
        features[FEAT_TRAP_FIRST + kind].name = static_cast<u32b>(feature_names.size());
        feature_names += trap_names[kind];
        feature_names.push_back('\0');
    }
    f_info = features.data();
    f_name = f_text = feature_names.data();
    limits.f_max = FEAT_COUNT;

    object_kind spike{};
    spike.tval = TV_SPIKE;
    spike.sval = 0;
    spike.weight = 10;
    k_spike = add_kind(spike, "& Iron Spike~");

    // The static list outlives a test, so the previous test's sounds are dropped here.
    heard.clear();
    op_ptr->opt[OPT_use_sound] = true;
    sound_hook = [](int s) { heard.push_back(s); };
}

void DoorWorld::level(const std::vector<std::string> &map)
{
    std::vector<std::string> marks;
    for (const std::string &row : map)
        marks.emplace_back(row.size(), 'M');
    build_ascii_level(map, marks);
    // The mark letters can only light and remember a grid, so the seen bit is added after the
    // build.
    for (std::size_t r = 0; r < map.size(); r++)
        for (std::size_t c = 0; c < map[r].size(); c++)
            cave_info[ASCII_MAP_Y + r][ASCII_MAP_X + c] |= INFO_SEEN;
}

void DoorWorld::set_feat(int row, int col, int feat)
{
    cave_set_feat(ASCII_MAP_Y + row, ASCII_MAP_X + col, feat);
    cave_info[ASCII_MAP_Y + row][ASCII_MAP_X + col] |= INFO_MARK;
}

int DoorWorld::feat_at(int row, int col) const
{
    return cave_feat[ASCII_MAP_Y + row][ASCII_MAP_X + col];
}

void DoorWorld::seed(u32b value)
{
    Rand_quick = false;
    Rand_state_init(value);
}

void DoorWorld::command(const char *keys)
{
    tt->keys(keys);
    // Cleared so that what is there afterwards is the cost of this command alone.
    p_ptr->energy_use = 0;
    process_command(false);
}

int DoorWorld::repeat(int most)
{
    int times = 0;
    while (p_ptr->command_rep && times < most) {
        p_ptr->energy_use = 0;
        process_command(true);
        // The command may have ended the repeat itself; counting down from 0 would leave a nonzero
        // value and keep the loop going. A count of 3 that the command leaves alone gives 3 runs.
        if (p_ptr->command_rep) p_ptr->command_rep--;
        times++;
    }
    return times;
}

void DoorWorld::allow_objects()
{
    for (int sval = 1; sval <= 10; sval++) {
        object_kind coin{};
        coin.tval = TV_GOLD;
        coin.sval = static_cast<byte>(sval);
        add_kind(coin, "coins");
    }
    kinds[K_DAGGER].alloc_prob = 100;
    kinds[K_DAGGER].alloc_min = 0;
    kinds[K_DAGGER].alloc_max = 100;
    // The table is built from the kinds, so this follows the coins and the dagger's new chances.
    init_obj_alloc();
}

std::vector<const object_type *> DoorWorld::floor_objects()
{
    std::vector<const object_type *> found;
    // Slot 0 is passed over and a zero k_idx marks an unused slot. The pointers lead into o_list
    // itself, so use them before the list changes.
    for (int i = 1; i < o_max; i++)
        if (o_list[i].k_idx && o_list[i].tval != TV_CHEST) found.push_back(&o_list[i]);
    return found;
}

int DoorWorld::give_spikes(int number)
{
    object_type spikes;
    object_prep(&spikes, k_spike);
    spikes.number = static_cast<byte>(number);
    return inven_carry(&spikes);
}
