/*
 * Turns four hands by drag and reads them as numbers. A begin picks the hand, a drag only sets
 * RotationAngle, and OnFrame writes that angle to the node. The release snaps the angle, writes it
 * without waiting for a frame, and records all four angles in lastAngles_, from which
 * SelectedNumbers takes the values compared with the answer.
 */
#include "gimmicks/clock_screen.h"

#include <cmath>
#include <string_view>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr std::array<std::string_view, 4> kHandNames = {"firstImage", "secondImage", "thirdImage", "fourthImage"};

// An angle in degrees brought into 0 <= angle < 360.
float Normalized(float angle) {
  float a = std::fmod(angle, 360.0f);
  if (a < 0.0f) a += 360.0f;
  // A tiny negative angle such as -0.000001 rounds to exactly 360 when 360 is added in float.
  // Returned like that it would read 0 in ValueAt, where upright must read 8.
  return a >= 360.0f ? 0.0f : a;
}

}  // namespace

ClockScreen::ClockScreen(const FixedAnswerGimmick& gimmick) : GimmickScreen(gimmick.number), gimmick_(gimmick) {}

std::array<platform::Node*, 4> ClockScreen::Hands() const {
  return {first.get(), second.get(), third.get(), fourth.get()};
}

void ClockScreen::Start() {
  const std::array<float, 4> numbers = {firstNumber, secondNumber, thirdNumber, fourthNumber};
  const auto hands = Hands();
  for (std::size_t i = 0; i < hands.size(); ++i) {
    if (!hands[i]) {
      LogProblem(std::string("hand \"") + std::string(kHandNames[i]) + "\" is not set; it reads 8 and cannot turn");
      continue;
    }
    // Clockwise is negative, so the number 1 starts at -45, which RecordLastAngles turns into 315
    // and ValueAt reads back as 1.
    hands[i]->localRotation = -kMoveDegree * numbers[i];
  }
  RecordLastAngles();
}

void ClockScreen::RecordLastAngles() {
  const auto hands = Hands();
  for (std::size_t i = 0; i < hands.size(); ++i) lastAngles_[i] = hands[i] ? Normalized(hands[i]->localRotation) : 0.0f;
}

bool ClockScreen::WantsPointer(platform::UiPointerKind kind) const {
  return kind == platform::UiPointerKind::BeginDrag || kind == platform::UiPointerKind::Drag ||
         kind == platform::UiPointerKind::EndDrag;
}

void ClockScreen::OnPointer(const platform::UiPointerData& data) {
  switch (data.kind) {
    case platform::UiPointerKind::BeginDrag:
      OnBeginDrag(data.pressScreen);
      break;
    case platform::UiPointerKind::Drag:
      OnDrag(data.screen);
      break;
    case platform::UiPointerKind::EndDrag:
      OnEndDrag();
      break;
    default:
      break;
  }
}

void ClockScreen::OnBeginDrag(platform::Vec2 pressScreen) {
  platform::LogInfo("OnBeginDrag");
  if (clear) return;
  platform::Camera* camera = platform::Camera::Main(engine());
  if (!camera) return;
  std::array<platform::Collider2D*, platform::PhysicsWorld2D::kHitBufferSize> hits{};
  const int found = engine().Service<platform::PhysicsWorld2D>().OverlapPoint(camera->ScreenToWorld(pressScreen),
                                                                              "GimmickPopup", hits);
  if (found == 0) return;
  // Only the first collider found counts; if its node bears none of the hand names, the selection
  // is left as it was.
  const std::string& name = hits[0]->node().name();
  platform::LogInfo("<color=red>hit2D.transform.name => </color>" + name);
  const auto hands = Hands();
  for (std::size_t i = 0; i < hands.size(); ++i) {
    if (name != kHandNames[i] || !hands[i]) continue;
    selectedHand = hands[i]->ref();
    // Until the pointer moves on, the hand stays where it is.
    RotationAngle = hands[i]->localRotation;
  }
}

void ClockScreen::OnDrag(platform::Vec2 screen) {
  platform::LogInfo("OnDrag");
  platform::Node* hand = selectedHand.get();
  platform::Camera* camera = hand ? platform::Camera::Main(engine()) : nullptr;
  if (!camera) return;
  const platform::Vec2 centre = camera->WorldToScreen(hand->worldPosition().xy());
  // Screen y grows downward; the angle wants it upward.
  const float dx = screen.x - centre.x;
  const float dy = centre.y - screen.y;
  // atan2 gives 0 for a pointer to the right, while rotation 0 is a hand pointing up, hence the 90
  // taken off. A pointer to the right gives -90, which reads 2.
  RotationAngle = std::atan2(dy, dx) * kDegreesPerRadian - 90.0f;
}

void ClockScreen::OnFrame(float) {
  if (platform::Node* hand = selectedHand.get()) hand->localRotation = RotationAngle;
}

float ClockScreen::SnapAngle(float angle) {
  // With -120, trunc gives -2 steps and a rest of -30; that is more than 22.5 in size, so one more
  // step the same way gives -135.
  float steps = std::trunc(angle / kMoveDegree);
  const float rest = angle - steps * kMoveDegree;
  if (std::fabs(rest) > kMoveDegree / 2.0f) steps += rest > 0.0f ? 1.0f : -1.0f;
  return steps * kMoveDegree;
}

// Expects a snapped angle: 45 gives 7 and 315 gives 1, but a nearly upright 350 would be floored
// to 0.
int ClockScreen::ValueAt(float angle) { return static_cast<int>(std::floor((360.0f - angle) / kMoveDegree)); }

void ClockScreen::OnEndDrag() {
  if (clear) return;
  if (platform::Node* hand = selectedHand.get()) {
    RotationAngle = SnapAngle(RotationAngle);
    hand->localRotation = RotationAngle;
  }
  // Has to follow the write of the snapped angle, since the values are read from lastAngles_ and
  // not from the nodes. A hand that is not set records 0 and so reads 8.
  RecordLastAngles();
  selectedHand.Reset();
  const std::array<int, 4> values = SelectedNumbers();
  if (std::equal(values.begin(), values.end(), gimmick_.answer.begin(), gimmick_.answer.end())) Succeed();
}

std::array<int, 4> ClockScreen::SelectedNumbers() const {
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ValueAt(lastAngles_[i]);
  return values;
}

}  // namespace velmora
