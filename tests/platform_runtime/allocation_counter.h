#pragma once

#include <cstddef>

namespace velmora::platform::testing {

// Counts global operator new calls made by this test program (see allocation_counter.cpp).
std::size_t AllocationCount();

}  // namespace velmora::platform::testing
