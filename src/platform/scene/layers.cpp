/*
 * Keeps a fixed table of layer names in which an empty string marks an unnamed layer. Once set, a
 * name stays with its index, and no two layers share one.
 */
#include "platform/scene/layers.h"

#include "platform/core/log.h"

namespace velmora::platform {

LayerNames::LayerNames() {
  names_[kDefaultLayer] = "Default";
  names_[kUiLayer] = "UI";
}

bool LayerNames::Name(int layer, std::string_view name) {
  const std::string quoted = "\"" + std::string(name) + "\"";
  if (layer < 0 || layer >= kLayerCount) {
    LogError("Layer " + quoted + ": index " + std::to_string(layer) + " is not a layer (0-31)");
    return false;
  }
  if (name.empty()) {
    LogError("Layer " + std::to_string(layer) + ": a layer name cannot be empty");
    return false;
  }
  // The layer's own name is compared before the search for duplicates, which would otherwise find
  // this same layer and refuse it. With the built-in names, (7, "UI") is refused because layer 5
  // has it.
  const std::string& current = names_[static_cast<std::size_t>(layer)];
  if (current == name) return true;
  if (!current.empty()) {
    LogError("Layer " + quoted + ": layer " + std::to_string(layer) + " is already \"" + current + "\"");
    return false;
  }
  if (const int other = FromName(name); other >= 0) {
    LogError("Layer " + quoted + ": the name is already layer " + std::to_string(other));
    return false;
  }
  names_[static_cast<std::size_t>(layer)] = std::string(name);
  return true;
}

int LayerNames::FromName(std::string_view name) const {
  // Without this check the empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

// The view points into the table, so it must not outlive it.
std::string_view LayerNames::NameOf(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return names_[static_cast<std::size_t>(layer)];
}

}  // namespace velmora::platform
