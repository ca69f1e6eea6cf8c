#pragma once

#include <string>

namespace velmora {

// A row of "Text/hints", and in the save a hint together with what the player has unlocked.
struct HintItem {
  std::string hintId;
  std::string hintTitleJP;
  std::string hintTitleEN;
  std::string hintDescriptionJP;
  std::string hintDescriptionEN;
  std::string hintAnswerDescriptionJP;
  std::string hintAnswerDescriptionEN;
  bool unlockHint = false;
  bool unlockAnswer = false;

  bool operator==(const HintItem&) const = default;
};

}  // namespace velmora
