#pragma once

#include "platform/backend/sdl/text_cache.h"
#include "platform/render/draw_list.h"

namespace velmora::platform {

// Draws a draw list onto an SDL renderer whose logical size is the design screen.
class SdlDrawer {
 public:
  SdlDrawer(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

  // With `within`, only that part of the design screen is drawn (a frame drawn again where it
  // changed).
  void Draw(const DrawList& list, const Rect* within = nullptr);
  // Output pixels per design pixel: labels are set at that size so they stay sharp when the
  // window is larger than the design screen.
  void SetTextScale(float scale) { textScale_ = scale > 0.0f ? scale : 1.0f; }

 private:
  void DrawSprite(const DrawItem& item);
  void DrawText(const DrawItem& item);
  void DrawFill(const DrawItem& item);

  SDL_Renderer* renderer_;
  TextCache& text_;
  float textScale_ = 1.0f;
};

Uint8 ToByte(float channel);

}  // namespace velmora::platform
