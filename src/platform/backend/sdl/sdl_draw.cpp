/*
 * Turns a draw list into SDL render calls, in list order, so later items cover earlier ones. Draw
 * keeps the renderer's clip in step with the items and hands each to the method for its kind;
 * sprites of one plain colour end up as fills. Coordinates are in design units, and the renderer's
 * scale maps them to output pixels.
 */
#include "platform/backend/sdl/sdl_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/sdl_textures.h"

namespace velmora::platform {

// Clamps before scaling, so a channel above 1 becomes 255 instead of wrapping round; 0.5 gives
// 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

namespace {

SDL_Rect Covering(Rect r) {
  const int x0 = static_cast<int>(std::floor(r.x));
  const int y0 = static_cast<int>(std::floor(r.y));
  return {x0, y0, std::max(0, static_cast<int>(std::ceil(r.x + r.w)) - x0), std::max(0, static_cast<int>(std::ceil(r.y + r.h)) - y0)};
}

}  // namespace

void SdlDrawer::Draw(const DrawList& list, const Rect* within) {
  bool clipped = false;
  Rect clip;
  const auto setClip = [&] {
    if (!clipped && within == nullptr) {
      SDL_RenderSetClipRect(renderer_, nullptr);
      return;
    }
    // The item's own cut, then the part of the screen being drawn.
    SDL_Rect area = clipped ? SDL_Rect{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                                       static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))}
                            : Covering(*within);
    if (clipped && within != nullptr) {
      const SDL_Rect part = Covering(*within);
      SDL_Rect both{};
      // No overlap must give an empty rectangle, because passing null to SDL would switch clipping
      // off and show the item.
      if (SDL_IntersectRect(&area, &part, &both) == SDL_FALSE) both = {part.x, part.y, 0, 0};
      area = both;
    }
    SDL_RenderSetClipRect(renderer_, &area);
  };
  setClip();
  for (const DrawItem& item : list) {
    // The clip is set again only when it differs, and the rectangle of an unclipped item is not
    // compared.
    if (item.clipped != clipped || (clipped && !(item.clip == clip))) {
      clipped = item.clipped;
      clip = item.clip;
      setClip();
    }
    switch (item.kind) {
      case DrawItem::Kind::Sprite: DrawSprite(item); break;
      case DrawItem::Kind::Text: DrawText(item); break;
      case DrawItem::Kind::Fill: DrawFill(item); break;
    }
  }
  if (clipped || within != nullptr) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawer::DrawSprite(const DrawItem& item) {
  const auto* texture = dynamic_cast<const SdlTexture*>(item.texture);
  if (texture == nullptr) return;
  // A plain fill cannot turn, so a rotated sprite keeps its texture; flips make no difference to a
  // single colour.
  if (const auto& solid = texture->solidColor(); solid && item.angle == 0.0f) {
    DrawItem fill = item;
    // The tint multiplies the texture's colour as a colour mod would: 0.5 over a channel of 128
    // comes out as 64.
    fill.color = {item.color.r * solid->r / 255.0f, item.color.g * solid->g / 255.0f, item.color.b * solid->b / 255.0f,
                  item.color.a * solid->a / 255.0f};
    fill.box = {item.center.x - item.size.x * 0.5f, item.center.y - item.size.y * 0.5f, item.size.x, item.size.y};
    DrawFill(fill);
    return;
  }
  SDL_Texture* t = texture->get();
  // The mods stay on the texture, which other items may share, so they are set for each draw.
  SDL_SetTextureColorMod(t, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b));
  SDL_SetTextureAlphaMod(t, ToByte(item.color.a));
  const SDL_Rect src{static_cast<int>(item.source.x), static_cast<int>(item.source.y),
                     static_cast<int>(item.source.w), static_cast<int>(item.source.h)};
  const SDL_FRect dst{item.center.x - item.size.x * 0.5f, item.center.y - item.size.y * 0.5f, item.size.x, item.size.y};
  const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
  if (item.angle == 0.0f && flip == 0) {
    SDL_RenderCopyF(renderer_, t, &src, &dst);
  } else {
    // The null centre makes SDL turn the sprite about the middle of its rectangle.
    SDL_RenderCopyExF(renderer_, t, &src, &dst, item.angle, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

// Sets the label at output size and places it in design units. At scale 1.5 a 24 pixel style is
// set at 36, and a texture 90 pixels wide takes up 60 units.
void SdlDrawer::DrawText(const DrawItem& item) {
  TextStyle style = item.style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(style.pixelSize * textScale_)));
  style.boxWidth *= textScale_;
  const TextCache::Entry* entry = text_.Get(*item.text, style);
  if (entry == nullptr) return;
  SDL_Texture* t = entry->texture.get();
  SDL_SetTextureColorMod(t, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b));
  SDL_SetTextureAlphaMod(t, ToByte(item.color.a));
  const float w = static_cast<float>(entry->width) / textScale_;
  const float h = static_cast<float>(entry->height) / textScale_;
  const float x = item.box.x + AlignedLineX(item.style.alignment, item.box.w, w);
  // An anchor of 0 puts the text at the top of the box, 0.5 in the middle and 1 at the bottom.
  const float y = item.box.y + (item.box.h - h) * item.verticalAnchor;
  // Snaps the corner to a whole output pixel to avoid blur: at scale 1.5, x 10.3 is 15.45 pixels,
  // rounded to 15, which is 10 units.
  const SDL_FRect dst{std::round(x * textScale_) / textScale_, std::round(y * textScale_) / textScale_, w, h};
  SDL_RenderCopyF(renderer_, t, nullptr, &dst);
}

void SdlDrawer::DrawFill(const DrawItem& item) {
  // The blend mode is renderer state, so each fill sets its own; an opaque one simply overwrites.
  SDL_SetRenderDrawBlendMode(renderer_, item.color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, ToByte(item.color.r), ToByte(item.color.g), ToByte(item.color.b), ToByte(item.color.a));
  const SDL_FRect rect{item.box.x, item.box.y, item.box.w, item.box.h};
  SDL_RenderFillRectF(renderer_, &rect);
}

}  // namespace velmora::platform
