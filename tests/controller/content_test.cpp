#include <gtest/gtest.h>

#include <sstream>

#include "game/game.h"
#include "platform/backend/headless/content_check.h"
#include "platform/engine/engine.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"

namespace velmora::testing {
namespace {

// The fixture is content like any other: every template and the scene build without a problem.
TEST(ControllerFixture, EveryTemplateAndTheSceneBuild) {
  platform::Engine engine(VELMORA_CONTROLLER_FIXTURES);
  platform::InstallRuntime(engine, platform::RuntimeServices::ForTests());
  platform::InstallRenderModule(engine);
  RegisterGameComponents(engine.registry());
  std::ostringstream problems;
  EXPECT_EQ(platform::CheckContent(engine, problems), 0) << problems.str();
}

}  // namespace
}  // namespace velmora::testing
