#include "data/nrbf/record_parser.h"

#include <unordered_set>
#include <utility>

#include "data/nrbf/byte_reader.h"

namespace velmora::nrbf {
namespace {

std::string Number(std::int64_t value) { return std::to_string(value); }

class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

  bool Run(RecordGraph& graph, std::string& error) {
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
    if (!reader_.ReadInt32(graph_.rootId) || !reader_.ReadInt32(headerId) ||
        !reader_.ReadInt32(major) || !reader_.ReadInt32(minor)) {
      return false;
    }
    if (major != 1 || minor != 0) {
      return reader_.Fail("stream format " + Number(major) + "." + Number(minor) + " is not 1.0");
    }
    return true;
  }

  // Records follow one another until the end record; objects given in place inside others are
  // filled from an explicit stack, so hostile nesting cannot exhaust the call stack.
  bool ReadRecords() {
    while (true) {
      if (!open_.empty()) {
        const std::size_t index = open_.back();
        const GraphObject& object = graph_.objects[index];
        if (object.values.size() == object.declaredCount) {
          open_.pop_back();
        } else if (!ReadNextValue(index)) {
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
          Value ignored;
          if (!IsObjectRecord(type)) {
            return reader_.Fail("record type " + Number(type) +
                                " is not part of a flag or number map");
          }
          if (!ReadObjectRecord(static_cast<RecordType>(type), ignored)) return false;
        }
      }
    }
  }

  static bool IsObjectRecord(std::uint8_t type) {
    return type >= static_cast<std::uint8_t>(RecordType::ClassWithId) &&
           type <= static_cast<std::uint8_t>(RecordType::BinaryArray);
  }

  const TypeInfo* DeclaredTypeOfNext(const GraphObject& object) const {
    if (object.kind == GraphObject::Kind::Array) return &object.elementType;
    const ClassLayout& layout = graph_.layouts[object.layout];
    if (layout.memberTypes.empty()) return nullptr;
    return &layout.memberTypes[object.values.size()];
  }

  bool ReadNextValue(std::size_t index) {
    const TypeInfo* type = DeclaredTypeOfNext(graph_.objects[index]);
    Value value;
    if (type != nullptr && type->binaryType == BinaryType::Primitive) {
      if (!ReadPrimitive(type->primitive, value)) return false;
    } else {
      const bool untyped = type == nullptr || type->binaryType == BinaryType::Object;
      if (!ReadValueRecord(value, untyped)) return false;
    }
    // Reading the value may have added objects, so the owner is looked up again.
    graph_.objects[index].values.push_back(value);
    return true;
  }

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
          return reader_.ReadInt32(out.number);
        case RecordType::ObjectNull:
          out.kind = Value::Kind::Null;
          return true;
        case RecordType::MemberPrimitiveTyped: {
          PrimitiveType primitive = PrimitiveType::Boolean;
          if (!primitiveAllowed) return reader_.Fail("a typed primitive stands for a class value");
          return ReadPrimitiveType(primitive) && ReadPrimitive(primitive, out);
        }
        default:
          if (!IsObjectRecord(type)) {
            return reader_.Fail("record type " + Number(type) +
                                " is not part of a flag or number map");
          }
          return ReadObjectRecord(static_cast<RecordType>(type), out);
      }
    }
  }

  bool ReadObjectRecord(RecordType type, Value& out) {
    GraphObject object;
    if (!reader_.ReadInt32(object.id)) return false;
    bool read = false;
    switch (type) {
      case RecordType::ClassWithId:
        read = ReadClassWithId(object);
        break;
      case RecordType::SystemClassWithMembers:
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
        read = reader_.ReadString(object.text);
        break;
      case RecordType::BinaryArray:
        read = ReadArray(object);
        break;
      default:
        return reader_.Fail("record type " + Number(static_cast<int>(type)) + " is not an object");
    }
    if (!read) return false;
    return AddObject(std::move(object), out);
  }

  bool AddObject(GraphObject object, Value& out) {
    if (object.id == 0) return reader_.Fail("an object has the id 0");
    const std::size_t index = graph_.objects.size();
    if (!graph_.objectsById.emplace(object.id, index).second) {
      return reader_.Fail("object id " + Number(object.id) + " is given twice");
    }
    const bool hasValues = object.declaredCount > 0;
    graph_.objects.push_back(std::move(object));
    if (hasValues) open_.push_back(index);
    out.kind = Value::Kind::Object;
    out.object = index;
    return true;
  }

  bool ReadClassWithId(GraphObject& object) {
    std::int32_t metadataId = 0;
    if (!reader_.ReadInt32(metadataId)) return false;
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
    if (!reader_.ReadString(layout.name) || !reader_.ReadInt32(memberCount)) return false;
    // Every member takes at least one byte for its name.
    if (memberCount < 0 || static_cast<std::size_t>(memberCount) > reader_.remaining()) {
      return reader_.Fail("class " + layout.name + " claims " + Number(memberCount) +
                          " members, more than the bytes left");
    }
    layout.memberNames.resize(static_cast<std::size_t>(memberCount));
    for (std::string& name : layout.memberNames) {
      if (!reader_.ReadString(name)) return false;
    }
    if (withTypes && !ReadMemberTypes(layout)) return false;
    if (withLibrary && !ReadLibraryReference()) return false;
    object.kind = GraphObject::Kind::Class;
    object.layout = graph_.layouts.size();
    object.declaredCount = layout.memberNames.size();
    layoutsById_.emplace(object.id, object.layout);
    graph_.layouts.push_back(std::move(layout));
    return true;
  }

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
    if (arrayKind != static_cast<std::uint8_t>(BinaryArrayKind::Single) || rank != 1) {
      return reader_.Fail("only single-dimension arrays are accepted");
    }
    if (!reader_.ReadInt32(length)) return false;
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
        return reader_.ReadString(type.className);
      case BinaryType::Class: {
        std::int32_t libraryId = 0;
        return reader_.ReadString(type.className) && reader_.ReadInt32(libraryId);
      }
      default:
        return true;
    }
  }

  bool ReadPrimitiveType(PrimitiveType& out) {
    std::uint8_t type = 0;
    if (!reader_.ReadByte(type)) return false;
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
    if (flag > 1) return reader_.Fail("a bool is stored as " + Number(flag));
    out.kind = Value::Kind::Boolean;
    out.number = flag;
    return true;
  }

  bool ReadLibrary() {
    std::int32_t id = 0;
    std::string name;
    if (!reader_.ReadInt32(id) || !reader_.ReadString(name)) return false;
    if (!libraries_.insert(id).second)
      return reader_.Fail("library id " + Number(id) + " is given twice");
    return true;
  }

  bool ReadLibraryReference() {
    std::int32_t id = 0;
    if (!reader_.ReadInt32(id)) return false;
    if (libraries_.count(id) == 0) return reader_.Fail("library " + Number(id) + " is not defined");
    return true;
  }

  bool CheckReferences() {
    for (const GraphObject& object : graph_.objects) {
      for (const Value& value : object.values) {
        if (value.kind == Value::Kind::Reference && graph_.objectsById.count(value.number) == 0) {
          return reader_.Fail("a reference names object " + Number(value.number) +
                              ", which the stream does not contain");
        }
      }
    }
    return true;
  }

  ByteReader reader_;
  RecordGraph graph_;
  std::vector<std::size_t> open_;
  std::unordered_map<std::int32_t, std::size_t> layoutsById_;
  std::unordered_set<std::int32_t> libraries_;
};

}  // namespace

bool ParseRecordGraph(std::span<const std::uint8_t> bytes, RecordGraph& graph, std::string& error) {
  return Parser(bytes).Run(graph, error);
}

}  // namespace velmora::nrbf
