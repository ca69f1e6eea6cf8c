/*
 * Writes a map as one record stream in a fixed order: header, dictionary, comparer, the pair array
 * if there is one, end record. The dictionary refers to the comparer and the array by ids fixed in
 * advance, so those records can follow it. The bytes go into a buffer whose size is worked out
 * beforehand from the type names and keys. Keys that are not well-formed UTF-8 are first repaired
 * in a separate list; otherwise the entries are written straight from the map.
 */
#include "data/nrbf/map_writer.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/encoding/utf8.h"
#include "data/nrbf/dotnet_type_names.h"
#include "data/nrbf/keyed_hash.h"
#include "data/nrbf/map_value.h"

namespace velmora::nrbf {
namespace {

// These ids are written both in the records themselves and in the references to them, so the two
// uses must agree. Pairs and keys are numbered from 4 on.
constexpr std::int32_t kDictionaryId = 1;
constexpr std::int32_t kComparerId = 2;
constexpr std::int32_t kPairArrayId = 3;
constexpr std::size_t kFirstBufferSize = 256;

void WriteRecordType(ByteWriter& out, RecordType type) {
  out.Byte(static_cast<std::uint8_t>(type));
}
void WriteBinaryType(ByteWriter& out, BinaryType type) {
  out.Byte(static_cast<std::uint8_t>(type));
}
void WritePrimitiveType(ByteWriter& out, PrimitiveType type) {
  out.Byte(static_cast<std::uint8_t>(type));
}

template <typename V>
bool AllKeysWellFormed(const OrderedMap<V>& map) {
  for (const auto& entry : map) {
    if (!IsValidUtf8(entry.first)) return false;
  }
  return true;
}

// Only needed when some key is not well-formed UTF-8; the keys of a map are distinct otherwise.
template <typename V>
std::vector<std::pair<std::string, V>> WellFormedEntries(const OrderedMap<V>& map) {
  std::vector<std::pair<std::string, V>> entries;
  entries.reserve(map.size());
  std::unordered_set<std::string, KeyedHasher> keys;
  for (const auto& [key, value] : map) {
    std::string written = ToValidUtf8(key);
    // The insert copies the text, so it can still be moved into the entries. Of two keys repaired
    // to the same text, the first keeps its place and value.
    if (keys.insert(written).second) entries.emplace_back(std::move(written), value);
  }
  return entries;
}

void WriteHeader(ByteWriter& out) {
  WriteRecordType(out, RecordType::SerializedStreamHeader);
  out.Int32(kDictionaryId);  // root
  out.Int32(-1);             // header id
  out.Int32(1);              // format 1.0
  out.Int32(0);
}

// The dictionary record. A dictionary whose hash table was never made (a new, empty one) leaves
// out its pair array.
void WriteDictionary(ByteWriter& out, const DictionaryTypeNames& names, std::int32_t version,
                     std::int32_t hashSize, bool withPairs) {
  WriteRecordType(out, RecordType::SystemClassWithMembersAndTypes);
  out.Int32(kDictionaryId);
  out.String(names.dictionary);
  // Count, names, types and values must agree on whether the pairs are there, since a reader takes
  // the values by this description.
  out.Int32(withPairs ? 4 : 3);
  out.String("Version");
  out.String("Comparer");
  out.String("HashSize");
  if (withPairs) out.String("KeyValuePairs");
  // All type codes come first, then the extra information in the same order: codes 0, 3, 0, 3,
  // then the Int32 code, the comparer's name, the Int32 code and the array's name.
  WriteBinaryType(out, BinaryType::Primitive);
  WriteBinaryType(out, BinaryType::SystemClass);
  WriteBinaryType(out, BinaryType::Primitive);
  if (withPairs) WriteBinaryType(out, BinaryType::SystemClass);
  WritePrimitiveType(out, PrimitiveType::Int32);
  out.String(names.comparer);
  WritePrimitiveType(out, PrimitiveType::Int32);
  if (withPairs) out.String(names.pairArray);
  out.Int32(version);
  WriteRecordType(out, RecordType::MemberReference);
  out.Int32(kComparerId);
  out.Int32(hashSize);
  if (withPairs) {
    WriteRecordType(out, RecordType::MemberReference);
    out.Int32(kPairArrayId);
  }
}

void WriteComparer(ByteWriter& out, const DictionaryTypeNames& names) {
  WriteRecordType(out, RecordType::SystemClassWithMembersAndTypes);
  out.Int32(kComparerId);
  out.String(names.comparer);
  out.Int32(0);
}

// The size of the buffer the stream is written into: the whole buffer of a stream grows no further.
std::size_t BufferSizeFor(std::size_t streamSize) {
  // A stream of 256 bytes keeps the first size, one of 300 bytes gives 512, and an empty one still
  // gives 256.
  std::size_t capacity = kFirstBufferSize;
  while (capacity < streamSize) capacity *= 2;
  return capacity;
}

// The bytes a stream of these entries takes at most, so that it is written without regrowing.
template <typename Entries>
std::size_t LongestStream(const DictionaryTypeNames& names, const Entries& entries) {
  constexpr std::size_t kRecordsAndNumbers = 256;
  // A later pair takes 9 bytes for its own record, 5 plus a length prefix of at most 5 before the
  // key text, and up to 4 for the value: 23 in all.
  constexpr std::size_t kPerEntry = 32;
  // The comparer's and the pair's names each occur twice in a stream, hence the factors.
  std::size_t size = kRecordsAndNumbers + names.dictionary.size() + 2 * names.comparer.size() +
                     2 * names.pair.size() + names.pairArray.size();
  for (const auto& entry : entries) size += entry.first.size() + kPerEntry;
  return size;
}

template <typename V, typename Entries>
void WritePairs(ByteWriter& out, const DictionaryTypeNames& names, const Entries& entries) {
  WriteRecordType(out, RecordType::BinaryArray);
  out.Int32(kPairArrayId);
  out.Byte(static_cast<std::uint8_t>(BinaryArrayKind::Single));
  out.Int32(1);  // rank
  out.Int32(static_cast<std::int32_t>(entries.size()));
  WriteBinaryType(out, BinaryType::SystemClass);
  out.String(names.pair);
  // Pairs are structs, with negative ids; the first describes the class, the rest reuse it.
  std::int32_t nextId = kPairArrayId + 1;
  const std::int32_t pairClassId = -nextId;
  for (const auto& entry : entries) {
    // One counter serves pairs and keys, so no two objects share a number: the first pair gets -4
    // and its key 5, the second pair -6 and its key 7.
    const std::int32_t pairId = -nextId++;
    if (pairId == pairClassId) {
      WriteRecordType(out, RecordType::SystemClassWithMembersAndTypes);
      out.Int32(pairId);
      out.String(names.pair);
      out.Int32(2);
      out.String("key");
      out.String("value");
      WriteBinaryType(out, BinaryType::String);
      WriteBinaryType(out, BinaryType::Primitive);
      WritePrimitiveType(out, MapValue<V>::kType);
    } else {
      WriteRecordType(out, RecordType::ClassWithId);
      out.Int32(pairId);
      out.Int32(pairClassId);
    }
    WriteRecordType(out, RecordType::BinaryObjectString);
    out.Int32(nextId++);
    out.String(entry.first);
    MapValue<V>::Write(out, entry.second);
  }
}

template <typename V, typename Entries>
Bytes WriteStream(const OrderedMap<V>& map, const Entries& entries) {
  const DictionaryTypeNames& names = WrittenTypeNames(MapValue<V>::kType);
  // The hash size decides, not the number of entries: a map that was filled and then cleared keeps
  // its hash size and writes an array of length 0.
  const bool withPairs = map.hashSize() != 0;
  ByteWriter out;
  out.Reserve(BufferSizeFor(LongestStream(names, entries)));
  WriteHeader(out);
  WriteDictionary(out, names, map.version(), map.hashSize(), withPairs);
  WriteComparer(out, names);
  if (withPairs) WritePairs<V>(out, names, entries);
  WriteRecordType(out, RecordType::MessageEnd);
  return out.Take();
}

}  // namespace

template <typename V>
Bytes WriteMapStream(const OrderedMap<V>& map) {
  // Here the map serves as its own list of entries, without a copy of the keys. Version and hash
  // size come from the map in both cases, even when the repair left out an entry.
  if (AllKeysWellFormed(map)) return WriteStream(map, map);
  return WriteStream(map, WellFormedEntries(map));
}

template Bytes WriteMapStream(const OrderedMap<bool>& map);
template Bytes WriteMapStream(const OrderedMap<std::int32_t>& map);

Bytes WholeBufferOf(Bytes stream) {
  // The size follows from the real length of the stream, not from the estimate WriteStream
  // reserved by, which may be larger.
  stream.resize(BufferSizeFor(stream.size()), 0);
  return stream;
}

}  // namespace velmora::nrbf
