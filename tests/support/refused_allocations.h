// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the tests of running out of memory. An executable built with refused_allocations.cpp has
// its global operator new ask the rule set here before each allocation; while the rule says
// so, the allocation throws std::bad_alloc as an exhausted heap would.

#include <cstddef>

// Whether the allocation of `size` bytes about to be made is refused.
using AllocationRule = bool (*)(std::size_t size);

// From now on `rule` decides; an empty rule lets every allocation through again.
void refuseAllocationsBy(AllocationRule rule);
