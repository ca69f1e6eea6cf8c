#include "platform/render/presented_frame.h"

#include <algorithm>

namespace velmora::platform {
namespace {

bool SameText(const std::string* a, const std::string* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return *a == *b;
}

// Every field counts, whatever the kind: a field a kind ignores only costs a redraw.
bool LooksTheSame(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.color == b.color && a.texture == b.texture && a.source == b.source &&
         a.center == b.center && a.size == b.size && a.angle == b.angle && a.flipX == b.flipX &&
         a.flipY == b.flipY && SameText(a.text, b.text) && a.style == b.style && a.box == b.box &&
         a.verticalAnchor == b.verticalAnchor && a.clipped == b.clipped && a.clip == b.clip;
}

}  // namespace

bool PresentedFrame::Matches(const DrawList& list) const {
  return remembered_ && std::equal(list.begin(), list.end(), items_.begin(), items_.end(), LooksTheSame);
}

void PresentedFrame::Remember(const DrawList& list) {
  items_ = list;
  texts_.clear();
  for (DrawItem& item : items_) {
    if (item.text == nullptr) continue;
    texts_.push_back(*item.text);
    item.text = &texts_.back();
  }
  remembered_ = true;
}

}  // namespace velmora::platform
