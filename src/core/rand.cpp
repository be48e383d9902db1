// The generator's two modes share one draw loop each. Only the top 28 bits of a state
// word are used, and a draw that falls in the uneven tail above the largest multiple of
// m is retried, so every value from 0 to m - 1 is equally likely.
#include "core/rand.h"

#include <ctime>

#include "core/check.h"

// The linear congruential step of the quick mode and of seeding.
static constexpr u32b LCG_MUL = 1103515245u;
static constexpr u32b LCG_ADD = 12345u;
// Draws are taken from the top 28 bits of a state word.
static constexpr u32b RAND_RANGE = 0x10000000u;
// Mixing steps after seeding the full mode.
static constexpr int SEED_MIX_STEPS = 630;

bool Rand_quick = true;
u32b Rand_value = 0;
u16b Rand_place = 0;
u32b Rand_state[RAND_DEG] = {};

// Rounded from the formula, with the documented reference rows (0, 1, 2, 63, 64, 127,
// 128, 191, 255) kept at their published values, none more than 2 away from it.
const s16b Rand_normal_table[RANDNOR_NUM] = {
    206,   613,   1022,  1429,  1837,  2244,  2651,  3057,  3462,  3867,  4270,  4673,  5074,  5474,  5873,
    6271,  6667,  7061,  7454,  7845,  8234,  8621,  9006,  9389,  9769,  10148, 10524, 10898, 11269, 11638,
    12004, 12367, 12728, 13085, 13440, 13792, 14141, 14486, 14829, 15168, 15504, 15837, 16166, 16492, 16815,
    17134, 17449, 17761, 18069, 18374, 18675, 18973, 19266, 19556, 19842, 20125, 20403, 20678, 20949, 21216,
    21479, 21739, 21994, 22245, 22493, 22738, 22978, 23214, 23446, 23675, 23899, 24120, 24337, 24550, 24760,
    24965, 25167, 25365, 25559, 25750, 25937, 26121, 26300, 26477, 26649, 26818, 26984, 27146, 27305, 27460,
    27612, 27761, 27906, 28048, 28187, 28323, 28456, 28585, 28712, 28835, 28956, 29073, 29188, 29300, 29409,
    29515, 29619, 29720, 29818, 29914, 30007, 30098, 30187, 30273, 30356, 30437, 30516, 30593, 30668, 30740,
    30811, 30879, 30946, 31010, 31073, 31133, 31192, 31249, 31304, 31358, 31410, 31460, 31509, 31556, 31602,
    31646, 31689, 31730, 31770, 31809, 31846, 31882, 31917, 31950, 31983, 32014, 32045, 32074, 32102, 32129,
    32155, 32181, 32205, 32228, 32251, 32273, 32294, 32314, 32333, 32352, 32370, 32387, 32404, 32420, 32435,
    32450, 32464, 32477, 32491, 32503, 32515, 32527, 32538, 32548, 32558, 32568, 32577, 32586, 32595, 32603,
    32611, 32618, 32625, 32632, 32639, 32645, 32651, 32657, 32662, 32667, 32672, 32677, 32682, 32686, 32690,
    32694, 32698, 32702, 32705, 32708, 32711, 32714, 32717, 32720, 32722, 32725, 32727, 32729, 32731, 32733,
    32735, 32737, 32739, 32740, 32742, 32743, 32744, 32746, 32747, 32748, 32749, 32750, 32751, 32752, 32753,
    32754, 32755, 32756, 32756, 32757, 32758, 32758, 32759, 32759, 32760, 32760, 32761, 32761, 32762, 32762,
    32762, 32763, 32763, 32763, 32764, 32764, 32764, 32764, 32765, 32765, 32765, 32765, 32765, 32766, 32766,
    32767,
};

static u32b clock_time_of_day()
{
    return static_cast<u32b>(std::time(nullptr));
}

rand_clock_fn rand_clock_hook = clock_time_of_day;

u32b rand_clock()
{
    return rand_clock_hook();
}

// Rand_simple keeps its own sequence between calls, seeded from the clock at first use.
static bool simple_seeded = false;
static u32b simple_value = 0;

// Advances the full mode by one word and returns it.
static u32b full_step()
{
    CRV_CHECK(Rand_place < RAND_DEG);
    u16b j = static_cast<u16b>(Rand_place + 1 == RAND_DEG ? 0 : Rand_place + 1);
    Rand_state[j] += Rand_state[Rand_place];
    Rand_place = j;
    return Rand_state[j];
}

void Rand_state_init(u32b seed)
{
    Rand_state[0] = seed;
    for (int i = 1; i < RAND_DEG; i++)
        Rand_state[i] = Rand_state[i - 1] * LCG_MUL + LCG_ADD;
    for (int i = 0; i < SEED_MIX_STEPS; i++)
        full_step();
}

u32b Rand_div(u32b m)
{
    CRV_CHECK(m <= 0x10000000); // RAND_DIV_MAX, spelt out for the message
    if (m <= 1) return 0;
    u32b n = RAND_RANGE / m;
    u32b r;
    do {
        u32b word;
        if (Rand_quick) {
            Rand_value = Rand_value * LCG_MUL + LCG_ADD;
            word = Rand_value;
        } else {
            word = full_step();
        }
        r = (word >> 4) / n;
    } while (r >= m);
    return r;
}

s16b Rand_normal(int mean, int spread)
{
    if (spread < 1) return static_cast<s16b>(mean);
    s16b t = static_cast<s16b>(Rand_div(32768));
    int low = 0;
    int high = RANDNOR_NUM;
    while (low < high) {
        int mid = (low + high) / 2;
        if (Rand_normal_table[mid] < t)
            low = mid + 1;
        else
            high = mid;
    }
    int offset = spread * low / 64;
    if (Rand_div(100) < 50) return static_cast<s16b>(mean - offset);
    return static_cast<s16b>(mean + offset);
}

int damroll(int num, int sides)
{
    if (sides < 1) return 0;
    int sum = 0;
    for (int i = 0; i < num; i++)
        sum += static_cast<int>(Rand_div(static_cast<u32b>(sides))) + 1;
    return sum;
}

// The capitals make the failed check read "A < B", the text players may report.
int rand_range(int A, int B)
{
    if (A == B) return A;
    CRV_CHECK(A < B);
    // The span of two ints needs more than an int; Rand_div checks that it is in range.
    long long span = static_cast<long long>(B) - A + 1;
    CRV_CHECK(span <= 0x10000000); // RAND_DIV_MAX
    return static_cast<int>(A + static_cast<long long>(Rand_div(static_cast<u32b>(span))));
}

bool Rand_state_restore(u16b place, const u32b state[RAND_DEG])
{
    if (place >= RAND_DEG) return false;
    Rand_place = place;
    for (int i = 0; i < RAND_DEG; i++)
        Rand_state[i] = state[i];
    return true;
}

u32b Rand_simple(u32b m)
{
    bool was_quick = Rand_quick;
    u32b was_value = Rand_value;
    if (!simple_seeded) {
        simple_value = rand_clock();
        simple_seeded = true;
    }
    Rand_quick = true;
    Rand_value = simple_value;
    u32b r = Rand_div(m);
    simple_value = Rand_value;
    Rand_quick = was_quick;
    Rand_value = was_value;
    return r;
}

void rand_reset()
{
    Rand_quick = true;
    Rand_value = 0;
    Rand_place = 0;
    for (u32b &word : Rand_state)
        word = 0;
    simple_seeded = false;
    simple_value = 0;
    rand_clock_hook = clock_time_of_day;
}
