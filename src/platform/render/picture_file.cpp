#include "platform/render/picture_file.h"

#include <cctype>
#include <string>

namespace velmora::platform {

PictureFormat PictureFormatOf(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".png") return PictureFormat::Png;
  if (extension == ".svg") return PictureFormat::Svg;
  return PictureFormat::Unknown;
}

}  // namespace velmora::platform
