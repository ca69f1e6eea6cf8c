#pragma once

#include <filesystem>

namespace velmora::platform {

enum class PictureFormat { Png, Svg, Unknown };

// The format a picture file holds, by its extension in any letter case.
PictureFormat PictureFormatOf(const std::filesystem::path& file);

}  // namespace velmora::platform
