#pragma once

#include <ostream>

namespace velmora::platform {

class Engine;

// Builds every template (Templates/**.json) and scene (Scenes/*.json) of the engine's content
// root without attaching anything, and writes each problem found, one a line, to `out`. The
// component types the content names must be registered first. Returns the number of problems.
int CheckContent(Engine& engine, std::ostream& out);

}  // namespace velmora::platform
