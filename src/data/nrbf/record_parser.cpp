/*
 * Decodes the bytes of a record stream into a RecordGraph in one pass, then checks that its
 * references lead to objects. An object with values goes on a stack, and the values that follow
 * fill the top object until it is complete; they then move to the graph as one run. A problem is
 * recorded through the reader's Fail and ends the parse. The caller's graph is replaced only on
 * success. Whether the graph describes a map is left to the code that uses it.
 */
#include "data/nrbf/record_parser.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "data/encoding/utf8.h"
#include "data/nrbf/byte_reader.h"
#include "data/nrbf/keyed_hash.h"

namespace velmora::nrbf {
namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

// A map's stream spends a dozen bytes or more on each object. Room is made for that many at
// first, within a bound, so that a hostile stream cannot make the reader reserve much.
constexpr std::size_t kBytesPerObject = 16;
// The bound is 16384 objects, reached at 256 KiB of input; a stream of 1600 bytes gets room for
// 100. Larger graphs grow as they are read.
constexpr std::size_t kObjectsReservedAtMost = std::size_t{1} << 14;

// One parser serves one stream: Run moves the finished graph out, and the position, the stacks and
// the id tables are not reset.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : reader_(bytes) {
    const std::size_t expected = std::min(bytes.size() / kBytesPerObject, kObjectsReservedAtMost);
    graph_.objects.reserve(expected);
    graph_.values.reserve(expected);
    graph_.objectsById.Reserve(expected);
  }

  bool Run(RecordGraph& graph, std::string& error) {
    // The order matters. References are checked last because a record may refer to an object that
    // comes later, and because ValuesOf needs every object to be closed.
    const bool ok = ReadHeader() && ReadRecords() && CheckReferences();
    if (!ok) {
      error = reader_.error();
      return false;
    }
    graph = std::move(graph_);
    return true;
  }

 private:
  bool ReadHeader() {
    std::uint8_t type = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!reader_.ReadByte(type)) return false;
    if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      return reader_.Fail("the stream does not start with a header record");
    }
    // The header id is read only to get past it. The root id cannot be looked up yet, as no object
    // has been read.
    if (!reader_.ReadInt32(graph_.rootId) || !reader_.ReadInt32(headerId) ||
        !reader_.ReadInt32(major) || !reader_.ReadInt32(minor)) {
      return false;
    }
    if (major != 1 || minor != 0) {
      return reader_.Fail("stream format " + Number(major) + "." + Number(minor) + " is not 1.0");
    }
    return true;
  }

  // An object whose values are still being read, and how many it has so far.
  struct OpenObject {
    // An index rather than a pointer, because graph_.objects may move its contents when nested
    // objects are added.
    std::size_t index = 0;
    std::size_t filled = 0;
  };

  // Records follow one another until the end record; objects given in place inside others are
  // filled from an explicit stack, so hostile nesting cannot exhaust the call stack.
  bool ReadRecords() {
    while (true) {
      // While an object is open, the next bytes belong to it. The end record is accepted only when
      // the stack is empty, so success means that no object is left half filled.
      if (!open_.empty()) {
        const OpenObject top = open_.back();
        if (top.filled == graph_.objects[top.index].declaredCount) {
          Close(top);
          open_.pop_back();
        } else if (!ReadNextValue()) {
          return false;
        }
        continue;
      }
      std::uint8_t type = 0;
      if (!reader_.ReadByte(type)) return false;
      switch (static_cast<RecordType>(type)) {
        case RecordType::MessageEnd:
          return true;
        case RecordType::BinaryLibrary:
          if (!ReadLibrary()) return false;
          break;
        default: {
          // No other object holds this one as a value, so its place is dropped here; it can still
          // be found by its id.
          Value ignored;
          if (!ReadObjectRecord(type, ignored)) return false;
        }
      }
    }
  }

  static bool IsObjectRecord(std::uint8_t type) {
    // Object records are the types 1 to 7, so this test relies on the numbering of RecordType.
    return type >= static_cast<std::uint8_t>(RecordType::ClassWithId) &&
           type <= static_cast<std::uint8_t>(RecordType::BinaryArray);
  }

  // Values of nested objects are read in the middle of their owner's, so every value waits on a
  // stack until its object is complete; then the object's values, the top of that stack, move
  // to the graph in one piece.
  void Close(const OpenObject& object) {
    // Take an object with four values, the third a nested object with two. The stack holds the
    // owner's first three and then the nested two. Closing the nested object moves those two to
    // the graph; the owner's four follow later as a run of their own.
    GraphObject& closed = graph_.objects[object.index];
    const auto first = pending_.end() - static_cast<std::ptrdiff_t>(object.filled);
    // The start must be noted before the insert, which moves the end of the values.
    closed.firstValue = graph_.values.size();
    graph_.values.insert(graph_.values.end(), first, pending_.end());
    pending_.erase(first, pending_.end());
  }

  // Null means that the class record gave no member types. The pointer leads into the graph and
  // holds only until objects or layouts are added.
  const TypeInfo* DeclaredTypeOfNext(const GraphObject& object, std::size_t filled) const {
    if (object.kind == GraphObject::Kind::Array) return &object.elementType;
    const ClassLayout& layout = graph_.layouts[object.layout];
    if (layout.memberTypes.empty()) return nullptr;
    return &layout.memberTypes[filled];
  }

  bool ReadNextValue() {
    // Reading the value may open objects of its own, so the owner is remembered by position.
    const std::size_t owner = open_.size() - 1;
    const TypeInfo* type = DeclaredTypeOfNext(graph_.objects[open_[owner].index], open_[owner].filled);
    Value value;
    // A value declared primitive has no record type in front of it; its bare bytes come next.
    if (type != nullptr && type->binaryType == BinaryType::Primitive) {
      if (!ReadPrimitive(type->primitive, value)) return false;
    } else {
      // Worked out before the call, because reading the value can add objects and layouts, after
      // which type may point at data that has moved.
      const bool untyped = type == nullptr || type->binaryType == BinaryType::Object;
      if (!ReadValueRecord(value, untyped)) return false;
    }
    // If this value opened a nested object, that object's values are still unread, so this one
    // lands beneath them on the stack.
    pending_.push_back(value);
    // The top of open_ may by now be the nested object, so the count goes to the remembered owner.
    ++open_[owner].filled;
    return true;
  }

  // Library records may stand in front of a value; the loop reads past them until the value itself
  // comes.
  bool ReadValueRecord(Value& out, bool primitiveAllowed) {
    while (true) {
      std::uint8_t type = 0;
      if (!reader_.ReadByte(type)) return false;
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          if (!ReadLibrary()) return false;
          continue;
        case RecordType::MemberReference:
          out.kind = Value::Kind::Reference;
          // The id may belong to an object further on in the stream; CheckReferences looks it up
          // at the end.
          return reader_.ReadInt32(out.number);
        case RecordType::ObjectNull:
          out.kind = Value::Kind::Null;
          return true;
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType primitive = PrimitiveType::Boolean;
          // A typed primitive is taken only where the declared type is Object or where no type was
          // given.
          if (!primitiveAllowed) return reader_.Fail("a typed primitive stands for a class value");
          return ReadPrimitiveType(primitive) && ReadPrimitive(primitive, out);
        }
        default:
          return ReadObjectRecord(type, out);
      }
    }
  }

  // The callers take the other kinds they allow where they stand, so any record here that is not
  // an object has no place in a map's stream.
  bool ReadObjectRecord(std::uint8_t type, Value& out) {
    if (!IsObjectRecord(type)) {
      return reader_.Fail("record type " + Number(type) + " is not part of a flag or number map");
    }
    GraphObject object;
    if (!reader_.ReadInt32(object.id)) return false;
    bool read = false;
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId:
        read = ReadClassWithId(object);
        break;
      case RecordType::SystemClassWithMembers:
        // The two flags tell whether member types and a library id follow the member names.
        read = ReadClass(object, false, false);
        break;
      case RecordType::ClassWithMembers:
        read = ReadClass(object, false, true);
        break;
      case RecordType::SystemClassWithMembersAndTypes:
        read = ReadClass(object, true, false);
        break;
      case RecordType::ClassWithMembersAndTypes:
        read = ReadClass(object, true, true);
        break;
      case RecordType::BinaryObjectString:
        object.kind = GraphObject::Kind::String;
        read = ReadText(object.text);
        break;
      case RecordType::BinaryArray:
        read = ReadArray(object);
        break;
      default:  // refused above
        break;
    }
    if (!read) return false;
    // Only the record's own fields have been read at this point. The values of a class or array
    // come next in the stream, and ReadRecords fetches them once the object is open.
    return AddObject(std::move(object), out);
  }

  bool AddObject(GraphObject object, Value& out) {
    // Negative ids are allowed, as the pairs of a map have them; only 0 is refused.
    if (object.id == 0) return reader_.Fail("an object has the id 0");
    // RecordGraph::Add expects an id that the graph does not hold yet, so this test must come
    // first.
    if (graph_.ObjectWithId(object.id) != nullptr) {
      return reader_.Fail("object id " + Number(object.id) + " is given twice");
    }
    const bool hasValues = object.declaredCount > 0;
    const std::size_t index = graph_.Add(std::move(object));
    // An object without values is complete at once and is never opened. Its firstValue stays 0,
    // which gives an empty span.
    if (hasValues) open_.push_back(OpenObject{index, 0});
    out.kind = Value::Kind::Object;
    out.object = index;
    return true;
  }

  bool ReadClassWithId(GraphObject& object) {
    std::int32_t metadataId = 0;
    if (!reader_.ReadInt32(metadataId)) return false;
    // The class must have been described earlier in the stream. The second pair of a written map,
    // with id -6, names class -4 here and shares the first pair's layout.
    const auto it = layoutsById_.find(metadataId);
    if (it == layoutsById_.end()) {
      return reader_.Fail("class record " + Number(object.id) + " reuses unknown class " +
                          Number(metadataId));
    }
    object.kind = GraphObject::Kind::Class;
    object.layout = it->second;
    object.declaredCount = graph_.layouts[it->second].memberNames.size();
    return true;
  }

  bool ReadClass(GraphObject& object, bool withTypes, bool withLibrary) {
    ClassLayout layout;
    std::int32_t memberCount = 0;
    if (!ReadText(layout.name) || !reader_.ReadInt32(memberCount)) return false;
    // Every member takes at least one byte for its name.
    if (memberCount < 0 || static_cast<std::size_t>(memberCount) > reader_.remaining()) {
      return reader_.Fail("class " + std::string(layout.name) + " claims " + Number(memberCount) +
                          " members, more than the bytes left");
    }
    // The count has been held against the bytes left, so the room taken here stays in proportion
    // to the stream.
    layout.memberNames.resize(static_cast<std::size_t>(memberCount));
    for (std::string_view& name : layout.memberNames) {
      if (!ReadText(name)) return false;
    }
    // Types come before the library id in the record, so these two reads cannot change places.
    if (withTypes && !ReadMemberTypes(layout)) return false;
    if (withLibrary && !ReadLibraryReference()) return false;
    object.kind = GraphObject::Kind::Class;
    // This is the index the layout gets from the push_back below.
    object.layout = graph_.layouts.size();
    object.declaredCount = layout.memberNames.size();
    // For a repeated id, emplace keeps the older layout. AddObject then refuses the object, so the
    // parse ends before that can matter.
    layoutsById_.emplace(object.id, object.layout);
    graph_.layouts.push_back(std::move(layout));
    return true;
  }

  // The codes of all members come first and their extra information after them, hence two passes.
  // For the codes 0, 3, 0, 3 the second pass reads a primitive type, a class name, a primitive
  // type and a class name.
  bool ReadMemberTypes(ClassLayout& layout) {
    layout.memberTypes.resize(layout.memberNames.size());
    for (TypeInfo& type : layout.memberTypes) {
      if (!ReadBinaryType(type.binaryType)) return false;
    }
    for (TypeInfo& type : layout.memberTypes) {
      if (!ReadAdditionalInfo(type)) return false;
    }
    return true;
  }

  bool ReadArray(GraphObject& object) {
    std::uint8_t arrayKind = 0;
    std::int32_t rank = 0;
    std::int32_t length = 0;
    if (!reader_.ReadByte(arrayKind) || !reader_.ReadInt32(rank)) return false;
    // With one dimension, a single length follows. Other shapes carry further fields, which the
    // code below does not read.
    if (arrayKind != static_cast<std::uint8_t>(BinaryArrayKind::Single) || rank != 1) {
      return reader_.Fail("only single-dimension arrays are accepted");
    }
    if (!reader_.ReadInt32(length)) return false;
    // The element type is read before the length is judged, so that its bytes no longer count
    // among those left for the elements.
    if (!ReadBinaryType(object.elementType.binaryType) || !ReadAdditionalInfo(object.elementType)) {
      return false;
    }
    // Every element takes at least one byte.
    if (length < 0 || static_cast<std::size_t>(length) > reader_.remaining()) {
      return reader_.Fail("an array claims " + Number(length) +
                          " elements, more than the bytes left");
    }
    object.kind = GraphObject::Kind::Array;
    object.declaredCount = static_cast<std::size_t>(length);
    return true;
  }

  bool ReadBinaryType(BinaryType& out) {
    std::uint8_t type = 0;
    if (!reader_.ReadByte(type)) return false;
    // The codes run from 0 to 7 without a gap, so this one comparison proves that the cast below
    // gives a named enumerator.
    if (type > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      return reader_.Fail("member type " + Number(type) + " is unknown");
    }
    out = static_cast<BinaryType>(type);
    return true;
  }

  bool ReadAdditionalInfo(TypeInfo& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return ReadPrimitiveType(type.primitive);
      case BinaryType::SystemClass:
        return ReadText(type.className);
      case BinaryType::Class: {
        std::int32_t libraryId = 0;
        // The library id is read only to get past it; TypeInfo keeps just the class name.
        return ReadText(type.className) && reader_.ReadInt32(libraryId);
      }
      // The remaining kinds have nothing after their code.
      default:
        return true;
    }
  }

  bool ReadPrimitiveType(PrimitiveType& out) {
    std::uint8_t type = 0;
    if (!reader_.ReadByte(type)) return false;
    // ReadPrimitive treats everything but Int32 as a bool, so no third type may get through here.
    if (type != static_cast<std::uint8_t>(PrimitiveType::Boolean) &&
        type != static_cast<std::uint8_t>(PrimitiveType::Int32)) {
      return reader_.Fail("primitive type " + Number(type) +
                          " has no place in a flag or number map");
    }
    out = static_cast<PrimitiveType>(type);
    return true;
  }

  bool ReadPrimitive(PrimitiveType type, Value& out) {
    if (type == PrimitiveType::Int32) {
      out.kind = Value::Kind::Int32;
      return reader_.ReadInt32(out.number);
    }
    std::uint8_t flag = 0;
    if (!reader_.ReadByte(flag)) return false;
    // A byte of 2 is refused rather than taken as true, so the number of a Boolean value is 0 or
    // 1.
    if (flag > 1) return reader_.Fail("a bool is stored as " + Number(flag));
    out.kind = Value::Kind::Boolean;
    out.number = flag;
    return true;
  }

  // A text of the stream; ill-formed UTF-8 is replaced, as the runtimes that write these streams
  // read it.
  bool ReadText(std::string_view& out) {
    std::string_view raw;
    if (!reader_.ReadString(raw)) return false;
    if (IsValidUtf8(raw)) {
      out = raw;
    } else {
      // The view points into the stored copy. A deque leaves its elements where they are when it
      // grows at the end or is moved with the graph; in a growing vector, short strings would move
      // and take their characters with them.
      out = graph_.repairedTexts.emplace_back(ToValidUtf8(raw));
    }
    return true;
  }

  // The library's name is not needed, so it is passed over as it stands.
  bool ReadLibrary() {
    std::int32_t id = 0;
    std::string_view name;
    if (!reader_.ReadInt32(id) || !reader_.ReadString(name)) return false;
    // The id is kept so that ReadLibraryReference can check the classes that name it.
    if (!libraries_.insert(id).second)
      return reader_.Fail("library id " + Number(id) + " is given twice");
    return true;
  }

  bool ReadLibraryReference() {
    std::int32_t id = 0;
    if (!reader_.ReadInt32(id)) return false;
    // The library's record must come before the class that names it, since ids are looked up as
    // the class is read.
    if (libraries_.count(id) == 0) return reader_.Fail("library " + Number(id) + " is not defined");
    return true;
  }

  bool CheckReferences() {
    for (const GraphObject& object : graph_.objects) {
      for (const Value& value : graph_.ValuesOf(object)) {
        // This proves that the object exists, not that it is of a fitting kind; users of the graph
        // test the kind themselves.
        if (value.kind == Value::Kind::Reference && graph_.ObjectWithId(value.number) == nullptr) {
          return reader_.Fail("a reference names object " + Number(value.number) +
                              ", which the stream does not contain");
        }
      }
    }
    return true;
  }

  // Holds the position in the stream and the message of a failure, which Run passes on.
  ByteReader reader_;
  RecordGraph graph_;
  std::vector<OpenObject> open_;
  // The values read so far for the objects in open_, the outermost object's at the bottom. Between
  // two values their number equals the sum of the filled counts.
  std::vector<Value> pending_;
  // Keyed like the object ids: the stream chooses these ids too.
  std::unordered_map<std::int32_t, std::size_t, KeyedHasher> layoutsById_;
  std::unordered_set<std::int32_t, KeyedHasher> libraries_;
};

}  // namespace

// Each call makes a fresh parser. On failure the graph stays as it was and the error is set; on
// success the error is left untouched.
bool ParseRecordGraph(std::span<const std::uint8_t> bytes, RecordGraph& graph, std::string& error) {
  return Parser(bytes).Run(graph, error);
}

}  // namespace velmora::nrbf
