#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

enum class SystemLanguage { English, Japanese };

// The language's name as players' settings name it ("Japanese", "English").
std::string_view SystemLanguageName(SystemLanguage language);

enum class AppEvent { FocusGained, FocusLost, Paused, Resumed };

// What the game asks of the device it runs on. The environment queries are virtual (desktop and
// test versions differ); the event plumbing is shared: backends report focus changes and the
// back key, the game listens or polls.
class AppServices {
 public:
  using Listener = std::function<void(AppEvent)>;

  virtual ~AppServices() = default;

  virtual SystemLanguage language() const = 0;
  // "Linux", "Test"...
  virtual std::string platformName() const = 0;
  virtual std::string version() const = 0;
  virtual std::string deviceModel() const = 0;
  // Name and version of the operating system.
  virtual std::string operatingSystem() const = 0;
  // The output size in pixels.
  virtual Vec2 screenSize() const = 0;
  // The part of the screen where nothing is cut off, in pixels, measured like UI anchors: origin
  // at the lower left corner, y up.
  virtual Rect safeArea() const = 0;
  // Hands an address (web page, store page, "mailto:") to the system; false when nothing took it.
  virtual bool OpenAddress(std::string_view address) = 0;
  virtual void SetClipboardText(std::string_view text) = 0;

  std::string_view languageName() const { return SystemLanguageName(language()); }

  // Quitting is a request: the backend ends the program after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // The back key (Escape on the desktop). Reported whenever it happens; reads as down for the
  // whole of the next frame only.
  void NotifyBackKey() { backKeyPending_ = true; }
  bool backKeyDown() const { return backKeyDown_; }
  // Called by the runtime's input system at the start of each frame.
  void BeginFrame() {
    backKeyDown_ = backKeyPending_;
    backKeyPending_ = false;
  }

  // Focus and pause changes, reported by the backend; listeners run at once, in the order added.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void Notify(AppEvent event);
  bool hasFocus() const { return hasFocus_; }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListenerId_ = 1;
  bool quitRequested_ = false;
  bool backKeyPending_ = false;
  bool backKeyDown_ = false;
  bool hasFocus_ = true;
};

}  // namespace velmora::platform
