/*
 * Writes files so that a reader finds either the old or the new content, and reads them back with
 * a size limit. A write passes through a strict order: fill the temporary file, flush it, close
 * it, rename it, flush the folder. The helpers report failure by returning false with errno set,
 * so errno is saved around each cleanup call that could overwrite it.
 */
#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace velmora::platform {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp-";
// mkstemp replaces the six X with letters and digits.
constexpr std::string_view kTemporaryPattern = "XXXXXX";

bool Fail(std::string* error, const std::string& what, int errorNumber) {
  if (error != nullptr) *error = what + ": " + std::strerror(errorNumber);
  return false;
}

// One write may take only part of the bytes, so the view shrinks by what was taken: 10 bytes with
// 4 written leaves 6 for the next round. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The bytes, the mode and the flush of the temporary file, then its close: a close can report a
// write that failed late.
bool FillAndClose(int fd, std::string_view bytes) {
  // The chain stops at the first failing step, whose errno is put back after a successful close;
  // if the close itself fails, its own errno stands.
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && ::fsync(fd) == 0;
  const int saved = errno;
  if (::close(fd) != 0) return false;
  errno = saved;
  return ok;
}

// A rename changes the folder's entries, not the file's data, so the folder needs a flush of its
// own. A path without a parent means the current directory.
bool FlushFolder(const std::filesystem::path& path) {
  const std::string dir = path.has_parent_path() ? path.parent_path().string() : ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  const int saved = errno;
  if (::close(fd) != 0) return false;
  errno = saved;
  return flushed;
}

// For "preferences.json" the stem is 16 + 5 = 21 characters and a match has exactly 27. The length
// is tested first, which keeps the compare and the loop within the name.
bool IsTemporaryOf(const std::string& name, const std::string& file) {
  const std::size_t stem = file.size() + kTemporarySuffix.size();
  if (name.size() != stem + kTemporaryPattern.size() || !name.starts_with(file) ||
      name.compare(file.size(), kTemporarySuffix.size(), kTemporarySuffix) != 0) {
    return false;
  }
  for (std::size_t i = stem; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

  // The temporary file sits in the target's folder because a rename cannot cross file systems.
  // mkstemp writes the chosen name back into this string, which the later calls use.
  std::string temp = path.string() + std::string(kTemporarySuffix) + std::string(kTemporaryPattern);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(error, "cannot create " + temp, errno);

  if (!FillAndClose(fd, bytes)) {
    const int saved = errno;
    ::unlink(temp.c_str());
    return Fail(error, "cannot write " + temp, saved);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    return Fail(error, "cannot replace " + path.string(), saved);
  }
  if (!FlushFolder(path)) return Fail(error, "cannot flush the folder of " + path.string(), errno);
  return true;
}

// Must not run while a write of the same path is under way, since its temporary file would match
// too. A folder that cannot be opened gives an empty iteration and a count of 0.
int RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
  const std::string file = path.filename().string();
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!IsTemporaryOf(entry.path().filename().string(), file)) continue;
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && std::filesystem::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t largest) {
  // A folder opens as a stream but fails on the first read.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  if (const std::uintmax_t size = std::filesystem::file_size(path, ec); !ec) {
    if (size > largest) return std::nullopt;
    bytes.reserve(static_cast<std::size_t>(size));
  }
  char buffer[64 * 1024];
  // The last, shorter block makes read fail but still leaves bytes to take, hence the test of
  // gcount: 150000 bytes come as 65536, 65536 and 18928.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const auto count = static_cast<std::size_t>(in.gcount());
    // Checked again because the file may have grown since its size was taken. Subtracting cannot
    // wrap, as the bytes held never exceed the limit, whereas a sum could overflow.
    if (count > largest - bytes.size()) return std::nullopt;
    bytes.append(buffer, count);
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace velmora::platform
