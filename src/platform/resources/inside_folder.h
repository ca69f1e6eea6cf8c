#pragma once

#include <filesystem>

namespace velmora::platform {

// Whether `file` exists and, once every symbolic link on its way is followed, lies inside
// `canonicalFolder` (a folder given in its canonical form, links followed). Content may link
// within its root; a link that leads out of it must not make a file outside readable.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& canonicalFolder);

// The canonical form of `folder`, or its lexically normal form when it does not exist.
std::filesystem::path CanonicalFolder(const std::filesystem::path& folder);

}  // namespace velmora::platform
