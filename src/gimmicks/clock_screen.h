#pragma once

#include <array>

#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_screen.h"
#include "platform/core/math.h"
#include "platform/input/ui_pointer.h"
#include "platform/scene/ref.h"

namespace velmora {

// The clock face with four hands, gimmick 002. A drag that starts on a hand (hit-tested on the
// layer "GimmickPopup" where the finger or mouse went down) turns it to point at the pointer;
// on release it snaps to the nearest of eight positions. A hand's value counts clockwise
// steps of 45 degrees from straight up, which reads 8; the puzzle is solved when the four read
// the answer. Nothing is stored: every opening starts from the starting numbers.
class ClockScreen : public GimmickScreen, public platform::UiPointerHandler {
 public:
  explicit ClockScreen(const FixedAnswerGimmick& gimmick);

  // The hands, and the numbers they start at (8: straight up).
  platform::Ref<platform::Node> first;
  platform::Ref<platform::Node> second;
  platform::Ref<platform::Node> third;
  platform::Ref<platform::Node> fourth;
  float firstNumber = 8.0f;
  float secondNumber = 8.0f;
  float thirdNumber = 8.0f;
  float fourthNumber = 8.0f;

  static constexpr float kMoveDegree = 45.0f;

  // The hand being turned, and the angle it is turned to (degrees, counter-clockwise from the
  // hand's upright position, as the view's rotation counts).
  platform::Ref<platform::Node> selectedHand;
  float RotationAngle = 0.0f;

  // What each hand reads, from its angle at the last release.
  std::array<int, 4> SelectedNumbers() const;
  // The angle of a release snapped to a multiple of 45 degrees: toward zero within 22.5
  // degrees of the lower multiple, away from zero beyond.
  static float SnapAngle(float angle);
  // The value a hand at that angle reads (0 <= angle < 360).
  static int ValueAt(float angle);

  bool WantsPointer(platform::UiPointerKind kind) const override;
  void OnPointer(const platform::UiPointerData& data) override;

 protected:
  void Start() override;
  void OnFrame(float seconds) override;

 private:
  void OnBeginDrag(platform::Vec2 pressScreen);
  void OnDrag(platform::Vec2 screen);
  void OnEndDrag();
  std::array<platform::Node*, 4> Hands() const;
  void RecordLastAngles();

  const FixedAnswerGimmick& gimmick_;
  std::array<float, 4> lastAngles_{};
};

}  // namespace velmora
