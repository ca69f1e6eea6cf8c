/*
 * Carries ordered maps to and from their text form. Writing builds the record stream, passes it
 * through WholeBufferOf and encodes the result as Base64; reading bounds the text length, decodes
 * it and gives the bytes to the stream reader. Deserialize reports a failure in its result, while
 * LoadDict logs it and returns the map the result holds.
 */
#include "data/nrbf/dictionary_extensions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "data/encoding/base64.h"
#include "data/nrbf/map_reader.h"
#include "data/nrbf/map_writer.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

// Far beyond any real flag map (a few hundred short keys take a few kilobytes), and small enough
// that a hostile text cannot make the reader hold much memory.
constexpr std::size_t kLongestStream = 4 * 1024 * 1024;

}  // namespace

template <typename V>
std::string DictionaryExtensions::Serialize(const OrderedMap<V>& obj) {
  return EncodeBase64(nrbf::WholeBufferOf(nrbf::WriteMapStream(obj)));
}

template <typename V>
MapReadResult<V> DictionaryExtensions::Deserialize(std::string_view str) {
  MapReadResult<V> result;
  // Four Base64 characters stand for three bytes, so the decoded size is bounded before anything
  // is decoded. Dividing first keeps the product from overflowing.
  if (str.size() / 4 * 3 > kLongestStream) {
    result.error = "the map text is too long (" + std::to_string(str.size()) + " characters)";
    return result;
  }
  const std::optional<Bytes> bytes = DecodeBase64(str);
  if (!bytes) {
    result.error = "the map text is not Base64";
    return result;
  }
  return nrbf::ReadMapStream<V>(std::span<const std::uint8_t>(*bytes));
}

template <typename V>
OrderedMap<V> DictionaryExtensions::LoadDict(const OrderedMap<V>& /*self*/,
                                             std::string_view serizlizedDict) {
  MapReadResult<V> result = Deserialize<V>(serizlizedDict);
  if (!result.ok()) {
    platform::LogError("The saved map could not be read, so it starts empty: " + result.error);
  }
  // A member of a local is not moved implicitly on return; without std::move the map would be
  // copied.
  return std::move(result.map);
}

// The template bodies are visible only in this file, so another value type needs its own lines
// here or its callers fail to link.
template std::string DictionaryExtensions::Serialize(const OrderedMap<bool>& obj);
template std::string DictionaryExtensions::Serialize(const OrderedMap<std::int32_t>& obj);
template MapReadResult<bool> DictionaryExtensions::Deserialize<bool>(std::string_view str);
template MapReadResult<std::int32_t> DictionaryExtensions::Deserialize<std::int32_t>(
    std::string_view str);
template OrderedMap<bool> DictionaryExtensions::LoadDict(const OrderedMap<bool>& self,
                                                         std::string_view serizlizedDict);
template OrderedMap<std::int32_t> DictionaryExtensions::LoadDict(
    const OrderedMap<std::int32_t>& self, std::string_view serizlizedDict);

}  // namespace velmora
