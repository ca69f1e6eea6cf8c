/*
 * Converts int and bool arrays to and from Base64 text. Both encoders build a byte block, type
 * byte first, and hand it to Base64; both decoders go through one shared check of encoding,
 * minimum size and type before they read any element. A failed decode returns no value and
 * describes the cause through the error pointer, while a valid block without elements gives an
 * empty vector, so callers can tell the two apart.
 */
#include "data/preferences/preference_arrays.h"

#include <cstdint>

#include "data/encoding/base64.h"

namespace velmora {
namespace {

constexpr char kIntArrayType = 1;
constexpr char kBoolArrayType = 2;
constexpr size_t kBoolHeaderSize = 5;

void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Starts at the highest byte and shifts it up, so bytes 2, 1, 0, 0 give 258. The view must hold at
// least four bytes; both callers make sure of that.
std::uint32_t ReadLittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  return value;
}

// A null `error` is allowed and drops the reason.
bool Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what;
  return false;
}

// The decoded block, when it is Base64 and starts with `type`.
std::optional<std::string> Block(std::string_view text, char type, size_t minimumSize, std::string* error) {
  std::optional<std::string> bytes = DecodeBase64ToString(text);
  if (!bytes) {
    Fail(error, "not Base64");
    return std::nullopt;
  }
  // Both callers ask for at least 1 byte, so the type byte read below exists.
  if (bytes->size() < minimumSize) {
    Fail(error, "only " + std::to_string(bytes->size()) + " bytes");
    return std::nullopt;
  }
  if ((*bytes)[0] != type) {
    Fail(error, "type byte " + std::to_string(static_cast<unsigned char>((*bytes)[0])) + ", expected " +
                    std::to_string(static_cast<int>(type)));
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string EncodeIntArray(std::span<const int> values) {
  std::string bytes(1, kIntArrayType);
  bytes.reserve(1 + 4 * values.size());
  for (const int value : values) AppendLittleEndian(bytes, static_cast<std::uint32_t>(value));
  return EncodeBase64(bytes);
}

std::string EncodeBoolArray(const std::vector<bool>& values) {
  std::string bytes(1, kBoolArrayType);
  AppendLittleEndian(bytes, static_cast<std::uint32_t>(values.size()));
  // Rounds up to whole bytes: 10 values need 2, so the block is 7 bytes long. The zero fill lets
  // the loop set only the true bits.
  bytes.resize(kBoolHeaderSize + (values.size() + 7) / 8, '\0');
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i])
      bytes[kBoolHeaderSize + i / 8] = static_cast<char>(bytes[kBoolHeaderSize + i / 8] | (1 << (i % 8)));
  }
  return EncodeBase64(bytes);
}

std::optional<std::vector<int>> DecodeIntArray(std::string_view text, std::string* error) {
  const std::optional<std::string> bytes = Block(text, kIntArrayType, 1, error);
  if (!bytes) return std::nullopt;
  const std::string_view elements = std::string_view(*bytes).substr(1);
  if (elements.size() % 4 != 0) {
    Fail(error, std::to_string(elements.size()) + " element bytes, not a whole number of ints");
    return std::nullopt;
  }
  std::vector<int> values;
  values.reserve(elements.size() / 4);
  for (size_t offset = 0; offset < elements.size(); offset += 4) {
    values.push_back(static_cast<int>(ReadLittleEndian(elements.substr(offset, 4))));
  }
  return values;
}

std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text, std::string* error) {
  const std::optional<std::string> bytes = Block(text, kBoolArrayType, kBoolHeaderSize, error);
  if (!bytes) return std::nullopt;
  const std::uint32_t count = ReadLittleEndian(std::string_view(*bytes).substr(1, 4));
  const size_t packedSize = bytes->size() - kBoolHeaderSize;
  // Must come before the unpacking loop, which trusts `count` as its bound. With 2 packed bytes a
  // count of 16 passes and 17 fails; surplus bytes are accepted and ignored.
  if (count > packedSize * 8) {
    Fail(error, "a count of " + std::to_string(count) + " but only " + std::to_string(packedSize) +
                    " bytes of bits");
    return std::nullopt;
  }
  std::vector<bool> values(count);
  for (size_t i = 0; i < count; ++i) {
    // Element 10 is bit 2 of the second packed byte, matching the encoder.
    values[i] = ((static_cast<unsigned char>((*bytes)[kBoolHeaderSize + i / 8]) >> (i % 8)) & 1) != 0;
  }
  return values;
}

}  // namespace velmora
