#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/render/draw_list.h"

namespace velmora::platform {

// The draw list of the frame a backend last put on screen, texts included, so that a backend can
// leave the screen as it is while nothing would look different (an idle screen costs no drawing).
// A draw list points into the scene; this keeps its own copy of every text, so a label whose
// text changed in place still counts as a change.
class PresentedFrame {
 public:
  // True when `list` draws exactly what was remembered; false before anything was.
  bool Matches(const DrawList& list) const;
  // Where `list` looks different from the remembered frame, on the design screen: the bounds of
  // the items between the lists' common start and common end, in both lists. Empty when nothing
  // differs; nothing when it cannot be told: before anything was remembered, or when a label
  // differs (its words may reach beyond its box).
  std::optional<Rect> ChangedArea(const DrawList& list) const;
  void Remember(const DrawList& list);
  // Forgets the frame, so the next one is drawn whatever it shows (the window was uncovered).
  void Forget() { remembered_ = false; }

 private:
  DrawList items_;
  // Stable addresses for the items' text pointers.
  std::deque<std::string> texts_;
  bool remembered_ = false;
};

}  // namespace velmora::platform
