#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora {

// The four monitor lamps of close-up popup 062, the clue of gimmick 018: while the popup is
// open lamp 1 flashes 3 times, lamp 2 four, lamp 3 twice and lamp 4 five times, one flash a
// second from one second after the popup was built; a second after the last flash began
// everything rests for a second, and the cycle (six seconds) starts again. A flash is a value
// tween on this node: after the lamp's delay it fades in over 0.2 s and out over 0.7 s.
//
// A lamp's flashes never overlap while lit (each is lit for 0.9 s of its second), so they stay
// countable even where a flash starts before the last one has faded (lamp 2's delay is a whole
// second): the darkening that starts a flash or the rest happens in the frame's update, and a
// flash still fading writes its own value in the same frame's tween step, before anything is
// drawn.
class SpareController062 : public platform::Component {
 public:
  SpareController062();

  platform::Ref<platform::Node> first;
  platform::Ref<platform::Node> second;
  platform::Ref<platform::Node> third;
  platform::Ref<platform::Node> fourth;

  // Rest between cycles, and each lamp's countdown to its next flash (armed countdowns).
  float spaceTimeAll = 0.0f;
  static constexpr float spaceLimitTimeAll = 2.0f;
  std::array<float, 4> spaceTime{};
  static constexpr std::array<float, 4> spaceLimitTime = {1.2f, 2.0f, 1.5f, 1.7f};
  // Flashes per cycle, flashes begun in this cycle.
  static constexpr std::array<int, 4> flashCount = {3, 4, 2, 5};
  std::array<int, 4> counter{};

  static constexpr std::array<float, 4> kFadeInDelay = {0.2f, 1.0f, 0.5f, 0.7f};
  static constexpr float kFadeInTime = 0.2f;
  static constexpr float kFadeOutTime = 0.7f;

  void FadeIn(int lamp);
  void FadeOut(int lamp);
  void SetValue(int lamp, float alpha);
  void ResetAnimation(int lamp);
  void ResetAnimationAll();

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Node* Lamp(int lamp) const;
  void ArmLamps();

  bool restArmedThisFrame_ = false;
};

}  // namespace velmora
