// Monsters learning the player's protections.
#include "world/mon_learn.h"

#include <iterator>

#include "core/rand.h"
#include "player/player.h"
#include "world/monster.h"
#include "world/monster_race.h"

namespace {

// One protection a code may teach: the bit, and whether the player has it now.
struct lesson {
    u32b bit;
    // Each test in the table is a lambda without captures, which converts to this plain pointer
    // and lets the table be constexpr. It is null in unused slots.
    bool (*has)(const player_type *p);
};

// The protections each code tests, by code from LRN_FREE_ACT.
struct code_row {
    int code;
    // A row with fewer than three lessons leaves the rest zeroed, with bit 0 and a null test. A
    // code with a fourth protection needs a larger array.
    lesson lessons[3];
};

// code, then up to three (bit, test)
constexpr code_row code_rows[] = {
    {LRN_FREE_ACT, {{SMART_FREE_ACT, [](const player_type *p) { return p->state.free_act; }}}},
    {LRN_MANA, {{SMART_NO_MANA, [](const player_type *p) { return p->max_sp == 0; }}}},
    {LRN_ACID,
     {{SMART_RES_ACID, [](const player_type *p) { return p->state.res_acid; }},
      {SMART_TEMP_ACID, [](const player_type *p) { return p->timed[TMD_RESIST_ACID] > 0; }},
      {SMART_IMM_ACID, [](const player_type *p) { return p->state.im_acid; }}}},
    {LRN_ELEC,
     {{SMART_RES_ELEC, [](const player_type *p) { return p->state.res_elec; }},
      {SMART_TEMP_ELEC, [](const player_type *p) { return p->timed[TMD_RESIST_ELEC] > 0; }},
      {SMART_IMM_ELEC, [](const player_type *p) { return p->state.im_elec; }}}},
    {LRN_FIRE,
     {{SMART_RES_FIRE, [](const player_type *p) { return p->state.res_fire; }},
      {SMART_TEMP_FIRE, [](const player_type *p) { return p->timed[TMD_RESIST_FIRE] > 0; }},
      {SMART_IMM_FIRE, [](const player_type *p) { return p->state.im_fire; }}}},
    {LRN_COLD,
     {{SMART_RES_COLD, [](const player_type *p) { return p->state.res_cold; }},
      {SMART_TEMP_COLD, [](const player_type *p) { return p->timed[TMD_RESIST_COLD] > 0; }},
      {SMART_IMM_COLD, [](const player_type *p) { return p->state.im_cold; }}}},
    {LRN_POIS,
     {{SMART_RES_POIS, [](const player_type *p) { return p->state.res_pois; }},
      {SMART_TEMP_POIS, [](const player_type *p) { return p->timed[TMD_RESIST_POIS] > 0; }}}},
    {LRN_FEAR, {{SMART_RES_FEAR, [](const player_type *p) { return p->state.res_fear; }}}},
    {LRN_LITE, {{SMART_RES_LITE, [](const player_type *p) { return p->state.res_light; }}}},
    {LRN_DARK, {{SMART_RES_DARK, [](const player_type *p) { return p->state.res_dark; }}}},
    {LRN_BLIND, {{SMART_RES_BLIND, [](const player_type *p) { return p->state.res_blind; }}}},
    {LRN_CONF, {{SMART_RES_CONF, [](const player_type *p) { return p->state.res_confu; }}}},
    {LRN_SOUND, {{SMART_RES_SOUND, [](const player_type *p) { return p->state.res_sound; }}}},
    {LRN_SHARD, {{SMART_RES_SHARD, [](const player_type *p) { return p->state.res_shard; }}}},
    {LRN_NEXUS, {{SMART_RES_NEXUS, [](const player_type *p) { return p->state.res_nexus; }}}},
    {LRN_NETHER, {{SMART_RES_NETHER, [](const player_type *p) { return p->state.res_nether; }}}},
    {LRN_CHAOS, {{SMART_RES_CHAOS, [](const player_type *p) { return p->state.res_chaos; }}}},
    {LRN_DISEN, {{SMART_RES_DISEN, [](const player_type *p) { return p->state.res_disen; }}}},
};
// Checks at compile time that row i holds code LRN_FREE_ACT + i, because smart_protections indexes
// the table by code instead of searching it. A row added out of order stops the build.
constexpr bool rows_by_code()
{
    for (std::size_t i = 0; i < std::size(code_rows); i++)
        if (code_rows[i].code != LRN_FREE_ACT + static_cast<int>(i)) return false;
    // The loop cannot notice rows missing from the end, so the count is compared too: 31 - 14 + 1
    // = 18 rows.
    return std::size(code_rows) == LRN_DISEN - LRN_FREE_ACT + 1;
}
static_assert(rows_by_code());

} // namespace

u32b smart_protections(int code)
{
    // Must come before the indexing below, which has no other bounds check. LRN_FIRE, 18, then
    // picks row 4.
    if (code < LRN_FREE_ACT || code > LRN_DISEN) return 0;
    const code_row &row = code_rows[code - LRN_FREE_ACT];
    u32b bits = 0;
    // The null test skips unused slots. With res_acid and a running TMD_RESIST_ACID but no
    // immunity, LRN_ACID gives bits 16 and 0, or 0x10001.
    for (const lesson &l : row.lessons)
        if (l.has && l.has(p_ptr)) bits |= l.bit;
    return bits;
}

void update_smart_learn(int m_idx, int code)
{
    if (!op_ptr->opt[OPT_adult_ai_learn]) return;
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // Tested before RF1_SMART, so a race with both flags learns nothing.
    if (race->flags1 & RF1_STUPID) return;
    // A SMART race short-circuits past the roll and uses no random number; for others, rolls of 0
    // to 49 end here.
    if (!(race->flags1 & RF1_SMART) && Rand_div(100) < 50) return;
    // One roll covers the whole code, so its bits are learned together or not at all. A timed
    // resistance that has run out keeps its bit here.
    mon->smart |= smart_protections(code);
}
