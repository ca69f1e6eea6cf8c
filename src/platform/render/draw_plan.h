#pragma once

#include <cstdint>
#include <vector>

namespace velmora::platform {

class Camera;
class Component;
class Engine;
class Node;
class RectTransform;

// The scene tree as the renderer walks it, looked up once per shape of the tree
// (Engine::treeVersion): every node of the active and the kept scene in tree order, each with its
// UI box, whether it carries a canvas or clips its children, and its drawn components with their
// kinds resolved; and every camera. A frame then walks flat arrays instead of asking each node
// for its components by type; what changes without changing the shape (active flags, enabled
// components, positions, colours) is still read every frame.
class DrawPlan {
 public:
  enum class PartKind { Particles, Sprite, Label, Image };
  struct Part {
    Component* component;
    PartKind kind;
  };
  struct Entry {
    Node* node;
    const RectTransform* rect;  // null without a UI box
    bool canvas;                // carries a canvas: its subtree is drawn by the canvas pass
    bool clips;                 // cuts its descendants' drawing to its box
    int end;                    // the entry after its subtree
    int firstPart;
    int partCount;
  };
  struct Range {
    int begin;
    int end;
  };

  // Looks the tree up again when its shape changed since the last call.
  void Refresh(Engine& engine);

  const std::vector<Entry>& entries() const { return entries_; }
  const Part* parts(const Entry& entry) const { return parts_.data() + entry.firstPart; }
  // The entries of the scenes' trees, in tree order.
  Range scenes() const { return {0, scenesEnd_}; }
  // The entries of a canvas node's subtree (one outside the scenes is looked up on first demand).
  Range SubtreeOf(Node& node);
  // Every camera of the scenes, active or not, in tree order.
  const std::vector<Camera*>& cameras() const { return cameras_; }

 private:
  void Collect(Node& node);

  std::vector<Entry> entries_;
  std::vector<Part> parts_;
  std::vector<Camera*> cameras_;
  std::vector<std::pair<Node*, int>> canvasEntries_;
  int scenesEnd_ = 0;
  bool collectingScenes_ = false;  // cameras count only in the scenes
  std::uint64_t treeVersion_ = ~std::uint64_t{0};
};

}  // namespace velmora::platform
