#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backend/sdl/text_rasterizer.h"

namespace velmora::platform {

// Finished label pictures by text and style. A label that did not change since the last frame
// is a lookup; entries not drawn for a while are dropped so typed-out story text does not pile up.
class TextCache {
 public:
  struct Entry {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    uint64_t lastUsedFrame = 0;
  };

  TextCache(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}

  // The picture of `text` in `style`, drawn now if it is not cached. Null when nothing can be
  // drawn (empty text, no font).
  const Entry* Get(const std::string& text, const TextStyle& style);
  // Ends a frame: forgets entries unused for more than `framesKept` frames.
  void EndFrame(uint64_t framesKept = 120);

  size_t size() const { return entries_.size(); }
  uint64_t rasterizedCount() const { return rasterized_; }

 private:
  // Looked up by a view of the text, so a hit copies nothing.
  struct KeyView {
    std::string_view text;
    TextStyle style;
  };
  struct Key {
    std::string text;
    TextStyle style;
    operator KeyView() const { return {text, style}; }
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(const KeyView& k) const;
    size_t operator()(const Key& k) const { return (*this)(KeyView(k)); }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const KeyView& a, const KeyView& b) const { return a.text == b.text && a.style == b.style; }
  };

  SDL_Renderer* renderer_;
  FontSet& fonts_;
  std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
  uint64_t frame_ = 0;
  uint64_t rasterized_ = 0;
};

}  // namespace velmora::platform
