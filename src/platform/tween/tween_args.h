#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/value.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class Node;

// The named arguments of a tween, the way effects write them:
//
//   TweenArgs{{"from", 1.0f}, {"to", 0.0f}, {"time", 2.5f}, {"onupdate", "SetValue"}}
//       .SetCompleteTarget(node);
//
// Keys (letter case ignored): "from", "to", "time", "delay", "onupdate", "oncomplete",
// "oncompletetarget" (a node: SetCompleteTarget), "oncompleteparams", "x", "y", "z",
// "islocal", "easetype", "ignoretimescale". Unknown keys are logged and ignored.
class TweenArgs {
 public:
  TweenArgs() = default;
  TweenArgs(std::initializer_list<std::pair<std::string_view, Value>> entries);

  TweenArgs& Set(std::string_view key, Value value);
  TweenArgs& SetCompleteTarget(Node& target);

  bool Has(std::string_view key) const;
  const Value* Find(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  const Ref<Node>& completeTarget() const { return completeTarget_; }
  bool hasCompleteTarget() const { return hasCompleteTarget_; }

  // Keys outside `known`, for the warning.
  std::vector<std::string> UnknownKeys(const std::vector<std::string_view>& known) const;

 private:
  std::vector<std::pair<std::string, Value>> entries_;  // keys in lower case
  Ref<Node> completeTarget_;
  bool hasCompleteTarget_ = false;
};

}  // namespace velmora::platform
