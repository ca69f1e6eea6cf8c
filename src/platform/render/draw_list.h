#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/text_layout.h"
#include "platform/render/texture.h"

namespace velmora::platform {

// How a label is set: what the text cache keys on, with the colour left out (it tints).
struct TextStyle {
  int pixelSize = 32;
  float boxWidth = 0.0f;  // wrap width in pixels; 0 keeps each line whole
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1.0f;  // multiple of the font's line height

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One thing to draw, in design-screen pixels (origin top-left, y down), in drawing order.
struct DrawItem {
  enum class Kind { Sprite, Text, Fill };

  Kind kind = Kind::Sprite;
  Color color;
  // Sprite: `source` of `texture` drawn with its centre at `center`, `size` big, turned
  // `angle` degrees clockwise. Fill: the rectangle `box` in `color`.
  const Texture* texture = nullptr;
  Rect source;
  Vec2 center;
  Vec2 size;
  float angle = 0.0f;
  bool flipX = false;
  bool flipY = false;
  // Text: `text` set in `style` inside `box`; `verticalAnchor` 0 top, 0.5 middle, 1 bottom.
  const std::string* text = nullptr;
  TextStyle style;
  Rect box;
  float verticalAnchor = 0.0f;
  // With `clipped`, only the part inside `clip` shows (a scroll view's viewport).
  bool clipped = false;
  Rect clip;
};

using DrawList = std::vector<DrawItem>;

}  // namespace velmora::platform
