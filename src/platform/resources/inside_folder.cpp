/*
 * Follows links first and then compares whole path components, so with the folder /data the file
 * /data2/a.txt does not count as inside.
 */
#include "platform/resources/inside_folder.h"

#include <system_error>

namespace velmora::platform {

bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& canonicalFolder) {
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(file, ec);
  if (ec) return false;
  auto part = real.begin();
  for (auto folder = canonicalFolder.begin(); folder != canonicalFolder.end(); ++folder, ++part) {
    if (folder->empty()) continue;  // a trailing separator of the folder
    // A file path that ends before the folder's does is not inside it; the end check comes first
    // so that part is not read there.
    if (part == real.end() || *part != *folder) return false;
  }
  return true;
}

std::filesystem::path CanonicalFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : canonical;
}

}  // namespace velmora::platform
