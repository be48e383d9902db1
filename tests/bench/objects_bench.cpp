// The cost of rating objects, and of a whole random-artifact set, on the real data files.
#include <benchmark/benchmark.h>

#include "core/fatal.h"
#include "data/limits.h"
#include "objects/obj_make.h"
#include "objects/obj_power.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/randart.h"
#include "support/content.h"
#include "support/reset.h"

namespace {

void load_real_set()
{
    reset_shared_globals();
    if (!load_content({"object", "artifact", "monster"})) quit("the data files do not load");
    init_obj_power();
}

// One rating of every standard artifact, the slay cache warm.
void object_power_bench(benchmark::State &bs)
{
    load_real_set();
    for (auto _ : bs) {
        s32b total = 0;
        for (int i = 1; i < z_info->a_max; i++) {
            object_type o;
            if (make_fake_artifact(&o, i)) total += object_power(&o, 0, nullptr);
        }
        benchmark::DoNotOptimize(total);
    }
    bs.SetItemsProcessed(bs.iterations() * (z_info->a_max - 1));
}
BENCHMARK(object_power_bench);

// A full random set from the standard one, without a log.
void randart_bench(benchmark::State &bs)
{
    for (auto _ : bs) {
        bs.PauseTiming();
        load_real_set();
        bs.ResumeTiming();
        do_randart(12345, true);
    }
}
BENCHMARK(randart_bench)->Unit(benchmark::kMillisecond);

} // namespace
