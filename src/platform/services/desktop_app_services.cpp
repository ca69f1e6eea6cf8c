/*
 * Describes a Linux desktop to the game from environment variables, uname and system files, with
 * fallbacks where a source gives nothing. The language is settled once, in the constructor. An
 * address must pass IsOpenableAddress before it goes to the opener from the options or, without
 * one, to a spawned xdg-open. Process ids of spawned openers are kept so that ReapOpeners can
 * collect the finished ones, at the next spawn and on destruction.
 */
#include "platform/services/desktop_app_services.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/core/ascii_case.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"

extern char** environ;

namespace velmora::platform {
namespace {

std::string Trim(std::string text) {
  // The parameter is unsigned because std::isspace is undefined for negative char values, which
  // UTF-8 bytes can be.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() gives the position just past the last non-space character, so "ab  " is cut at index 2.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

std::string FirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  // A file that cannot be opened leaves the line empty, which callers take as no answer.
  std::getline(in, line);
  return Trim(line);
}

// PRETTY_NAME of /etc/os-release, without its quotes.
std::string DistributionName() {
  std::ifstream in("/etc/os-release");
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("PRETTY_NAME=")) continue;
    // 12 is the length of "PRETTY_NAME=".
    std::string value = line.substr(12);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    return Trim(value);
  }
  return {};
}

}  // namespace

// The first variable that is set and not empty decides, whatever it holds: LC_ALL=C with
// LANG=ja_JP.UTF-8 gives English.
SystemLanguage LanguageFromLocale(const EnvLookup& lookup) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = lookup(variable);
    if (value == nullptr || *value == '\0') continue;
    return StartsWithIgnoringAsciiCase(value, "ja") ? SystemLanguage::Japanese : SystemLanguage::English;
  }
  return SystemLanguage::English;
}

bool IsOpenableAddress(std::string_view address) {
  // The length is given explicitly because the list starts with a NUL; taken as a plain C string
  // it would be empty and match nothing.
  if (address.find_first_of(std::string_view("\0\n\r", 3)) != std::string_view::npos) return false;
  return StartsWithIgnoringAsciiCase(address, "https://") || StartsWithIgnoringAsciiCase(address, "http://") ||
         StartsWithIgnoringAsciiCase(address, "mailto:");
}

DesktopAppServices::DesktopAppServices(Options options)
    : opener_(std::move(options.opener)), screenSize_(DesignScreenSize()) {
  // A language given in the options wins over the environment.
  if (options.language) {
    language_ = *options.language;
  } else {
    EnvLookup lookup = options.environment ? options.environment : [](const char* name) { return std::getenv(name); };
    language_ = LanguageFromLocale(lookup);
  }
}

DesktopAppServices::~DesktopAppServices() { ReapOpeners(); }

std::string DesktopAppServices::platformName() const {
  utsname info{};
  if (::uname(&info) == 0) return info.sysname;
  return "Linux";
}

std::string DesktopAppServices::version() const { return VELMORA_VERSION; }

std::string DesktopAppServices::deviceModel() const {
  std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "Desktop computer" : model;
}

std::string DesktopAppServices::operatingSystem() const {
  utsname info{};
  const std::string kernel = ::uname(&info) == 0 ? std::string(info.sysname) + " " + info.release : "Linux";
  const std::string distribution = DistributionName();
  // Reads as the distribution with the kernel in brackets, or the kernel alone when no
  // distribution name was found.
  return distribution.empty() ? kernel : distribution + " (" + kernel + ")";
}

bool DesktopAppServices::OpenAddress(std::string_view address) {
  const std::string text(address);
  if (!IsOpenableAddress(address)) {
    LogWarning("Not opening \"" + text + "\": only web and mail addresses are opened");
    return false;
  }
  LogInfo("Opening " + text);
  return opener_ ? opener_(text) : SpawnOpener(text);
}

bool DesktopAppServices::SpawnOpener(const std::string& address) {
  ReapOpeners();
  std::string program = "xdg-open";
  std::string argument = address;
  // argv needs pointers to writable characters, hence the local copies. No shell is involved, so
  // the address arrives as one argument whatever characters it contains.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns an error number directly; zero means the process was started.
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    LogWarning("Could not start xdg-open to open " + address);
    return false;
  }
  openerPids_.push_back(pid);
  return true;
}

void DesktopAppServices::ReapOpeners() {
  // With WNOHANG, waitpid returns 0 for a child still running, which stays listed. A finished
  // child gives its pid and a failed call -1, and both are dropped. Unreaped children would linger
  // as zombies.
  std::erase_if(openerPids_, [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void DesktopAppServices::SetClipboardText(std::string_view text) {
  if (clipboard_) {
    clipboard_(text);
  } else {
    LogInfo("Clipboard: " + std::string(text));
  }
}

}  // namespace velmora::platform
