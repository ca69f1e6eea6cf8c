#pragma once

#include <optional>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/render/picture_store.h"
#include "platform/render/texture.h"

namespace velmora::platform {

// A picture uploaded to one SDL renderer. It must not outlive that renderer.
class SdlTexture : public Texture {
 public:
  SdlTexture(TexturePtr texture, int width, int height, std::optional<SDL_Color> solid = std::nullopt)
      : texture_(std::move(texture)), width_(width), height_(height), solid_(solid) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  SDL_Texture* get() const { return texture_.get(); }
  // The colour of a small picture that has only one (the white square a fade or a dimmer
  // stretches over the screen): a fill draws it far faster than a scaled copy.
  const std::optional<SDL_Color>& solidColor() const { return solid_; }

 private:
  TexturePtr texture_;
  int width_;
  int height_;
  std::optional<SDL_Color> solid_;
};

// Decodes PNG and SVG files into surfaces (SDL_image, safe on any thread: every call has its own
// file and surface) and uploads them as textures of one renderer, on the thread that draws.
class SdlPictureDecoder : public PictureDecoder {
 public:
  // Starts SDL_image's PNG support here, on the main thread, before any worker decodes.
  explicit SdlPictureDecoder(SDL_Renderer* renderer);
  std::unique_ptr<Pixels> Decode(const std::filesystem::path& file, int width, int height,
                                 std::string* error) override;
  std::unique_ptr<Texture> Upload(Pixels& pixels, std::string* error) override;
  bool decodesOnAnyThread() const override { return true; }

 private:
  SDL_Renderer* renderer_;
};

}  // namespace velmora::platform
