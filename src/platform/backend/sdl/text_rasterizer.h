#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string_view>

#include "platform/backend/sdl/font_locator.h"
#include "platform/backend/sdl/sdl_handles.h"
#include "platform/render/draw_list.h"

namespace velmora::platform {

// Opens one font file at the sizes asked for and keeps them open.
class FontSet {
 public:
  explicit FontSet(FontFile file);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Null when the file cannot be opened at that size.
  TTF_Font* AtSize(int pixelSize);
  const FontFile& file() const { return file_; }

 private:
  FontFile file_;
  std::map<int, TTF_Font*> fonts_;
};

// Draws a whole label, laid out by LayoutText, in white on a transparent surface; the renderer
// tints it, so a colour change needs no new picture. The surface is as wide as the box (or as the
// widest line when there is no box) and as tall as its lines.
SurfacePtr RasterizeText(FontSet& fonts, std::string_view text, const TextStyle& style);

}  // namespace velmora::platform
