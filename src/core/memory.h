// Heap memory through replaceable hooks; exhaustion ends the program.
#pragma once

#include <cstddef>

using alloc_hook = void *(*)(std::size_t size);
using free_hook = void (*)(void *block);
using realloc_hook = void *(*)(void *block, std::size_t size);

// Optional replacements for the standard heap; all null unless mem_set_hooks set them.
extern alloc_hook ralloc_aux;
extern free_hook rnfree_aux;
extern realloc_hook realloc_aux;

// A block of the given size, not cleared; null for 0. Never null otherwise: exhaustion
// ends the program with "Out of Memory!".
void *mem_alloc(std::size_t size);
// Releases a block (null is ignored); always returns null for writing back.
void *mem_free(void *block);
// Resizes a block; a null block or a size of 0 gives null and leaves the block as it was.
void *mem_realloc(void *block, std::size_t size);
// Installs all three hooks; refuses (false) if any is null.
bool mem_set_hooks(alloc_hook alloc, free_hook release, realloc_hook resize);

// A heap copy of the text, or null for null. Release with string_free.
char *string_make(const char *text);
void string_free(char *text);
