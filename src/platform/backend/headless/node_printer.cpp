/*
 * Prints a node tree depth first, a parent before its children and siblings in child order, with
 * the registry supplying component names.
 */
#include "platform/backend/headless/node_printer.h"

#include "platform/scene/component_registry.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

void PrintLine(const Node& node, const ComponentRegistry& registry, std::ostream& out, int depth) {
  // Depth 2 gives four spaces. The position is local to the parent, and the flag is the node's
  // own, so a child can read "active" under an inactive parent.
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << node.name() << ' '
      << (node.activeSelf() ? "active" : "inactive") << " (" << node.localPosition.x << ", " << node.localPosition.y
      << ", " << node.localPosition.z << ')';
  // A node without components gets no brackets at all.
  if (!node.components().empty()) {
    out << " [";
    bool first = true;
    for (const auto& component : node.components()) {
      if (!first) out << ", ";
      first = false;
      out << registry.NameOf(*component);
      if (!component->enabled()) out << " (disabled)";
    }
    out << ']';
  }
  out << '\n';
  for (int i = 0; i < node.childCount(); ++i) PrintLine(*node.child(i), registry, out, depth + 1);
}

}  // namespace

void PrintNodeTree(const Node& node, const ComponentRegistry& registry, std::ostream& out) {
  PrintLine(node, registry, out, 0);
}

}  // namespace velmora::platform
