// The quark table: a growing array of owned texts, searched in order of creation.
#include "core/quark.h"

#include <cstring>

#include "core/check.h"
#include "core/memory.h"

// The table's capacity when first made.
static constexpr unsigned QUARKS_START = 16;
// A quark number is 16 bits wide.
static constexpr unsigned QUARKS_LIMIT = 65536;

// Hands out numbers for texts by appending to an array; the number is the slot index, so entries
// are not moved or removed singly. quarks_init has to run before quark_add. quarks_free returns
// all three globals to their starting values, which voids the numbers and text pointers given out
// before.
char **quarks = nullptr;
unsigned nr_quarks = 1;
unsigned alloc_quarks = 0;

void quarks_init()
{
    quarks_free();
    alloc_quarks = QUARKS_START;
    quarks = static_cast<char **>(mem_alloc(alloc_quarks * sizeof(char *)));
    for (unsigned i = 0; i < alloc_quarks; i++)
        quarks[i] = nullptr;
}

quark_t quark_add(const char *text)
{
    CRV_CHECK(quarks != nullptr);
    for (unsigned q = 1; q < nr_quarks; q++)
        if (std::strcmp(quarks[q], text) == 0) return static_cast<quark_t>(q);

    // The last number is 65535; one more would wrap to 0 in quark_t, which means no quark.
    CRV_CHECK(nr_quarks < QUARKS_LIMIT);
    if (nr_quarks == alloc_quarks) {
        // Growth moves only the array of pointers; the texts stay where they are, so pointers from
        // quark_str remain valid.
        alloc_quarks *= 2;
        quarks = static_cast<char **>(mem_realloc(quarks, alloc_quarks * sizeof(char *)));
        for (unsigned i = nr_quarks; i < alloc_quarks; i++)
            quarks[i] = nullptr;
    }
    quarks[nr_quarks] = string_make(text);
    return static_cast<quark_t>(nr_quarks++);
}

const char *quark_str(quark_t q)
{
    if (!quarks || q >= nr_quarks) return nullptr;
    return quarks[q];
}

void quarks_free()
{
    if (quarks) {
        for (unsigned q = 1; q < nr_quarks; q++)
            string_free(quarks[q]);
        mem_free(quarks);
    }
    quarks = nullptr;
    nr_quarks = 1;
    alloc_quarks = 0;
}
