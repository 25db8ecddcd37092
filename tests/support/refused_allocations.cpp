// SPDX-License-Identifier: GPL-3.0-or-later
#include "refused_allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the program's global operator new and delete. Both forms of new go through allocate,
// which asks the shared rule first and then takes the block from malloc, so each delete returns it
// with free.
AllocationRule refusing = nullptr;

void* allocate(std::size_t size) {
    if (refusing && refusing(size))
        throw std::bad_alloc();
    // malloc may answer null for zero bytes, which would pass for exhaustion here.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

} // namespace

void refuseAllocationsBy(AllocationRule rule) {
    refusing = rule;
}

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
