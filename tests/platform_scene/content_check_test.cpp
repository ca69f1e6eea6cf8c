/*
 * Runs the content check over the test fixtures and reads the text report it writes. The test
 * component types are registered before the check. Paths of broken content have to show up in the
 * report, and paths of good content must stay out of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/backend/headless/content_check.h"
#include "platform/engine/engine.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

TEST(ContentCheck, ReportsEveryBrokenTemplateAndSceneAndPassesTheGoodOnes) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  testing::RegisterTestComponents(engine.registry());
  std::ostringstream out;
  const int problems = CheckContent(engine, out);
  const std::string report = out.str();
  // The return value has to match the number of newlines, so a problem is exactly one report line.
  EXPECT_EQ(problems, static_cast<int>(std::count(report.begin(), report.end(), '\n')));
  for (const char* broken : {"Templates/Bad/UnknownType.json", "Templates/Bad/SelfNested.json",
                             "Templates/Bad/NotJson.json", "Templates/Bad/Shapes.json", "Templates/Sign.json",
                             "Scenes/Broken.json"}) {
    EXPECT_NE(report.find(broken), std::string::npos) << broken << " in\n" << report;
  }
  for (const char* good : {"Templates/Room.json", "Templates/Lamp.json", "Scenes/Title.json", "Scenes/Game.json"}) {
    EXPECT_EQ(report.find(good), std::string::npos) << good << " in\n" << report;
  }
  EXPECT_EQ(engine.activeScene().rootCount(), 0) << "checking attaches nothing";
}

}  // namespace
}  // namespace velmora::platform
