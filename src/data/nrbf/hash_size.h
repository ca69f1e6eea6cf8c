#pragma once

#include <cstdint>

namespace velmora {

// The hash table size a dictionary moves to when it is full: 3 for a new table, otherwise the
// smallest prime of the runtime's size table at least twice the current size.
std::uint32_t GrownHashSize(std::uint32_t current);

}  // namespace velmora
