#include "data/nrbf/record_graph.h"

namespace velmora::nrbf {

const GraphObject* RecordGraph::Resolve(const Value& value) const {
  if (value.kind == Value::Kind::Object) return &objects[value.object];
  if (value.kind != Value::Kind::Reference) return nullptr;
  const std::size_t* place = objectsById.Find(value.number);
  return place == nullptr ? nullptr : &objects[*place];
}

}  // namespace velmora::nrbf
