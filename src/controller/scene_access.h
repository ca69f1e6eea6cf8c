#pragma once

#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace velmora {

// A node or component that is there to use: set, and not waiting to be destroyed. A node whose
// destruction was requested this frame reads as gone, as the game expects of a destroyed node.
template <class T>
T* Live(const platform::Ref<T>& ref) {
  T* target = ref.get();
  return target && !target->isDestroying() ? target : nullptr;
}

inline bool IsShown(const platform::Node* node) { return node && node->activeSelf(); }
template <class T>
bool IsShown(const platform::Ref<T>& ref) {
  return IsShown(Live(ref));
}

inline void Show(platform::Node* node, bool shown) {
  if (node && node->activeSelf() != shown) node->SetActive(shown);
}
template <class T>
void Show(const platform::Ref<T>& ref, bool shown) {
  Show(Live(ref), shown);
}

// The child at `path` below `node`, or nothing.
inline platform::Node* ChildAt(const platform::Node* node, std::string_view path) {
  return node ? node->Find(path) : nullptr;
}

// The sprite name a node shows: its sprite renderer's, else its UI image's; empty with neither.
std::string_view PictureName(const platform::Node& node);
// The same, looking at the UI image first (the remark lookup of popup pictures).
std::string_view ImagePictureName(const platform::Node& node);

// Sets the colour of the node's picture: its sprite renderer, else its UI image. False when it
// has neither.
bool SetPictureColor(platform::Node& node, platform::Color color);

}  // namespace velmora
