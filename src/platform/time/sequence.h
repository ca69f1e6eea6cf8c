#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace velmora::platform {

// What a running sequence waits for before its next step.
struct SequenceWait {
  enum class Kind { None, Seconds, UnscaledSeconds, Frames, Until, Child };

  Kind kind = Kind::None;
  double remaining = 0.0;  // seconds or frames still to wait
  std::function<bool()> until;
  std::coroutine_handle<> child;
  bool armed = false;          // the runner has seen this wait and noted its start frame
  long long startFrame = 0;    // waits count only frames after the one they began in
};

// A timed sequence: a coroutine that runs in steps across frames.
//
//   Sequence Blink(Image& image) {
//     for (;;) { image.Toggle(); co_await WaitSeconds(0.6f); }
//   }
//
// Started on a component with StartSequence (see sequence_runner.h). A sequence can wait game
// time (WaitSeconds, scaled by the clock's time scale), real time (WaitSecondsUnscaled), frames
// (WaitFrames), a condition (WaitUntil) or another sequence (co_await Inner()). Every wait lasts
// at least until the next frame.
class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Steps run game code that does not throw; a throw is a programming fault.
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

// co_await on a sequence runs it as a nested step of the awaiting one.
struct SequenceChildAwaiter {
  Sequence child;
  bool await_ready() const noexcept { return child.done(); }
  void await_suspend(Sequence::Handle parent) noexcept {
    parent.promise().wait = SequenceWait{};
    parent.promise().wait.kind = SequenceWait::Kind::Child;
    parent.promise().wait.child = child.handle();
  }
  void await_resume() const noexcept {}
};
inline SequenceChildAwaiter operator co_await(Sequence&& child) noexcept {
  return SequenceChildAwaiter{std::move(child)};
}

namespace sequence_detail {

struct WaitAwaiter {
  SequenceWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter MakeWait(SequenceWait::Kind kind, double amount, std::function<bool()> until = {}) {
  SequenceWait wait;
  wait.kind = kind;
  wait.remaining = amount;
  wait.until = std::move(until);
  return WaitAwaiter{std::move(wait)};
}

}  // namespace sequence_detail

// Game time: stands still while the time scale is 0.
inline auto WaitSeconds(float seconds) {
  return sequence_detail::MakeWait(SequenceWait::Kind::Seconds, seconds);
}
// Real time, whatever the time scale.
inline auto WaitSecondsUnscaled(float seconds) {
  return sequence_detail::MakeWait(SequenceWait::Kind::UnscaledSeconds, seconds);
}
// WaitFrames(1) resumes on the next frame.
inline auto WaitFrames(int frames) {
  return sequence_detail::MakeWait(SequenceWait::Kind::Frames, frames < 1 ? 1 : frames);
}
// Checked once per frame from the next frame on.
inline auto WaitUntil(std::function<bool()> condition) {
  return sequence_detail::MakeWait(SequenceWait::Kind::Until, 0.0, std::move(condition));
}

}  // namespace velmora::platform
