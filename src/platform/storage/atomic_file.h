#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// Replaces the file at `path` as a whole: the bytes go to a temporary file beside it
// ("<name>.tmp-XXXXXX"), readable and writable by the user alone, which is flushed to disk and
// renamed over the old one; the folder is flushed last, so that the rename survives a power cut.
// Returns false and fills `error` (when given) if any step fails. Before the rename the old file
// is untouched and the temporary file is removed; a failure after it (flushing the folder) leaves
// the new file in place, not known to be on disk.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error = nullptr);

// Removes the temporary files that writes of `path` killed mid-way left beside it (the
// "<name>.tmp-XXXXXX" of WriteFileAtomically, nothing else); returns how many went. The stores
// call it when they start, before they write.
int RemoveStaleTemporaryFiles(const std::filesystem::path& path);

// The whole file, or nothing when it cannot be opened or read, or holds more than `largest` bytes.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t largest = std::numeric_limits<std::size_t>::max());

}  // namespace velmora::platform
