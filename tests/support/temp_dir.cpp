/*
 * Gives a test its own folder under the system's temporary directory and small helpers to fill,
 * list and read files. The constructor makes the folder, the members work on paths below it, and
 * the destructor removes the tree.
 */
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace velmora::testing {

TempDir::TempDir() {
  std::string name = "velmora";
  // Outside a running test this is null, and the name stays plain "velmora".
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += "-" + std::string(test->test_suite_name()) + "-" + test->name();
  }
  // The names of parameterised tests have slashes in them.
  std::replace(name.begin(), name.end(), '/', '_');
  std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so it needs a writable buffer, which afterwards holds
  // the real path.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder like " + pattern);
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form reports a failed removal without throwing, since an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  WriteFile(file, bytes);
  return file;
}

std::filesystem::path TempDir::Copy(const std::filesystem::path& from, const std::filesystem::path& name) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::copy_file(from, file, std::filesystem::copy_options::overwrite_existing);
  return file;
}

std::vector<std::string> TempDir::FileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The iterators read the raw buffer, so whitespace is kept.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace velmora::testing
