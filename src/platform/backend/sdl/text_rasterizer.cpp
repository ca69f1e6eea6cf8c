/*
 * Turns a label's text and style into one RGBA surface. FontSet opens the font once per pixel size
 * and keeps owning the handles; RasterizeText borrows one, measures glyphs for LayoutText, renders
 * each line separately, then copies the lines into one picture. Two passes are needed because the
 * picture's size depends on the rendered lines.
 */
#include "platform/backend/sdl/text_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::platform {

FontSet::FontSet(FontFile file) : file_(std::move(file)) {}

FontSet::~FontSet() {
  for (auto& [size, font] : fonts_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

TTF_Font* FontSet::AtSize(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.faceIndex);
  // A failed open is stored as null too, so it is not retried for every label.
  fonts_.emplace(pixelSize, font);
  return font;
}

SurfacePtr RasterizeText(FontSet& fonts, std::string_view text, const TextStyle& style) {
  TTF_Font* font = fonts.AtSize(style.pixelSize);
  if (font == nullptr) return nullptr;
  const auto advance = [font](char32_t c) {
    int adv = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &adv) != 0) return 0.0f;
    return static_cast<float>(adv);
  };
  const std::vector<TextLine> lines = LayoutText(text, style.boxWidth, advance);
  const int lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));
  const int glyphHeight = TTF_FontHeight(font);

  std::vector<SurfacePtr> rendered;
  int widest = 0;
  for (const TextLine& line : lines) {
    SurfacePtr surface;
    if (!line.text.empty()) surface.reset(TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (surface) widest = std::max(widest, surface->w);
    // Empty lines keep a null slot, so the index still gives the line's row.
    rendered.push_back(std::move(surface));
  }
  const int width = std::max(1, style.boxWidth > 0.0f ? static_cast<int>(std::ceil(style.boxWidth)) : widest);
  // Glyphs may reach below the font's declared descent (SDL_ttf then renders a taller line):
  // the picture is as tall as the lowest rendered line, so no descender is cut off.
  int height = std::max(1, lineHeight * (static_cast<int>(lines.size()) - 1) + glyphHeight);
  for (size_t i = 0; i < rendered.size(); ++i) {
    // With line height 30 and glyph height 34, two lines need 64; a second line rendered 38 tall
    // raises that to 68.
    if (rendered[i]) height = std::max(height, static_cast<int>(i) * lineHeight + rendered[i]->h);
  }
  SurfacePtr out = MakeRgbaSurface(width, height);
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, 0);
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* line = rendered[i].get();
    if (line == nullptr) continue;
    // Copies colour and alpha as they are; blending onto transparent black would darken the soft
    // glyph edges.
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
    const float x = AlignedLineX(style.alignment, static_cast<float>(width), static_cast<float>(line->w));
    // A line wider than the picture starts at 0 and is clipped on the right.
    SDL_Rect dst{static_cast<int>(std::lround(std::max(0.0f, x))), static_cast<int>(i) * lineHeight, line->w, line->h};
    SDL_BlitSurface(line, nullptr, out.get(), &dst);
  }
  return out;
}

}  // namespace velmora::platform
