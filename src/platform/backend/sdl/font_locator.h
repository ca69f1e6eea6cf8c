#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

struct FontFile {
  std::filesystem::path path;
  int faceIndex = 0;  // face inside a font collection (.ttc)
  std::string family;
};

// The families tried first: proportional faces that carry Japanese and Latin. A fixed-width face
// would space Latin text like a typewriter, so it is only taken when nothing else is installed.
const std::vector<std::string>& PreferredFontFamilies();

// Asks fontconfig for the first installed family of `families`; failing that, for any face that
// covers Japanese. Empty when fontconfig finds nothing usable.
std::optional<FontFile> FindFont(const std::vector<std::string>& families);

}  // namespace velmora::platform
