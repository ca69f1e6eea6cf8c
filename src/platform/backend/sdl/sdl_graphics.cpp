/*
 * Builds the engine's scenes into a draw list and draws it, in part where possible. PrepareFrame
 * fills the list and compares it with the last drawn frame; DrawPreparedFrame draws that list and
 * records it for the next comparison, so it must follow a PrepareFrame. With a kept frame texture
 * only the changed area is drawn again, and the texture is then copied to the output.
 * OffscreenTarget supplies a renderer over a memory surface.
 */
#include "platform/backend/sdl/sdl_graphics.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/backend/sdl/font_locator.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/render/render_module.h"

namespace velmora::platform {

SdlGraphics::SdlGraphics(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(std::make_shared<PictureStore>(std::make_unique<SdlPictureDecoder>(renderer))) {
  // SDL_ttf is started before any font is set up, and only if nothing else has started it.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) LogError(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
  if (auto font = FindFont(PreferredFontFamilies())) {
    LogInfo("text: font " + font->family + " (" + font->path.string() + ")");
    fonts_ = std::make_unique<FontSet>(*font);
  } else {
    LogError("text: no Japanese-capable font found through fontconfig; labels are not drawn");
    // An empty font file still gives the label cache and the drawer a font set to refer to, so
    // both exist in either case.
    fonts_ = std::make_unique<FontSet>(FontFile{});
  }
  text_ = std::make_unique<TextCache>(renderer_, *fonts_);
  drawer_ = std::make_unique<SdlDrawer>(renderer_, *text_);
}

SdlGraphics::~SdlGraphics() = default;

// The store is shared with the engine's render module, so both sides see the same pictures.
void SdlGraphics::Install(Engine& engine) { InstallRenderModule(engine, pictures_); }

// Draws whatever PrepareFrame answers, since the caller wants a picture even when nothing changed.
void SdlGraphics::DrawFrame(Engine& engine, const Letterbox& viewport) {
  pictures_->FinishAll();
  PrepareFrame(engine, viewport);
  DrawPreparedFrame();
}

bool SdlGraphics::PrepareFrame(Engine& engine, const Letterbox& viewport) {
  viewport_ = viewport;
  if (!anythingDrawn_) {
    // The first frame shows a whole screen of pictures nobody asked for yet: decoded side by side
    // on the store's workers, it comes sooner than decoded one by one as the list is built.
    scene_.AskForShownPictures(engine);
    pictures_->FinishAll();
  }
  scene_.Build(engine, list_);
  // The shade goes in after the scene's items and so lies on top of them. The side strips span
  // only the height between the top and bottom ones, because overlapping corners would be darkened
  // twice.
  const Color shade{0.0f, 0.0f, 0.0f, 0.75f};
  const auto addShade = [&](Rect box) {
    if (box.w <= 0.0f || box.h <= 0.0f) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.color = shade;
    item.box = box;
    list_.push_back(item);
  };
  addShade({0, 0, kDesignScreenWidth, insets_.top});
  addShade({0, kDesignScreenHeight - insets_.bottom, kDesignScreenWidth, insets_.bottom});
  addShade({0, insets_.top, insets_.left, kDesignScreenHeight - insets_.top - insets_.bottom});
  addShade({kDesignScreenWidth - insets_.right, insets_.top, insets_.right, kDesignScreenHeight - insets_.top - insets_.bottom});
  // A picture that arrived may show anywhere: the frame is then drawn whole, as after a resize.
  const bool sameView = viewport_ == drawnViewport_ && pictures_->arrivals() == drawnArrivals_;
  // No value means the whole screen must be drawn, while an area of zero size means nothing
  // changed; the return value below keeps the two apart.
  changedArea_ = sameView ? drawn_.ChangedArea(list_) : std::nullopt;
  return !changedArea_ || (changedArea_->w > 0.0f && changedArea_->h > 0.0f);
}

// Reuses the texture while the output size stays the same. A resize replaces it, and the caller
// must then draw the whole frame because the new texture holds no picture.
bool SdlGraphics::FitFrameTexture(bool& fresh) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  fresh = false;
  if (frame_ && width == frameWidth_ && height == frameHeight_) return true;
  frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!frame_) {
    LogWarning(std::string("graphics: no texture to keep the frame in (") + SDL_GetError() + "); frames are drawn whole");
    // Turned off for good, so later frames do not try again and repeat the warning.
    keepsFrame_ = false;
    return false;
  }
  // The copy to the output should replace what is there, pixel for pixel, without blending or
  // smoothing.
  SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
  frameWidth_ = width;
  frameHeight_ = height;
  fresh = true;
  return true;
}

// Draws into the kept texture or straight to the output, then stores what was shown.
void SdlGraphics::DrawPreparedFrame() {
  bool fresh = false;
  const bool intoFrame = keepsFrame_ && FitFrameTexture(fresh);
  const auto wholeOutput = [this] {
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
  };
  if (intoFrame) SDL_SetRenderTarget(renderer_, frame_.get());
  // Comes after the switch of target, so scale, viewport and clip are reset on the one about to be
  // drawn into.
  wholeOutput();
  // Only the kept frame can be drawn again in part; a margin covers the filtered edge pixels.
  constexpr float kMargin = 2.0f;
  // A fresh texture has no old picture around the changed area, so it needs a whole frame.
  // Otherwise a change at 100, 200 of 20 x 10 is drawn as 98, 198 of 24 x 14.
  const bool inPart = intoFrame && !fresh && changedArea_;
  const Rect part = inPart ? Rect{changedArea_->x - kMargin, changedArea_->y - kMargin, changedArea_->w + 2 * kMargin,
                                  changedArea_->h + 2 * kMargin}
                           : Rect{};
  if (!inPart) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const float s = viewport_.scale;
  // The scale must be set before the viewport, which SDL multiplies by it: at scale 2, a bar 100
  // pixels wide becomes an origin of 50.
  SDL_RenderSetScale(renderer_, s, s);
  // The viewport is given in scaled units; its origin is rounded to whole output pixels.
  const SDL_Rect area{static_cast<int>(std::lround(viewport_.viewport.x / s)), static_cast<int>(std::lround(viewport_.viewport.y / s)),
                      static_cast<int>(kDesignScreenWidth), static_cast<int>(kDesignScreenHeight)};
  // The viewport also keeps drawing off the bars.
  SDL_RenderSetViewport(renderer_, &area);
  if (inPart) {
    // The part starts black, as a whole frame does.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_FRect cleared{part.x, part.y, part.w, part.h};
    SDL_RenderFillRectF(renderer_, &cleared);
  }
  drawer_->SetTextScale(s);
  drawer_->Draw(list_, inPart ? &part : nullptr);
  text_->EndFrame();
  if (intoFrame) {
    // Back to the real output, where the reset lets the copy fill it from edge to edge.
    SDL_SetRenderTarget(renderer_, nullptr);
    wholeOutput();
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
  }
  // These values are what the next PrepareFrame compares with, so they are stored only once the
  // frame has been drawn.
  drawn_.Remember(list_);
  anythingDrawn_ = true;
  drawnViewport_ = viewport_;
  drawnArrivals_ = pictures_->arrivals();
}

// The renderer draws into the surface's memory, so the surface is made first and, being declared
// first, is freed last. If either step fails, ok() is false.
OffscreenTarget::OffscreenTarget()
    : surface_(MakeRgbaSurface(static_cast<int>(kDesignScreenWidth), static_cast<int>(kDesignScreenHeight))) {
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) LogError(std::string("offscreen: cannot make a software renderer: ") + SDL_GetError());
}

// Screen and output have the same size here, so the picture needs no bars.
Letterbox OffscreenTarget::Viewport() { return FitDesignScreen(DesignScreenSize(), DesignScreenSize()); }

}  // namespace velmora::platform
