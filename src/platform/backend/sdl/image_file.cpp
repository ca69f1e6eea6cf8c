/*
 * Moves pictures between files and SDL surfaces. Loading chooses a decoder by picture format, then
 * converts the result to ARGB8888 so callers get one pixel layout; saving reads the renderer's
 * pixels into a surface and writes that as a PNG. Both report failure through the return value and
 * fill in the error text when the caller passed a place for it.
 */
#include "platform/backend/sdl/image_file.h"

#include <SDL_image.h>

#include "platform/render/picture_file.h"

namespace velmora::platform {
namespace {

bool IsSvg(const std::filesystem::path& path) { return PictureFormatOf(path) == PictureFormat::Svg; }

SurfacePtr Fail(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what;
  return nullptr;
}

}  // namespace

SurfacePtr LoadImageFile(const std::filesystem::path& path, std::string* error, int svgWidth, int svgHeight) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return Fail(error, "cannot open " + path.string());
  SurfacePtr decoded;
  // Both sizes must be positive: 640 x 0 falls through to the SVG's own size.
  if (IsSvg(path) && svgWidth > 0 && svgHeight > 0) {
    decoded.reset(IMG_LoadSizedSVG_RW(file, svgWidth, svgHeight));
  } else if (IsSvg(path)) {
    decoded.reset(IMG_LoadSVG_RW(file));
  } else {
    // The 0 leaves the stream open, so the one close below serves all three branches.
    decoded.reset(IMG_Load_RW(file, 0));
  }
  SDL_RWclose(file);
  if (!decoded) return Fail(error, "cannot decode " + path.string() + ": " + IMG_GetError());
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) return Fail(error, "cannot convert " + path.string() + ": " + SDL_GetError());
  return converted;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path, std::string* error) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }
  SurfacePtr pixels = MakeRgbaSurface(width, height);
  // A null surface is caught first, so its pixels are not touched. The pitch goes along because a
  // row may be longer than its visible pixels.
  if (!pixels || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
    if (error != nullptr) *error = std::string("cannot read the frame: ") + SDL_GetError();
    return false;
  }
  if (IMG_SavePNG(pixels.get(), path.c_str()) != 0) {
    if (error != nullptr) *error = "cannot write " + path.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace velmora::platform
