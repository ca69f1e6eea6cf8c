#include "platform/backend/sdl/sdl_textures.h"

#include "platform/backend/sdl/image_file.h"

namespace velmora::platform {

std::shared_ptr<Texture> SdlTextureSource::Load(const std::filesystem::path& file, int width, int height,
                                                std::string* error) {
  SurfacePtr surface = LoadImageFile(file, error, width, height);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    if (error != nullptr) *error = "cannot upload " + file.string() + ": " + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Pictures are drawn scaled (window size, node scale): filter them rather than drop pixels.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  ++uploads_;
  return std::make_shared<SdlTexture>(std::move(texture), surface->w, surface->h);
}

}  // namespace velmora::platform
