#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

// A hash of bytes under a key drawn at random once per process (SipHash-1-3). The readers of
// the map text form put what a file names (keys, object ids) into hash tables; with a hash the
// file cannot compute, no file can choose names that all land in one place of a table. A
// standard-library hash has no such key: its collisions can be computed in advance.
std::uint64_t KeyedHash(std::string_view bytes);
std::uint64_t KeyedHash(std::int32_t number);

// For the standard unordered containers.
struct KeyedHasher {
  std::size_t operator()(std::string_view bytes) const { return KeyedHash(bytes); }
  std::size_t operator()(std::int32_t number) const { return KeyedHash(number); }
};

}  // namespace velmora
