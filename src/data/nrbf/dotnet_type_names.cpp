/*
 * Builds the .NET type names that go into a dictionary stream and checks the names found in one.
 * Writing uses one fixed set of names per value type. Reading is looser: a generic name is taken
 * apart into its type and type arguments, and the assembly part must be present but is not
 * compared. Both directions share the same name constants, so the names written here are also
 * accepted here.
 */
#include "data/nrbf/dotnet_type_names.h"

#include <optional>
#include <vector>

namespace velmora::nrbf {
namespace {

constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kGenericComparer =
    "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view kString = "System.String";

// Whatever is not Int32 is named Boolean, so callers must pass one of these two.
std::string_view ValueTypeName(PrimitiveType valueType) {
  return valueType == PrimitiveType::Int32 ? "System.Int32" : "System.Boolean";
}

std::string TypeArgument(std::string_view type) {
  return "[" + std::string(type) + ", " + std::string(kCoreLibrary) + "]";
}

DictionaryTypeNames MakeNames(PrimitiveType valueType) {
  const std::string arguments =
      "[" + TypeArgument(kString) + "," + TypeArgument(ValueTypeName(valueType)) + "]";
  DictionaryTypeNames names;
  names.dictionary = std::string(kDictionary) + arguments;
  names.comparer = std::string(kGenericComparer) + "[" + TypeArgument(kString) + "]";
  names.pair = std::string(kPair) + arguments;
  names.pairArray = names.pair + "[]";
  return names;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The type names of "Generic`n[[Type, Assembly],[Type, Assembly]]", or nothing when `name` is
// not an instance of `generic` with assembly-qualified arguments.
std::optional<std::vector<std::string_view>> TypeArguments(std::string_view name,
                                                           std::string_view generic) {
  // substr stops at the end of the text, so a name shorter than the generic one simply compares
  // unequal.
  if (name.substr(0, generic.size()) != generic) return std::nullopt;
  std::string_view rest = name.substr(generic.size());
  if (rest.size() < 2 || rest.front() != '[' || rest.back() != ']') return std::nullopt;
  rest = rest.substr(1, rest.size() - 2);
  std::vector<std::string_view> types;
  while (true) {
    if (rest.empty() || rest.front() != '[') return std::nullopt;
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view argument = rest.substr(1, close - 1);
    const std::size_t comma = argument.find(',');
    // A '[' inside an argument means a nested generic type, whose first ']' would not be the one
    // that ends the argument, so it is refused. So is an argument with nothing but blanks after
    // its comma.
    if (argument.find('[') != std::string_view::npos || comma == std::string_view::npos ||
        Trim(argument.substr(comma + 1)).empty()) {
      return std::nullopt;
    }
    types.push_back(Trim(argument.substr(0, comma)));
    rest.remove_prefix(close + 1);
    if (rest.empty()) return types;
    if (rest.front() != ',') return std::nullopt;
    // After a trailing comma rest is empty, which the test at the top of the loop refuses.
    rest.remove_prefix(1);
  }
}

bool IsStringToValue(std::string_view name, std::string_view generic, PrimitiveType valueType) {
  const auto types = TypeArguments(name, generic);
  return types && types->size() == 2 && (*types)[0] == kString &&
         (*types)[1] == ValueTypeName(valueType);
}

}  // namespace

const DictionaryTypeNames& WrittenTypeNames(PrimitiveType valueType) {
  // Built once on first use, even with several threads calling, and the returned reference stays
  // valid until the program shuts down.
  static const DictionaryTypeNames kBoolNames = MakeNames(PrimitiveType::Boolean);
  static const DictionaryTypeNames kIntNames = MakeNames(PrimitiveType::Int32);
  return valueType == PrimitiveType::Int32 ? kIntNames : kBoolNames;
}

bool IsDictionaryTypeName(std::string_view name, PrimitiveType valueType) {
  return IsStringToValue(name, kDictionary, valueType);
}

bool IsPairTypeName(std::string_view name, PrimitiveType valueType) {
  return IsStringToValue(name, kPair, valueType);
}

bool IsStringComparerTypeName(std::string_view name) {
  // These two names carry no type arguments, so they are compared whole.
  if (name == "System.Collections.Generic.InternalStringComparer" ||
      name == "System.Collections.Generic.NonRandomizedStringEqualityComparer") {
    return true;
  }
  const auto types = TypeArguments(name, kGenericComparer);
  return types && types->size() == 1 && (*types)[0] == kString;
}

}  // namespace velmora::nrbf
