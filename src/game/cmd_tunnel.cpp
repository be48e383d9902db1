// Tunnelling: each kind of blocking grid gives way to the digging skill with its own
// chance, and some leave something behind.
#include "game/cmd_tunnel.h"

#include "core/rand.h"
#include "game/adjacent.h"
#include "game/player_move.h"
#include "objects/object.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "player/player_info.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/terrain.h"

// What a grid that gives way leaves behind.
enum tunnel_find : byte {
    FIND_NOTHING,
    FIND_GOLD,     // a vein's treasure
    FIND_OBJECT,   // now and then something buried in the rubble
    FIND_SEARCHED, // no find: failing on a secret door sometimes searches around
};

// One kind of blocking grid: the digging skill must beat base + Rand_div(spread), never
// when spread is 0.
struct tunnel_rule {
    byte first, last; // its features
    s16b base, spread;
    const char *done;    // on success
    const char *digging; // on a failure
    tunnel_find find;
};

static constexpr const char *FINISHED = "You have finished the tunnel.";
static constexpr const char *FOUND = "You have found something!";

// clang-format off
static constexpr tunnel_rule tunnel_rules[] = {
    // first, last feature; base, spread; on success; on a failure; the find
    {FEAT_PERM_BUILDING,        255,                      0,   0,     nullptr,     "This seems to be permanent rock.", FIND_NOTHING},
    {FEAT_GRANITE_FILL,         FEAT_GRANITE_SOLID,       40,  1600,  FINISHED,    "You tunnel into the granite wall.", FIND_NOTHING},
    {FEAT_QUARTZ,               FEAT_QUARTZ,              20,  800,   FINISHED,    "You tunnel into the quartz vein.", FIND_NOTHING},
    {FEAT_QUARTZ_HIDDEN_GOLD,   FEAT_QUARTZ_HIDDEN_GOLD,  20,  800,   FOUND,       "You tunnel into the quartz vein.", FIND_GOLD},
    {FEAT_QUARTZ_GOLD,          FEAT_QUARTZ_GOLD,         20,  800,   FOUND,       "You tunnel into the quartz vein.", FIND_GOLD},
    {FEAT_MAGMA,                FEAT_MAGMA,               10,  400,   FINISHED,    "You tunnel into the magma vein.", FIND_NOTHING},
    {FEAT_MAGMA_HIDDEN_GOLD,    FEAT_MAGMA_HIDDEN_GOLD,   10,  400,   FOUND,       "You tunnel into the magma vein.", FIND_GOLD},
    {FEAT_MAGMA_GOLD,           FEAT_MAGMA_GOLD,          10,  400,   FOUND,       "You tunnel into the magma vein.", FIND_GOLD},
    {FEAT_RUBBLE,               FEAT_RUBBLE,              0,   200,   "You have removed the rubble.", "You dig in the rubble.", FIND_OBJECT},
    {FEAT_SECRET_DOOR,          FEAT_SECRET_DOOR,         30,  1200,  FINISHED,    "You tunnel into the granite wall.", FIND_SEARCHED},
    {FEAT_CLOSED_DOOR,          FEAT_STUCK_DOOR_LAST,     30,  1200,  FINISHED,    "You tunnel into the door.", FIND_NOTHING},
};
// clang-format on

// The rule for a feature; every blocking feature has one.
static const tunnel_rule *tunnel_rule_for(int feat)
{
    for (const tunnel_rule &rule : tunnel_rules)
        if (feat >= rule.first && feat <= rule.last) return &rule;
    return nullptr;
}

bool twall(int y, int x)
{
    if (!(cave_info[y][x] & INFO_WALL)) return false;
    sound(MSG_DIG);
    cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
    cave_set_feat(y, x, FEAT_FLOOR);
    p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW;
    return true;
}

static bool tunnel_fits(int y, int x)
{
    if ((cave_info[y][x] & INFO_WALL) && tunnel_rule_for(cave_feat[y][x])) return true;
    msg_print("You see nothing there to tunnel.");
    return false;
}

bool do_cmd_tunnel_test(int y, int x)
{
    return grid_remembered(y, x) && tunnel_fits(y, x);
}

// What the rubble held, told only when the player sees it turn up.
static void rubble_find(int y, int x)
{
    if (Rand_div(10)) return;
    place_object(y, x, p_ptr->depth, false, false);
    const int o_idx = cave_o_idx[y][x];
    if (o_idx && !squelch_hide_item(&o_list[o_idx]) && (cave_info[y][x] & INFO_SEEN)) msg_print(FOUND);
}

bool do_cmd_tunnel_aux(int y, int x)
{
    if (!tunnel_fits(y, x)) return false;
    const tunnel_rule &rule = *tunnel_rule_for(cave_feat[y][x]);
    if (!rule.spread) {
        msg_print(rule.digging);
        return false;
    }

    const int digging = p_ptr->state.skills[SKILL_DIGGING];
    if (digging > rule.base + static_cast<int>(Rand_div(static_cast<u32b>(rule.spread))) && twall(y, x)) {
        if (rule.find == FIND_GOLD) place_gold(y, x, p_ptr->depth);
        msg_print(rule.done);
        if (rule.find == FIND_OBJECT) rubble_find(y, x);
        return false;
    }

    msg_print(rule.digging);
    if (rule.find == FIND_SEARCHED && Rand_div(4) == 0) search();
    return true;
}

void do_cmd_tunnel()
{
    run_adjacent_command({nullptr, do_cmd_tunnel_test, do_cmd_tunnel_aux, nullptr});
}
