#include "platform/backend/sdl/text_cache.h"

#include <sstream>

namespace velmora::platform {

std::string TextCache::KeyOf(const std::string& text, const TextStyle& style) {
  std::ostringstream key;
  key << style.pixelSize << '|' << style.boxWidth << '|' << static_cast<int>(style.alignment) << '|'
      << style.lineSpacing << '|' << text;
  return key.str();
}

const TextCache::Entry* TextCache::Get(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const std::string key = KeyOf(text, style);
  auto it = entries_.find(key);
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
    it = entries_.emplace(key, std::move(entry)).first;
  }
  it->second.lastUsedFrame = frame_;
  return &it->second;
}

void TextCache::EndFrame(uint64_t framesKept) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsedFrame > framesKept) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace velmora::platform
