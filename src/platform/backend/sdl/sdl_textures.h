#pragma once

#include <cstdint>

#include "platform/backend/sdl/sdl_handles.h"
#include "platform/render/texture.h"

namespace velmora::platform {

// A picture uploaded to one SDL renderer. It must not outlive that renderer.
class SdlTexture : public Texture {
 public:
  SdlTexture(TexturePtr texture, int width, int height)
      : texture_(std::move(texture)), width_(width), height_(height) {}
  int width() const override { return width_; }
  int height() const override { return height_; }
  SDL_Texture* get() const { return texture_.get(); }

 private:
  TexturePtr texture_;
  int width_;
  int height_;
};

// Loads PNG and SVG files straight into textures of one renderer.
class SdlTextureSource : public TextureSource {
 public:
  explicit SdlTextureSource(SDL_Renderer* renderer) : renderer_(renderer) {}
  std::shared_ptr<Texture> Load(const std::filesystem::path& file, int width, int height,
                                std::string* error) override;
  // How many pictures were uploaded so far.
  uint64_t uploads() const { return uploads_; }

 private:
  SDL_Renderer* renderer_;
  uint64_t uploads_ = 0;
};

}  // namespace velmora::platform
