#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace velmora::testing {

// Collects the log lines written while it lives, instead of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines that contain every one of `parts`.
  int CountContaining(std::initializer_list<std::string> parts) const;

 private:
  std::vector<std::string> lines_;
  platform::LogSink previous_;
};

}  // namespace velmora::testing
