/*
 * Provides a component that logs its own lifecycle. Each overridden hook passes its name to one
 * helper, which appends to a journal shared between recorders, so the order of entries shows the
 * order of calls across nodes.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace velmora::platform::testing {

// Writes every lifecycle call as "label:Hook" into a shared journal.
class Recorder : public Component {
 public:
  Recorder() = default;
  // The journal is borrowed, not owned; it must outlive the component, because OnDestroy writes to
  // it too.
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
    // Without a journal, as after default construction, the hooks do nothing. Label "a" and hook
    // "Awake" give "a:Awake".
    if (journal_) journal_->push_back(label_ + ":" + hook);
  }
};

}  // namespace velmora::platform::testing
