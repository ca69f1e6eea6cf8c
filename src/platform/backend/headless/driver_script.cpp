/*
 * Reads a script line by line and acts each command out on the engine. Run splits a line into
 * words, RunCommand matches the first one, and helpers push pointer or key events and let the
 * runner advance frames so the scene can react. A command answers with an empty string on success;
 * the first other answer is written with its line number and ends the script. Meanwhile log
 * messages are collected for "expect log". Engine, output and extension are held by reference and
 * must outlive the driver.
 */
#include "platform/backend/headless/driver_script.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/driver_expect.h"
#include "platform/backend/headless/driver_words.h"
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
#include "platform/scene/scene.h"

namespace velmora::platform {
namespace {

// A drag without a number of frames moves the pointer over this many.
constexpr long long kDefaultDragFrames = 10;

class Driver {
 public:
  Driver(Engine& engine, std::ostream& out, const DriverExtension& extension)
      : engine_(engine), runner_(engine), out_(out), extension_(extension) {
    // The sink is set in the constructor's body, when logLines_ already exists. It captures this,
    // so the driver must stay at one address while the sink is installed. Each message still goes
    // on to the earlier sink, if there was one.
    previousSink_ = SetLogSink([this](LogLevel level, std::string_view message) {
      logLines_.emplace_back(message);
      if (previousSink_) previousSink_(level, message);
    });
  }
  // Without this the installed sink would point into a destroyed driver.
  ~Driver() { SetLogSink(std::move(previousSink_)); }

  int Run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
      // Blank and comment lines count too, so the reported number matches the script's own lines.
      ++number;
      // getline leaves the carriage return of a CRLF file, which would otherwise end up in the
      // line's text.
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
  Node* FindNode(const std::string& path) const { return FindScriptNode(engine_, path); }

  Vec2 ScreenPointOf(const Node& node) const {
    if (const auto* projection = engine_.FindService<ScreenProjection>()) {
      if (auto point = projection->ScreenPointOf(node)) return *point;
    }
    // Reached when there is no projection service or it has no point for this node.
    return WorldToScreen(node.worldPosition().xy(), {0.0f, 0.0f});
  }

  // A press: down, a frame, `moves` moves in even steps toward `to` each followed by a frame, up
  // at `to`, a frame. A tap is a press without moves.
  std::string PointerPress(Vec2 from, Vec2 to, long long moves) {
    auto* queue = engine_.FindService<InputQueue>();
    if (!queue) return "taps and drags need an InputQueue service in the engine";
    queue->Push({PointerEvent::Kind::Down, from, 0});
    // The frame after each event lets the scene see it before the next one is pushed. A press with
    // 10 moves takes 12 frames.
    runner_.RunFrames(1);
    for (long long i = 1; i <= moves; ++i) {
      // With 10 moves the steps are 0.1, 0.2 and so on to 1, so the last move lands on `to` before
      // the release there. With 0 moves the loop is skipped and nothing is divided.
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      queue->Push({PointerEvent::Kind::Move, from + (to - from) * t, 0});
      runner_.RunFrames(1);
    }
    queue->Push({PointerEvent::Kind::Up, to, 0});
    runner_.RunFrames(1);
    return {};
  }
  std::string Tap(Vec2 screen) { return PointerPress(screen, screen, 0); }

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
    // A frame between the two events, so that code polling the keys each frame can see the press
    // before the release.
    runner_.RunFrames(1);
    keys->Push({*key, false});
    runner_.RunFrames(1);
    return {};
  }

  std::string Usage(const char* usage) const { return std::string("usage: ") + usage; }
  // "drag X1 Y1 X2 Y2 [FRAMES]" or "drag PATH X2 Y2 [FRAMES]".
  std::string DragCommand(const std::vector<std::string>& w) {
    const std::string usage = Usage("drag X1 Y1 X2 Y2 [FRAMES] | drag PATH X2 Y2 [FRAMES] (FRAMES 1 or more)");
    // A first argument that parses as a number selects the coordinate form, so a node path that
    // reads as a number cannot be used here.
    const bool fromPath = w.size() > 1 && !ParseNumber(w[1]);
    const std::size_t first = fromPath ? 2 : 1;
    // The index just past the coordinates: 5 for "drag 10 20 30 40" and 4 for "drag PATH 30 40".
    // One more word may stand at that index, the frame count.
    const std::size_t end = first + (fromPath ? 2 : 4);
    if (w.size() != end && w.size() != end + 1) return usage;
    std::vector<float> numbers;
    for (std::size_t i = first; i < end; ++i) {
      const auto number = ParseNumber(w[i]);
      if (!number) return usage;
      numbers.push_back(static_cast<float>(*number));
    }
    const auto frames = w.size() == end ? std::optional<long long>(kDefaultDragFrames) : ParseCount(w[end]);
    if (!frames || *frames < 1) return usage;
    // The target is the last pair in both forms, whether `numbers` holds two values or four.
    const Vec2 to{numbers[numbers.size() - 2], numbers.back()};
    if (!fromPath) return PointerPress({numbers[0], numbers[1]}, to, *frames);
    Node* node = FindNode(w[1]);
    if (!node) return "no node at \"" + w[1] + "\"";
    if (!node->activeInHierarchy()) return "\"" + w[1] + "\" is not active";
    return PointerPress(ScreenPointOf(*node), to, *frames);
  }

  std::string RunCommand(const std::vector<std::string>& w, const std::string& line) {
    const std::string& command = w[0];
    if (command == "scene") {
      if (w.size() != 2) return Usage("scene NAME");
      // No frame is run here, so a script adds "frames" when the new scene needs to update.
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
      // Three words whose last two are not both numbers fall through to the usage text below.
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
    if (command == "drag") return DragCommand(w);
    if (command == "press") {
      if (w.size() != 2) return Usage("press PATH");
      Node* node = FindNode(w[1]);
      if (!node) return "no node at \"" + w[1] + "\"";
      if (!node->activeInHierarchy()) return "\"" + w[1] + "\" is not active";
      // Calls the component directly, without pointer events or a screen position. Only the first
      // pressable on the node is asked, and its refusal is the command's problem.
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
      if (w.size() == 1) {
        for (Scene* scene : {&engine_.scenes().activeScene(), &engine_.scenes().keptScene()}) {
          for (const Node* root : scene->roots()) PrintNodeTree(*root, engine_.registry(), out_);
        }
        return {};
      }
      if (w.size() != 2) return Usage("print [PATH]");
      Node* node = FindNode(w[1]);
      if (!node) return "no node at \"" + w[1] + "\"";
      PrintNodeTree(*node, engine_.registry(), out_);
      return {};
    }
    if (command == "echo") {
      out_ << RestOfLine(line, 1) << '\n';
      return {};
    }
    if (command == "expect") return CheckExpectation(engine_, w, line, logLines_);
    if (extension_) {
      // Asked last, so an extension cannot replace a built-in command. An empty optional leaves
      // the command unknown; an empty string inside it means success.
      if (std::optional<std::string> result = extension_(w)) return *result;
    }
    return "unknown command \"" + command + "\"";
  }

  Engine& engine_;
  HeadlessRunner runner_;
  std::ostream& out_;
  const DriverExtension& extension_;
  LogSink previousSink_;
  std::vector<std::string> logLines_;
};

}  // namespace

// Gives 0 when the whole script ran and 1 after the first problem; the driver's destructor puts
// the earlier log sink back in both cases.
int RunDriverScript(Engine& engine, std::istream& script, std::ostream& out, const DriverExtension& extension) {
  Driver driver(engine, out, extension);
  return driver.Run(script);
}

}  // namespace velmora::platform
