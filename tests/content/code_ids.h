#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "content_paths.h"

namespace velmora::content_test {

// The ids the game's code names, by family ("item", "object", "action", ...), read once.
inline const nlohmann::json& CodeIds() {
  static const nlohmann::json ids = [] {
    std::ifstream in(FixtureRoot() / "content-ids.json");
    return nlohmann::json::parse(in);
  }();
  return ids;
}

}  // namespace velmora::content_test
