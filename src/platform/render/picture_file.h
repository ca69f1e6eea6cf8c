#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::platform {

enum class PictureFormat { Png, Svg, Unknown };

// The format a picture file holds, by its extension in any letter case.
PictureFormat PictureFormatOf(const std::filesystem::path& file);

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size a picture is decoded at, read without decoding it: a PNG's header, an SVG's width and
// height (or its viewBox). An SVG asked for at `width` x `height` (both positive) is drawn as
// large as fits in that box in its own proportions (the box itself when it tells no size).
// Nothing, with `error` set, when the file cannot be opened or tells no size.
std::optional<PictureSize> ReadPictureSize(const std::filesystem::path& file, int width, int height,
                                           std::string* error);

}  // namespace velmora::platform
