/*
 * Offers a message to the player through the clipboard, a text file and a screen picture, each
 * tried whether or not the others worked.
 */
#include "platform/services/desktop_share.h"

#include "platform/core/log.h"
#include "platform/services/app_services.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {

std::optional<SharedFiles> DesktopShareService::ShareText(const std::string& caption, const std::string& message) {
  app_.SetClipboardText(message);
  SharedFiles files{folder_, folder_ / "share.txt", {}};
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string error;
  if (!WriteFileAtomically(files.text, message + "\n", &error)) {
    LogWarning("Share (" + caption + "): cannot write " + files.text.string() + ": " + error);
    // An empty path tells the caller that no text file can be pointed to; the picture below is
    // still attempted.
    files.text.clear();
  }
  if (capture_ && capture_(folder_ / "share.png")) files.picture = folder_ / "share.png";
  LogInfo("Share (" + caption + "): message copied to the clipboard and left in " + folder_.string());
  return files;
}

void DesktopShareService::ShareWithImage(const std::string& text, const std::string& address,
                                         const std::filesystem::path& image) {
  // Without an address no line break is added: "Hi" stays "Hi", while with one the address follows
  // on a second line.
  app_.SetClipboardText(address.empty() ? text : text + "\n" + address);
  LogInfo("Share: text copied to the clipboard; picture at " + image.string());
}

}  // namespace velmora::platform
