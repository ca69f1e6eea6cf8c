#pragma once

#include <string>
#include <vector>

#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_screen.h"

namespace velmora {

// Positional dials: every part steps through the same states on a press (digits, letters or
// pictures), and the puzzle is solved when each position shows its answer. The input is each
// position's state index, kept under the screen's key after every press; a reopened or
// restarted screen shows it again. The reset button ("OnButtonReset") puts every part back to
// its first state.
//
// The state is held here and every part's display is drawn from it, so a part always shows
// what is compared: a template's label or picture is replaced by the state when the screen is
// created.
class DialScreen : public GimmickScreen {
 public:
  explicit DialScreen(const DialGimmick& gimmick);

  // The state index of each position.
  std::vector<int> inputList;

  void InitializeInputList();
  void LoadStatusFromSaveData();
  // Compares the input with the answer and stores the input; true when they are equal.
  bool CheckAvailable();
  void OnButtonReset();

  void OnPartPressed(platform::Node& part) override;

 protected:
  void Awake() override;
  void OnUnlocked() override;
  // The states' texts or picture names; toggles take theirs from their scene-set fields.
  virtual std::vector<std::string> States() const { return gimmick_.states; }

 private:
  std::vector<int> ReadStoredInput() const;
  void StoreInput();
  void ShowState(int position);
  void ShowAll();

  const DialGimmick& gimmick_;
  std::vector<std::string> states_;
};

// Toggle grids: parts that are off or on, shown by the pictures `buttonOffFileName` and
// `buttonOnFileName`, stored as a bool array.
class ToggleScreen : public DialScreen {
 public:
  explicit ToggleScreen(const DialGimmick& gimmick);

  std::string buttonOffFileName;
  std::string buttonOnFileName;

 protected:
  std::vector<std::string> States() const override { return {buttonOffFileName, buttonOnFileName}; }
};

}  // namespace velmora
