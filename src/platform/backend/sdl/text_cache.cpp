/*
 * Keeps rasterized text as textures, so a string drawn again in the same style costs only a
 * lookup. Get creates missing entries and stamps them with the current frame, and EndFrame
 * advances that frame and drops entries left unused too long.
 */
#include "platform/backend/sdl/text_cache.h"

#include <functional>

namespace velmora::platform {

size_t TextCache::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>()(k.text);
  for (size_t part : {std::hash<int>()(k.style.pixelSize), std::hash<float>()(k.style.boxWidth),
                      std::hash<int>()(static_cast<int>(k.style.alignment)), std::hash<float>()(k.style.lineSpacing)}) {
    h ^= part + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  }
  return h;
}

// The cache keeps ownership of the result, which EndFrame may destroy. Failures return null and
// are not stored, so the next call tries again.
const TextCache::Entry* TextCache::Get(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  auto it = entries_.find(KeyView{text, style});
  if (it == entries_.end()) {
    SurfacePtr surface = RasterizeText(fonts_, text, style);
    if (!surface) return nullptr;
    ++rasterized_;
    Entry entry;
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    entry.width = surface->w;
    entry.height = surface->h;
    it = entries_.emplace(Key{text, style}, std::move(entry)).first;
  }
  it->second.lastUsedFrame = frame_;
  return &it->second;
}

void TextCache::EndFrame(uint64_t framesKept) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The frame was advanced first, so text used in the frame just ended has age 1. With
    // framesKept 2, text last used in frame 10 survives frames 11 and 12 and goes at 13.
    if (frame_ - it->second.lastUsedFrame > framesKept) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace velmora::platform
