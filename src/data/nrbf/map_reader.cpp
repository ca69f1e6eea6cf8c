/*
 * Turns the bytes of a record stream into a map in two stages. ParseRecordGraph decodes the bytes
 * into plain data; MapInterpreter then walks from the root object to the pair array and checks
 * type names, member names and value kinds before it sets an entry. The checks build on one
 * another, since later steps use pointers and indices that earlier ones proved usable. The first
 * failure stops the reading, and its message goes into the result. Entries gather in a local map
 * that is handed over only on success, so a failed read leaves the result's map empty.
 */
#include "data/nrbf/map_reader.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "data/nrbf/dotnet_type_names.h"
#include "data/nrbf/map_value.h"
#include "data/nrbf/record_parser.h"

namespace velmora::nrbf {
namespace {

// Type names come from the stream; hostile ones are cut short before they reach the log.
std::string Quoted(std::string_view name) {
  // The limit counts bytes: a name of 100 is shown whole, one of 101 as its first 100 followed by
  // dots.
  constexpr std::size_t kShown = 100;
  if (name.size() <= kShown) return "\"" + std::string(name) + "\"";
  return "\"" + std::string(name.substr(0, kShown)) + "...\"";
}

// Room made for the entries at first: far more than the game's maps hold, and not so much that a
// hostile array of nulls could make the reader reserve much.
constexpr std::size_t kEntriesReservedAtMost = 4096;

// Pointers into the graph's values. Null means the member has not been seen yet, which is how
// FindMembers notices a repeated or a lacking one.
struct DictionaryMembers {
  const Value* version = nullptr;
  const Value* comparer = nullptr;
  const Value* hashSize = nullptr;
  const Value* pairs = nullptr;
};

// Holds the graph by reference, so the graph must outlive it. MapValue<V> supplies the type, kind
// and name the checks compare with.
template <typename V>
class MapInterpreter {
 public:
  explicit MapInterpreter(const RecordGraph& graph) : graph_(graph) {}

  // On failure the map may already hold some entries, so the caller must drop it.
  bool Run(OrderedMap<V>& map) {
    const GraphObject* root = graph_.ObjectWithId(graph_.rootId);
    if (root == nullptr) return Fail("the root object is missing");
    const GraphObject& dictionary = *root;
    DictionaryMembers members;
    std::int32_t version = 0;
    std::int32_t hashSize = 0;
    // FindMembers must come before the reads: it proves that these three members are present, and
    // ReadNumber and CheckComparer follow the pointers without a test.
    if (!CheckDictionaryType(dictionary) || !FindMembers(dictionary, members) ||
        !ReadNumber(members.version, "Version", version) ||
        !ReadNumber(members.hashSize, "HashSize", hashSize) || !CheckComparer(members.comparer)) {
      return false;
    }
    // ReadPairs casts the size to an unsigned type, where -1 would become the largest number and
    // pass as room enough for any array.
    if (hashSize < 0) return Fail("the hash size is negative");
    if (!ReadPairs(members.pairs, hashSize, map)) return false;
    // Set has counted a modification for each pair and grown the hash size by its own rule, so the
    // stream's numbers go in last. After 3 pairs the version stands at 3; a stream that says 7
    // makes it 7.
    map.RestoreBookkeeping(version, hashSize);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string reason) {
    error_ = std::move(reason);
    return false;
  }

  // Null for a null pointer and for strings and arrays, so callers can pass on what Resolve
  // returned without testing it.
  const ClassLayout* LayoutOf(const GraphObject* object) const {
    if (object == nullptr || object->kind != GraphObject::Kind::Class) return nullptr;
    return &graph_.layouts[object->layout];
  }

  bool CheckDictionaryType(const GraphObject& dictionary) {
    const ClassLayout* layout = LayoutOf(&dictionary);
    if (layout == nullptr) return Fail("the root object is not a class");
    if (IsDictionaryTypeName(layout->name, MapValue<V>::kType)) return true;
    // The other value type is tried only for the sake of a clearer message; a map of that type is
    // refused all the same.
    const PrimitiveType other = MapValue<V>::kType == PrimitiveType::Boolean
                                    ? PrimitiveType::Int32
                                    : PrimitiveType::Boolean;
    if (IsDictionaryTypeName(layout->name, other)) {
      return Fail(std::string("the map's values are not of type ") + MapValue<V>::kName);
    }
    return Fail("the root object is " + Quoted(layout->name) + ", not a map of strings to " +
                MapValue<V>::kName);
  }

  bool FindMembers(const GraphObject& dictionary, DictionaryMembers& members) {
    const ClassLayout& layout = graph_.layouts[dictionary.layout];
    const std::span<const Value> values = graph_.ValuesOf(dictionary);
    // Names and values run in parallel: the parser gives a class object as many values as its
    // layout has names.
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
      const std::string_view name = layout.memberNames[i];
      const Value** slot = name == "Version"         ? &members.version
                           : name == "Comparer"      ? &members.comparer
                           : name == "HashSize"      ? &members.hashSize
                           : name == "KeyValuePairs" ? &members.pairs
                                                     : nullptr;
      if (slot == nullptr) return Fail("the dictionary has an unknown member " + Quoted(name));
      if (*slot != nullptr) {
        return Fail("the dictionary member " + std::string(name) + " is given twice");
      }
      *slot = &values[i];
    }
    // The pairs may be missing here; ReadPairs decides whether that agrees with the hash size.
    if (members.version == nullptr || members.comparer == nullptr || members.hashSize == nullptr) {
      return Fail("the dictionary lacks one of Version, Comparer and HashSize");
    }
    return true;
  }

  bool ReadNumber(const Value* value, const char* name, std::int32_t& out) {
    // The number must stand in the member itself; a reference is not followed.
    if (value->kind != Value::Kind::Int32) {
      return Fail(std::string("the dictionary's ") + name + " is not an int");
    }
    out = value->number;
    return true;
  }

  bool CheckComparer(const Value* value) {
    const GraphObject* comparer = graph_.Resolve(*value);
    const ClassLayout* layout = LayoutOf(comparer);
    if (layout == nullptr) return Fail("the dictionary's comparer is not an object");
    // The right name is not enough: a comparer that has members of its own is refused too.
    if (!IsStringComparerTypeName(layout->name) || !layout->memberNames.empty()) {
      return Fail("the comparer " + Quoted(layout->name) + " is not the default string comparer");
    }
    return true;
  }

  // A runtime writes no pairs for a dictionary without a hash table, and always writes them for
  // one with a table; a table smaller than the number of entries cannot exist.
  bool ReadPairs(const Value* value, std::int32_t hashSize, OrderedMap<V>& map) {
    const GraphObject* array = value == nullptr ? nullptr : graph_.Resolve(*value);
    // A missing member and a null one both mean that there are no pairs. Resolve also returns null
    // for a primitive, which this test keeps apart as an error.
    if (value != nullptr && value->kind != Value::Kind::Null && array == nullptr) {
      return Fail("the dictionary's pairs are not an array");
    }
    if (array == nullptr) {
      if (hashSize != 0) return Fail("the dictionary has a hash size but no pairs");
      return true;
    }
    if (array->kind != GraphObject::Kind::Array)
      return Fail("the dictionary's pairs are not an array");
    const TypeInfo& element = array->elementType;
    // Only these two kinds carry a class name, so the kind is tested before the name is compared.
    if ((element.binaryType != BinaryType::SystemClass &&
         element.binaryType != BinaryType::Class) ||
        !IsPairTypeName(element.className, MapValue<V>::kType)) {
      return Fail("the dictionary's pair array has elements of another type");
    }
    const std::span<const Value> elements = graph_.ValuesOf(*array);
    if (static_cast<std::size_t>(hashSize) < elements.size()) {
      return Fail("the hash size " + std::to_string(hashSize) + " is smaller than the " +
                  std::to_string(elements.size()) + " entries");
    }
    map.Reserve(std::min(elements.size(), kEntriesReservedAtMost));
    for (const Value& element : elements) {
      if (!ReadPair(element, map)) return false;
    }
    return true;
  }

  bool ReadPair(const Value& element, OrderedMap<V>& map) {
    const GraphObject* pair = graph_.Resolve(element);
    const ClassLayout* layout = LayoutOf(pair);
    // The null test comes first because pair->layout is read right after it; it also catches null
    // elements.
    if (layout == nullptr || !IsPairLayout(pair->layout)) {
      return Fail("an entry of the pair array is not a key/value pair of the map's types");
    }
    const std::span<const Value> values = graph_.ValuesOf(*pair);
    const Value* key = nullptr;
    const Value* stored = nullptr;
    // IsPairLayout has made sure of exactly two members, which may come in either order. A second
    // "key" matches neither branch, leaves the value unset and is refused below.
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string_view name = layout->memberNames[i];
      if (name == "key" && key == nullptr) {
        key = &values[i];
      } else if (name == "value" && stored == nullptr) {
        stored = &values[i];
      }
    }
    if (key == nullptr || stored == nullptr) return Fail("a pair lacks its key or its value");
    const GraphObject* keyText = graph_.Resolve(*key);
    if (keyText == nullptr || keyText->kind != GraphObject::Kind::String) {
      return Fail("a key is not a string");
    }
    if (stored->kind != MapValue<V>::kKind) {
      return Fail(std::string("the value of key ") + Quoted(keyText->text) + " is not of type " +
                  MapValue<V>::kName);
    }
    // Set copies the key text, so the map keeps no view of the stream. For a repeated key it has
    // already replaced the value when it returns false, which does not matter because the map is
    // then dropped.
    if (!map.Set(keyText->text, MapValue<V>::From(*stored))) {
      return Fail("the key " + Quoted(keyText->text) + " is given twice");
    }
    return true;
  }

  // All pairs but the first share one class record, whose name is checked only once.
  bool IsPairLayout(std::size_t index) {
    if (index == checkedPairLayout_) return true;
    const ClassLayout& layout = graph_.layouts[index];
    if (!IsPairTypeName(layout.name, MapValue<V>::kType) || layout.memberNames.size() != 2) {
      return false;
    }
    // Only a layout that passed is remembered, and only the latest one.
    checkedPairLayout_ = index;
    return true;
  }

  const RecordGraph& graph_;
  std::string error_;
  // The largest index stands for "no layout checked yet".
  std::size_t checkedPairLayout_ = static_cast<std::size_t>(-1);
};

}  // namespace

template <typename V>
MapReadResult<V> ReadMapStream(std::span<const std::uint8_t> bytes) {
  MapReadResult<V> result;
  RecordGraph graph;
  if (!ParseRecordGraph(bytes, graph, result.error)) return result;
  OrderedMap<V> map;
  MapInterpreter<V> interpreter(graph);
  if (!interpreter.Run(map)) {
    result.error = interpreter.error();
    return result;
  }
  result.map = std::move(map);
  return result;
}

// The template's body is visible in this source file alone, so the two value types that callers
// can use are instantiated here.
template MapReadResult<bool> ReadMapStream(std::span<const std::uint8_t> bytes);
template MapReadResult<std::int32_t> ReadMapStream(std::span<const std::uint8_t> bytes);

}  // namespace velmora::nrbf
