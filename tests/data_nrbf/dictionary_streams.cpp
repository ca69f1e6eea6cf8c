/*
 * Writes a serialized string-keyed dictionary record by record, so that tests can vary its layout.
 * Build puts out the header, then the dictionary with its comparer and pair array either inside it
 * or after it, then late key strings and the end record. Tests can damage such a stream at one
 * spot with Replaced, which looks for a byte pattern instead of trusting an offset.
 */
#include "dictionary_streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/nrbf/byte_writer.h"

namespace velmora::test {
namespace {

constexpr std::int32_t kComparerId = 2;
constexpr std::int32_t kArrayId = 3;

std::string Argument(const std::string& type, const std::string& assembly) {
  return "[" + type + ", " + assembly + "]";
}

void Library(nrbf::ByteWriter& out, std::int32_t id) {
  out.Byte(12);
  out.Int32(id);
  out.String("mscorlib");
}

}  // namespace

Bytes Build(const DictionaryStream& shape) {
  const std::string key = Argument("System.String", shape.assembly);
  // With the defaults this gives [[System.String, assembly],[System.Boolean, assembly]]; the inner
  // brackets are needed because an assembly name has commas of its own.
  const std::string args = "[" + key + "," + Argument(shape.valueType, shape.assembly) + "]";
  const std::string dictionary = "System.Collections.Generic.Dictionary`2" + args;
  const std::string pair = "System.Collections.Generic.KeyValuePair`2" + args;
  const std::string comparer =
      shape.comparer.empty() ? "System.Collections.Generic.GenericEqualityComparer`1[" + key + "]"
                             : shape.comparer;
  const bool isBool = shape.valueType == "System.Boolean";
  std::int32_t nextLibrary = 100;

  nrbf::ByteWriter out;
  out.Byte(0);
  out.Int32(1);
  out.Int32(-1);
  out.Int32(1);
  out.Int32(0);
  if (shape.librariesBetweenRecords) Library(out, nextLibrary++);

  // A class record lists all names, then all type bytes, then all extra type data, then all
  // values. Keeping the four parts of a member together lets the list be reversed without putting
  // those runs out of step.
  struct Member {
    std::string name;
    std::uint8_t binaryType;
    std::function<void()> info;
    std::function<void()> value;
  };
  const auto writeComparer = [&] {
    out.Byte(4);
    out.Int32(kComparerId);
    out.String(comparer);
    out.Int32(0);
  };
  std::vector<std::int32_t> laterStrings;
  const auto writeArray = [&] {
    out.Byte(7);
    out.Int32(kArrayId);
    out.Byte(0);
    out.Int32(1);
    out.Int32(static_cast<std::int32_t>(shape.entries.size()));
    out.Byte(3);
    out.String(pair);
    // Ids go up by two per entry: the first pair is -4 with key 5, the second -6 with key 7.
    std::int32_t id = 4;
    for (std::size_t i = 0; i < shape.entries.size(); ++i) {
      if (shape.librariesBetweenRecords) Library(out, nextLibrary++);
      if (i == 0) {
        out.Byte(4);
        out.Int32(-id);
        out.String(pair);
        out.Int32(2);
        out.String("key");
        out.String("value");
        out.Byte(1);
        out.Byte(0);
        out.Byte(isBool ? 1 : 8);
      } else {
        // Later pairs take their member names and types from pair -4, so the full class record has
        // to come first.
        out.Byte(1);
        out.Int32(-id);
        out.Int32(-4);
      }
      ++id;
      if (shape.keysReferToLaterStrings) {
        out.Byte(9);
        // The first key gets id 1005 and the second 1007; the strings themselves follow after the
        // array.
        out.Int32(1000 + id);
        laterStrings.push_back(1000 + id);
      } else {
        out.Byte(6);
        out.Int32(id);
        out.String(shape.entries[i].first);
      }
      ++id;
      if (isBool) {
        out.Byte(shape.entries[i].second != 0 ? 1 : 0);
      } else {
        out.Int32(shape.entries[i].second);
      }
    }
  };
  const auto reference = [&](std::int32_t id) {
    out.Byte(9);
    out.Int32(id);
  };

  std::vector<Member> members = {
      {"Version", 0, [&] { out.Byte(8); }, [&] { out.Int32(shape.version); }},
      {"Comparer", 3, [&] { out.String(comparer); },
       [&] { shape.objectsInPlace ? writeComparer() : reference(kComparerId); }},
      {"HashSize", 0, [&] { out.Byte(8); }, [&] { out.Int32(shape.hashSize); }},
  };
  if (shape.withPairs) {
    members.push_back({"KeyValuePairs", 3, [&] { out.String(pair + "[]"); },
                       [&] { shape.objectsInPlace ? writeArray() : reference(kArrayId); }});
  }
  if (shape.membersReordered) std::reverse(members.begin(), members.end());

  out.Byte(4);
  out.Int32(1);
  out.String(dictionary);
  out.Int32(static_cast<std::int32_t>(members.size()));
  for (const Member& member : members) out.String(member.name);
  for (const Member& member : members) out.Byte(member.binaryType);
  for (const Member& member : members) member.info();
  // With objectsInPlace these calls write the whole comparer and array records here, otherwise
  // only references to ids 2 and 3.
  for (const Member& member : members) member.value();
  if (!shape.objectsInPlace) {
    if (shape.librariesBetweenRecords) Library(out, nextLibrary++);
    writeComparer();
    if (shape.withPairs) writeArray();
  }
  // When filled, laterStrings has one id per entry in the same order, so one index serves both.
  for (std::size_t i = 0; i < laterStrings.size(); ++i) {
    out.Byte(6);
    out.Int32(laterStrings[i]);
    out.String(shape.entries[i].first);
  }
  out.Byte(11);
  return out.Take();
}

Bytes Replaced(Bytes bytes, const Bytes& pattern, const Bytes& replacement, std::size_t from) {
  const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size()));
  const auto at = std::search(start, bytes.end(), pattern.begin(), pattern.end());
  if (at == bytes.end()) {
    // This does not stop the test; the caller goes on with the unchanged bytes.
    ADD_FAILURE() << "pattern not found";
    return bytes;
  }
  // Erasing and inserting invalidate iterators, so the position is kept as an offset.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(pattern.size()));
  bytes.insert(bytes.begin() + offset, replacement.begin(), replacement.end());
  return bytes;
}

Bytes AsBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace velmora::test
