#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::content_test {

// A table file as bytes on disk, split the way the game splits it: rows at LF, cells at TAB.
// The game drops whatever follows the last LF, so `trailing` holds that piece for the checks.
struct RawTable {
  bool readable = false;
  std::vector<std::vector<std::string>> rows;
  std::string trailing;
  bool containsCarriageReturn = false;
};

RawTable ReadRawTable(const std::filesystem::path& file);

}  // namespace velmora::content_test
