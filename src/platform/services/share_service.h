#pragma once

#include <filesystem>
#include <string>

namespace velmora::platform {

// The system's way of passing a message on to other people or programs.
class ShareService {
 public:
  virtual ~ShareService() = default;
  // A message with a caption for the share sheet.
  virtual void ShareText(const std::string& caption, const std::string& message) = 0;
  // A text, an address and a picture file.
  virtual void ShareWithImage(const std::string& text, const std::string& address,
                              const std::filesystem::path& image) = 0;
};

}  // namespace velmora::platform
