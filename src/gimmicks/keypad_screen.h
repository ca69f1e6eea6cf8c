#pragma once

#include <vector>

#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_screen.h"
#include "platform/scene/ref.h"

namespace velmora {

// A keypad: each digit key's label names the digit it enters; the entered digits appear one by
// one in the display slots `textList`, and once `maxCount` of them are in the code is
// compared. A wrong code gives no signal and further keys are ignored until the reset button
// ("OnButtonReset") empties the display. The input is written under the key after every
// accepted key but never read back: the keypad always opens empty.
class KeypadScreen : public GimmickScreen {
 public:
  explicit KeypadScreen(const KeypadGimmick& gimmick);

  int counter = 0;
  int maxCount;
  std::vector<platform::Ref<platform::Node>> textList;
  std::vector<int> inputList;

  void InitializeInputList();
  bool CheckAvailable();
  void OnButtonReset();

  void OnPartPressed(platform::Node& part) override;

 protected:
  void Awake() override;

 private:
  void ShowInSlot(int slot, const std::string& text);

  const KeypadGimmick& gimmick_;
};

}  // namespace velmora
