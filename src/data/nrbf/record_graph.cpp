#include "data/nrbf/record_graph.h"

#include <utility>

#include "data/nrbf/keyed_hash.h"

namespace velmora::nrbf {
namespace {

// The stream chooses the ids: a hash it could compute would let it pile them into one place.
std::size_t HashOf(std::int32_t id) { return KeyedHash(id); }

}  // namespace

const GraphObject* RecordGraph::ObjectWithId(std::int32_t id) const {
  const std::size_t place =
      objectsById.Find(HashOf(id), [&](std::size_t at) { return objects[at].id == id; });
  return place == FlatIndex::kAbsent ? nullptr : &objects[place];
}

std::size_t RecordGraph::Add(GraphObject object) {
  const std::size_t place = objects.size();
  const std::int32_t id = object.id;
  objects.push_back(std::move(object));
  objectsById.Insert(HashOf(id), place);
  return place;
}

const GraphObject* RecordGraph::Resolve(const Value& value) const {
  if (value.kind == Value::Kind::Object) return &objects[value.object];
  if (value.kind != Value::Kind::Reference) return nullptr;
  return ObjectWithId(value.number);
}

}  // namespace velmora::nrbf
