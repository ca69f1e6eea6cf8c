#include "platform/scene/layers.h"

#include <array>

namespace velmora::platform {
namespace {

constexpr std::array<std::string_view, kLayerCount> kLayerNames = {
    "Default", "", "", "", "", "UI", "", "",
    "MainRoom", "SubRoom", "SparePopup", "ItemPopup", "GimmickPopup", "GameParts"};

}  // namespace

int LayerFromName(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (kLayerNames[i] == name) return i;
  }
  return -1;
}

std::string_view LayerName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return kLayerNames[layer];
}

}  // namespace velmora::platform
