#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace velmora::platform {

// Pixels a backend can draw. The render module only needs the size; the backend keeps the rest.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // What the renderer draws for this texture now: the texture itself, or for a picture decoded
  // on demand (picture.h) its pixels, nullptr while they are not there.
  virtual const Texture* Drawable() { return this; }
};

// Turns picture files (PNG, SVG) into textures. Each file is loaded once: atlases keep what
// they get, so SVG rasterising never happens per frame.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  // An SVG is drawn at `width` x `height` when both are positive, else at its own size.
  // Null, with `error` set, when the file cannot be read.
  virtual std::shared_ptr<Texture> Load(const std::filesystem::path& file, int width, int height,
                                        std::string* error) = 0;
};

// A texture that has a size and no pixels: what a run without a display draws with.
class SizeOnlyTexture : public Texture {
 public:
  SizeOnlyTexture(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }

 private:
  int w_;
  int h_;
};

// Used without a display: reads only the picture's size (PNG header, SVG width and height), so
// sprite names and bounds behave as in the game while nothing is drawn.
class SizeOnlyTextureSource : public TextureSource {
 public:
  std::shared_ptr<Texture> Load(const std::filesystem::path& file, int width, int height,
                                std::string* error) override;
};

}  // namespace velmora::platform
