// The one sorting routine, driven by two hooks that each caller sets just before it sorts.
#pragma once

// True when the element at index a may stand before OR WITH the element at index b.
// The comparison must be non-strict (true for equal elements, and for a == b): with a
// strict one the partition scans run off the ends of the array.
extern bool (*crv_sort_comp)(void *u, void *v, int a, int b);
// Exchanges the elements at indices a and b.
extern void (*crv_sort_swap)(void *u, void *v, int a, int b);

// Sorts elements 0 to n - 1 of whatever u and v describe (often two parallel arrays).
// Not stable; callers rely on its exact sequence of comparisons and swaps.
void crv_sort(void *u, void *v, int n);
