#include "velmora_app.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/audio/recording_mixer.h"
#include "platform/backend/headless/driver_script.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/desktop_window.h"
#include "platform/backend/sdl/image_file.h"
#include "platform/backend/sdl/sdl_mixer.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_event.h"

namespace velmora::app {
namespace {

using platform::Engine;

bool HasScene(const std::filesystem::path& content, const std::string& scene) {
  std::error_code ec;
  return std::filesystem::is_regular_file(content / "Scenes" / (scene + ".json"), ec);
}

void AddServices(Engine& engine, const Options& options, std::unique_ptr<platform::Mixer> mixer) {
  const platform::SystemLanguage language = options.language.value_or(platform::LanguageFromEnvironment());
  engine.AddService<platform::InputQueue>(std::make_unique<platform::InputQueue>());
  engine.AddService<platform::AppServices>(std::make_unique<platform::DesktopAppServices>(language, options.safeArea));
  engine.AddService<platform::Mixer>(std::move(mixer));
}

bool Screenshot(Engine& engine, platform::SdlGraphics& graphics, const std::filesystem::path& file) {
  graphics.DrawFrame(engine, platform::OffscreenTarget::Viewport());
  std::string error;
  if (!platform::SaveRendererPng(graphics.renderer(), file, &error)) {
    platform::LogError("screenshot: " + error);
    return false;
  }
  platform::LogInfo("screenshot: " + file.string());
  return true;
}

// Runs the driver script piece by piece, drawing a frame at each "screenshot FILE" line.
int RunScript(Engine& engine, platform::SdlGraphics& graphics, const std::filesystem::path& scriptFile) {
  std::ifstream in(scriptFile);
  if (!in) {
    std::cerr << "velmora: cannot read the script " << scriptFile << "\n";
    return 1;
  }
  std::ostringstream chunk;
  const auto runChunk = [&] {
    std::istringstream piece(chunk.str());
    chunk.str({});
    return platform::RunDriverScript(engine, piece, std::cout);
  };
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string command;
    std::string file;
    words >> command >> file;
    if (command != "screenshot") {
      chunk << line << '\n';
      continue;
    }
    if (runChunk() != 0) return 1;
    if (file.empty()) {
      std::cerr << "velmora: screenshot needs a file name\n";
      return 1;
    }
    if (!Screenshot(engine, graphics, file)) return 1;
  }
  return runChunk();
}

int RunHeadless(const Options& options, const StartPoint& start) {
  platform::OffscreenTarget target;
  if (!target.ok()) return 1;
  platform::SdlGraphics graphics(target.renderer());
  Engine engine(start.contentDir);
  graphics.Install(engine);
  AddServices(engine, options, std::make_unique<platform::RecordingMixer>());
  if (!options.script.empty()) {
    if (!options.scene.empty() && !engine.scenes().LoadSceneNow(start.scene)) return 1;
    return RunScript(engine, graphics, options.script);
  }
  if (!engine.scenes().LoadSceneNow(start.scene)) return 1;
  platform::HeadlessRunner(engine).RunFrames(options.frames);
  if (!options.screenshot.empty() && !Screenshot(engine, graphics, options.screenshot)) return 1;
  return 0;
}

int RunWindowed(const Options& options, const StartPoint& start) {
  const platform::SystemLanguage language = options.language.value_or(platform::LanguageFromEnvironment());
  auto window = platform::DesktopWindow::Open(AppTitle(language), options.fullscreen);
  if (!window) return 1;
  auto mixer = std::make_unique<platform::SdlMixer>();
  platform::Mixer* sound = mixer.get();
  Engine engine(start.contentDir);
  window->graphics().Install(engine);
  AddServices(engine, options, std::move(mixer));
  auto& services = engine.Service<platform::AppServices>();
  services.AddListener([sound](platform::AppEvent event) {
    if (event == platform::AppEvent::Paused) sound->SetPaused(true);
    if (event == platform::AppEvent::Resumed) sound->SetPaused(false);
  });
  if (!engine.scenes().LoadSceneNow(start.scene)) return 1;
  const std::filesystem::path shots = options.dataDir.empty() ? std::filesystem::current_path() : options.dataDir;
  window->Run(engine, services, engine.Service<platform::InputQueue>(), shots);
  return 0;
}

}  // namespace

std::string AppTitle(platform::SystemLanguage language) {
  return language == platform::SystemLanguage::Japanese ? "ヴェルモラ" : "Velmora";
}

StartPoint ChooseStartPoint(const Options& options, const std::filesystem::path& defaultContent,
                            const std::filesystem::path& galleryDir) {
  StartPoint start{options.contentDir.empty() ? defaultContent : options.contentDir, options.scene};
  if (!start.scene.empty()) return start;
  for (const char* scene : {"Title", "Game"}) {
    if (HasScene(start.contentDir, scene)) {
      start.scene = scene;
      return start;
    }
  }
  platform::LogInfo("start: " + start.contentDir.string() + " has no Title or Game scene yet; showing the engine gallery");
  return {galleryDir, "Gallery"};
}

int RunVelmora(const Options& options) {
  const StartPoint start = ChooseStartPoint(options, VELMORA_DEFAULT_CONTENT_DIR, VELMORA_GALLERY_CONTENT_DIR);
  return options.headless ? RunHeadless(options, start) : RunWindowed(options, start);
}

}  // namespace velmora::app
