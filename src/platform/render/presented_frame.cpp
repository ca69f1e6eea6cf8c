/*
 * Tells whether a new draw list would look different from the last one remembered, and where.
 * Remember copies the list with its texts; Matches and ChangedArea compare a new list with that
 * copy item by item. ChangedArea narrows both lists to their differing middle and joins the bounds
 * of the items there.
 */
#include "platform/render/presented_frame.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {
namespace {

// Compares the words, not the addresses, since a remembered item points at its copied text. Null
// equals only null.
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

// What an item covers on the design screen; nothing for a label (its words are not measured here).
std::optional<Rect> Bounds(const DrawItem& item) {
  Rect area;
  switch (item.kind) {
    case DrawItem::Kind::Text: return std::nullopt;
    case DrawItem::Kind::Fill: area = item.box; break;
    // A 30 x 40 picture at any angle but 0 gets half extents of 25, so a 50 x 50 area.
    case DrawItem::Kind::Sprite: {
      // Turned, the picture stays within the circle through its corners.
      const Vec2 half = item.angle == 0.0f ? Vec2{std::abs(item.size.x), std::abs(item.size.y)} * 0.5f
                                           : Vec2{1.0f, 1.0f} * (std::hypot(item.size.x, item.size.y) * 0.5f);
      area = {item.center.x - half.x, item.center.y - half.y, half.x * 2.0f, half.y * 2.0f};
      break;
    }
  }
  if (item.clipped) {
    const float x0 = std::max(area.x, item.clip.x);
    const float y0 = std::max(area.y, item.clip.y);
    const float x1 = std::min(area.x + area.w, item.clip.x + item.clip.w);
    const float y1 = std::min(area.y + area.h, item.clip.y + item.clip.h);
    area = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return area;
}

// An empty rectangle adds nothing, so the empty start value in ChangedArea or an item clipped away
// does not stretch the result.
Rect Union(Rect a, Rect b) {
  if (a.w <= 0.0f || a.h <= 0.0f) return b;
  if (b.w <= 0.0f || b.h <= 0.0f) return a;
  const float x0 = std::min(a.x, b.x);
  const float y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

}  // namespace

bool PresentedFrame::Matches(const DrawList& list) const {
  return remembered_ && std::equal(list.begin(), list.end(), items_.begin(), items_.end(), LooksTheSame);
}

std::optional<Rect> PresentedFrame::ChangedArea(const DrawList& list) const {
  if (!remembered_) return std::nullopt;
  const std::size_t shorter = std::min(list.size(), items_.size());
  std::size_t start = 0;
  while (start < shorter && LooksTheSame(list[start], items_[start])) ++start;
  // With A B C D remembered and A X D now, start and end are both 1, leaving X of the new list and
  // B, C of the old. The limit shorter - start keeps an item out of both runs.
  std::size_t end = 0;  // items alike at the end of both lists
  while (end < shorter - start && LooksTheSame(list[list.size() - 1 - end], items_[items_.size() - 1 - end])) ++end;
  Rect area;
  for (const DrawList* frame : {&list, &items_}) {
    for (std::size_t i = start; i + end < frame->size(); ++i) {
      const std::optional<Rect> bounds = Bounds((*frame)[i]);
      if (!bounds) return std::nullopt;
      area = Union(area, *bounds);
    }
  }
  return area;
}

void PresentedFrame::Remember(const DrawList& list) {
  items_ = list;
  texts_.clear();
  // The copied items still point at the scene's strings, so each text is copied from there before
  // its pointer is moved. Appending to a deque leaves earlier elements in place, which keeps the
  // pointers already set valid.
  for (DrawItem& item : items_) {
    if (item.text == nullptr) continue;
    texts_.push_back(*item.text);
    item.text = &texts_.back();
  }
  remembered_ = true;
}

}  // namespace velmora::platform
