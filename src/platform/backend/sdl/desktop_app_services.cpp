/*
 * Desktop answers to the game's questions about language, device, screen and safe area, plus
 * opening addresses and copying text. The free functions turn text from outside into checked
 * values; the class keeps a language and insets fixed at construction. OpenAddress passes each
 * address through IsOpenableAddress before it starts a process.
 */
#include "platform/backend/sdl/desktop_app_services.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/design_screen.h"
#include "platform/core/log.h"

extern char** environ;

namespace velmora::platform {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<SafeAreaInsets> ParseSafeAreaInsets(std::string_view text) {
  std::vector<float> values;
  std::stringstream in{std::string(text)};
  std::string part;
  while (std::getline(in, part, ',')) {
    char* end = nullptr;
    const float v = std::strtof(part.c_str(), &end);
    // strtof must consume the whole piece, so "12px" fails, and the negated comparison turns away
    // NaN as well as negatives.
    if (part.empty() || end != part.c_str() + part.size() || !(v >= 0.0f)) return std::nullopt;
    values.push_back(v);
  }
  // getline yields no last empty piece, so "1,2,3,4," would pass as four values without the check
  // for a trailing comma.
  if (values.size() != 4 || text.empty() || text.back() == ',') return std::nullopt;
  SafeAreaInsets insets{values[0], values[1], values[2], values[3]};
  // Opposite insets must sum to less than the screen, which keeps the width and height in
  // safeArea() above zero. Infinity fails here too.
  if (insets.top + insets.bottom >= kDesignScreenHeight || insets.left + insets.right >= kDesignScreenWidth) {
    return std::nullopt;
  }
  return insets;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  return StartsWith(locale, "ja") ? SystemLanguage::Japanese : SystemLanguage::English;
}

SystemLanguage LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first non-empty one decides alone: LC_ALL=C gives
    // English even when LANG is ja_JP.UTF-8.
    if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
  }
  return SystemLanguage::English;
}

bool IsOpenableAddress(std::string_view address) {
  for (char c : address) {
    // Without the cast, UTF-8 bytes from 0x80 up could be negative chars and be taken for control
    // characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return StartsWith(address, "https://") || StartsWith(address, "http://") || StartsWith(address, "mailto:");
}

DesktopAppServices::DesktopAppServices(SystemLanguage language, SafeAreaInsets insets)
    : language_(language), insets_(insets) {}

std::string DesktopAppServices::platformName() const { return SDL_GetPlatform(); }

std::string DesktopAppServices::version() const { return VELMORA_VERSION; }

std::string DesktopAppServices::deviceModel() const {
  utsname u{};
  return uname(&u) == 0 ? std::string(u.machine) + " desktop" : "desktop";
}

std::string DesktopAppServices::operatingSystem() const {
  utsname u{};
  return uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : SDL_GetPlatform();
}

Vec2 DesktopAppServices::screenSize() const { return DesignScreenSize(); }

Rect DesktopAppServices::safeArea() const {
  // The origin is the bottom left corner: a top inset of 100 and a bottom one of 50 give y = 50
  // and a height 150 less than the screen's.
  return {insets_.left, insets_.bottom, kDesignScreenWidth - insets_.left - insets_.right,
          kDesignScreenHeight - insets_.top - insets_.bottom};
}

bool DesktopAppServices::OpenAddress(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    LogWarning("open address: refused \"" + std::string(address) + "\" (only http, https and mailto addresses open)");
    return false;
  }
  std::string program = "xdg-open";
  std::string argument(address);
  // posix_spawnp takes non-const char pointers ending in a null, so both strings are local copies
  // that live past the call.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Success means only that the process was started, not that a page opened.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    LogWarning("open address: xdg-open could not be started");
    return false;
  }
  // xdg-open may stay until the browser closes: reap it off the main thread so the game goes on
  // and no zombie stays behind.
  std::thread([pid] {
    // pid is captured by value because the detached thread can outlive this call.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  LogInfo("open address: " + argument);
  return true;
}

void DesktopAppServices::SetClipboardText(std::string_view text) {
  // The video check comes first, so without a window system the text goes to the log instead of
  // being lost.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    LogInfo("clipboard: not available; the text was: " + std::string(text));
  }
}

}  // namespace velmora::platform
