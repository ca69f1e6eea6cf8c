#pragma once

#include <cstddef>

// Global operator new calls made by this program so far (counted in allocation_count.cpp).
std::size_t AllocationCount();
