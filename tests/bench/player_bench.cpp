// The cost of one rebuild of the derived state, bare and with all twelve slots worn.
#include <benchmark/benchmark.h>

#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/bonuses.h"
#include "player/player.h"

namespace {

// Each slot has its own kind: set_up gives the object in slot s the k_idx s, so kinds is as long
// as inven. The arrays and the race and class live at file scope because k_info, rp_ptr and cp_ptr
// still point at them after set_up returns.
object_kind kinds[INVEN_TOTAL];
object_type inven[INVEN_TOTAL];
player_race race;
player_class cls;

void set_up(bool worn)
{
    k_info = kinds;
    rp_ptr = &race;
    cp_ptr = &cls;
    cls.max_blows = 6;
    cls.blow_min_weight = 30;
    cls.blow_multiplier = 5;
    p_ptr->level = 25;
    for (int i = 0; i < A_MAX; i++)
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = 16;
    p_ptr->timed[TMD_BLESSED] = 10;
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        object_type &o = inven[slot];
        // Clears what a worn run left behind, so a bare run after it rates empty slots.
        o = object_type{};
        if (!worn) continue;
        // Slots other than the weapon and the bow hold rings, the armour slots included.
        kinds[slot].tval = slot == INVEN_WIELD ? TV_SWORD : slot == INVEN_BOW ? TV_BOW : TV_RING;
        kinds[slot].sval = 12;
        kinds[slot].flags1 = TR1_STR1 | TR1_SPEED1 | TR1_STEALTH1;
        kinds[slot].flags3 = TR3_RES_FIRE;
        o.k_idx = static_cast<s16b>(slot);
        o.tval = kinds[slot].tval;
        o.sval = 12;
        o.weight = 40;
        o.pval = 1;
        o.to_hit = o.to_dam = o.to_ac = 3;
        o.ac = 5;
        // Odd slots are known and even ones not, which gives known_only both sorts to deal with.
        o.ident = slot % 2 ? IDENT_KNOWN : 0;
    }
}

void calc_bonuses_bench(benchmark::State &bs)
{
    set_up(bs.range(0) != 0);
    bool known_only = bs.range(1) != 0;
    player_state st;
    for (auto _ : bs) {
        calc_bonuses(inven, &st, known_only);
        benchmark::DoNotOptimize(st);
    }
}
BENCHMARK(calc_bonuses_bench)->ArgNames({"worn", "known_only"})->ArgsProduct({{0, 1}, {0, 1}});

} // namespace
