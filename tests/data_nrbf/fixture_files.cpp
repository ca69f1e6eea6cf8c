/*
 * Loads whole fixture files from the directory named by VELMORA_NRBF_FIXTURES, in binary mode so
 * that no platform translates line ends.
 */
#include "fixture_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace velmora::test {

std::string FixtureText(std::string_view name) {
  const std::string path = std::string(VELMORA_NRBF_FIXTURES) + "/" + std::string(name);
  std::ifstream file(path, std::ios::binary);
  // The failure is not fatal: the caller then gets an empty string.
  EXPECT_TRUE(file.good()) << "missing fixture " << path;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

Bytes FixtureBytes(std::string_view name) {
  const std::string text = FixtureText(name);
  return Bytes(text.begin(), text.end());
}

}  // namespace velmora::test
