/*
 * Assembles the sets of platform services and wires the runtime into an engine. Desktop and
 * ForTests each fill a RuntimeServices bundle; InstallRuntime takes one, replaces empty slots with
 * test services, and hands ownership to the engine. It then creates the input, canvas, physics,
 * sequence and tween objects in dependency order, as several constructors take references to
 * objects added before them. The frame systems are attached last, using the references that
 * AddService returned.
 */
#include "platform/audio/recording_mixer.h"
#include "platform/engine/engine.h"
#include "platform/input/gesture_service.h"
#include "platform/input/input_system.h"
#include "platform/input/key_event.h"
#include "platform/input/pointer_event.h"
#include "platform/input/ui_pointer_dispatcher.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/services/desktop_ads.h"
#include "platform/services/desktop_app_services.h"
#include "platform/services/desktop_share.h"
#include "platform/services/local_leaderboard.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/services/doubles/scripted_services.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/user_dirs.h"
#include "platform/time/sequence_runner.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/canvas_registry.h"

namespace velmora::platform {

RuntimeServices RuntimeServices::Desktop() {
  RuntimeServices services;
  auto app = std::make_unique<DesktopAppServices>();
  // Built while app still owns the object. Moving the unique_ptr on the next line does not move
  // the object itself, so the reference passed here stays valid.
  services.share = std::make_unique<DesktopShareService>(*app, PersistentDataDir() / "share");
  services.app = std::move(app);
  services.mixer = std::make_unique<RecordingMixer>();
  services.preferences = std::make_unique<FilePreferenceStore>(ConfigDir() / FilePreferenceStore::kDefaultFileName);
  // No advert to watch at a computer: a rewarded video rewards as soon as it is shown.
  services.ads = std::make_unique<DesktopAdServices>(DesktopAdServices::Settings{.loadSeconds = 0.5f, .watchSeconds = 0.0f});
  services.leaderboard = std::make_unique<LocalLeaderboard>(PersistentDataDir() / "leaderboard.json");
  return services;
}

// Fills every slot, which InstallRuntime relies on when it uses this set as the fallback. A
// service added to RuntimeServices needs an entry here too, or an empty slot would reach the
// engine as null.
RuntimeServices RuntimeServices::ForTests() {
  RuntimeServices services;
  services.app = std::make_unique<FakeAppServices>();
  services.mixer = std::make_unique<RecordingMixer>();
  services.preferences = std::make_unique<MemoryPreferenceStore>();
  services.ads = std::make_unique<ScriptedAdServices>();
  services.share = std::make_unique<RecordingShareService>();
  services.leaderboard = std::make_unique<ScriptedLeaderboard>();
  return services;
}

void InstallRuntime(Engine& engine, RuntimeServices services) {
  RegisterRuntimeComponents(engine.registry());

  // The whole default set is built even when all services are given; whatever is not picked is
  // destroyed when this function returns.
  RuntimeServices defaults = RuntimeServices::ForTests();
  // Moves out of one of the two pointers and returns it by value. If only ads is given, the engine
  // gets that object and five test services.
  auto pick = [](auto& given, auto& fallback) { return given ? std::move(given) : std::move(fallback); };
  AppServices& app = engine.AddService<AppServices>(pick(services.app, defaults.app));
  engine.AddService<Mixer>(pick(services.mixer, defaults.mixer));
  engine.AddService<PreferenceStore>(pick(services.preferences, defaults.preferences));
  AdServices& ads = engine.AddService<AdServices>(pick(services.ads, defaults.ads));
  engine.AddService<ShareService>(pick(services.share, defaults.share));
  engine.AddService<Leaderboard>(pick(services.leaderboard, defaults.leaderboard));

  InputQueue& queue = engine.AddService(std::make_unique<InputQueue>());
  KeyQueue& keys = engine.AddService(std::make_unique<KeyQueue>());
  GestureService& gestures = engine.AddService(std::make_unique<GestureService>());
  // Must exist before the pointer dispatcher and the physics world, which are both constructed
  // with it.
  CanvasRegistry& canvases = engine.AddService(std::make_unique<CanvasRegistry>());
  UiPointerDispatcher& ui = engine.AddService(std::make_unique<UiPointerDispatcher>(canvases));
  engine.AddService(std::make_unique<PhysicsWorld2D>(engine.registry().layers(), canvases));
  InputSystem& input = engine.AddService(std::make_unique<InputSystem>(queue, keys, ui, gestures, app));
  SequenceRunner& sequences = engine.AddService(std::make_unique<SequenceRunner>(engine));
  TweenService& tweens = engine.AddService(std::make_unique<TweenService>(engine));

  engine.AddSystem(FramePhase::Input, input);
  engine.AddSystem(FramePhase::Sequences, sequences);
  engine.AddSystem(FramePhase::Tweens, tweens);
  engine.AddSystem(FramePhase::Late, canvases);
  // Not every AdServices implementation needs a frame tick. The cast finds out at run time whether
  // this one is also a FrameSystem, and one that is not simply gets no slot in the Late phase.
  if (auto* ticking = dynamic_cast<FrameSystem*>(&ads)) engine.AddSystem(FramePhase::Late, *ticking);
}

}  // namespace velmora::platform
