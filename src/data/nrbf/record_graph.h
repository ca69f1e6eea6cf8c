#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/nrbf/flat_index.h"

namespace velmora::nrbf {

// Record kinds of the stream that a dictionary of strings to bools or ints can contain.
enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// The only primitive types whose values such a stream carries.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Int32 = 8,
};

enum class BinaryArrayKind : std::uint8_t { Single = 0 };

// The declared type of a member or of array elements.
struct TypeInfo {
  BinaryType binaryType = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Boolean;  // for Primitive and PrimitiveArray
  std::string_view className;                        // for SystemClass and Class
};

// A class as the stream describes it; later records of the class reuse it by id.
struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  // Empty when the record gave no member types; every value is then a record of its own.
  std::vector<TypeInfo> memberTypes;
};

// A member value or array element: a primitive, null, an object given in place (an index into
// RecordGraph::objects) or a reference to an object id that may come later in the stream.
struct Value {
  enum class Kind : std::uint8_t { Null, Boolean, Int32, Object, Reference };
  Kind kind = Kind::Null;
  std::int32_t number = 0;  // the primitive, or the referenced id
  std::size_t object = 0;
};

struct GraphObject {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  std::size_t layout = 0;         // Class: index into RecordGraph::layouts
  std::string_view text;          // String
  TypeInfo elementType;           // Array
  std::size_t declaredCount = 0;  // members or elements the record announced
  // Where the member values (in layout order) or array elements start in RecordGraph::values;
  // there are declaredCount of them.
  std::size_t firstValue = 0;
};

// Everything a stream describes, as plain data: nothing in it is an object the stream names.
// Its texts are views of the stream's bytes, which must outlive it, or of the repaired copies it
// keeps for texts that were not well-formed UTF-8.
struct RecordGraph {
  std::int32_t rootId = 0;
  std::vector<ClassLayout> layouts;
  std::vector<GraphObject> objects;
  std::vector<Value> values;
  // Object ids to places in `objects`.
  FlatIndex objectsById;
  std::deque<std::string> repairedTexts;

  std::span<const Value> ValuesOf(const GraphObject& object) const {
    return std::span<const Value>(values).subspan(object.firstValue, object.declaredCount);
  }

  // The object with this id, or null.
  const GraphObject* ObjectWithId(std::int32_t id) const;
  // Appends an object whose id no object of the graph has; returns its place.
  std::size_t Add(GraphObject object);

  // The object a value stands for, following a reference; null for null values, primitives and
  // references to ids the stream never defined.
  const GraphObject* Resolve(const Value& value) const;
};

}  // namespace velmora::nrbf
