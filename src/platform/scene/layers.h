#pragma once

#include <string_view>

namespace velmora::platform {

// The project's collision and drawing layers: a fixed table of up to 32 named layers.
inline constexpr int kLayerCount = 32;

// The layer's index, or -1 for a name that is not in the table.
int LayerFromName(std::string_view name);
// The layer's name, or an empty view for an unnamed or out-of-range index.
std::string_view LayerName(int layer);

}  // namespace velmora::platform
