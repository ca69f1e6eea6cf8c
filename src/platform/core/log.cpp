/*
 * Sends each message through one process-wide sink, which SetLogSink can swap; the level helpers
 * all go through Log.
 */
#include "platform/core/log.h"

#include <iostream>
#include <string>
#include <utility>

namespace velmora::platform {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  std::cerr << '[' << LogLevelName(level) << "] " << message << '\n';
}

LogSink& CurrentSink() {
  // Built on first use, so logging works even during static initialisation in other files.
  static LogSink sink = WriteToStderr;
  return sink;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "log";
}

void Log(LogLevel level, std::string_view message) { CurrentSink()(level, message); }
void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
void LogError(std::string_view message) { Log(LogLevel::Error, message); }

LogSink SetLogSink(LogSink sink) {
  // Calling an empty std::function throws, so the default takes its place and the stored sink
  // stays callable.
  LogSink previous = std::exchange(CurrentSink(), sink ? std::move(sink) : LogSink(WriteToStderr));
  return previous;
}

}  // namespace velmora::platform
