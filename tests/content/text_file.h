#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::content_test {

// The whole file as bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace velmora::content_test
