#pragma once

#include "data/encoding/base64.h"
#include "data/nrbf/ordered_map.h"

namespace velmora::nrbf {

// The record stream, up to and including its end record, that the desktop .NET runtime's binary
// formatter writes for a Dictionary<string, bool> or Dictionary<string, int> with these entries,
// modification count and hash size. Keys are written as well-formed UTF-8; should two keys
// become equal that way, the later one is left out, since a dictionary cannot hold both.
template <typename V>
Bytes WriteMapStream(const OrderedMap<V>& map);

// The backing array of the growable memory buffer the stream was written into: the buffer starts
// at 256 bytes and doubles when full, so the stream is followed by zero bytes up to that size.
Bytes WholeBufferOf(Bytes stream);

}  // namespace velmora::nrbf
