#include "platform/backend/headless/driver_script.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/headless/node_printer.h"
#include "platform/core/design_screen.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen_projection.h"
#include "platform/input/key_event.h"
#include "platform/input/pointer_event.h"
#include "platform/scene/node.h"
#include "platform/scene/pressable.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kAnywherePrefix = "*/";

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Everything after the first `skip` words, as written.
std::string RestOfLine(const std::string& line, std::size_t skip) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  const std::size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseCount(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

class Driver {
 public:
  Driver(Engine& engine, std::ostream& out, const DriverExtension& extension)
      : engine_(engine), runner_(engine), out_(out), extension_(extension) {
    previousSink_ = SetLogSink([this](LogLevel level, std::string_view message) {
      logLines_.emplace_back(message);
      if (previousSink_) previousSink_(level, message);
    });
  }
  ~Driver() { SetLogSink(std::move(previousSink_)); }

  int Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::vector<std::string> words = SplitWords(line);
      if (words.empty() || words[0].starts_with('#')) continue;
      std::string problem = RunCommand(words, line);
      if (!problem.empty()) {
        out_ << "script line " << number << ": " << problem << '\n';
        return 1;
      }
    }
    return 0;
  }

 private:
  Node* FindNode(const std::string& path) const {
    if (path.starts_with(kAnywherePrefix)) return engine_.scenes().FindDeep(path.substr(kAnywherePrefix.size()));
    return engine_.Find(path);
  }

  Vec2 ScreenPointOf(const Node& node) const {
    if (const auto* projection = engine_.FindService<ScreenProjection>()) {
      if (auto point = projection->ScreenPointOf(node)) return *point;
    }
    return WorldToScreen(node.worldPosition().xy(), {0.0f, 0.0f});
  }

  // A press lasting one frame: down, a frame, up, a frame.
  std::string Tap(Vec2 screen) {
    auto* queue = engine_.FindService<InputQueue>();
    if (!queue) return "tap needs an InputQueue service in the engine";
    queue->Push({PointerEvent::Kind::Down, screen, 0});
    runner_.RunFrames(1);
    queue->Push({PointerEvent::Kind::Up, screen, 0});
    runner_.RunFrames(1);
    return {};
  }

  // "key NAME": down, a frame, up, a frame, as a quick press; "key NAME down" and "key NAME up"
  // hold and release it, each followed by a frame.
  std::string PressKey(const std::vector<std::string>& w) {
    const bool oneWay = w.size() == 3 && (w[2] == "down" || w[2] == "up");
    if (w.size() != 2 && !oneWay) return Usage("key NAME [down|up]");
    const std::optional<Key> key = KeyFromName(w[1]);
    if (!key) return "no key is named \"" + w[1] + "\"";
    auto* keys = engine_.FindService<KeyQueue>();
    if (!keys) return "key needs a KeyQueue service in the engine";
    if (oneWay) {
      keys->Push({*key, w[2] == "down"});
      runner_.RunFrames(1);
      return {};
    }
    keys->Push({*key, true});
    runner_.RunFrames(1);
    keys->Push({*key, false});
    runner_.RunFrames(1);
    return {};
  }

  std::string Usage(const char* usage) const { return std::string("usage: ") + usage; }

  std::string RunCommand(const std::vector<std::string>& w, const std::string& line) {
    const std::string& command = w[0];
    if (command == "scene") {
      if (w.size() != 2) return Usage("scene NAME");
      if (!engine_.scenes().LoadSceneNow(w[1])) return "scene \"" + w[1] + "\" could not be loaded";
      return {};
    }
    if (command == "frames") {
      const auto count = w.size() == 2 ? ParseCount(w[1]) : std::nullopt;
      if (!count) return Usage("frames N (a whole number, 0 or more)");
      runner_.RunFrames(*count);
      return {};
    }
    if (command == "seconds") {
      const auto seconds = w.size() == 2 ? ParseNumber(w[1]) : std::nullopt;
      if (!seconds || *seconds < 0.0) return Usage("seconds S (0 or more)");
      runner_.RunSeconds(*seconds);
      return {};
    }
    if (command == "step") {
      const auto step = w.size() == 2 ? ParseNumber(w[1]) : std::nullopt;
      if (!step || *step <= 0.0) return Usage("step SECONDS (more than 0)");
      runner_.SetStep(static_cast<float>(*step));
      return {};
    }
    if (command == "timescale") {
      const auto scale = w.size() == 2 ? ParseNumber(w[1]) : std::nullopt;
      if (!scale || *scale < 0.0) return Usage("timescale X (0 or more)");
      engine_.clock().SetTimeScale(static_cast<float>(*scale));
      return {};
    }
    if (command == "tap") {
      if (w.size() == 3) {
        const auto x = ParseNumber(w[1]);
        const auto y = ParseNumber(w[2]);
        if (x && y) return Tap({static_cast<float>(*x), static_cast<float>(*y)});
      }
      if (w.size() != 2) return Usage("tap PATH | tap X Y");
      Node* node = FindNode(w[1]);
      if (!node) return "no node at \"" + w[1] + "\"";
      if (!node->activeInHierarchy()) return "\"" + w[1] + "\" is not active";
      return Tap(ScreenPointOf(*node));
    }
    if (command == "key") return PressKey(w);
    if (command == "press") {
      if (w.size() != 2) return Usage("press PATH");
      Node* node = FindNode(w[1]);
      if (!node) return "no node at \"" + w[1] + "\"";
      if (!node->activeInHierarchy()) return "\"" + w[1] + "\" is not active";
      for (const auto& component : node->components()) {
        if (auto* pressable = dynamic_cast<Pressable*>(component.get())) {
          if (!pressable->Press()) return "\"" + w[1] + "\" did not take the press";
          runner_.RunFrames(1);
          return {};
        }
      }
      return "\"" + w[1] + "\" has nothing to press";
    }
    if (command == "print") {
      if (w.size() != 2) return Usage("print PATH");
      Node* node = FindNode(w[1]);
      if (!node) return "no node at \"" + w[1] + "\"";
      PrintNodeTree(*node, engine_.registry(), out_);
      return {};
    }
    if (command == "echo") {
      out_ << RestOfLine(line, 1) << '\n';
      return {};
    }
    if (command == "expect") return Expect(w, line);
    if (extension_) {
      if (std::optional<std::string> result = extension_(w)) return *result;
    }
    return "unknown command \"" + command + "\"";
  }

  std::string Expect(const std::vector<std::string>& w, const std::string& line) {
    if (w.size() < 2) {
      return Usage("expect active|inactive|exists|missing PATH, expect children PATH N, expect component PATH TYPE, "
                   "expect scene NAME, expect log TEXT");
    }
    const std::string& what = w[1];
    if (what == "log") {
      const std::string text = RestOfLine(line, 2);
      for (const std::string& logged : logLines_) {
        if (logged.find(text) != std::string::npos) return {};
      }
      return "expected a log line containing \"" + text + "\"";
    }
    if (what == "scene") {
      if (w.size() != 3) return Usage("expect scene NAME");
      const std::string& actual = engine_.activeScene().name();
      return actual == w[2] ? std::string() : "expected scene \"" + w[2] + "\", found \"" + actual + "\"";
    }
    if (what == "children") {
      const auto count = w.size() == 4 ? ParseCount(w[3]) : std::nullopt;
      if (!count) return Usage("expect children PATH N");
      Node* node = FindNode(w[2]);
      if (!node) return "no node at \"" + w[2] + "\"";
      if (node->childCount() == *count) return {};
      return "expected " + w[3] + " children under \"" + w[2] + "\", found " + std::to_string(node->childCount());
    }
    if (what == "component") {
      if (w.size() != 4) return Usage("expect component PATH TYPE");
      Node* node = FindNode(w[2]);
      if (!node) return "no node at \"" + w[2] + "\"";
      for (const auto& component : node->components()) {
        if (!component->destructionPending() && engine_.registry().NameOf(*component) == w[3]) return {};
      }
      return "expected a " + w[3] + " on \"" + w[2] + "\"";
    }
    if (w.size() != 3) return Usage("expect active|inactive|exists|missing PATH");
    Node* node = FindNode(w[2]);
    if (what == "exists") return node ? std::string() : "expected a node at \"" + w[2] + "\"";
    if (what == "missing") return node ? "expected no node at \"" + w[2] + "\"" : std::string();
    if (what == "active" || what == "inactive") {
      if (!node) return "no node at \"" + w[2] + "\"";
      const bool wanted = what == "active";
      if (node->activeInHierarchy() == wanted) return {};
      return "expected \"" + w[2] + "\" to be " + what;
    }
    return "unknown expectation \"" + what + "\"";
  }

  Engine& engine_;
  HeadlessRunner runner_;
  std::ostream& out_;
  const DriverExtension& extension_;
  LogSink previousSink_;
  std::vector<std::string> logLines_;
};

}  // namespace

int RunDriverScript(Engine& engine, std::istream& script, std::ostream& out, const DriverExtension& extension) {
  Driver driver(engine, out, extension);
  return driver.Run(script);
}

}  // namespace velmora::platform
