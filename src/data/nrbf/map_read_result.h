#pragma once

#include <string>

#include "data/nrbf/ordered_map.h"

namespace velmora {

// What reading a map text form gives: the map, or why the text is not a map of that kind.
template <typename V>
struct MapReadResult {
  OrderedMap<V> map;
  std::string error;

  bool ok() const { return error.empty(); }
};

}  // namespace velmora
