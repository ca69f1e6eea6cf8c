#pragma once

#include <cstdint>
#include <span>

#include "data/nrbf/map_read_result.h"

namespace velmora::nrbf {

// Reads the first object of a record stream as a Dictionary<string, bool> or
// Dictionary<string, int>, from whichever runtime wrote it. Anything else (another root type,
// values of another type, a malformed or hostile stream) gives an error and an empty map; no
// object the stream names is ever created. Bytes after the end record are ignored.
template <typename V>
MapReadResult<V> ReadMapStream(std::span<const std::uint8_t> bytes);

}  // namespace velmora::nrbf
