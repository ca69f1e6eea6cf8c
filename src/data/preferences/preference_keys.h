#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The keys of the preference store, which keeps what outlives one game.
struct PreferenceKeys {
  // Bool: sound is off.
  static constexpr std::string_view SOUND = "SOUND";
  // Bool: the first run has been handled.
  static constexpr std::string_view FIRST_RUN = "V1.0.0";
  // String: how fast the story is typed ("instant", "slow", "normal", "fast"); normal when absent.
  static constexpr std::string_view TEXT_SPEED = "TEXT_SPEED";

  static constexpr int GIMMICK_COUNT = 19;

  // "SGMK001" to "SGMK019": a puzzle's input in progress, as an int or bool array.
  static std::string GimmickInput(int gimmickNumber);
};

}  // namespace velmora
