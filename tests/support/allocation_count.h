#pragma once

#include <cstddef>

namespace velmora::testing {

// Global operator new calls made by this program so far. Only programs built with
// allocation_count.cpp, which replaces operator new, can ask.
std::size_t AllocationCount();

}  // namespace velmora::testing
