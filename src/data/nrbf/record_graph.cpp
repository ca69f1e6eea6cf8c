#include "data/nrbf/record_graph.h"

namespace velmora::nrbf {

const GraphObject* RecordGraph::Resolve(const Value& value) const {
  if (value.kind == Value::Kind::Object) return &objects[value.object];
  if (value.kind != Value::Kind::Reference) return nullptr;
  const auto it = objectsById.find(value.number);
  return it == objectsById.end() ? nullptr : &objects[it->second];
}

}  // namespace velmora::nrbf
