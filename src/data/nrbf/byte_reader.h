#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora::nrbf {

// Reads the little-endian numbers and length-prefixed strings of a record stream. Every read is
// checked against the bytes left; the first failure is kept as the reason and later reads fail.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  bool ReadByte(std::uint8_t& out);
  bool ReadInt32(std::int32_t& out);
  // A string whose UTF-8 byte count comes first as a 7-bit variable-length number of one to five
  // bytes: a view of its bytes as they stand in the stream, which may be ill-formed UTF-8.
  bool ReadString(std::string_view& out);

  // Records why the stream is refused, with the position reached; always false.
  bool Fail(const std::string& reason);

 private:
  bool ReadLength(std::uint32_t& out);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::string error_;
};

}  // namespace velmora::nrbf
