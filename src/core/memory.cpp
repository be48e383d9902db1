// Heap memory through replaceable hooks.
#include "core/memory.h"

#include <cstdlib>
#include <cstring>

#include "core/fatal.h"

// Routes allocation, release and resizing through a hook when one is set and through the standard
// heap otherwise, so hooks must be installed before the first allocation, or a block from
// std::malloc would reach the replacement release.
alloc_hook ralloc_aux = nullptr;
free_hook rnfree_aux = nullptr;
realloc_hook realloc_aux = nullptr;

void *mem_alloc(std::size_t size)
{
    if (size == 0) return nullptr;
    void *block = ralloc_aux ? ralloc_aux(size) : std::malloc(size);
    if (!block) quit("Out of Memory!");
    return block;
}

void *mem_free(void *block)
{
    if (!block) return nullptr;
    if (rnfree_aux)
        rnfree_aux(block);
    else
        std::free(block);
    return nullptr;
}

void *mem_realloc(void *block, std::size_t size)
{
    if (!block || size == 0) return nullptr;
    void *resized = realloc_aux ? realloc_aux(block, size) : std::realloc(block, size);
    if (!resized) quit("Out of Memory!");
    return resized;
}

bool mem_set_hooks(alloc_hook alloc, free_hook release, realloc_hook resize)
{
    // All three or none, since a block from one heap cannot be resized or released by another.
    if (!alloc || !release || !resize) return false;
    ralloc_aux = alloc;
    rnfree_aux = release;
    realloc_aux = resize;
    return true;
}

char *string_make(const char *text)
{
    if (!text) return nullptr;
    std::size_t len = std::strlen(text);
    // The extra byte holds the terminator, so an empty text still gets a block of its own.
    char *copy = static_cast<char *>(mem_alloc(len + 1));
    std::memcpy(copy, text, len + 1);
    return copy;
}

void string_free(char *text)
{
    mem_free(text);
}
