/*
 * Runs the program on parsed options: it sets the user folders, settles the content root and start
 * scene, then does a content check, a headless run into an offscreen target or a run in a window.
 * Both ways of playing build their services with DesktopServices and give them to an Engine
 * through PrepareEngine before a scene is loaded; they differ in the mixer and in what drives the
 * frames. The services are moved into that setup, so whatever is needed from them later is kept as
 * a raw pointer beforehand or asked from the engine.
 */
#include "velmora_app.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content_check/content_check.h"
#include "data/ids/define.h"
#include "game/game.h"
#include "platform/audio/recording_mixer.h"
#include "platform/backend/headless/driver_script.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/backend/sdl/desktop_window.h"
#include "platform/backend/sdl/image_file.h"
#include "platform/backend/sdl/safe_area.h"
#include "platform/backend/sdl/sdl_mixer.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/pointer_event.h"
#include "platform/runtime/runtime.h"
#include "platform/services/desktop_share.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/user_dirs.h"
#include "window_state.h"

namespace velmora::app {
namespace {

using platform::Engine;

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ProgramDir() {
  // SDL hands over an allocated string, so it is copied into the path before it is freed. The
  // empty path returned on failure makes DefaultContentDir pass over the installed content.
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

bool HasScene(const std::filesystem::path& content, const std::string& scene) {
  std::error_code ec;
  // With the error_code overload a folder that cannot be read counts as having no such scene
  // instead of throwing.
  return std::filesystem::is_regular_file(content / "Scenes" / (scene + ".json"), ec);
}

// --data-dir and --config-dir replace the XDG folders for everything that saves.
void ApplyUserDirs(const Options& options) {
  // Starts from the folders in force, so giving only one of the two options leaves the other
  // folder as it was.
  platform::UserDirs dirs = platform::CurrentUserDirs();
  if (!options.dataDir.empty()) dirs.data = options.dataDir;
  if (!options.configDir.empty()) dirs.config = options.configDir;
  platform::SetUserDirs(dirs);
}

// The desktop services, with the player's language, the simulated notch and `mixer`; `app` and
// `share`, when given, learn where the app and share services are.
platform::RuntimeServices DesktopServices(const Options& options, std::unique_ptr<platform::Mixer> mixer,
                                          platform::DesktopAppServices** app = nullptr,
                                          platform::DesktopShareService** share = nullptr) {
  platform::RuntimeServices services = platform::RuntimeServices::Desktop();
  platform::DesktopAppServices::Options appOptions;
  appOptions.language = options.language;
  // Built before the share service, which is constructed on a reference to it. The raw pointers
  // are taken before the moves below; moving a unique_ptr does not move its object, so they stay
  // good as long as the services live.
  auto notched = std::make_unique<platform::NotchedDesktopAppServices>(std::move(appOptions), options.safeArea);
  if (app != nullptr) *app = notched.get();
  auto sharing = std::make_unique<platform::DesktopShareService>(*notched, platform::PersistentDataDir() / "share");
  if (share != nullptr) *share = sharing.get();
  services.share = std::move(sharing);
  services.app = std::move(notched);
  services.mixer = std::move(mixer);
  return services;
}

bool Screenshot(Engine& engine, platform::SdlGraphics& graphics, const std::filesystem::path& file) {
  // The frame is drawn first because SaveRendererPng is given only the renderer, not a picture. A
  // failure is logged here, so callers just turn false into a status or a script error.
  graphics.DrawFrame(engine, platform::OffscreenTarget::Viewport());
  std::string error;
  if (!platform::SaveRendererPng(graphics.renderer(), file, &error)) {
    platform::LogError("screenshot: " + error);
    return false;
  }
  platform::LogInfo("screenshot: " + file.string());
  return true;
}

// Everything an engine needs before its first scene: the runtime with `services`, then the render
// components and loaders that draw through `graphics`, which shades what a simulated notch hides.
void PrepareEngine(Engine& engine, platform::RuntimeServices services, platform::SdlGraphics& graphics,
                   const Options& options) {
  // `services` is moved from here on; a caller that still needs one of them has to hold a pointer
  // to it already or ask the engine.
  platform::InstallRuntime(engine, std::move(services));
  graphics.Install(engine);
  InstallGame(engine);
  graphics.ShadeOutsideSafeArea(options.safeArea);
}

// Runs the driver script, with "screenshot FILE" drawing the frame at that point. Commands on
// standard input come from someone (or something) waiting for each answer: the output is
// written out line by line as it is made.
int RunScript(Engine& engine, platform::SdlGraphics& graphics, const std::filesystem::path& scriptFile) {
  // Declared outside the branch because `in` below may refer to it until the script ends.
  std::ifstream file;
  if (scriptFile != kStandardInput) {
    file.open(scriptFile);
    // CheckNamedPaths only saw that the file is there; opening it can still fail, for example for
    // lack of permission.
    if (!file) {
      std::cerr << "velmora: cannot read the script " << scriptFile << "\n";
      return 1;
    }
  } else {
    // Flushes after each output operation. Standard output into a pipe is usually buffered in
    // blocks, and a caller waiting there for an answer before it sends the next command could wait
    // for good.
    std::cout << std::unitbuf;
  }
  std::istream& in = scriptFile == kStandardInput ? std::cin : file;
  // Answers in three ways: nullopt for a command that is not "screenshot", a message when it
  // failed, and an empty string when the picture was written.
  const auto screenshot = [&](const std::vector<std::string>& words) -> std::optional<std::string> {
    if (words.empty() || words[0] != "screenshot") return std::nullopt;
    if (words.size() != 2) return std::string("screenshot needs one file name");
    if (!Screenshot(engine, graphics, words[1])) return std::string("screenshot could not be written");
    return std::string();
  };
  return platform::RunDriverScript(engine, in, std::cout, screenshot);
}

int RunHeadless(const Options& options, const StartPoint& start) {
  // Target, graphics and engine are declared in order of dependence: locals are destroyed in
  // reverse, so the engine goes first and the renderer's owner last.
  platform::OffscreenTarget target;
  if (!target.ok()) return 1;
  platform::SdlGraphics graphics(target.renderer());
  Engine engine(start.contentDir);
  PrepareEngine(engine, DesktopServices(options, std::make_unique<platform::RecordingMixer>()), graphics, options);
  if (!options.script.empty()) {
    // A script may start with no scene at all, so one is loaded only when --scene named it;
    // start.scene is then that same name.
    if (!options.scene.empty() && !engine.scenes().LoadSceneNow(start.scene)) return 1;
    return RunScript(engine, graphics, options.script);
  }
  if (!engine.scenes().LoadSceneNow(start.scene)) return 1;
  // Without --frames a single frame runs. The picture below is taken after the last frame, so it
  // shows the state that frame left.
  platform::HeadlessRunner(engine).RunFrames(options.frames.value_or(1));
  if (!options.screenshot.empty() && !Screenshot(engine, graphics, options.screenshot)) return 1;
  return 0;
}

int RunWindowed(const Options& options, const StartPoint& start) {
  // Declared first so that it is destroyed last, after the window and the engine.
  const platform::VideoSystem video;
  if (!video.ok()) {
    std::cerr << "velmora: no display to open a window on (" << video.error()
              << "); --headless runs without one\n";
    return 1;
  }
  // Must be tested apart from ok(): the driver can start well and still show nothing. Status 2
  // puts this with the command line errors, as the help text says.
  if (!video.showsWindows()) {
    // SDL falls back to a driver without windows when it finds no display.
    const char* why = std::getenv("SDL_VIDEODRIVER") != nullptr ? "SDL_VIDEODRIVER asks for it" : "no display could be opened";
    std::cerr << "velmora: SDL's video driver is \"" << video.driver() << "\" (" << why
              << "), which shows no window: the game would run unseen; use --headless to run without a window\n";
    return 2;
  }
  auto mixer = std::make_unique<platform::SdlMixer>();
  // Kept before the mixer is moved into the services, for the pause listener below.
  platform::Mixer* sound = mixer.get();
  platform::DesktopAppServices* app = nullptr;
  platform::DesktopShareService* share = nullptr;
  platform::RuntimeServices services = DesktopServices(options, std::move(mixer), &app, &share);
  // The title needs the app service's language and the window's place needs the preferences, so
  // this has to come before PrepareEngine, which takes the services away.
  auto window = OpenKeptWindow(AppTitle(app->language()), options.fullscreen, *services.preferences);
  if (!window) return 1;
  // Returns true once the capture is asked for, without waiting for the file. The lambda refers to
  // the local window, which is declared before the engine and so outlives it.
  share->SetScreenCapture([&window](const std::filesystem::path& file) {
    window->CaptureNextFrame(file);
    return true;
  });
  Engine engine(start.contentDir);
  PrepareEngine(engine, std::move(services), window->graphics(), options);
  // A string_view need not end in a null character, which SDL's C function relies on, hence the
  // copy.
  app->SetClipboardSink([](std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); });
  app->AddListener([sound](platform::AppEvent event) {
    if (event == platform::AppEvent::Paused) sound->SetPaused(true);
    if (event == platform::AppEvent::Resumed) sound->SetPaused(false);
  });
  if (!engine.scenes().LoadSceneNow(start.scene)) return 1;
  // The placement is read only after Run returns, so where the player last left the window is what
  // gets saved. When the scene fails to load, the function has already returned and the stored
  // placement stays as it was.
  window->Run(engine, *app, engine.Service<platform::InputQueue>(), {platform::PersistentDataDir(), options.frameStats});
  SaveWindowPlacement(engine.Service<platform::PreferenceStore>(), window->placement());
  return 0;
}

// --check-content: the checker's lines on stdout, its counts on stderr.
int RunContentCheck(const std::filesystem::path& content) {
  std::error_code ec;
  if (!std::filesystem::is_directory(content, ec)) {
    std::cerr << "velmora: no content root at " << content.string() << " to check (build the content first)\n";
    return 1;
  }
  // The report and its summary go to different streams, so redirected stdout holds only the
  // report. Warnings do not change the status; only problems make it 1.
  const content_check::ContentReport report = content_check::CheckGameContent(content);
  content_check::PrintReport(report, std::cout);
  std::cerr << "velmora: content check of " << content.string() << ": " << content_check::ReportSummary(report) << "\n";
  return report.problems.empty() ? 0 : 1;
}

}  // namespace

std::string AppTitle(platform::SystemLanguage language) {
  return std::string(language == platform::SystemLanguage::Japanese ? Define::APP_NAME_JP : Define::APP_NAME_EN);
}

std::filesystem::path DefaultContentDir(const std::filesystem::path& programDir,
                                        const std::filesystem::path& installedContent,
                                        const std::filesystem::path& builtContent) {
  std::error_code ec;
  // lexically_normal works on the text alone: "/opt/app/bin/" with "../share" becomes
  // "/opt/app/share" without asking the disk.
  const std::filesystem::path installed = (programDir / installedContent).lexically_normal();
  // Without the test for an empty programDir, a relative installed path would be looked up in the
  // working directory.
  if (!programDir.empty() && std::filesystem::is_directory(installed, ec)) return installed;
  return builtContent;
}

std::optional<StartPoint> ChooseStartPoint(const Options& options, const std::filesystem::path& defaultContent) {
  StartPoint start{options.contentDir.empty() ? defaultContent : options.contentDir, options.scene};
  // A scene named by the user is not looked up here; a wrong name shows later, when LoadSceneNow
  // fails.
  if (!start.scene.empty()) return start;
  // The order decides: content with both scenes starts at "Title".
  for (const char* scene : {"Title", "Game"}) {
    if (HasScene(start.contentDir, scene)) {
      start.scene = scene;
      return start;
    }
  }
  return std::nullopt;
}

int RunVelmora(const Options& options) {
  // Comes first, so that the folders are set before the services ask for the data folder.
  ApplyUserDirs(options);
  const std::filesystem::path defaultContent = DefaultContentDir(ProgramDir(), VELMORA_INSTALLED_CONTENT, VELMORA_DEFAULT_CONTENT_DIR);
  // Stands before the choice of a start scene, so content with neither "Title" nor "Game" can
  // still be checked.
  if (options.checkContent) return RunContentCheck(options.contentDir.empty() ? defaultContent : options.contentDir);
  // A script names its own scenes: it runs on the content asked for, without a start scene.
  if (!options.script.empty()) {
    return RunHeadless(options, {options.contentDir.empty() ? defaultContent : options.contentDir, options.scene});
  }
  const std::optional<StartPoint> start = ChooseStartPoint(options, defaultContent);
  if (!start) {
    const std::filesystem::path content = options.contentDir.empty() ? defaultContent : options.contentDir;
    std::cerr << "velmora: nothing to play: " << (content / "Scenes").string()
              << " has neither Title.json nor Game.json (name a scene with --scene; the engine's gallery opens with"
                 " --content tests/fixtures/gallery --scene Gallery)\n";
    return 1;
  }
  platform::LogInfo("start: scene " + start->scene + " of " + start->contentDir.string());
  return options.headless ? RunHeadless(options, *start) : RunWindowed(options, *start);
}

}  // namespace velmora::app
