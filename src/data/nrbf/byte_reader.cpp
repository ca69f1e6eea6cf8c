/*
 * Decodes numbers and strings from a span of bytes while moving one offset forward. The bytes left
 * are checked before any are touched, and the first failure is kept in error_, whose being
 * non-empty is also the failed flag. Strings are handed out as views into the source bytes, so
 * those bytes must outlive the views.
 */
#include "data/nrbf/byte_reader.h"

namespace velmora::nrbf {

bool ByteReader::Fail(const std::string& reason) {
  if (error_.empty()) error_ = reason + " (at byte " + std::to_string(offset_) + ")";
  return false;
}

bool ByteReader::ReadByte(std::uint8_t& out) {
  if (failed()) return false;
  if (remaining() < 1) return Fail("the stream ends early");
  out = bytes_[offset_++];
  return true;
}

bool ByteReader::ReadInt32(std::int32_t& out) {
  if (failed()) return false;
  if (remaining() < 4) return Fail("the stream ends inside a number");
  // Each byte is widened to unsigned first; shifted as a plain int, a top byte of 0x80 or more
  // would reach the sign bit.
  const std::uint32_t value = static_cast<std::uint32_t>(bytes_[offset_]) |
                              static_cast<std::uint32_t>(bytes_[offset_ + 1]) << 8 |
                              static_cast<std::uint32_t>(bytes_[offset_ + 2]) << 16 |
                              static_cast<std::uint32_t>(bytes_[offset_ + 3]) << 24;
  offset_ += 4;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ByteReader::ReadLength(std::uint32_t& out) {
  out = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    std::uint8_t part = 0;
    if (!ReadByte(part)) return false;
    // The fifth byte may only carry the top bits of a non-negative 32-bit length.
    if (shift == 28 && part > 0x07) return Fail("a string length is out of range");
    // Low seven bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    out |= static_cast<std::uint32_t>(part & 0x7F) << shift;
    if ((part & 0x80) == 0) return true;
  }
  return Fail("a string length is out of range");
}

bool ByteReader::ReadString(std::string_view& out) {
  std::uint32_t length = 0;
  if (!ReadLength(length)) return false;
  if (length > remaining()) {
    return Fail("a string of " + std::to_string(length) + " bytes is longer than the " +
                std::to_string(remaining()) + " bytes left");
  }
  out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
  return true;
}

}  // namespace velmora::nrbf
