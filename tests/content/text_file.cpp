/*
 * Reads a file's bytes through a string stream, opened in binary mode so line endings stay
 * unchanged.
 */
#include "text_file.h"

#include <fstream>
#include <sstream>

namespace velmora::content_test {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace velmora::content_test
