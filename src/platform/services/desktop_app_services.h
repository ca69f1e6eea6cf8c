#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/app_services.h"
#include "platform/storage/user_dirs.h"

namespace velmora::platform {

// Japanese when the first set of $LC_ALL, $LC_MESSAGES and $LANG starts with "ja", English
// otherwise (the order in which the C library looks at them for messages).
SystemLanguage LanguageFromLocale(const EnvLookup& lookup);

// Whether an address may be handed to the desktop: web pages and mail only, so that content
// never starts a program or opens a local file.
bool IsOpenableAddress(std::string_view address);

// The app services on a desktop computer. The backend reports the window's size and its
// clipboard; addresses go to the desktop's opener ("xdg-open", started directly, no shell).
class DesktopAppServices : public AppServices {
 public:
  using Opener = std::function<bool(const std::string& address)>;
  using ClipboardSink = std::function<void(std::string_view text)>;

  struct Options {
    std::optional<SystemLanguage> language;  // the command line's choice; else the locale
    EnvLookup environment;                   // empty: the process environment
    Opener opener;                           // empty: xdg-open
  };

  DesktopAppServices() : DesktopAppServices(Options{}) {}
  explicit DesktopAppServices(Options options);
  ~DesktopAppServices() override;

  SystemLanguage language() const override { return language_; }
  std::string platformName() const override;
  std::string version() const override;
  std::string deviceModel() const override;
  std::string operatingSystem() const override;
  Vec2 screenSize() const override { return screenSize_; }
  // A window has no cut-off parts: the safe area is the whole screen.
  Rect safeArea() const override { return Rect{0.0f, 0.0f, screenSize_.x, screenSize_.y}; }
  bool OpenAddress(std::string_view address) override;
  void SetClipboardText(std::string_view text) override;

  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  void SetClipboardSink(ClipboardSink sink) { clipboard_ = std::move(sink); }

 private:
  bool SpawnOpener(const std::string& address);
  void ReapOpeners();

  SystemLanguage language_;
  Opener opener_;
  ClipboardSink clipboard_;
  Vec2 screenSize_;
  std::vector<int> openerPids_;
};

}  // namespace velmora::platform
