#pragma once

#include <memory>

#include "platform/audio/mixer.h"
#include "platform/services/ad_services.h"
#include "platform/services/app_services.h"
#include "platform/services/leaderboard.h"
#include "platform/services/share_service.h"
#include "platform/storage/preference_store.h"

namespace velmora::platform {

class ComponentRegistry;
class Engine;

// Lets templates and scenes create the runtime's components by name: RectTransform, Canvas,
// RectClip, Button, PointerEventTrigger, ScrollView, GridLayout, BoxCollider2D,
// CircleCollider2D, SoundSource (fields in docs/engine/ui.md and docs/engine/runtime.md).
void RegisterRuntimeComponents(ComponentRegistry& registry);

// The platform services an engine runs with. Anything left empty gets a default: see
// InstallRuntime.
struct RuntimeServices {
  std::unique_ptr<AppServices> app;
  std::unique_ptr<Mixer> mixer;
  std::unique_ptr<PreferenceStore> preferences;
  std::unique_ptr<AdServices> ads;
  std::unique_ptr<ShareService> share;
  std::unique_ptr<Leaderboard> leaderboard;

  // Desktop services: DesktopAppServices, the file preference store in the config directory
  // (CurrentUserDirs() at the time of the call: set folders from the command line first),
  // desktop ads (rewarded videos reward at once), sharing into the data folder and the
  // clipboard, a leaderboard kept in the data folder, and a silent RecordingMixer
  // until the backend brings a real mixer.
  static RuntimeServices Desktop();
  // Test services: FakeAppServices, MemoryPreferenceStore, RecordingMixer, ScriptedAdServices,
  // RecordingShareService, ScriptedLeaderboard.
  static RuntimeServices ForTests();
};

// Registers the runtime's components and adds its services and frame systems to the engine:
// InputQueue, KeyQueue, GestureService, UiPointerDispatcher and the input system (FramePhase::Input),
// SequenceRunner (Sequences), TweenService (Tweens), CanvasRegistry with the layout pass and
// the desktop ads' countdowns (Late), PhysicsWorld2D, and the services given (defaults of
// RuntimeServices::ForTests for any left empty). Call once per engine, before building scenes.
void InstallRuntime(Engine& engine, RuntimeServices services);

}  // namespace velmora::platform
