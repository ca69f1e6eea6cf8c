#pragma once

#include <string>
#include <string_view>

#include "data/nrbf/record_graph.h"

namespace velmora::nrbf {

// The assembly-qualified names of the generic types in a dictionary's stream, as the desktop
// .NET runtime writes them.
struct DictionaryTypeNames {
  std::string dictionary;
  std::string comparer;
  std::string pair;
  std::string pairArray;
};

// The names for a dictionary of strings to values of `valueType` (Boolean or Int32).
const DictionaryTypeNames& WrittenTypeNames(PrimitiveType valueType);

// Name checks for reading: type arguments must be the expected types, whatever the assembly
// version, culture or key token of the runtime that wrote the stream.
bool IsDictionaryTypeName(std::string_view name, PrimitiveType valueType);
bool IsPairTypeName(std::string_view name, PrimitiveType valueType);
// The string comparers that runtimes write for a dictionary with the default comparer.
bool IsStringComparerTypeName(std::string_view name);

}  // namespace velmora::nrbf
