/*
 * Replaces the program's log sink with one that stores lines, and answers questions about what was
 * stored. The constructor receives the previous sink from the swap and the destructor puts it
 * back, so nested captures must end in reverse order.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace velmora::testing {
namespace {

// Parts may occur in any order or overlap, and an empty list matches every line.
bool HasAll(const LogLine& line, std::initializer_list<std::string_view> parts) {
  return std::all_of(parts.begin(), parts.end(),
                     [&line](std::string_view part) { return line.text.find(part) != std::string::npos; });
}

}  // namespace

// The sink holds this object's address, and the text is copied because a string_view does not own
// its characters.
LogCapture::LogCapture()
    : previous_(platform::SetLogSink([this](platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { platform::SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view part) const { return CountContaining({part}) > 0; }

int LogCapture::CountContaining(std::initializer_list<std::string_view> parts) const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [parts](const LogLine& line) { return HasAll(line, parts); }));
}

int LogCapture::CountContaining(platform::LogLevel level, std::initializer_list<std::string_view> parts) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [level, parts](const LogLine& line) {
    return line.level == level && HasAll(line, parts);
  }));
}

std::string LogCapture::All() const {
  std::string all;
  for (const LogLine& line : lines_) {
    all += platform::LogLevelName(line.level);
    all += ": ";
    all += line.text;
    all += '\n';
  }
  return all;
}

}  // namespace velmora::testing
