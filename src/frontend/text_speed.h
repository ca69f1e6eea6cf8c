#pragma once

#include <span>
#include <string_view>

#include "platform/storage/preference_store.h"

namespace velmora {

// How fast the story's lines are typed, the player's choice in the menu.
enum class TextSpeed { Slow, Normal, Fast, Instant };

struct TextSpeedCase {
  TextSpeed speed;
  // Its name in the preference store.
  std::string_view key;
  // The story's seconds per character are multiplied by this; 0 writes a line at once.
  float intervalScale;
  std::string_view japanese;
  std::string_view english;
};

// Every speed, in the order the menu's button steps through them.
std::span<const TextSpeedCase> TextSpeedCases();
const TextSpeedCase& CaseOf(TextSpeed speed);
// The speed after `speed` in the menu's order, the first after the last.
TextSpeed NextTextSpeed(TextSpeed speed);

// The kept choice: Normal when none is kept, and (with a log line) when the kept value names no
// speed.
TextSpeed GetTextSpeed(const platform::PreferenceStore& store);
// Keeps the choice and writes the store out.
void SetTextSpeed(platform::PreferenceStore& store, TextSpeed speed);

}  // namespace velmora
