#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Objects whose picture is shown or hidden by a flag of a key event or a puzzle rather than by
// their own room object key (an overlay that an event removes, a picture an event reveals).
struct SpecialObjectRule {
  enum class Kind { HiddenWhenSet, ShownWhenSet };
  std::string_view flag;
  Kind kind = Kind::HiddenWhenSet;
  // While this flag is not set the picture is transparent whatever `flag` says.
  std::string_view gate;
};

// The rule for the object `objectId` in the view named `viewName`, the first row that matches.
std::optional<SpecialObjectRule> FindSpecialObjectRule(std::string_view objectId, std::string_view viewName);

}  // namespace velmora
