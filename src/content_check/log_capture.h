#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace velmora::content_check {

// Keeps the engine's log lines while it lives, instead of writing them out: the checker reports
// what it finds in its own lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The warnings and errors logged since the capture began or was last taken.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> lines_;
  platform::LogSink previous_;
};

}  // namespace velmora::content_check
