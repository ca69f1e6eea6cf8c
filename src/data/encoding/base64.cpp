#include "data/encoding/base64.h"

#include <array>

namespace velmora {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Anything that is not a sextet has the top bit set, so one test over a whole quad tells whether
// it can take the straight path.
constexpr std::uint8_t kNotBase64 = 0xFF;
constexpr std::uint8_t kNotSextet = 0x80;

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

std::uint8_t SextetOf(char c) { return kDecodeTable[static_cast<unsigned char>(c)]; }

// The bytes of a text, written straight into `out` (a byte vector or a string); false for text
// that is not Base64. Whole quads of alphabet characters take a straight path; blanks, padding
// and anything else are left to the careful loop behind it.
template <typename Out>
bool DecodeInto(std::string_view text, Out& out) {
  out.resize(text.size() / 4 * 3);
  auto* const begin = reinterpret_cast<std::uint8_t*>(out.data());
  std::uint8_t* write = begin;
  const char* const chars = text.data();
  std::size_t pos = 0;
  for (; pos + 4 <= text.size(); pos += 4) {
    const std::uint8_t a = SextetOf(chars[pos]);
    const std::uint8_t b = SextetOf(chars[pos + 1]);
    const std::uint8_t c = SextetOf(chars[pos + 2]);
    const std::uint8_t d = SextetOf(chars[pos + 3]);
    if (((a | b | c | d) & kNotSextet) != 0) break;
    const std::uint32_t triple = (a << 18) | (b << 12) | (c << 6) | d;
    write[0] = static_cast<std::uint8_t>(triple >> 16);
    write[1] = static_cast<std::uint8_t>(triple >> 8);
    write[2] = static_cast<std::uint8_t>(triple);
    write += 3;
  }
  std::array<std::uint8_t, 4> quad{};
  std::size_t filled = 0;
  std::size_t padding = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsSkippedSpace(c)) continue;
    if (c == '=') {
      // Padding may only fill the last one or two places of the final quad.
      if (filled < 2) return false;
      ++padding;
      quad[filled++] = 0;
    } else {
      const std::uint8_t sextet = SextetOf(c);
      if (sextet == kNotBase64 || padding > 0) return false;
      quad[filled++] = sextet;
    }
    if (filled < 4) continue;
    const std::uint32_t triple = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
    *write++ = static_cast<std::uint8_t>(triple >> 16);
    if (padding < 2) *write++ = static_cast<std::uint8_t>(triple >> 8);
    if (padding < 1) *write++ = static_cast<std::uint8_t>(triple);
    // Bits that the padding drops must be zero, or two texts would name the same bytes.
    if ((padding == 1 && (quad[2] & 0x03) != 0) || (padding == 2 && (quad[1] & 0x0F) != 0)) {
      return false;
    }
    filled = 0;
    if (padding > 0) break;
  }
  if (filled != 0) return false;
  // Nothing but blanks may follow the padded quad.
  for (++pos; pos < text.size(); ++pos) {
    if (!IsSkippedSpace(text[pos])) return false;
  }
  out.resize(static_cast<std::size_t>(write - begin));
  return true;
}

}  // namespace

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  char* write = text.data();
  const std::uint8_t* read = bytes.data();
  const std::uint8_t* const wholeEnd = read + bytes.size() / 3 * 3;
  for (; read != wholeEnd; read += 3) {
    const std::uint32_t triple = (read[0] << 16) | (read[1] << 8) | read[2];
    write[0] = kAlphabet[(triple >> 18) & 0x3F];
    write[1] = kAlphabet[(triple >> 12) & 0x3F];
    write[2] = kAlphabet[(triple >> 6) & 0x3F];
    write[3] = kAlphabet[triple & 0x3F];
    write += 4;
  }
  // A last group of one or two bytes keeps the "=" the text was filled with in its free places.
  const std::size_t rest = bytes.size() % 3;
  if (rest != 0) {
    const std::uint32_t triple = (read[0] << 16) | (rest == 2 ? read[1] << 8 : 0);
    write[0] = kAlphabet[(triple >> 18) & 0x3F];
    write[1] = kAlphabet[(triple >> 12) & 0x3F];
    if (rest == 2) write[2] = kAlphabet[(triple >> 6) & 0x3F];
  }
  return text;
}

std::string EncodeBase64(std::string_view bytes) {
  return EncodeBase64(std::span<const std::uint8_t>(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  Bytes bytes;
  if (!DecodeInto(text, bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::string> DecodeBase64ToString(std::string_view text) {
  std::string bytes;
  if (!DecodeInto(text, bytes)) return std::nullopt;
  return bytes;
}

}  // namespace velmora
