#pragma once

#include "platform/core/math.h"

namespace velmora::platform {

// The game is laid out for one portrait design screen. World and UI space are y-up with 100
// design pixels per world unit; screen (pointer) coordinates are design pixels, origin top-left,
// y down. The camera's world position is the centre of the screen.
inline constexpr float kDesignScreenWidth = 750.0f;
inline constexpr float kDesignScreenHeight = 1334.0f;
inline constexpr float kPixelsPerUnit = 100.0f;

constexpr Vec2 DesignScreenSize() { return {kDesignScreenWidth, kDesignScreenHeight}; }

// A camera that shows more or less of the world than the design passes its own pixels per unit.
constexpr Vec2 ScreenToWorld(Vec2 screen, Vec2 cameraWorldPos, float pixelsPerUnit = kPixelsPerUnit) {
  return {cameraWorldPos.x + (screen.x - kDesignScreenWidth * 0.5f) / pixelsPerUnit,
          cameraWorldPos.y + (kDesignScreenHeight * 0.5f - screen.y) / pixelsPerUnit};
}

constexpr Vec2 WorldToScreen(Vec2 world, Vec2 cameraWorldPos, float pixelsPerUnit = kPixelsPerUnit) {
  return {kDesignScreenWidth * 0.5f + (world.x - cameraWorldPos.x) * pixelsPerUnit,
          kDesignScreenHeight * 0.5f - (world.y - cameraWorldPos.y) * pixelsPerUnit};
}

}  // namespace velmora::platform
