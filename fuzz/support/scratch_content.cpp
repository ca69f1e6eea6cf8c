/*
 * Keeps one scratch folder for the whole process: the first call that needs a path builds it from
 * the fixtures, and later calls reuse it. Files written for one input therefore stay until
 * something overwrites them.
 */
#include "support/scratch_content.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/core/log.h"

namespace velmora::fuzz {
namespace {

class ScratchRoot {
 public:
  ScratchRoot()
      : root_(std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()))) {
    const std::filesystem::path fixtures = VELMORA_FUZZ_FIXTURES;
    // Clears what an aborted process with the same id left behind, since std::abort skips the
    // destructor.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // Both fixture trees merge into one root; where they share a file, the later copy wins instead
    // of throwing.
    constexpr auto kCopy = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(fixtures / "gallery", root_, kCopy);
    std::filesystem::copy(fixtures / "platform_runtime", root_, kCopy);
  }
  ~ScratchRoot() {
    // The overload with an error code does not throw on a failed removal, which would end the
    // process from inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace

const std::filesystem::path& ScratchContentRoot() {
  static const ScratchRoot root;
  return root.path();
}

std::filesystem::path WriteScratchFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = ScratchContentRoot() / std::filesystem::path(name);
  std::filesystem::create_directories(path.parent_path());
  // Truncating keeps the tail of a longer earlier input out of a shorter one; the stream closes on
  // return, before the caller reads the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void SilenceLog() {
  platform::SetLogSink([](platform::LogLevel, std::string_view) {});
}

}  // namespace velmora::fuzz
