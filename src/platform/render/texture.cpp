/*
 * Makes textures that hold a picture's size alone: the asked width and height go on to
 * ReadPictureSize, and a failed read gives null.
 */
#include "platform/render/texture.h"

#include "platform/render/picture_file.h"

namespace velmora::platform {

std::shared_ptr<Texture> SizeOnlyTextureSource::Load(const std::filesystem::path& file, int width, int height,
                                                     std::string* error) {
  const auto size = ReadPictureSize(file, width, height, error);
  if (!size) return nullptr;
  return std::make_shared<SizeOnlyTexture>(size->width, size->height);
}

}  // namespace velmora::platform
