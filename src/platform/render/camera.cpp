/*
 * Converts points between screen and world, decides which layers a camera draws and picks the main
 * camera. Both conversions take their centre from the node's world position and their zoom from
 * pixelsPerUnit, so they agree with each other.
 */
#include "platform/render/camera.h"

#include <utility>

#include "platform/core/design_screen.h"
#include "platform/engine/engine.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace velmora::platform {

float Camera::pixelsPerUnit() const {
  // A size of zero or less falls back to the default, which keeps the division below valid.
  const float size = orthographicSize > 0.0f ? orthographicSize : 6.67f;
  return kDesignScreenHeight * 0.5f / size;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return platform::ScreenToWorld(screen, node().worldPosition().xy(), pixelsPerUnit());
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  return platform::WorldToScreen(world, node().worldPosition().xy(), pixelsPerUnit());
}

bool Camera::DrawsLayer(int layer) const {
  if (layers.empty()) return layer != kUiLayer;
  const LayerNames& names = engine().registry().layers();
  for (const std::string& name : layers) {
    if (names.FromName(name) == layer) return true;
  }
  return false;
}

std::vector<Camera*> Camera::ActiveCameras(Engine& engine) {
  std::vector<Camera*> cameras;
  // The order matters to Main, where the earlier camera wins a tie.
  for (Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().keptScene()}) {
    for (Node* root : scene->roots()) {
      for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
      }
    }
  }
  return cameras;
}

Camera* Camera::Main(Engine& engine) { return Main(ActiveCameras(engine)); }

Camera* Camera::Main(const std::vector<Camera*>& cameras) {
  // Overlay cameras (effects over the interface) only count when there is nothing else.
  const auto rank = [](const Camera* c) { return std::pair(c->drawOverUi, c->depth); };
  // Pairs compare drawOverUi first, and false sorts before true: an ordinary camera of depth 5
  // beats an overlay camera of depth 0.
  Camera* best = nullptr;
  for (Camera* camera : cameras) {
    if (best == nullptr || rank(camera) < rank(best)) best = camera;
  }
  return best;
}

}  // namespace velmora::platform
