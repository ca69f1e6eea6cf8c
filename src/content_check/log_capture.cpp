/*
 * Swaps in a log sink that keeps every message except Info ones, and puts the previous sink back
 * when the capture is destroyed.
 */
#include "content_check/log_capture.h"

#include <utility>

namespace velmora::content_check {

LogCapture::LogCapture() {
  previous_ = platform::SetLogSink([this](platform::LogLevel level, std::string_view message) {
    if (level != platform::LogLevel::Info) lines_.emplace_back(message);
  });
}

LogCapture::~LogCapture() { platform::SetLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Take() { return std::exchange(lines_, {}); }

}  // namespace velmora::content_check
