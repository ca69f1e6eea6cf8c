/*
 * Keeps the table of text speeds and moves between its entries, the enum values and the stored
 * preference. Reading turns the stored key into a speed and falls back to Normal; writing stores
 * the key of the table entry.
 */
#include "frontend/text_speed.h"

#include <array>
#include <string>

#include "data/preferences/preference_keys.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

// The order is the order of the menu button, and CaseOf relies on Normal staying at index 1. The
// keys are what the preference store holds, so renaming one makes choices kept under the old key
// read as Normal.
constexpr std::array<TextSpeedCase, 4> kCases = {{
    {TextSpeed::Slow, "slow", 2.0f, "ゆっくり", "Slow"},
    {TextSpeed::Normal, "normal", 1.0f, "ふつう", "Normal"},
    {TextSpeed::Fast, "fast", 0.5f, "はやい", "Fast"},
    {TextSpeed::Instant, "instant", 0.0f, "一瞬", "Instant"},
}};

}  // namespace

std::span<const TextSpeedCase> TextSpeedCases() { return kCases; }

const TextSpeedCase& CaseOf(TextSpeed speed) {
  for (const TextSpeedCase& c : kCases) {
    if (c.speed == speed) return c;
  }
  return kCases[1];
}

TextSpeed NextTextSpeed(TextSpeed speed) {
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    // The remainder wraps the last entry to the first: Instant is at index 3, and (3 + 1) % 4
    // gives 0, Slow.
    if (kCases[i].speed == speed) return kCases[(i + 1) % kCases.size()].speed;
  }
  return TextSpeed::Normal;
}

TextSpeed GetTextSpeed(const platform::PreferenceStore& store) {
  // A player who has never chosen gets Normal silently; the warning below is for a stored value
  // that matches no key.
  if (!store.HasKey(PreferenceKeys::TEXT_SPEED)) return TextSpeed::Normal;
  const std::string kept = store.GetString(PreferenceKeys::TEXT_SPEED);
  for (const TextSpeedCase& c : kCases) {
    if (c.key == kept) return c.speed;
  }
  platform::LogWarning("preferences: " + std::string(PreferenceKeys::TEXT_SPEED) + " \"" + kept +
                       "\" is no text speed; the story is typed at the normal speed");
  return TextSpeed::Normal;
}

void SetTextSpeed(platform::PreferenceStore& store, TextSpeed speed) {
  store.SetString(PreferenceKeys::TEXT_SPEED, CaseOf(speed).key);
  store.Save();
}

}  // namespace velmora
