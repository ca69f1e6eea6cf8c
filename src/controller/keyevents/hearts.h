#pragma once

#include <array>
#include <string_view>

#include "controller/keyevents/event_blocks.h"

namespace velmora::keyevents {

// The two heart models that the office pedestal and the heart machine take.
struct Heart {
  std::string_view itemId;
  Text placed;
};

inline constexpr Heart kMetalHeart{"item043", {"「金属製の心臓模型」を台座に置いた", "You put the metal heart model on the pedestal."}};
inline constexpr Heart kWoodenHeart{"item042", {"「木製の心臓模型」を台座に置いた", "You put the wooden heart model on the pedestal."}};

// The heart the player has selected, if it is one of the two.
inline const Heart* SelectedHeart(const KeyEventContext& event) {
  for (const Heart* heart : {&kMetalHeart, &kWoodenHeart}) {
    if (event.Selected(heart->itemId)) return heart;
  }
  return nullptr;
}

}  // namespace velmora::keyevents
