/*
 * Lists .json files as resource names by walking a folder, then sorts them, because directories
 * are read in no fixed order.
 */
#include "platform/resources/json_resources.h"

#include <algorithm>
#include <system_error>

namespace velmora::platform {

namespace fs = std::filesystem;

std::vector<std::string> JsonResourcesUnder(const fs::path& root, std::string_view folder, bool recursive) {
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path base = root / folder;
  if (!fs::is_directory(base, ec)) return names;
  const auto add = [&](const fs::directory_entry& entry) {
    if (!entry.is_regular_file(ec) || entry.path().extension() != ".json") return;
    // With the root /content, the file /content/Templates/Rooms/a.json becomes Templates/Rooms/a,
    // with forward slashes on every platform.
    names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  };
  if (recursive) {
    for (const auto& entry : fs::recursive_directory_iterator(base, ec)) add(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(base, ec)) add(entry);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace velmora::platform
