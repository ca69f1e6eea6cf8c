#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/sequence.h"

namespace velmora::platform {

using SequenceId = std::uint64_t;

// Runs the timed sequences of all components, in FramePhase::Sequences on the engine clock.
//
// A sequence belongs to the component it was started on. It runs at once up to its first wait,
// then advances one step whenever its wait is over. It ends when it returns, when it is stopped,
// or when its component or the component's node is destroyed (from the moment destruction is
// requested). While the component's node is inactive in the hierarchy the sequence is held:
// its waits do not count down and it resumes where it was when the node is active again.
class SequenceRunner : public FrameSystem {
 public:
  explicit SequenceRunner(Engine& engine) : engine_(engine) {}
  ~SequenceRunner() override;

  // Starts `sequence` on `owner`; a name lets it be stopped by name later. Returns 0 when the
  // sequence ended before its first wait.
  SequenceId Start(Component& owner, Sequence sequence, std::string name = {});
  // Calls `action` once after `seconds` of game time (a sequence of one wait).
  SequenceId InvokeAfter(Component& owner, float seconds, std::function<void()> action,
                         std::string name = {});

  void Stop(SequenceId id);
  // Stops every sequence of that name on `owner`.
  void Stop(const Component& owner, std::string_view name);
  void StopAll(const Component& owner);

  bool IsRunning(SequenceId id) const;
  bool IsRunning(const Component& owner, std::string_view name) const;
  int runningCount() const;

  void Tick(Engine& engine) override;

 private:
  struct Entry {
    SequenceId id = 0;
    Ref<Component> owner;
    std::string name;
    Sequence sequence;
    bool stopped = false;
  };

  bool OwnerGone(const Entry& entry) const;
  // Advances as far as the waits allow; true once the sequence has finished.
  bool Drive(Sequence::Handle handle, bool countThisFrame);
  void Arm(SequenceWait& wait);
  void RemoveFinished();

  Engine& engine_;
  std::vector<Entry> entries_;
  SequenceId nextId_ = 1;
  int driving_ = 0;  // > 0 while a step runs; removal then waits for the step to end
};

// The runner of the component's engine (installed by InstallRuntime).
SequenceId StartSequence(Component& owner, Sequence sequence, std::string name = {});
void StopSequence(Component& owner, std::string_view name);
SequenceId InvokeAfter(Component& owner, float seconds, std::function<void()> action);

}  // namespace velmora::platform
