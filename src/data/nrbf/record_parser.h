#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/nrbf/record_graph.h"

namespace velmora::nrbf {

// Reads a record stream from its header to its end record into plain data. Only the record
// kinds that a dictionary of strings to bools or ints can consist of are accepted; every length
// and count is checked against the bytes left, nesting is followed without recursion, and every
// reference must name an object of the stream. Bytes after the end record are not read.
// Returns false with the reason in `error` when the bytes are not such a stream.
bool ParseRecordGraph(std::span<const std::uint8_t> bytes, RecordGraph& graph, std::string& error);

}  // namespace velmora::nrbf
