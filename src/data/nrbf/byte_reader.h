#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velmora::nrbf {

// Reads the little-endian numbers and length-prefixed strings of a record stream. Every read is
// checked against the bytes left; the first failure is kept as the reason and later reads fail.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

  bool ReadByte(std::uint8_t& out);
  bool ReadInt32(std::int32_t& out);
  // A string whose UTF-8 byte count comes first as a 7-bit variable-length number of one to five
  // bytes. Ill-formed UTF-8 is replaced, as the runtimes that write these streams read it.
  bool ReadString(std::string& out);

  // Records why the stream is refused, with the position reached; always false.
  bool Fail(const std::string& reason);

 private:
  bool ReadLength(std::uint32_t& out);

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  std::string error_;
};

}  // namespace velmora::nrbf
