#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {
class Engine;
class Node;
}  // namespace velmora::platform

namespace velmora {

class GameManager;

// A place on the screen shown where a touch would do something now.
struct Hotspot {
  // The event node whose rules a touch there runs.
  platform::Node* eventNode = nullptr;
  // Where its collider lies, in design-screen pixels (origin top-left, y down).
  platform::Rect screen;
};

// The touchable objects of the screen shown that a touch could use now, one a collider: those
// on the layer a touch tests now whose event node has a rule that can still act
// (GameManager::TouchRuleCanAct). None while the view takes no touches, while a message or an
// obtained item waits in front, or without a camera. Overwrites `found`.
void FindHotspots(GameManager& game, platform::Engine& engine, std::vector<Hotspot>& found);

// The hotspot hint: while Tab is held, or two fingers rest on the screen for `touchHoldSeconds`,
// every hotspot of the screen shown gets a soft ring. The rings are this node's children (it lies
// over the popups and under the message box): those the scene gives it, then more built from
// `markTemplate` as a screen needs them. Nothing shows otherwise; the hint dialog is the game's
// real help.
class HotspotHint : public platform::Component {
 public:
  std::string markTemplate = "ui/HotspotMark";
  float touchHoldSeconds = 0.6f;
  // The smallest and largest ring, in design pixels.
  float smallestMark = 96.0f;
  float largestMark = 240.0f;

  // How many rings show now.
  int marksShown() const { return shown_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool Asked();
  void ShowMarks();
  void HideMarks();
  platform::Node* Mark(int index);

  std::vector<Hotspot> hotspots_;
  std::vector<platform::Ref<platform::Node>> marks_;
  int shown_ = 0;
  double fingersDownSince_ = -1.0;
  bool templateMissing_ = false;
};

}  // namespace velmora
