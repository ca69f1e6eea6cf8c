/*
 * Swaps the process's log sink for one that stores each line as level name, colon and message.
 */
#include "log_capture.h"

#include <algorithm>

namespace velmora::testing {

// The sink keeps a pointer to this object. lines_ is declared before previous_, so it exists
// before the sink can be called.
LogCapture::LogCapture()
    : previous_(platform::SetLogSink([this](platform::LogLevel level, std::string_view message) {
        lines_.push_back(std::string(platform::LogLevelName(level)) + ": " + std::string(message));
      })) {}

// Captures that overlap must end in reverse order, or an outdated sink is put back.
LogCapture::~LogCapture() { platform::SetLogSink(previous_); }

// With no parts given, every line counts.
int LogCapture::CountContaining(std::initializer_list<std::string> parts) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&parts](const std::string& line) {
    return std::all_of(parts.begin(), parts.end(),
                       [&line](const std::string& part) { return line.find(part) != std::string::npos; });
  }));
}

}  // namespace velmora::testing
