#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace velmora::platform {

// A fresh folder for one test, removed afterwards. Named after the test, with a unique ending so
// that two builds running the same test at once do not share it.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string pattern = (std::filesystem::temp_directory_path() /
                           ("velmora-sdl-" + std::string(info->test_suite_name()) + "-" + info->name() + "-XXXXXX"))
                              .string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder like " << pattern;
    path_ = pattern;
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path Write(const std::string& name, std::string_view text) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::filesystem::path Copy(const std::filesystem::path& from, const std::string& name) const {
    const auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(from, file, std::filesystem::copy_options::overwrite_existing);
    return file;
  }

 private:
  std::filesystem::path path_;
};

inline std::filesystem::path GalleryPicture(const std::string& name) {
  return std::filesystem::path(VELMORA_TEST_FIXTURES) / "gallery/Sprite/Gallery" / name;
}

}  // namespace velmora::platform
