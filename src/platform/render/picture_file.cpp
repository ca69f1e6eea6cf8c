#include "platform/render/picture_file.h"

#include <string>

#include "platform/core/ascii_case.h"

namespace velmora::platform {

PictureFormat PictureFormatOf(const std::filesystem::path& file) {
  const std::string extension = AsciiLower(file.extension().string());
  if (extension == ".png") return PictureFormat::Png;
  if (extension == ".svg") return PictureFormat::Svg;
  return PictureFormat::Unknown;
}

}  // namespace velmora::platform
