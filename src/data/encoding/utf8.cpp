/*
 * Checks UTF-8 text and repairs it. ScanSequence judges a single sequence, and WellFormedEnd uses
 * it to find the first bad position. The validity check and the repair both start from that
 * position; the repair copies everything before it in one piece and then goes on sequence by
 * sequence.
 */
#include "data/encoding/utf8.h"

#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed sequence starting at `pos`, or the length of the ill-formed part to
// replace, with `valid` telling which.
std::size_t ScanSequence(std::string_view text, std::size_t pos, bool& valid) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(pos);
  valid = false;
  if (lead < 0x80) {
    valid = true;
    return 1;
  }
  std::size_t length = 0;
  // The narrowed bounds apply to the second byte alone; later bytes use the full 0x80 to 0xBF.
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    // A stray continuation byte or an impossible lead is replaced by itself.
    return 1;
  }
  for (std::size_t i = 1; i < length; ++i) {
    // Text ending after E3 81 gives 2, so both bytes share one replacement.
    if (pos + i >= text.size()) return i;
    const std::uint8_t next = byte(pos + i);
    const std::uint8_t min = i == 1 ? low : 0x80;
    const std::uint8_t max = i == 1 ? high : 0xBF;
    // The offending byte is left out and scanned next: E3 41 becomes one replacement followed by
    // "A".
    if (next < min || next > max) return i;
  }
  valid = true;
  return length;
}

// Where the well-formed text starting at `pos` ends; plain ASCII is passed over eight bytes at a
// time.
std::size_t WellFormedEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (pos < text.size()) {
    std::uint64_t eight = 0;
    if (pos + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + pos, sizeof eight);
      // The mask is the same in each byte, so byte order does not matter.
      if ((eight & kHighBits) == 0) {
        pos += sizeof eight;
        continue;
      }
    }
    if (static_cast<std::uint8_t>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    bool valid = false;
    const std::size_t length = ScanSequence(text, pos, valid);
    if (!valid) return pos;
    pos += length;
  }
  return pos;
}

}  // namespace

// `pos` must lie inside the text, since the lead byte is read without a bounds check.
std::size_t WellFormedSequenceLength(std::string_view text, std::size_t pos) {
  bool valid = false;
  const std::size_t length = ScanSequence(text, pos, valid);
  return valid ? length : 0;
}

bool IsValidUtf8(std::string_view text) { return WellFormedEnd(text, 0) == text.size(); }

std::string ToValidUtf8(std::string_view text) {
  std::size_t pos = WellFormedEnd(text, 0);
  if (pos == text.size()) return std::string(text);
  std::string result;
  // Room for one stray byte growing into the three bytes of U+FFFD; further growth reallocates.
  result.reserve(text.size() + 2);
  result.append(text.substr(0, pos));
  while (pos < text.size()) {
    bool valid = false;
    const std::size_t length = ScanSequence(text, pos, valid);
    if (valid) {
      result.append(text.substr(pos, length));
    } else {
      result.append(kReplacement);
    }
    pos += length;
  }
  return result;
}

}  // namespace velmora
