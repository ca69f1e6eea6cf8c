#pragma once

#include <vector>

#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_screen.h"
#include "platform/core/math.h"
#include "platform/input/ui_pointer.h"

namespace velmora {

// Six columns in a safe front, gimmick 005. A press (hit-tested on the layer "GimmickPopup")
// raises a resting column one step, and the sixth press drops it back to its base; a moving
// column takes no press. The value changes at the press and the column glides there at
// `speed` units a second; each arrival runs the check, and the puzzle is solved when every
// column rests at its answer. The heights are kept under the key, and a reopened screen shows
// its columns rising to them.
class ColumnsScreen : public GimmickScreen, public platform::UiPointerHandler {
 public:
  explicit ColumnsScreen(const FixedAnswerGimmick& gimmick);

  static constexpr int MAX_HEIGHT = 5;

  float speed = 4.5f;
  // The height of one step, in world units.
  float intervalPositionY = 0.35f;
  std::vector<int> inputList;
  // Any column moving.
  bool moveAnimation = false;

  // Compares the heights with the answer and stores them; true when they are equal.
  bool CheckAvailable();
  bool ColumnMoving(int index) const { return moving_.at(index); }

  bool WantsPointer(platform::UiPointerKind kind) const override { return kind == platform::UiPointerKind::Down; }
  void OnPointer(const platform::UiPointerData& data) override;

 protected:
  void Start() override;
  void OnFrame(float seconds) override;

 private:
  void LoadStatusFromSaveData();
  void MoveTo(int index, int height);
  // A step in the columns' parent space, where their positions are kept.
  float StepInParent(int index, float worldUnits) const;

  const FixedAnswerGimmick& gimmick_;
  std::vector<platform::Vec3> defaultPositions_;
  std::vector<platform::Vec3> targets_;
  std::vector<bool> moving_;
};

}  // namespace velmora
