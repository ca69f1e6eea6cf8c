/*
 * Builds a small content folder for the puzzle tests and drives a game over it through taps, drags
 * and frames. The content has to be written before a GimmickGame is constructed, because the
 * constructor opens the folder and loads the test scene at once. Actions go in through the game's
 * own touch rules, buttons and input queue, and take effect when the engine ticks, so they end by
 * running a frame. Results are then read from the scene's nodes, the preferences or the save file.
 * The engine is the state shared by all of it.
 */
#include "gimmicks/gimmick_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "data/nrbf/dictionary_extensions.h"
#include "data/save/save_file_store.h"
#include "game/game.h"
#include "gimmicks/gimmick_catalogue.h"
#include "platform/input/button.h"
#include "platform/input/pointer_event.h"
#include "platform/render/camera.h"
#include "platform/render/render_module.h"
#include "platform/render/text_label.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/user_dirs.h"
#include "platform/ui/rect_transform.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceContent = VELMORA_SOURCE_CONTENT;
const fs::path kBuiltTemplates = fs::path(VELMORA_CONTENT_DIR) / "Templates";
const fs::path kFixtures = VELMORA_GIMMICK_FIXTURES;
// The same square is written for every sprite name, so a test can tell two pictures apart by name
// but not by how they look.
constexpr std::string_view kStandIn =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// Gathers sprite references of the form atlas#name at any depth. "Sprite/gimmicks#dial" adds
// "dial" to the set under "Sprite/gimmicks"; a reference without # is passed over.
void CollectSprites(const nlohmann::json& node, std::map<std::string, std::set<std::string>>& sprites) {
  if (node.is_object()) {
    const auto sprite = node.find("sprite");
    if (sprite != node.end() && sprite->is_string()) {
      const std::string reference = *sprite;
      const auto hash = reference.find('#');
      if (hash != std::string::npos) sprites[reference.substr(0, hash)].insert(reference.substr(hash + 1));
    }
  }
  // True for arrays as well as objects, and iterating an object gives its values, so one loop goes
  // down through both.
  if (node.is_structured()) {
    for (const auto& value : node) CollectSprites(value, sprites);
  }
}

// Looks at one folder, not its subfolders. The default empty prefix matches every name. The order
// is whatever the file system gives, so callers mustn't depend on it; a missing folder throws.
std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view prefix = {}) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
  }
  return files;
}

std::map<std::string, std::set<std::string>> SpritesOfTemplates() {
  std::map<std::string, std::set<std::string>> sprites;
  std::vector<fs::path> templates = FilesIn(kBuiltTemplates, "gimmick");
  for (const fs::path& file : FilesIn(kFixtures / "Templates")) templates.push_back(file);
  for (const fs::path& file : templates) {
    std::ifstream in(file);
    // The false turns parse exceptions off. A file that doesn't parse becomes a discarded value,
    // which is neither object nor array and so adds nothing.
    CollectSprites(nlohmann::json::parse(in, nullptr, false), sprites);
  }
  // The pictures the dials and toggles switch to, which no template shows at first.
  for (const DialGimmick* dial : {&kGimmick001, &kGimmick009, &kGimmick011, &kGimmick013, &kGimmick015}) {
    // The code's state names go under the same atlas key the templates use, and the set drops
    // those already found.
    sprites["Sprite/gimmicks"].insert(dial->states.begin(), dial->states.end());
  }
  return sprites;
}

}  // namespace

std::vector<std::string> GimmickSpriteNames() {
  const auto sprites = SpritesOfTemplates();
  const auto found = sprites.find("Sprite/gimmicks");
  // The names come out sorted and without duplicates, since they are copied from a set. If nothing
  // refers to the atlas, the list is empty.
  return found == sprites.end() ? std::vector<std::string>{}
                                : std::vector<std::string>(found->second.begin(), found->second.end());
}

void WriteGimmickContent(const TempDir& root) {
  for (const fs::path& table : FilesIn(kSourceContent / "Text")) root.Copy(table, fs::path("Text") / table.filename());
  root.Copy(kSourceContent / "Settings" / "product.json", "Settings/product.json");
  for (const fs::path& file : FilesIn(kBuiltTemplates, "gimmick"))
    root.Copy(file, fs::path("Templates") / file.filename());
  for (const char* folder : {"Scenes", "Templates"}) {
    for (const fs::path& file : FilesIn(kFixtures / folder)) root.Copy(file, fs::path(folder) / file.filename());
  }
  // For the atlas "Sprite/gimmicks" this writes Sprite/gimmicks.json holding {"folder":
  // "gimmicks"}, then one Sprite/gimmicks/<name>.svg for each name. The folder in the json and the
  // one the pictures go into come from the same variable, so they can't drift apart.
  for (const auto& [atlas, names] : SpritesOfTemplates()) {
    const std::string folder = fs::path(atlas).filename().string();
    root.Write(atlas + ".json", R"({"folder": ")" + folder + R"("})");
    for (const std::string& name : names)
      root.Write(fs::path(atlas).parent_path() / folder / (name + ".svg"), kStandIn);
  }
  for (const char* sound :
       {"Audio/SE/se_gimmick", "Audio/SE/se_button1", "Audio/SE/se_curtain", "Audio/BGM/bgm_main"}) {
    // The bytes are text, not audio: these names can be found, but the files can't be decoded or
    // played.
    root.Write(std::string(sound) + ".wav", "stand-in sound");
  }
}

GimmickGame::GimmickGame(const Folders& folders, platform::SystemLanguage language) : folders_(folders) {
  // This setting is shared by the whole process, so it is made before the engine and its services
  // exist.
  platform::SetUserDirs({folders.config, folders.data});
  engine_ = std::make_unique<platform::Engine>(folders.content);
  platform::RuntimeServices services = platform::RuntimeServices::ForTests();
  // Held by its concrete type until the language is set, then moved into the services. The
  // language has to be in place before the runtime is installed with them.
  auto app = std::make_unique<platform::FakeAppServices>();
  app->languageValue = language;
  services.app = std::move(app);
  // Replaces the test default with a store on a real file, which is what lets a second game over
  // the same folders find the first one's preferences.
  services.preferences = std::make_unique<platform::FilePreferenceStore>(folders.config / "preferences.json");
  platform::InstallRuntime(*engine_, std::move(services));
  platform::InstallRenderModule(*engine_);
  InstallGame(*engine_);
  // An EXPECT, because the ASSERT macros return from the function and can't be used in a
  // constructor.
  EXPECT_TRUE(engine_->scenes().LoadSceneNow("GimmickTest"));
  Frames(1);
}

GimmickGame::~GimmickGame() = default;

// Looked up on every call instead of being kept. The scene must hold a GameController node with
// this component, since neither step is checked for null.
GameManager& GimmickGame::manager() { return *engine_->FindDeep("GameController")->GetComponent<GameManager>(); }

platform::RecordingMixer& GimmickGame::mixer() {
  // The cast isn't checked at run time, so it holds only while the test services install a
  // RecordingMixer as their Mixer.
  return static_cast<platform::RecordingMixer&>(engine_->Service<platform::Mixer>());
}

platform::PreferenceStore& GimmickGame::preferences() { return engine_->Service<platform::PreferenceStore>(); }

void GimmickGame::Frames(int count, float step) {
  for (int i = 0; i < count; ++i) engine_->Tick(step);
}

void GimmickGame::Open(std::string_view gimmickId) {
  // One Opener node serves for every puzzle: its rules are replaced by a single LOOK_GIMMICK rule
  // each time. The rule must be in place before CheckAndGoTouchEvent is called, as that call is
  // what acts on it.
  platform::Node* opener = engine_->FindDeep("Opener");
  auto* rules = opener->GetComponent<TouchEvent>();
  EventItem rule;
  rule.eventType = EventType::LOOK_GIMMICK;
  rule.eventId = std::string(gimmickId);
  rules->eventItemList = {rule};
  manager().currentTouchEvent = rules;
  manager().CheckAndGoTouchEvent(opener);
  Frames(1);
}

void GimmickGame::Close() {
  engine_->FindDeep("CloseButton")->GetComponent<platform::Button>()->Press();
  Frames(1);
}

platform::Node* GimmickGame::Screen() const {
  platform::Node* container = engine_->Find("Canvas/PopupDialog3/Container/Gimmicks");
  if (!container) return nullptr;
  for (platform::Node* child : container->children()) {
    // A closed screen can still be among the children while it waits to be destroyed. Skipping it
    // keeps a test from getting the old screen just after a close or a reopening.
    if (!child->isDestroying()) return child;
  }
  return nullptr;
}

platform::Node* GimmickGame::Find(std::string_view path) const {
  platform::Node* screen = Screen();
  return screen ? screen->Find(path) : nullptr;
}

void GimmickGame::Tap(platform::Vec2 screen, int pointer) {
  auto& queue = engine_->Service<platform::InputQueue>();
  // Down and Up are queued together and handled in one frame, the shortest press the game can
  // meet.
  queue.Push({platform::PointerEvent::Kind::Down, screen, pointer});
  queue.Push({platform::PointerEvent::Kind::Up, screen, pointer});
  Frames(1);
}

void GimmickGame::Tap(const platform::Node& uiNode) { Tap(ScreenPointOf(uiNode)); }

void GimmickGame::Drag(platform::Vec2 from, platform::Vec2 to, int moves, int pointer) {
  auto& queue = engine_->Service<platform::InputQueue>();
  queue.Push({platform::PointerEvent::Kind::Down, from, pointer});
  Frames(1);
  for (int i = 1; i <= moves; ++i) {
    // Each step gets its own frame, as a real drag would. From x = 0 to 100 in 4 moves the pointer
    // stops at 25, 50, 75 and 100, six frames in all with the press and the release. The cast to
    // float avoids integer division, and with 0 moves the loop is skipped, so nothing is divided
    // by zero.
    queue.Push({platform::PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / moves), pointer});
    Frames(1);
  }
  queue.Push({platform::PointerEvent::Kind::Up, to, pointer});
  Frames(1);
}

platform::Vec2 GimmickGame::ScreenPointOf(const platform::Node& uiNode) const {
  const auto* rect = uiNode.GetComponent<platform::RectTransform>();
  // Interface nodes are hit at the centre of their rectangle. A node without a RectTransform is
  // placed in the world, so its position goes through the main camera.
  return rect ? rect->screenRect().Center() : WorldToScreen(uiNode.worldPosition().xy());
}

platform::Vec2 GimmickGame::WorldToScreen(platform::Vec2 world) const {
  return platform::Camera::Main(*engine_)->WorldToScreen(world);
}

std::string GimmickGame::MessageShown() const {
  platform::Node* area = engine_->Find("Canvas/MessageArea");
  // A hidden area and a shown but empty line both give an empty string, so a test can't tell them
  // apart here.
  if (!area || !area->activeSelf()) return {};
  return area->Find("Text")->GetComponent<platform::TextLabel>()->text;
}

bool GimmickGame::FlagInGame(std::string_view key) { return manager().GetFlag(key); }

bool GimmickGame::FlagInSaveFile(std::string_view key) const {
  // The file is read again on each call, so this sees what the game has really written, not what
  // it holds in memory. A key the file doesn't have counts as false.
  SaveData saved = SaveFileStore(folders_.data).LoadWithMaps();
  return DictionaryExtensions::TryGetValueEx(saved.gameBoolDatas, key, false);
}

}  // namespace velmora::testing
