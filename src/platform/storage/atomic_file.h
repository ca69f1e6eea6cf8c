#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// Replaces the file at `path` as a whole: the bytes go to a temporary file beside it, which is
// flushed to disk and renamed over the old one, so a crash leaves either the old or the new file.
// Returns false and fills `error` (when given) if any step fails; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace velmora::platform
