#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/app_services.h"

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

// The language of a POSIX locale name ("ja_JP.UTF-8" is Japanese, anything else English).
SystemLanguage LanguageFromLocale(std::string_view locale);
// The player's language from LC_ALL, LC_MESSAGES, LANG and LANGUAGE, in that order.
SystemLanguage LanguageFromEnvironment();

// Addresses the desktop hands to the system's opener: web pages and mail only, without control
// characters. Anything else (a file path, a "javascript:" address) is refused.
bool IsOpenableAddress(std::string_view address);

// The application services of the desktop program. The screen is the design screen; the safe
// area is all of it or what the simulated notch leaves.
class DesktopAppServices : public AppServices {
 public:
  DesktopAppServices(SystemLanguage language, SafeAreaInsets insets);

  SystemLanguage language() const override { return language_; }
  std::string platformName() const override;
  std::string version() const override;
  std::string deviceModel() const override;
  std::string operatingSystem() const override;
  Vec2 screenSize() const override;
  Rect safeArea() const override;
  // Starts xdg-open with the address as its only argument (no shell in between).
  bool OpenAddress(std::string_view address) override;
  void SetClipboardText(std::string_view text) override;

 private:
  SystemLanguage language_;
  SafeAreaInsets insets_;
};

}  // namespace velmora::platform
