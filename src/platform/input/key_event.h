#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::platform {

// The keys the engine reports. It gives them no meaning: the game maps them to what they do.
// Escape is also the back key (AppServices::backKeyDown), as the phone's back button.
enum class Key {
  Left, Right, Up, Down, Enter, Space, Tab, Escape, Backspace,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Z) + 1;

// The key's name in driver scripts and logs: "Left", "Enter", "Tab", "1", "M".
std::string KeyName(Key key);
// The key of a name; letters in either case. Nothing for a name no key has.
std::optional<Key> KeyFromName(std::string_view name);
// The key of the digit 0..9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }

// A key going down or coming up. Backends report no repeats of a held key.
struct KeyEvent {
  Key key = Key::Enter;
  bool down = true;
};

// Where backends (the desktop window, the scripted driver) leave key events between frames, as
// InputQueue holds pointer events. An engine service; the runtime's input system takes them at
// the start of each frame.
class KeyQueue {
 public:
  void Push(KeyEvent event) { pending_.push_back(event); }
  bool empty() const { return pending_.empty(); }

  // Moves every pending event into `into` (cleared first), oldest first, keeping both buffers.
  void TakePending(std::vector<KeyEvent>& into) {
    into.clear();
    std::swap(into, pending_);
  }

 private:
  std::vector<KeyEvent> pending_;
};

}  // namespace velmora::platform
