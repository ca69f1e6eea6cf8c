/*
 * Ties bool and 32-bit ints to their type code, their kind in a parsed graph, their name in
 * messages and the way they are written and read back, so that one template can serve both types.
 */
#pragma once

#include <cstdint>

#include "data/nrbf/byte_writer.h"
#include "data/nrbf/record_graph.h"

namespace velmora::nrbf {

// How the value type of a map travels in a stream.
template <typename V>
struct MapValue;

template <>
struct MapValue<bool> {
  static constexpr PrimitiveType kType = PrimitiveType::Boolean;
  static constexpr Value::Kind kKind = Value::Kind::Boolean;
  static constexpr const char* kName = "bool";
  static void Write(ByteWriter& out, bool value) { out.Byte(value ? 1 : 0); }
  // The parser stores a bool as 0 or 1 in the number field.
  static bool From(const Value& value) { return value.number != 0; }
};

template <>
struct MapValue<std::int32_t> {
  static constexpr PrimitiveType kType = PrimitiveType::Int32;
  static constexpr Value::Kind kKind = Value::Kind::Int32;
  static constexpr const char* kName = "int";
  static void Write(ByteWriter& out, std::int32_t value) { out.Int32(value); }
  static std::int32_t From(const Value& value) { return value.number; }
};

}  // namespace velmora::nrbf
