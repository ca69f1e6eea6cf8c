#pragma once

#include <bitset>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/engine.h"
#include "platform/input/key_event.h"
#include "platform/input/pointer_event.h"

namespace velmora::platform {

class AppServices;
class GestureService;
class InputQueue;
class UiPointerDispatcher;

// FramePhase::Input: takes the key events that arrived since the last frame (an Escape going
// down is the back key), starts the frame of the app services (the back key), then hands every
// pointer event that arrived since the last frame first to the UI dispatcher, then to the
// gesture service. Both see every event: the game decides itself whether a touch on the view
// lies under the interface.
//
// It also keeps what happened this frame for components that poll (engine.Service<InputSystem>()
// in Update): reading takes nothing away from the UI dispatcher or the gesture handlers, which
// get the same presses as always, and a press counts wherever it lands. The answers hold from
// this frame's Input phase to the next one's.
class InputSystem : public FrameSystem {
 public:
  InputSystem(InputQueue& queue, KeyQueue& keys, UiPointerDispatcher& ui, GestureService& gestures, AppServices& app)
      : queue_(queue), keys_(keys), ui_(ui), gestures_(gestures), app_(app) {}

  void Tick(Engine& engine) override;

  // Whether a pointer went down this frame, and how many presses there were.
  bool pointerWentDown() const { return pointerDownCount_ > 0; }
  int pointerDownCount() const { return pointerDownCount_; }
  // Where the first press of this frame went down, in design-screen pixels (origin top-left,
  // y down); (0, 0) in a frame without one.
  Vec2 pointerDownScreen() const { return pointerDownScreen_; }
  // How many pointers (the mouse button, fingers) are held down now.
  int pointersHeld() const { return static_cast<int>(heldPointers_.size()); }
  // Whether the back key (Escape on the desktop) went down: AppServices::backKeyDown().
  bool backKeyWentDown() const;

  // Whether the key went down this frame (a press and release within one frame counts), and
  // whether it is held down now.
  bool keyWentDown(Key key) const { return keysDown_.test(Index(key)); }
  bool keyHeld(Key key) const { return keysHeld_.test(Index(key)); }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void TakeKeys();
  void TrackPointer(const PointerEvent& event);

  InputQueue& queue_;
  KeyQueue& keys_;
  UiPointerDispatcher& ui_;
  GestureService& gestures_;
  AppServices& app_;
  std::vector<PointerEvent> events_;
  std::vector<KeyEvent> keyEvents_;
  std::vector<int> heldPointers_;
  std::bitset<kKeyCount> keysDown_;
  std::bitset<kKeyCount> keysHeld_;
  int pointerDownCount_ = 0;
  Vec2 pointerDownScreen_;
};

}  // namespace velmora::platform
