#include "data/encoding/base64.h"

#include <array>

namespace velmora {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::uint8_t kNotBase64 = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotBase64);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t triple = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    text += kAlphabet[(triple >> 18) & 0x3F];
    text += kAlphabet[(triple >> 12) & 0x3F];
    text += kAlphabet[(triple >> 6) & 0x3F];
    text += kAlphabet[triple & 0x3F];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    const std::uint32_t triple = bytes[i] << 16;
    text += kAlphabet[(triple >> 18) & 0x3F];
    text += kAlphabet[(triple >> 12) & 0x3F];
    text += "==";
  } else if (rest == 2) {
    const std::uint32_t triple = (bytes[i] << 16) | (bytes[i + 1] << 8);
    text += kAlphabet[(triple >> 18) & 0x3F];
    text += kAlphabet[(triple >> 12) & 0x3F];
    text += kAlphabet[(triple >> 6) & 0x3F];
    text += '=';
  }
  return text;
}

std::string EncodeBase64(std::string_view bytes) {
  return EncodeBase64(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::array<std::uint8_t, 4> quad{};
  std::size_t filled = 0;
  std::size_t padding = 0;
  std::size_t pos = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsSkippedSpace(c)) continue;
    if (c == '=') {
      // Padding may only fill the last one or two places of the final quad.
      if (filled < 2) return std::nullopt;
      ++padding;
      quad[filled++] = 0;
    } else {
      const std::uint8_t sextet = kDecodeTable[static_cast<unsigned char>(c)];
      if (sextet == kNotBase64 || padding > 0) return std::nullopt;
      quad[filled++] = sextet;
    }
    if (filled < 4) continue;
    const std::uint32_t triple = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
    bytes.push_back(static_cast<std::uint8_t>(triple >> 16));
    if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(triple >> 8));
    if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(triple));
    // Bits that the padding drops must be zero, or two texts would name the same bytes.
    if ((padding == 1 && (quad[2] & 0x03) != 0) || (padding == 2 && (quad[1] & 0x0F) != 0)) {
      return std::nullopt;
    }
    filled = 0;
    if (padding > 0) break;
  }
  if (filled != 0) return std::nullopt;
  // Nothing but blanks may follow the padded quad.
  for (++pos; pos < text.size(); ++pos) {
    if (!IsSkippedSpace(text[pos])) return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> DecodeBase64ToString(std::string_view text) {
  std::optional<Bytes> bytes = DecodeBase64(text);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace velmora
