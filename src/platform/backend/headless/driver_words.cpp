/*
 * Text helpers for the driver's script commands: they cut a line into words, recover its raw tail,
 * read numbers strictly and look up nodes. Bad input gives an empty optional or an empty string
 * instead of an exception, so the caller decides how to report it.
 */
#include "platform/backend/headless/driver_words.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "platform/engine/engine.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kAnywherePrefix = "*/";

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// With skip 1, "echo  a  b " stops at index 4 after "echo", starts again at 6 and yields "a  b". A
// line with no more than `skip` words yields an empty string.
std::string RestOfLine(const std::string& line, std::size_t skip) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  const std::size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", hence the finite check; comparing ptr with end
  // rejects "12x".
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseCount(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

std::string Usage(const char* usage) { return std::string("usage: ") + usage; }

Node* FindScriptNode(Engine& engine, const std::string& path) {
  if (path.starts_with(kAnywherePrefix)) return engine.scenes().FindDeep(path.substr(kAnywherePrefix.size()));
  return engine.Find(path);
}

}  // namespace velmora::platform
