/*
 * Splits numbers into bytes, lowest first, and puts each string behind its length, in the form
 * ByteReader reads back.
 */
#include "data/nrbf/byte_writer.h"

namespace velmora::nrbf {

void ByteWriter::Int32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
}

void ByteWriter::String(std::string_view utf8) {
  auto length = static_cast<std::uint32_t>(utf8.size());
  // 0x80 marks that more bytes follow: 300 becomes 0xAC 0x02.
  while (length >= 0x80) {
    Byte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

}  // namespace velmora::nrbf
