/*
 * Judges one expectation line of a script against the engine's present state. CheckExpectation
 * builds a short-lived Expectation, whose Check picks a method by the second word; that method
 * looks up the node where one is needed and compares. The result travels as a string: empty when
 * the expectation holds, otherwise a usage hint or a sentence saying what was wanted. Nothing here
 * runs a frame, so a script must run the frames it needs beforehand.
 */
#include "platform/backend/headless/driver_expect.h"

#include "platform/backend/headless/driver_words.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

constexpr const char* kUsage =
    "expect active|inactive|exists|missing|visible|hidden PATH, expect children PATH N, "
    "expect component PATH TYPE, expect text PATH [TEXT], expect text-contains PATH TEXT, "
    "expect sprite PATH [NAME], expect scene NAME, expect log TEXT";

// A script writes a label's line feed as "\n" and a backslash as "\\".
std::string Unescaped(const std::string& written) {
  std::string text;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Only these two pairs are special; a backslash before another character, or at the end, stays
    // as written. Taking pairs from the left turns \\n into a backslash and an n, not a line feed.
    if (written[i] == '\\' && i + 1 < written.size() && (written[i + 1] == 'n' || written[i + 1] == '\\')) {
      text += written[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      text += written[i];
    }
  }
  return text;
}

// The other way, so that a problem shows the text as a script would write it.
std::string Escaped(const std::string& text) {
  std::string written;
  for (char c : text) {
    if (c == '\n') {
      written += "\\n";
    } else if (c == '\\') {
      written += "\\\\";
    } else {
      written += c;
    }
  }
  return written;
}

// Keeps a problem on one output line even when a label's text has several.
std::string Quoted(const std::string& text) { return "\"" + Escaped(text) + "\""; }

// What a frame draws of the node: an enabled picture with a sprite or a label with text, whose
// colour is not wholly transparent. Covering and clipping are not considered.
bool DrawsSomething(const Node& node) {
  for (const auto& component : node.components()) {
    // A component awaiting destruction is still in the list, so it has to be passed over here.
    if (component->destructionPending() || !component->enabled()) continue;
    if (const auto* picture = dynamic_cast<const SpriteGraphic*>(component.get())) {
      if (picture->sprite() && picture->color.a > 0.0f) return true;
    } else if (const auto* label = dynamic_cast<const TextLabel*>(component.get())) {
      if (!label->text.empty() && label->color.a > 0.0f) return true;
    }
  }
  return false;
}

// Holds references to the caller's words and lines, so it must not outlive the CheckExpectation
// call. w_[0] is "expect", w_[1] the kind and, for the kinds that look at a node, w_[2] the path.
class Expectation {
 public:
  Expectation(Engine& engine, const std::vector<std::string>& words, const std::string& line,
              const std::vector<std::string>& logLines)
      : engine_(engine), w_(words), line_(line), logLines_(logLines) {}

  std::string Check() const {
    if (w_.size() < 2) return Usage(kUsage);
    const std::string& what = w_[1];
    if (what == "log") return Log();
    if (what == "scene") return Scene();
    if (what == "children") return Children();
    if (what == "component") return OfComponent();
    if (what == "text" || what == "text-contains") return Text(what == "text-contains");
    if (what == "sprite") return OfSprite();
    if (what == "exists" || what == "missing") return Presence(what == "exists");
    if (what == "active" || what == "inactive" || what == "visible" || what == "hidden") return State(what);
    return "unknown expectation \"" + what + "\"";
  }

 private:
  // Callers check the size of w_ first, since w_[2] is read without a test.
  Node* Find() const { return FindScriptNode(engine_, w_[2]); }
  std::string NoNode() const { return "no node at \"" + w_[2] + "\""; }

  std::string Log() const {
    const std::string text = RestOfLine(line_, 2);
    // One matching line since the script began is enough, so a message logged long ago can satisfy
    // a later check.
    for (const std::string& logged : logLines_) {
      if (logged.find(text) != std::string::npos) return {};
    }
    return "expected a log line containing \"" + text + "\"";
  }

  std::string Scene() const {
    if (w_.size() != 3) return Usage("expect scene NAME");
    const std::string& actual = engine_.activeScene().name();
    return actual == w_[2] ? std::string() : "expected scene \"" + w_[2] + "\", found \"" + actual + "\"";
  }

  std::string Children() const {
    // A wrong number of words and an unreadable number both end as an empty count, and so in the
    // usage text.
    const auto count = w_.size() == 4 ? ParseCount(w_[3]) : std::nullopt;
    if (!count) return Usage("expect children PATH N");
    Node* node = Find();
    if (!node) return NoNode();
    if (node->childCount() == *count) return {};
    return "expected " + w_[3] + " children under \"" + w_[2] + "\", found " + std::to_string(node->childCount());
  }

  std::string OfComponent() const {
    if (w_.size() != 4) return Usage("expect component PATH TYPE");
    Node* node = Find();
    if (!node) return NoNode();
    for (const auto& component : node->components()) {
      if (!component->destructionPending() && engine_.registry().NameOf(*component) == w_[3]) return {};
    }
    return "expected a " + w_[3] + " on \"" + w_[2] + "\"";
  }

  // The node's first text label: its whole text, or a part of it.
  std::string Text(bool part) const {
    // TEXT may be left out for "text" but not for "text-contains", where an empty wanted text
    // would match every label.
    if (w_.size() < 3 || (part && w_.size() < 4)) {
      return Usage("expect text PATH [TEXT], expect text-contains PATH TEXT");
    }
    Node* node = Find();
    if (!node) return NoNode();
    const auto* label = node->GetComponent<TextLabel>();
    if (!label) return "\"" + w_[2] + "\" has no text label";
    // Taken from the raw line rather than the split words, then unescaped, so a script can ask for
    // a text with several lines.
    const std::string wanted = Unescaped(RestOfLine(line_, 3));
    if (part ? label->text.find(wanted) != std::string::npos : label->text == wanted) return {};
    return "expected the text of \"" + w_[2] + "\" " + (part ? "to contain " : "to be ") + Quoted(wanted) +
           ", found " + Quoted(label->text);
  }

  // The sprite the node's first picture (a sprite renderer or a UI image) shows.
  std::string OfSprite() const {
    if (w_.size() != 3 && w_.size() != 4) return Usage("expect sprite PATH [NAME]");
    Node* node = Find();
    if (!node) return NoNode();
    const auto* picture = node->GetComponent<SpriteGraphic>();
    if (!picture) return "\"" + w_[2] + "\" has no picture";
    // Without NAME the picture is expected to show no sprite, which is compared as an empty name.
    const std::string wanted = w_.size() == 4 ? w_[3] : std::string();
    const std::string& shown = picture->spriteName();
    if (shown == wanted) return {};
    const auto named = [](const std::string& name) {
      return name.empty() ? std::string("no sprite") : "sprite \"" + name + "\"";
    };
    return "expected \"" + w_[2] + "\" to show " + named(wanted) + ", found " + named(shown);
  }

  std::string Presence(bool wanted) const {
    if (w_.size() != 3) return Usage(kUsage);
    // Compares two truth values: "missing" passes false and holds exactly when the lookup gives
    // null.
    if (wanted == (Find() != nullptr)) return {};
    return wanted ? "expected a node at \"" + w_[2] + "\"" : "expected no node at \"" + w_[2] + "\"";
  }

  std::string State(const std::string& what) const {
    if (w_.size() != 3) return Usage(kUsage);
    Node* node = Find();
    if (!node) return NoNode();
    const bool active = node->activeInHierarchy();
    // The node has to exist for all four kinds, so "hidden" fails on a path that leads nowhere. An
    // active node that draws nothing is "active" and "hidden" at once.
    const bool holds = what == "active"     ? active
                       : what == "inactive" ? !active
                       : what == "visible"  ? active && DrawsSomething(*node)
                                            : !(active && DrawsSomething(*node));
    return holds ? std::string() : "expected \"" + w_[2] + "\" to be " + what;
  }

  Engine& engine_;
  const std::vector<std::string>& w_;
  const std::string& line_;
  const std::vector<std::string>& logLines_;
};

}  // namespace

std::string CheckExpectation(Engine& engine, const std::vector<std::string>& words, const std::string& line,
                             const std::vector<std::string>& logLines) {
  return Expectation(engine, words, line, logLines).Check();
}

}  // namespace velmora::platform
