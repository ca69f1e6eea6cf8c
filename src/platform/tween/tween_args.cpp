/*
 * Stores named tween arguments in a small list searched front to back, with keys lowered both when
 * stored and when looked up. The typed getters go through Find, and each has its own answer for a
 * missing key. The completion target is held apart from the list, as a node reference plus a flag.
 */
#include "platform/tween/tween_args.h"

#include <algorithm>

#include "platform/core/ascii_case.h"
#include "platform/scene/node.h"

namespace velmora::platform {

TweenArgs::TweenArgs(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

TweenArgs& TweenArgs::Set(std::string_view key, Value value) {
  std::string lower = AsciiLower(key);
  for (auto& entry : entries_) {
    // A repeated key overwrites: "X" = 1 then "x" = 2 leaves one entry holding 2.
    if (entry.first == lower) {
      entry.second = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(std::move(lower), std::move(value));
  return *this;
}

TweenArgs& TweenArgs::SetCompleteTarget(Node& target) {
  completeTarget_ = target.ref();
  // Tells a target that was set but has since gone from one never given.
  hasCompleteTarget_ = true;
  return *this;
}

const Value* TweenArgs::Find(std::string_view key) const {
  const std::string lower = AsciiLower(key);
  for (const auto& entry : entries_) {
    // The pointer goes stale if a later Set grows the list.
    if (entry.first == lower) return &entry.second;
  }
  return nullptr;
}

bool TweenArgs::Has(std::string_view key) const {
  return Find(key) != nullptr || (hasCompleteTarget_ && AsciiLower(key) == "oncompletetarget");
}

std::optional<float> TweenArgs::GetFloat(std::string_view key) const {
  const Value* value = Find(key);
  // Ints are accepted, so {"x", 5} works; other types count as absent.
  if (value == nullptr || !(value->Is<float>() || value->Is<int>())) return std::nullopt;
  return value->AsFloat();
}

float TweenArgs::GetFloat(std::string_view key, float fallback) const {
  return GetFloat(key).value_or(fallback);
}

std::string TweenArgs::GetString(std::string_view key) const {
  const Value* value = Find(key);
  return value != nullptr ? value->AsString() : std::string();
}

bool TweenArgs::GetBool(std::string_view key, bool fallback) const {
  const Value* value = Find(key);
  return value != nullptr ? value->AsBool(fallback) : fallback;
}

std::vector<std::string> TweenArgs::UnknownKeys(const std::vector<std::string_view>& known) const {
  std::vector<std::string> unknown;
  for (const auto& entry : entries_) {
    // Stored keys are lower case, so known must be too.
    if (std::find(known.begin(), known.end(), entry.first) == known.end()) unknown.push_back(entry.first);
  }
  return unknown;
}

}  // namespace velmora::platform
