#pragma once

#include <string>

namespace velmora {

// A row of "Text/gimmicks": the texts of one puzzle screen.
struct GimmickItem {
  std::string gimmickId;
  // Shown in the message area while the screen is open.
  std::string gimmickDescriptionJP;
  std::string gimmickDescriptionEN;
  // Shown once the puzzle is solved; may be empty.
  std::string gimmickUnlockMessageJP;
  std::string gimmickUnlockMessageEN;

  bool operator==(const GimmickItem&) const = default;
};

}  // namespace velmora
