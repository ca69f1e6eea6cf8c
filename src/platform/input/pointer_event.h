#pragma once

#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

// One raw pointer (mouse or finger) change, in design-screen pixels (origin top-left, y down).
struct PointerEvent {
  enum class Kind { Down, Move, Up };

  Kind kind = Kind::Down;
  Vec2 screen;
  int pointerId = 0;
};

// Where backends (the desktop window, the scripted test driver) leave pointer events between
// frames. An engine service; the runtime's input system takes everything pending at the start
// of each frame and hands it to the UI dispatcher and the gesture service.
class InputQueue {
 public:
  void Push(PointerEvent event) { pending_.push_back(event); }
  bool empty() const { return pending_.empty(); }
  std::size_t size() const { return pending_.size(); }

  // Moves every pending event into `into` (which is cleared first), oldest first. Swapping keeps
  // both buffers' capacity, so a steady stream of events allocates nothing.
  void TakePending(std::vector<PointerEvent>& into) {
    into.clear();
    std::swap(into, pending_);
  }

 private:
  std::vector<PointerEvent> pending_;
};

}  // namespace velmora::platform
