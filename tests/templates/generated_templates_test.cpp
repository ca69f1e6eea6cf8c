// The room, close-up popup and item popup templates that the build made from the design and the
// layout sheet build through the engine's template library with the game's components, as the
// program and the content checker register them: every component type, field, layer and linked
// node path in them is one the engine and the controller read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "game/game.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/resources/template_library.h"
#include "platform/runtime/runtime.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const fs::path kBuiltTemplates = fs::path(VELMORA_CONTENT_DIR) / "Templates";

// The ids of the built templates that come from the layout sheet.
std::vector<std::string> GeneratedIds() {
  const std::regex generated(R"((bg_game\d\d_\d\d|spare\d{3}|item\d{3})\.json)");
  std::vector<std::string> ids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kBuiltTemplates, ec)) {
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, generated)) ids.push_back(entry.path().stem().string());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Every "Sprite/<atlas>#<name>" a template names, by atlas.
void CollectSprites(const nlohmann::json& node, std::map<std::string, std::set<std::string>>& sprites) {
  if (node.is_object()) {
    const auto sprite = node.find("sprite");
    if (sprite != node.end() && sprite->is_string()) {
      const std::string reference = *sprite;
      const auto hash = reference.find('#');
      if (hash != std::string::npos) sprites[reference.substr(0, hash)].insert(reference.substr(hash + 1));
    }
  }
  if (node.is_structured()) {
    for (const auto& value : node) CollectSprites(value, sprites);
  }
}

// A content root with the built templates and, since the pictures are the art's own step (and
// the content checker's concern), a stand-in picture for every sprite they name.
class GeneratedTemplates : public ::testing::Test {
 protected:
  GeneratedTemplates() : ids_(GeneratedIds()) {
    std::map<std::string, std::set<std::string>> sprites;
    for (const std::string& id : ids_) {
      const fs::path file = kBuiltTemplates / (id + ".json");
      content_.Copy(file, fs::path("Templates") / (id + ".json"));
      std::ifstream in(file);
      CollectSprites(nlohmann::json::parse(in, nullptr, false), sprites);
    }
    for (const auto& [atlas, names] : sprites) {
      const std::string folder = fs::path(atlas).filename().string();
      content_.Write(atlas + ".json", R"({"folder": ")" + folder + R"("})");
      for (const std::string& name : names) {
        content_.Write(fs::path(atlas).parent_path() / folder / (name + ".svg"),
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
      }
    }
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    platform::InstallRenderModule(engine_);
    RegisterGameComponents(engine_.registry());
  }

  testing::TempDir content_;
  std::vector<std::string> ids_;
  platform::Engine engine_{content_.path()};
};

TEST_F(GeneratedTemplates, FloorOneHasEveryTemplate) {
  const std::set<std::string> built(ids_.begin(), ids_.end());
  for (const char* id : {"bg_game01_01", "bg_game01_02", "bg_game01_03", "spare001", "spare002", "spare003",
                         "spare009", "item001", "item002", "item003", "item005", "item009", "item010", "item011",
                         "item012", "item018"}) {
    EXPECT_TRUE(built.count(id)) << "no Templates/" << id << ".json in " << kBuiltTemplates;
  }
}

TEST_F(GeneratedTemplates, EveryOneBuildsWithoutAProblem) {
  ASSERT_FALSE(ids_.empty());
  for (const std::string& id : ids_) {
    const std::vector<std::string> problems = engine_.resources().templates().Validate(id);
    EXPECT_TRUE(problems.empty()) << id << ":\n" << ::testing::PrintToString(problems);
  }
}

}  // namespace
}  // namespace velmora
