#pragma once

#include <cstdint>
#include <string_view>

#include "data/encoding/base64.h"

namespace velmora::nrbf {

// Appends the little-endian numbers and length-prefixed strings of a record stream.
class ByteWriter {
 public:
  void Reserve(std::size_t size) { bytes_.reserve(size); }
  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Int32(std::int32_t value);
  // The UTF-8 byte count as a 7-bit variable-length number, then the bytes.
  void String(std::string_view utf8);

  const Bytes& bytes() const { return bytes_; }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

}  // namespace velmora::nrbf
