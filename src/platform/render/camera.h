#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace velmora::platform {

class Engine;

// An orthographic view of the world. Its node's position is the world point at the screen
// centre; orthographicSize is half the screen height in world units (6.67 shows the design
// screen at 100 design pixels per unit). Cameras draw in ascending depth; those with
// drawOverUi come after the canvases (for effects over the interface).
class Camera : public Component {
 public:
  float orthographicSize = 6.67f;
  int depth = 0;
  bool drawOverUi = false;
  bool clearScreen = false;  // fill the screen with backgroundColor before drawing
  Color backgroundColor = Color::Black();
  // Layers it draws, by name; empty draws every layer except "UI".
  std::vector<std::string> layers;

  // Design-screen pixels (origin top-left, y down) to world units and back.
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  // Design pixels per world unit at this camera's zoom.
  float pixelsPerUnit() const;
  bool DrawsLayer(int layer) const;

  // The active cameras of the running scenes in tree order, the active scene's first.
  static std::vector<Camera*> ActiveCameras(Engine& engine);
  // The camera that converts touches for the game: the active one of lowest depth, overlay
  // cameras only when there is no other. The first of `cameras` wins a tie.
  static Camera* Main(Engine& engine);
  static Camera* Main(const std::vector<Camera*>& cameras);
};

}  // namespace velmora::platform
