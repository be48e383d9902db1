// Counting heap use: memory hooks that track live blocks, and a counting operator new.
#include "support/alloc_count.h"

#include <cstdlib>
#include <new>
#include <set>

#include "core/memory.h"

static long hook_allocations = 0;
static long new_calls = 0;

// Made on first use, so the set exists before any hook runs.
static std::set<void *> &live_blocks()
{
    static std::set<void *> blocks;
    return blocks;
}

static void *count_alloc(std::size_t size)
{
    void *p = std::malloc(size);
    hook_allocations++;
    live_blocks().insert(p);
    return p;
}

static void count_free(void *p)
{
    live_blocks().erase(p);
    std::free(p);
}

static void *count_realloc(void *p, std::size_t size)
{
    live_blocks().erase(p);
    void *q = std::realloc(p, size);
    hook_allocations++;
    live_blocks().insert(q);
    return q;
}

void install_counting_mem_hooks()
{
    live_blocks().clear();
    mem_set_hooks(count_alloc, count_free, count_realloc);
}

std::size_t live_mem_blocks()
{
    return live_blocks().size();
}

long allocation_count()
{
    return hook_allocations + new_calls;
}

// The replaced global allocation functions. Every form is replaced, delete included, so
// that a sanitizer's own forms never meet these blocks.
static void *counted_new(std::size_t size)
{
    new_calls++;
    void *p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void *operator new(std::size_t size)
{
    return counted_new(size);
}
void *operator new[](std::size_t size)
{
    return counted_new(size);
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    new_calls++;
    return std::malloc(size ? size : 1);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    new_calls++;
    return std::malloc(size ? size : 1);
}
void operator delete(void *p) noexcept
{
    std::free(p);
}
void operator delete[](void *p) noexcept
{
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
