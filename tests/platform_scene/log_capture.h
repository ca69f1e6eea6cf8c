/*
 * Redirects the log into a list of strings so that tests can search what was reported.
 * Construction installs a sink and remembers the one before it; destruction puts that one back, so
 * nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace velmora::platform::testing {

// Collects log lines for the life of the object instead of printing them.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds this object's address, which is why copying is deleted: the installed sink
    // would go on writing to the first object.
    previous_ = SetLogSink([this](LogLevel level, std::string_view message) {
      lines.push_back(std::string(LogLevelName(level)) + ": " + std::string(message));
    });
  }
  ~LogCapture() { SetLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view text) const {
    for (const auto& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::string All() const {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
  }

  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

}  // namespace velmora::platform::testing
