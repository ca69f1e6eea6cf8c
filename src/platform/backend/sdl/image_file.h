#pragma once

#include <filesystem>
#include <string>

#include "platform/backend/sdl/sdl_handles.h"

namespace velmora::platform {

// Decodes a PNG or rasterises an SVG into a 32-bit surface. An SVG is drawn at its own size, or
// at `svgWidth` x `svgHeight` when both are positive. Rasterising an SVG is slow (a full-screen
// picture takes tens of milliseconds), so callers load each file once and keep the result.
// Null, with `error` set, when the file is missing or unreadable.
SurfacePtr LoadImageFile(const std::filesystem::path& path, std::string* error, int svgWidth = 0, int svgHeight = 0);

// Writes the renderer's current target as a PNG.
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path, std::string* error);

}  // namespace velmora::platform
