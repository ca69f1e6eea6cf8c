#pragma once

#include <string>

#include "platform/render/graphic.h"
#include "platform/render/text_layout.h"

namespace velmora::platform {

enum class VerticalAlignment { Top, Middle, Bottom };

// A text drawn in its node's UI rectangle (on a canvas) or, without one, centred on the node in
// the world with `worldWidth` design pixels to wrap in. Line feeds in the text break lines;
// with `wrap` the text also breaks where it would leave the box.
class TextLabel : public Graphic {
 public:
  std::string text;
  int fontSize = 32;
  TextAlignment alignment = TextAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool wrap = true;
  float lineSpacing = 1.0f;
  float worldWidth = 0.0f;
  int sortingOrder = 0;
};

}  // namespace velmora::platform
