#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/encoding/base64.h"

namespace velmora::test {

// The shape of a dictionary stream as different runtimes and formatter settings lay it out; the
// defaults give what the desktop runtime writes for a Dictionary<string, bool>.
struct DictionaryStream {
  std::string valueType = "System.Boolean";
  std::string assembly =
      "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
  // Empty: the generic comparer of strings in `assembly`.
  std::string comparer;
  std::int32_t version = 0;
  std::int32_t hashSize = 3;
  bool withPairs = true;
  // Library records before the dictionary, before the comparer and between the pairs.
  bool librariesBetweenRecords = false;
  // The comparer and the pair array inside the dictionary record instead of referenced.
  bool objectsInPlace = false;
  // Keys as references to strings given after the pair array.
  bool keysReferToLaterStrings = false;
  // The members in another order: pairs, hash size, comparer, version.
  bool membersReordered = false;
  std::vector<std::pair<std::string, std::int32_t>> entries;
};

Bytes Build(const DictionaryStream& shape);

// Replaces the first occurrence of `pattern` at or after `from`; fails the test when absent.
Bytes Replaced(Bytes bytes, const Bytes& pattern, const Bytes& replacement, std::size_t from = 0);
Bytes AsBytes(std::string_view text);

}  // namespace velmora::test
