#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace velmora::testing {

struct LogLine {
  platform::LogLevel level;
  std::string text;
};

// Collects the log lines written while it lives instead of printing them, then gives the log
// back to the sink that had it before.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  // Whether some line contains `part`.
  bool Contains(std::string_view part) const;
  // The lines that contain every one of `parts`; with a level, only the lines of that level.
  int CountContaining(std::initializer_list<std::string_view> parts) const;
  int CountContaining(platform::LogLevel level, std::initializer_list<std::string_view> parts) const;
  // Every line as "level: text", one a line, for failure messages.
  std::string All() const;

 private:
  std::vector<LogLine> lines_;
  platform::LogSink previous_;
};

}  // namespace velmora::testing
