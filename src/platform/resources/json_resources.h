#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// The resource names ("Templates/Rooms/bg_game01_01") of the .json files under `folder` of the
// content `root`, sorted; nothing when the folder is missing.
std::vector<std::string> JsonResourcesUnder(const std::filesystem::path& root, std::string_view folder, bool recursive);

}  // namespace velmora::platform
