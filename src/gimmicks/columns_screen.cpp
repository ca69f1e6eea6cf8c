/*
 * Raises columns by presses and glides them to their heights. Start sizes inputList, moving_,
 * defaultPositions_ and targets_ alike, so one index serves them all. A press changes the value
 * and calls MoveTo, which only sets a target; OnFrame does the moving and calls CheckAvailable at
 * each arrival. Stored heights are restored through the same MoveTo.
 */
#include "gimmicks/columns_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/preferences/preferences.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace velmora {

ColumnsScreen::ColumnsScreen(const FixedAnswerGimmick& gimmick) : GimmickScreen(gimmick.number), gimmick_(gimmick) {}

void ColumnsScreen::Start() {
  const std::size_t count = gimmick_.answer.size();
  inputList.assign(count, 0);
  moving_.assign(count, false);
  defaultPositions_.assign(count, {});
  if (buttonList.size() != count ||
      std::any_of(buttonList.begin(), buttonList.end(), [](const auto& c) { return !c; })) {
    LogProblem("buttonList names " + std::to_string(buttonList.size()) +
               " column(s), some of them missing, where the puzzle has " + std::to_string(count) +
               "; it starts empty and keeps no input under " + inputKey());
    // Brings the list to the puzzle's size so that indexing stays in range; empty entries are
    // skipped by the press and frame loops.
    buttonList.resize(count);
    StopStoring();
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (const platform::Node* column = buttonList[i].get()) defaultPositions_[i] = column->localPosition;
  }
  targets_ = defaultPositions_;
  LoadStatusFromSaveData();
}

void ColumnsScreen::LoadStatusFromSaveData() {
  if (!storing()) return;
  const auto heights = [](const std::vector<int>& values) {
    return std::all_of(values.begin(), values.end(), [](int v) { return v >= 0 && v <= MAX_HEIGHT; });
  };
  auto stored = AcceptStoredInput(GetPreferenceIntArray(preferences(), inputKey()), inputList.size(), heights,
                                  "heights from 0 to 5");
  if (!stored) return;
  inputList = std::move(*stored);
  for (std::size_t i = 0; i < inputList.size(); ++i) {
    if (inputList[i] != 0) MoveTo(static_cast<int>(i), inputList[i]);
  }
}

float ColumnsScreen::StepInParent(int index, float worldUnits) const {
  const platform::Node* column = buttonList[index].get();
  const platform::Node* parent = column ? column->parent() : nullptr;
  const float scale = parent ? parent->worldScale().y : 1.0f;
  // Under a parent scaled by 2, 0.35 world units become 0.175 local ones. A scale of 0 cannot be
  // divided by, so the units are then used unchanged.
  return scale != 0.0f ? worldUnits / scale : worldUnits;
}

void ColumnsScreen::MoveTo(int index, int height) {
  // Counts from the base, not from the current position, so repeated moves add up no error: height
  // 3 is 3 x 0.35 = 1.05 world units above the base.
  targets_[index] = defaultPositions_[index];
  targets_[index].y += StepInParent(index, intervalPositionY) * static_cast<float>(height);
  moving_[index] = true;
  moveAnimation = true;
}

void ColumnsScreen::OnPointer(const platform::UiPointerData& data) {
  if (clear) return;
  platform::Camera* camera = platform::Camera::Main(engine());
  if (!camera) return;
  std::array<platform::Collider2D*, platform::PhysicsWorld2D::kHitBufferSize> hits{};
  const int found = engine().Service<platform::PhysicsWorld2D>().OverlapPoint(camera->ScreenToWorld(data.screen),
                                                                              "GimmickPopup", hits);
  if (found == 0) return;
  const std::string& hitName = hits[0]->node().name();
  for (std::size_t i = 0; i < buttonList.size(); ++i) {
    const platform::Node* column = buttonList[i].get();
    if (!column || column->name() != hitName || moving_[i]) continue;
    inputList[i] = inputList[i] < MAX_HEIGHT ? inputList[i] + 1 : 0;
    MoveTo(static_cast<int>(i), inputList[i]);
    return;
  }
}

void ColumnsScreen::OnFrame(float seconds) {
  if (!moveAnimation) return;
  bool anyMoved = false;
  for (std::size_t i = 0; i < buttonList.size(); ++i) {
    platform::Node* column = buttonList[i].get();
    if (!moving_[i] || !column) continue;
    anyMoved = true;
    const float step = StepInParent(static_cast<int>(i), speed * seconds);
    const float distance = targets_[i].y - column->localPosition.y;
    // At 60 frames a second and the default speed, a step is 4.5 / 60 = 0.075 world units, so a
    // rise of 0.35 takes four full steps to 0.30 and lands on the fifth frame. Landing sets the
    // target itself, which prevents overshoot.
    if (std::fabs(distance) > step) {
      column->localPosition.y += distance > 0.0f ? step : -step;
      continue;
    }
    column->localPosition = targets_[i];
    moving_[i] = false;
    const bool atRest = std::none_of(moving_.begin(), moving_.end(), [](bool m) { return m; });
    // CheckAvailable stands first because it also stores the heights, which must happen even while
    // other columns move. When the last two arrive in one frame, the first still sees the second
    // moving, so only the second can solve.
    if (CheckAvailable() && atRest) Succeed();
  }
  if (!anyMoved) moveAnimation = false;
}

bool ColumnsScreen::CheckAvailable() {
  if (storing()) SetPreferenceIntArray(preferences(), inputKey(), inputList);
  return inputList == gimmick_.answer;
}

}  // namespace velmora
