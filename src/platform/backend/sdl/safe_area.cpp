/*
 * Reads the insets of a simulated notch from text and turns them into the rectangle layouts should
 * stay inside.
 */
#include "platform/backend/sdl/safe_area.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/design_screen.h"

namespace velmora::platform {

std::optional<SafeAreaInsets> ParseSafeAreaInsets(std::string_view text) {
  // getline yields no last part after a final comma, so "1,2,3,4," would otherwise pass as four
  // values.
  if (text.empty() || text.back() == ',') return std::nullopt;
  std::vector<float> values;
  std::stringstream in{std::string(text)};
  for (std::string part; std::getline(in, part, ',');) {
    char* end = nullptr;
    const float v = std::strtof(part.c_str(), &end);
    // The end check refuses "12px"; the negated comparison refuses NaN as well as negative
    // numbers.
    if (part.empty() || end != part.c_str() + part.size() || !(v >= 0.0f)) return std::nullopt;
    values.push_back(v);
  }
  if (values.size() != 4) return std::nullopt;
  const SafeAreaInsets insets{values[0], values[1], values[2], values[3]};
  if (insets.top + insets.bottom >= kDesignScreenHeight || insets.left + insets.right >= kDesignScreenWidth) {
    return std::nullopt;
  }
  return insets;
}

Rect NotchedDesktopAppServices::safeArea() const {
  const Vec2 screen = screenSize();
  // With y up, the bottom inset is the origin: "60,34,0,0" on 750 x 1334 gives y 34 and height
  // 1240.
  return {insets_.left, insets_.bottom, screen.x - insets_.left - insets_.right, screen.y - insets_.top - insets_.bottom};
}

}  // namespace velmora::platform
