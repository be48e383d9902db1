// Quicksort over an index pivot. The pivot is whatever element currently stands at p,
// which a swap can replace mid-partition; callers' tie orders depend on exactly this.
#include "core/sort.h"

bool (*crv_sort_comp)(void *u, void *v, int a, int b) = nullptr;
void (*crv_sort_swap)(void *u, void *v, int a, int b) = nullptr;

static void crv_sort_aux(void *u, void *v, int p, int q)
{
    while (p < q) {
        int z = p, a = p, b = q;
        for (;;) {
            while (!crv_sort_comp(u, v, b, z))
                --b;
            while (!crv_sort_comp(u, v, z, a))
                ++a;
            if (a >= b) break;
            crv_sort_swap(u, v, a, b);
            ++a;
            --b;
        }
        crv_sort_aux(u, v, p, b);
        p = b + 1; // the second half as a loop, same order of work
    }
}

void crv_sort(void *u, void *v, int n)
{
    crv_sort_aux(u, v, 0, n - 1);
}
