// Counting heap use, for tests that check what allocates and what does not.
//
//     install_counting_mem_hooks();        // the game's own heap calls, block by block
//     long before = allocation_count();
//     update_flow();
//     EXPECT_EQ(allocation_count(), before);  // nothing through mem_alloc or operator new
//
// operator new and delete are replaced for every test program, so allocation_count also
// sees the standard library's allocations.
#pragma once

#include <cstddef>

// Installs memory hooks that track the blocks alive through them, starting from none.
// The shared reset removes the hooks.
void install_counting_mem_hooks();
// Blocks allocated through the hooks and not yet released.
std::size_t live_mem_blocks();
// Allocations so far: blocks the hooks handed out (resizes included) plus every operator new
// of the process.
long allocation_count();
