/*
 * Advances coroutine sequences frame by frame on behalf of components. Start runs a sequence up to
 * its first wait and stores it in entries_ if it has more to do; Tick then passes the stored ones
 * to Drive, which checks the current wait and resumes the coroutine when it is over. Stopping
 * marks an entry, and RemoveFinished erases marked entries once driving_ is back to 0. The free
 * functions at the end forward to the runner of the owner's engine.
 */
#include "platform/time/sequence_runner.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

// Float frame times summed in doubles land a hair off the exact total; this keeps 30 frames of
// 1/60 s equal to half a second.
constexpr double kTimeEpsilon = 1e-5;

Sequence CallAfter(float seconds, std::function<void()> action) {
  // Both parameters are held in the coroutine frame, so action stays alive until the wait ends.
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace

SequenceRunner::~SequenceRunner() = default;

SequenceId SequenceRunner::Start(Component& owner, Sequence sequence, std::string name) {
  if (!sequence.valid()) return 0;
  ++driving_;
  // With false, no time, frame or condition wait can end in this call, even one of zero seconds.
  const bool finished = Drive(sequence.handle(), false);
  --driving_;
  if (finished) return 0;
  // Ids begin at 1, which leaves 0 free to mean that nothing was stored.
  const SequenceId id = nextId_++;
  entries_.push_back(Entry{id, Ref<Component>(&owner), std::move(name), std::move(sequence), false});
  return id;
}

SequenceId SequenceRunner::InvokeAfter(Component& owner, float seconds, std::function<void()> action,
                                       std::string name) {
  return Start(owner, CallAfter(seconds, std::move(action)), std::move(name));
}

void SequenceRunner::Stop(SequenceId id) {
  for (Entry& entry : entries_) {
    if (entry.id == id) entry.stopped = true;
  }
  RemoveFinished();
}

void SequenceRunner::Stop(const Component& owner, std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner && entry.name == name) entry.stopped = true;
  }
  RemoveFinished();
}

void SequenceRunner::StopAll(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner) entry.stopped = true;
  }
  RemoveFinished();
}

bool SequenceRunner::IsRunning(SequenceId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == id && !e.stopped && !OwnerGone(e); });
}

bool SequenceRunner::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.owner == &owner && e.name == name && !e.stopped && !OwnerGone(e);
  });
}

int SequenceRunner::runningCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& e) { return !e.stopped && !OwnerGone(e); }));
}

bool SequenceRunner::OwnerGone(const Entry& entry) const {
  const Component* owner = entry.owner.get();
  return owner == nullptr || owner->destructionPending();
}

void SequenceRunner::Tick(Engine&) {
  ++driving_;
  // Sequences started during this pass already ran their first step; they wait for next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.stopped) continue;
    if (OwnerGone(entry)) {
      entry.stopped = true;
      continue;
    }
    if (!entry.owner->node().activeInHierarchy()) continue;
    const Sequence::Handle handle = entry.sequence.handle();
    // The step may call Start and make entries_ reallocate, so the entry is looked up again by
    // index instead of through the reference above. The coroutine frame itself does not move.
    if (Drive(handle, true)) entries_[i].stopped = true;
  }
  --driving_;
  RemoveFinished();
}

void SequenceRunner::Arm(SequenceWait& wait) {
  if (wait.armed) return;
  wait.armed = true;
  wait.startFrame = engine_.clock().frameCount();
}

bool SequenceRunner::Drive(Sequence::Handle handle, bool countThisFrame) {
  const FrameClock& clock = engine_.clock();
  for (;;) {
    if (handle.done()) return true;
    SequenceWait& wait = handle.promise().wait;
    Arm(wait);
    // A wait armed in frame 10 first counts in frame 11: WaitFrames(2) goes to 1 there, reaches 0
    // in frame 12 and resumes.
    const bool newFrame = countThisFrame && clock.frameCount() > wait.startFrame;
    bool over = false;
    switch (wait.kind) {
      // A new sequence carries this default wait, which lets the first pass run its opening step.
      case SequenceWait::Kind::None:
        over = true;
        break;
      case SequenceWait::Kind::Seconds:
      case SequenceWait::Kind::UnscaledSeconds:
        if (newFrame) {
          wait.remaining -= wait.kind == SequenceWait::Kind::Seconds ? clock.deltaTime() : clock.unscaledDeltaTime();
          over = wait.remaining <= kTimeEpsilon;
        }
        break;
      case SequenceWait::Kind::Frames:
        if (newFrame) {
          wait.remaining -= 1.0;
          over = wait.remaining <= 0.0;
        }
        break;
      case SequenceWait::Kind::Until:
        // The condition is not called in the frame the wait began; an empty one counts as met.
        over = newFrame && (!wait.until || wait.until());
        break;
      case SequenceWait::Kind::Child: {
        // The child belongs to the awaiter inside the parent's suspended frame, so its handle
        // stays valid until the parent resumes.
        const auto child = Sequence::Handle::from_address(wait.child.address());
        // The nested sequence starts in the frame it is awaited, like any started sequence.
        over = Drive(child, countThisFrame);
        break;
      }
    }
    if (!over) return false;
    // Cleared before resuming, because the coroutine stores its next wait during resume; clearing
    // afterwards would lose it.
    handle.promise().wait = SequenceWait{};
    // The wait this step ends on is armed in the next pass and counts from the next frame.
    handle.resume();
  }
}

void SequenceRunner::RemoveFinished() {
  // A sequence can stop itself from inside its step; erasing then would destroy a coroutine that
  // is still running and shift the indexes Tick is using.
  if (driving_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
}

SequenceId StartSequence(Component& owner, Sequence sequence, std::string name) {
  return owner.engine().Service<SequenceRunner>().Start(owner, std::move(sequence), std::move(name));
}

void StopSequence(Component& owner, std::string_view name) {
  owner.engine().Service<SequenceRunner>().Stop(owner, name);
}

SequenceId InvokeAfter(Component& owner, float seconds, std::function<void()> action) {
  return owner.engine().Service<SequenceRunner>().InvokeAfter(owner, seconds, std::move(action));
}

}  // namespace velmora::platform
