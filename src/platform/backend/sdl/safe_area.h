#pragma once

#include <optional>
#include <string_view>

#include "platform/services/desktop_app_services.h"

namespace velmora::platform {

// Insets of a simulated notch, in design pixels, from the four edges.
struct SafeAreaInsets {
  float top = 0.0f;
  float bottom = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
};

// "top,bottom,left,right" with non-negative numbers that leave some screen; nothing otherwise.
std::optional<SafeAreaInsets> ParseSafeAreaInsets(std::string_view text);

// The desktop services with the safe area a phone with a notch would report (--safe-area), so
// layouts that keep out of cut-off parts can be seen on a computer. The screen is the design
// screen.
class NotchedDesktopAppServices : public DesktopAppServices {
 public:
  NotchedDesktopAppServices(Options options, SafeAreaInsets insets)
      : DesktopAppServices(std::move(options)), insets_(insets) {}

  // Anchor-style: origin at the lower left corner, y up.
  Rect safeArea() const override;

 private:
  SafeAreaInsets insets_;
};

}  // namespace velmora::platform
