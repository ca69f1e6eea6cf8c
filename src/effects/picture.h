#pragma once

#include "platform/core/math.h"

namespace velmora::platform {
class Node;
class SpriteGraphic;
}  // namespace velmora::platform

namespace velmora {

// The picture of a node, as every effect sees it: its UI image if it has one, otherwise its
// sprite renderer; nullptr when it has neither. Colour changes of an effect go to that one
// picture.
platform::SpriteGraphic* FindPicture(const platform::Node& node);

// Sets the colour of the node's picture; false (and nothing changed) when it has none.
bool SetPictureColor(const platform::Node& node, platform::Color color);

// Turns the node's picture on or off (drawn or not); false when it has none.
bool TogglePictureEnabled(const platform::Node& node);

constexpr platform::Color WhiteWithAlpha(float alpha) { return {1.0f, 1.0f, 1.0f, alpha}; }

// Colours count as equal when no channel differs by more than float noise, so a colour that an
// effect has landed on compares equal to the colour it was aiming at.
bool SameColor(platform::Color a, platform::Color b);

// Linear interpolation with t limited to 0..1; t >= 1 gives `to` exactly.
platform::Color LerpColor(platform::Color from, platform::Color to, float t);
platform::Vec3 LerpVec3(platform::Vec3 from, platform::Vec3 to, float t);

}  // namespace velmora
