#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::platform {

// What a share left for the player to pass on by hand, on a system without a share sheet (the
// desktop): the files written and the folder they are in.
struct SharedFiles {
  std::filesystem::path folder;
  std::filesystem::path text;     // the message
  std::filesystem::path picture;  // a picture of the screen; empty when none could be taken
};

// The system's way of passing a message on to other people or programs.
class ShareService {
 public:
  virtual ~ShareService() = default;
  // A message with a caption for the share sheet. Where there is no sheet, the message is left
  // in files the result names, for the game to tell the player where; nothing when a sheet took
  // it.
  virtual std::optional<SharedFiles> ShareText(const std::string& caption, const std::string& message) = 0;
  // A text, an address and a picture file.
  virtual void ShareWithImage(const std::string& text, const std::string& address,
                              const std::filesystem::path& image) = 0;
};

}  // namespace velmora::platform
