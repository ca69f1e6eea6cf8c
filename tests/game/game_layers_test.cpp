#include <gtest/gtest.h>

#include <utility>

#include "game/game.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

// The content checker and the tests prepare an engine with RegisterGameComponents alone; that
// must be enough for templates that name the game's layers.
TEST(GameLayers, RegisteringTheGameNamesEveryScreenLayer) {
  platform::Engine engine(VELMORA_GAME_FIXTURES);
  RegisterGameComponents(engine.registry());
  platform::Node* screens = engine.Instantiate("Screens");
  ASSERT_NE(screens, nullptr);
  const std::pair<const char*, int> expected[] = {{"MainRoom", 8},      {"SubRoom", 9},       {"SparePopup", 10},
                                                  {"ItemPopup", 11},    {"GimmickPopup", 12}, {"GameParts", 13},
                                                  {"UI", 5}};
  for (const auto& [name, layer] : expected) {
    const platform::Node* node = screens->Find(name);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_EQ(node->layer(), layer) << name;
    EXPECT_EQ(engine.registry().layers().NameOf(layer), name);
  }
}

}  // namespace
}  // namespace velmora
