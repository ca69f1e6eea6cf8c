#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::testing {

// A fresh folder for one test, removed with everything in it afterwards. Its name carries the
// test's name, to tell whose a left-over folder is, and a unique ending, so that two runs of the
// same test at once do not share it. A folder that cannot be made fails the test at once.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to `name` inside, making the folders on the way; gives the file's path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
  // Copies `from` to `name` inside, making the folders on the way; gives the copy's path.
  std::filesystem::path Copy(const std::filesystem::path& from, const std::filesystem::path& name) const;
  // The names of what is directly inside, sorted.
  std::vector<std::string> FileNames() const;

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace velmora::testing
