#pragma once

#include <filesystem>
#include <functional>

#include "platform/services/share_service.h"

namespace velmora::platform {

class AppServices;

// Sharing at a computer, where there is no share sheet: the message is written to "share.txt"
// in `folder` (normally "share" in the data folder), beside a picture of the screen
// ("share.png") when a screen capture is set, and put on the clipboard, ready to paste
// wherever the player wants it.
class DesktopShareService : public ShareService {
 public:
  // Saves the next frame drawn into the file; false when no picture can be taken.
  using ScreenCapture = std::function<bool(const std::filesystem::path& file)>;

  DesktopShareService(AppServices& app, std::filesystem::path folder) : app_(app), folder_(std::move(folder)) {}

  void SetScreenCapture(ScreenCapture capture) { capture_ = std::move(capture); }

  std::optional<SharedFiles> ShareText(const std::string& caption, const std::string& message) override;
  void ShareWithImage(const std::string& text, const std::string& address,
                      const std::filesystem::path& image) override;

 private:
  AppServices& app_;
  std::filesystem::path folder_;
  ScreenCapture capture_;
};

}  // namespace velmora::platform
