// libFuzzer entry for the map text form reader: the input is tried as a record stream and as
// Base64 text. Besides the sanitizers' checks it asserts that whatever the reader accepts is
// written back and read again as the same map.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "data/encoding/base64.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/nrbf/map_reader.h"
#include "data/nrbf/map_writer.h"

namespace {

template <typename V>
void CheckRoundTrip(const velmora::MapReadResult<V>& read) {
  if (!read.ok()) {
    if (!read.map.empty()) std::abort();
    return;
  }
  const velmora::Bytes written = velmora::nrbf::WriteMapStream(read.map);
  const velmora::MapReadResult<V> again = velmora::nrbf::ReadMapStream<V>(written);
  if (!again.ok() || !(again.map == read.map) || again.map.version() != read.map.version() ||
      again.map.hashSize() != read.map.hashSize()) {
    std::abort();
  }
}

void CheckBase64(std::string_view text) {
  const auto bytes = velmora::DecodeBase64(text);
  if (!bytes) return;
  std::string compact;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  }
  if (velmora::EncodeBase64(*bytes) != compact) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckRoundTrip(velmora::nrbf::ReadMapStream<bool>(bytes));
  CheckRoundTrip(velmora::nrbf::ReadMapStream<std::int32_t>(bytes));

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckBase64(text);
  CheckRoundTrip(velmora::DictionaryExtensions::Deserialize<bool>(text));
  return 0;
}
