#pragma once

#include <vector>

#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_screen.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace velmora {

// Five picture tiles that trade places two at a time, gimmick 019. The first press picks a
// tile (it dims); the second swaps it with the pressed tile, or puts it down when it is the
// same one. Input i is the slot tile i stands in, a slot being where tile j stands in the
// template; every press stores it, and the puzzle is solved when each tile stands in its
// answer slot. A reopened screen puts the tiles back where they were.
class TileSwapScreen : public GimmickScreen {
 public:
  explicit TileSwapScreen(const FixedAnswerGimmick& gimmick);

  std::vector<int> inputList;
  platform::Ref<platform::Node> selectedButton;
  int selectedIndex = 0;

  // Compares the slots with the answer and stores them; true when they are equal.
  bool CheckAvailable();

  void OnPartPressed(platform::Node& tile) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadStatusFromSaveData();

  const FixedAnswerGimmick& gimmick_;
  std::vector<platform::Vec3> slots_;
};

}  // namespace velmora
