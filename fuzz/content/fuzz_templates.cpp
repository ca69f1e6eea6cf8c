// Feeds arbitrary bytes to the template and scene reader: as the template Templates/Fuzz.json and
// the scene Scenes/Fuzz.json of a content root with the gallery's atlases and clips and the
// runtime's templates (which the input may nest), in an engine with every component type of the
// engine and the game. Whatever builds is attached and run for two frames. Besides the sanitizers'
// checks it aborts when checking and building disagree: a file that checks cleanly must build,
// and one with problems must build nothing.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "game/game.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/resources/template_library.h"
#include "platform/runtime/runtime.h"
#include "support/scratch_content.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh engine for every input: the library keeps each file it has read.
std::unique_ptr<velmora::platform::Engine> MakeEngine() {
  auto engine = std::make_unique<velmora::platform::Engine>(velmora::fuzz::ScratchContentRoot());
  velmora::platform::InstallRuntime(*engine, velmora::platform::RuntimeServices::ForTests());
  velmora::platform::InstallRenderModule(*engine);
  velmora::RegisterGameComponents(engine->registry());
  return engine;
}

void TryTemplate() {
  auto engine = MakeEngine();
  velmora::platform::TemplateLibrary& library = engine->resources().templates();
  const bool clean = library.Validate("Fuzz").empty();
  const bool built = engine->Instantiate("Fuzz") != nullptr;
  if (clean != built) std::abort();
  engine->Tick(kFrame);
  engine->Tick(kFrame);
}

void TryScene() {
  auto engine = MakeEngine();
  const bool clean = engine->resources().templates().ValidateScene("Fuzz").empty();
  const bool loaded = engine->scenes().LoadSceneNow("Fuzz");
  if (clean != loaded) std::abort();
  engine->Tick(kFrame);
  engine->Tick(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  velmora::fuzz::WriteScratchFile("Templates/Fuzz.json", text);
  velmora::fuzz::WriteScratchFile("Scenes/Fuzz.json", text);
  TryTemplate();
  TryScene();
  return 0;
}
