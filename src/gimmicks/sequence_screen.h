#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_part.h"
#include "gimmicks/gimmick_screen.h"

namespace velmora {

// Buttons pressed in order: each press adds the button's picture name (or its node name) to
// the list; once the list is as long as the answer it is compared and dropped. A wrong order
// makes every button blink for half a second and a new list begins; presses during the blink
// count into it. Nothing is stored: the screen opens with an empty list.
class SequenceScreen : public GimmickScreen {
 public:
  explicit SequenceScreen(const SequenceGimmick& gimmick);

  // Absent once solved.
  std::optional<std::vector<std::string>> inputList;
  bool blinkFlag = false;

  void InitializeInputList();
  // Compares the full list with the answer and drops it; true when they are equal.
  bool CheckAvailable();

  void OnPartPressed(platform::Node& part) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string EntryOf(const platform::Node& part) const;

  const SequenceGimmick& gimmick_;
};

// A button of a sequence screen. Its press shows for a moment (the button darkens: a press
// changes nothing else a player could see), and it runs the failure blink on its own image.
class SequencePart : public GimmickPart {
 public:
  static constexpr float defaultAllTimeOut = 0.5f;
  static constexpr float defaultAllTimeElapsed = 0.0f;
  static constexpr float defaultTimeOut = 0.07f;
  static constexpr float defaultTimeElapsed = 0.0f;

  float allTimeOut = defaultAllTimeOut;
  float allTimeElapsed = defaultAllTimeElapsed;
  float timeOut = defaultTimeOut;
  float timeElapsed = defaultTimeElapsed;

  static constexpr float kPressSeconds = 0.15f;

  void InitializeBlinkTime();

 protected:
  void OnPressed() override;
  void Update() override;

 private:
  float pressShownFor_ = 0.0f;
};

}  // namespace velmora
