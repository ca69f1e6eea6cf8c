#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora::platform {

// Collision and drawing layers: 32 of them, by index, of which content may name some.
inline constexpr int kLayerCount = 32;
// The layers the engine itself names and uses.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;

// The names of an engine's layers. The engine names "Default" (0) and "UI" (5); the game names
// the others it uses before it builds templates (one table per component registry, so that
// templates, cameras and hit tests of an engine read the same names).
class LayerNames {
 public:
  LayerNames();

  // Names a layer. Refused, with a log line: an index outside 0..31, a layer that already has
  // another name (the engine's included), a name another layer has, the empty name. Naming a
  // layer again with its own name is fine. True when the layer has that name afterwards.
  bool Name(int layer, std::string_view name);

  // The layer's index, or -1 for a name no layer has.
  int FromName(std::string_view name) const;
  // The layer's name, or an empty view for an unnamed or out-of-range index.
  std::string_view NameOf(int layer) const;

 private:
  std::array<std::string, kLayerCount> names_;
};

}  // namespace velmora::platform
