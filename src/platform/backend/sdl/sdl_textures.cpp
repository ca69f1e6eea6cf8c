#include "platform/backend/sdl/sdl_textures.h"

#include <SDL_image.h>

#include "platform/backend/sdl/image_file.h"

namespace velmora::platform {
namespace {

struct SdlPixels : PictureDecoder::Pixels {
  SurfacePtr surface;
};

// Pictures this small are looked at for a single colour.
constexpr int kSolidCheckPixels = 64 * 64;

// The one colour of every pixel of a small 32-bit surface, if it has only one.
std::optional<SDL_Color> SolidColor(const SDL_Surface& surface) {
  if (surface.w * surface.h > kSolidCheckPixels || surface.format->BytesPerPixel != 4) return std::nullopt;
  const auto* first = static_cast<const Uint32*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if (row[x] != *first) return std::nullopt;
    }
  }
  SDL_Color color;
  SDL_GetRGBA(*first, surface.format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

}  // namespace

SdlPictureDecoder::SdlPictureDecoder(SDL_Renderer* renderer) : renderer_(renderer) { IMG_Init(IMG_INIT_PNG); }

std::unique_ptr<PictureDecoder::Pixels> SdlPictureDecoder::Decode(const std::filesystem::path& file, int width,
                                                                  int height, std::string* error) {
  auto pixels = std::make_unique<SdlPixels>();
  pixels->surface = LoadImageFile(file, error, width, height);
  if (!pixels->surface) return nullptr;
  return pixels;
}

std::unique_ptr<Texture> SdlPictureDecoder::Upload(Pixels& pixels, std::string* error) {
  SDL_Surface* surface = static_cast<SdlPixels&>(pixels).surface.get();
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) {
    if (error != nullptr) *error = std::string("cannot upload: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Pictures are drawn scaled (window size, node scale): filter them rather than drop pixels.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return std::make_unique<SdlTexture>(std::move(texture), surface->w, surface->h, SolidColor(*surface));
}

}  // namespace velmora::platform
