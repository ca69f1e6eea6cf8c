#pragma once

#include <functional>
#include <string_view>

namespace velmora::platform {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Log(LogLevel level, std::string_view message);

// Replaces where log lines go and returns the previous sink; an empty sink restores the default,
// which writes to stderr.
LogSink SetLogSink(LogSink sink);

std::string_view LogLevelName(LogLevel level);

}  // namespace velmora::platform
