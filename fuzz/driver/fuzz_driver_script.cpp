// Feeds arbitrary bytes to the driver as a script, in an engine with the runtime, the render
// module and the game's components over a content root with the gallery scene ("scene Gallery")
// and the runtime's templates. Besides the sanitizers' checks it aborts when the result is
// neither 0 nor 1, or when a failing script does not say on which line it stopped.
//
// A script may ask for any number of frames; one that asks for more than a few thousand in all
// would only measure the engine's speed, so such inputs are passed over.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/backend/headless/driver_script.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "support/scratch_content.h"

namespace {

constexpr double kFrameBudget = 5000;
constexpr double kDefaultStep = 1.0 / 60.0;

// The frames a script asks for, counted as the driver counts them: "frames N", "seconds S" at
// the current "step" (each command one frame at least), taps and presses a frame or two.
double FramesAskedFor(std::string_view script) {
  double frames = 0;
  double step = kDefaultStep;
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string command;
    std::string argument;
    words >> command >> argument;
    double number = 0;
    const auto parsed = std::from_chars(argument.data(), argument.data() + argument.size(), number);
    const bool numeric = parsed.ec == std::errc() && std::isfinite(number);
    if (command == "frames" && numeric) frames += std::max(number, 0.0);
    if (command == "seconds" && numeric) frames += std::max(number, 0.0) / step + 1;
    if (command == "step" && numeric && number > 0) step = number;
    if (command == "tap" || command == "press") frames += 2;
    if (frames > kFrameBudget) return frames;
  }
  return frames;
}

std::unique_ptr<velmora::platform::Engine> MakeEngine() {
  auto engine = std::make_unique<velmora::platform::Engine>(velmora::fuzz::ScratchContentRoot());
  velmora::platform::InstallRuntime(*engine, velmora::platform::RuntimeServices::ForTests());
  velmora::platform::InstallRenderModule(*engine);
  velmora::RegisterGameComponents(engine->registry());
  return engine;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  if (FramesAskedFor(script) > kFrameBudget) return -1;
  auto engine = MakeEngine();
  std::istringstream in{std::string(script)};
  std::ostringstream out;
  const int result = velmora::platform::RunDriverScript(*engine, in, out);
  if (result != 0 && result != 1) std::abort();
  if (result == 1 && out.str().find("script line ") == std::string::npos) std::abort();
  return 0;
}
