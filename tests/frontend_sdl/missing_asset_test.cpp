// A template or scene that names an asset that cannot be loaded still builds, with that field
// empty and a log line naming the file, the node and the field; the content check reports it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/backend/headless/content_check.h"
#include "platform/engine/engine.h"
#include "platform/render/animation_clip.h"
#include "platform/render/graphic.h"
#include "platform/render/render_module.h"
#include "platform/render/sprite_atlas.h"
#include "platform/resources/template_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_manager.h"
#include "support/log_capture.h"
#include "support/named_case.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

// Asset fields as a game component has them.
class AssetHolder : public Component {
 public:
  std::shared_ptr<SpriteAtlas> atlas;
  std::shared_ptr<AnimationClip> clip;
};

// The case name belongs to the base and comes first in each initialiser, before the two fields
// here.
struct MissingCase : velmora::testing::NamedCase {
  const char* component;  // the component object with the field that names the missing asset
  const char* field;      // as the log line names it
};

// Builds a content root where one component names an asset that cannot be loaded, while the parts
// beside it can. The files are written before the engine is created on them, and AssetHolder is
// registered before a test instantiates the template that names it.
class MissingAssets : public ::testing::TestWithParam<MissingCase> {
 protected:
  MissingAssets() {
    dir.Copy(std::filesystem::path(VELMORA_TEST_FIXTURES) / "gallery/Sprite/Gallery/key.svg", "Sprite/items/key.svg");
    // A folder atlas: key.svg in that folder becomes the sprite "Sprite/items#key".
    dir.Write("Sprite/items.json", R"({"folder": "items"})");
    // This file exists but is not valid JSON, which is a different failure from an atlas that is
    // absent.
    dir.Write("Sprite/broken.json", "{ not an atlas");
    const std::string component = GetParam().component;
    // The missing asset on the first object; a good picture and a sibling beside it.
    dir.Write("Templates/room.json", R"({"name": "Room", "children": [
        {"name": "Object", "components": [)" + component + R"(, {"type": "UiImage", "sprite": "Sprite/items#key"}]},
        {"name": "Lamp"}]})");
    // The scene uses the same template, so the one missing asset shows up in both.
    dir.Write("Scenes/Room.json", R"({"nodes": [{"template": "room"}]})");
    engine = std::make_unique<Engine>(dir.path());
    InstallRenderModule(*engine);
    engine->registry().Register<AssetHolder>("AssetHolder").Field("atlas", &AssetHolder::atlas).Field("clip", &AssetHolder::clip);
  }

  // The engine is declared after the directory it reads from, so it is destroyed first.
  TempDir dir;
  std::unique_ptr<Engine> engine;
};

TEST_P(MissingAssets, LeaveTheFieldEmptyAndTheRestBuilt) {
  const MissingCase& c = GetParam();
  // Capture starts after the fixture's setup and before the template is built, so the count below
  // covers the build and not the setup.
  LogCapture log;
  Node* room = engine->Instantiate("room");
  ASSERT_NE(room, nullptr) << log.All();
  Node* object = room->Find("Object");
  ASSERT_NE(object, nullptr);
  EXPECT_NE(room->Find("Lamp"), nullptr);
  EXPECT_EQ(object->GetComponent<UiImage>()->spriteName(), "key") << "the good picture beside it";
  // Four cases put the bad reference on a SpriteRenderer and two on an AssetHolder, so each run
  // takes one of these two branches. The component itself must exist; only its field is empty.
  if (const auto* sprite = object->GetComponent<SpriteRenderer>()) {
    EXPECT_FALSE(sprite->sprite());
  }
  if (const auto* holder = object->GetComponent<AssetHolder>()) {
    EXPECT_FALSE(holder->atlas || holder->clip);
  }
  // Exactly one line must carry both the place and the reason. It is counted before Validate and
  // CheckContent go over the same template, so it stands for Instantiate alone.
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"Templates/room.json: node \"Room/Object\"", c.field}), 1) << log.All();

  const auto problems = engine->resources().templates().Validate("room");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(c.field), std::string::npos) << problems[0];
  std::ostringstream report;
  // The single missing asset counts twice, once for the template and once for the scene that
  // contains it.
  EXPECT_EQ(CheckContent(*engine, report), 2) << "the template, and the scene it is in:\n" << report.str();
  EXPECT_TRUE(engine->scenes().LoadSceneNow("Room")) << "a scene loads too";
}

// Covers a sprite absent from a good atlas, an absent atlas, an unreadable atlas, a picture named
// by path without "#", and the two shared-pointer fields. The sprite cases end in the same "not
// found" wording whatever the cause; the asset fields say "could not be loaded".
INSTANTIATE_TEST_SUITE_P(
    Table, MissingAssets,
    ::testing::Values(
        MissingCase{"SpriteNotInItsAtlas", R"({"type": "SpriteRenderer", "sprite": "Sprite/items#nothing"})", "field \"SpriteRenderer.sprite\": sprite \"Sprite/items#nothing\" not found"},
        MissingCase{"AtlasNotThere", R"({"type": "SpriteRenderer", "sprite": "Sprite/nowhere#key"})", "sprite \"Sprite/nowhere#key\" not found"},
        MissingCase{"AtlasUnreadable", R"({"type": "SpriteRenderer", "sprite": "Sprite/broken#key"})", "sprite \"Sprite/broken#key\" not found"},
        MissingCase{"PictureNotThere", R"({"type": "SpriteRenderer", "sprite": "Sprite/items/lock"})", "sprite \"Sprite/items/lock\" not found"},
        MissingCase{"AtlasField", R"({"type": "AssetHolder", "atlas": "Sprite/nowhere"})", "field \"AssetHolder.atlas\": asset \"Sprite/nowhere\" could not be loaded"},
        MissingCase{"ClipField", R"({"type": "AssetHolder", "clip": "Animations/Nothing"})", "field \"AssetHolder.clip\": asset \"Animations/Nothing\" could not be loaded"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing asset alone is tolerated, but the number 42 where a sprite reference belongs is an
// error of form, and that one stops the whole template from being built.
TEST(MissingAssetsBesideOtherProblems, TheOtherProblemsStillBuildNothing) {
  TempDir dir;
  dir.Write("Templates/room.json", R"({"name": "Room", "components": [
      {"type": "SpriteRenderer", "sprite": "Sprite/nowhere#key"}, {"type": "SpriteRenderer", "sprite": 42}]})");
  Engine engine(dir.path());
  InstallRenderModule(engine);
  LogCapture log;
  EXPECT_EQ(engine.Instantiate("room"), nullptr);
  // Validation does not stop at the first problem: it lists the missing atlas as well as the
  // malformed value.
  EXPECT_EQ(engine.resources().templates().Validate("room").size(), 2u);
  EXPECT_TRUE(log.Contains("expected a sprite reference")) << log.All();
  EXPECT_TRUE(log.Contains("Template \"Templates/room\" not instantiated")) << log.All();
}

}  // namespace
}  // namespace velmora::platform
