#pragma once

#include <string_view>

namespace velmora::platform {

// The next "/"-separated segment of a node path, advancing `path` past it and its slash.
inline std::string_view NextPathSegment(std::string_view& path) {
  const std::size_t slash = path.find('/');
  const std::string_view segment = path.substr(0, slash);
  path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  return segment;
}

}  // namespace velmora::platform
