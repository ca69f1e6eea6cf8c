#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node.h"
#include "platform/scene/pressable.h"

namespace velmora::platform::testing {

// Records lifecycle calls as "label:Hook" into a journal shared by the test.
class Recorder : public Component {
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  std::vector<std::string>* journal_ = nullptr;
  std::string label_;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) {
    if (journal_) journal_->push_back(label_ + ":" + hook);
  }
};

// A component with one field of every kind the registry reads.
class Probe : public Component {
 public:
  bool flag = false;
  int count = 7;
  float speed = 1.5f;
  std::string label = "default";
  Vec2 offset;
  Vec3 target;
  Color tint;
  std::vector<int> numbers;
  std::vector<std::string> words;
  std::vector<bool> switches;
  Ref<Node> buddy;
  Ref<Probe> partner;
  std::vector<Ref<Node>> group;
  TemplateRef spawn;
  std::string custom;

  // What Awake saw, to show that fields and references are in place before it runs.
  bool buddySetAtAwake = false;

 protected:
  void Awake() override { buddySetAtAwake = buddy.IsSet(); }
};

// A component type registered without a Probe field, for wrong-type references.
class Plain : public Component {};

// A stand-in for a UI button: counts presses, refuses them while `locked`.
class Clicker : public Component, public Pressable {
 public:
  bool locked = false;
  int presses = 0;

  bool Press() override {
    if (locked) return false;
    ++presses;
    return true;
  }
};

// Looks for a node by path in Awake, to show what exists by then.
class Seeker : public Component {
 public:
  std::string path;
  bool foundAtAwake = false;

 protected:
  void Awake() override { foundAtAwake = engine().Find(path) != nullptr; }
};

// The test templates' component types and their layer "Room" (8).
inline void RegisterTestComponents(ComponentRegistry& registry) {
  registry.NameLayer(8, "Room");
  registry.Register<Probe>("Probe")
      .Field("flag", &Probe::flag)
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("target", &Probe::target)
      .Field("tint", &Probe::tint)
      .Field("numbers", &Probe::numbers)
      .Field("words", &Probe::words)
      .Field("switches", &Probe::switches)
      .Field("buddy", &Probe::buddy)
      .Field("partner", &Probe::partner)
      .Field("group", &Probe::group)
      .Field("spawn", &Probe::spawn)
      .FieldFn("custom", [](Probe& probe, const nlohmann::json& j, FieldContext& ctx) {
        if (!j.is_object() || !j.contains("a") || !j.contains("b")) {
          ctx.Error("expected {\"a\": ..., \"b\": ...}");
          return;
        }
        probe.custom = j["a"].dump() + "+" + j["b"].dump();
      });
  registry.Register<Plain>("Plain");
  registry.Register<Recorder>("Recorder");
  registry.Register<Seeker>("Seeker").Field("path", &Seeker::path);
  registry.Register<Clicker>("Clicker").Field("locked", &Clicker::locked);
}

}  // namespace velmora::platform::testing
