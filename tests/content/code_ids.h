#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

#include "content_paths.h"

namespace velmora::content_test {

// The ids the game's code names, by family ("item", "object", "action", ...).
inline nlohmann::json CodeIds() {
  std::ifstream in(FixtureRoot() / "content-ids.json");
  return nlohmann::json::parse(in);
}

}  // namespace velmora::content_test
