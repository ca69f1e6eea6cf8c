#pragma once

#include <fstream>
#include <nlohmann/json.hpp>

namespace velmora::content_test {

// The ids the game's code names, by family ("item", "object", "action", ...), read once from the
// list shared with the data tests.
inline const nlohmann::json& CodeIds() {
  static const nlohmann::json ids = [] {
    std::ifstream in(VELMORA_CODE_IDS_FILE);
    return nlohmann::json::parse(in);
  }();
  return ids;
}

}  // namespace velmora::content_test
