#pragma once

#include <memory>
#include <optional>

#include "platform/backend/sdl/safe_area.h"
#include "platform/backend/sdl/sdl_draw.h"
#include "platform/backend/sdl/sdl_textures.h"
#include "platform/render/letterbox.h"
#include "platform/render/presented_frame.h"
#include "platform/render/renderer.h"

namespace velmora::platform {

class Engine;

// The drawing half of the desktop backend for one SDL renderer (a window's or an offscreen
// surface's): its textures, the font, the label cache and the scene renderer.
class SdlGraphics {
 public:
  // Finds the font through fontconfig; without one, labels are left out (one log line).
  explicit SdlGraphics(SDL_Renderer* renderer);
  ~SdlGraphics();
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  // Gives the engine the render components and loaders that upload to this renderer. Call it
  // before any scene is loaded; the engine must be destroyed before this object.
  void Install(Engine& engine);

  // Draws the engine's scenes as they are now into `viewport` (output pixels) with black bars
  // around it, every picture asked ahead decoded first: a frame to look at (a screenshot) shows
  // what the scene shows once its pictures are in. Does not present.
  void DrawFrame(Engine& engine, const Letterbox& viewport);

  // The two halves of a window's frame, which draws only when the picture changes and never
  // waits for pictures asked ahead (they show from the frame they arrive in).
  // PrepareFrame builds the frame the engine shows now and tells whether drawing it would change
  // what the last drawn frame shows (its items, texts, pictures or place in the window).
  bool PrepareFrame(Engine& engine, const Letterbox& viewport);
  void DrawPreparedFrame();
  // The next frame is drawn whatever it shows: the target lost its picture (uncovered, reset).
  void ForgetDrawnFrame() { drawn_.Forget(); }
  // Draws the frames into a texture of the output's size kept from frame to frame, then copies
  // it to the output: a frame that changed in one place (a blinking arrow) is drawn again only
  // there. For a window, whose screen keeps no picture from one present to the next. Without a
  // texture the renderer can draw into, frames are drawn whole.
  void KeepFrameInTexture() { keepsFrame_ = true; }

  // Shades the parts of the screen outside a simulated safe area, as a phone's notch and rounded
  // corners would hide them; none by default.
  void ShadeOutsideSafeArea(SafeAreaInsets insets) { insets_ = insets; }

  SDL_Renderer* renderer() const { return renderer_; }
  TextCache* textCache() const { return text_.get(); }
  // The pictures of the engine installed here, decoded for this renderer.
  PictureStore& pictures() const { return *pictures_; }

 private:
  SDL_Renderer* renderer_;
  std::shared_ptr<PictureStore> pictures_;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<SdlDrawer> drawer_;
  Renderer scene_;
  DrawList list_;
  Letterbox viewport_;
  SafeAreaInsets insets_;
  // What the last drawn frame showed. Pictures are compared by address, so a picture decoded
  // since (which may reuse a freed one's address) makes the next frame count as changed.
  PresentedFrame drawn_;
  bool anythingDrawn_ = false;  // the first frame asks for its pictures all at once
  // The part of the design screen the prepared frame changes; nothing: all of it.
  std::optional<Rect> changedArea_;
  bool keepsFrame_ = false;
  TexturePtr frame_;  // the drawn frame, when kept
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  Letterbox drawnViewport_;
  uint64_t drawnArrivals_ = 0;

  // Makes the kept frame's texture fit the output; false when there is none to draw into. Sets
  // `fresh` when the texture holds no frame yet.
  bool FitFrameTexture(bool& fresh);
};

// A 750 x 1334 software surface with its own renderer: frames without a display.
class OffscreenTarget {
 public:
  OffscreenTarget();
  bool ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  SDL_Surface* surface() const { return surface_.get(); }
  static Letterbox Viewport();

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
};

}  // namespace velmora::platform
