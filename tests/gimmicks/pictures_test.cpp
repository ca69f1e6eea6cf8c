// Every picture a puzzle screen can show, named by its template or switched to by its code, has
// a drawing in art/gimmicks, so the atlas the build renders holds it.
#include <gtest/gtest.h>

#include <filesystem>

#include "gimmicks/gimmick_game.h"

namespace velmora::testing {
namespace {

TEST(GimmickPictures, EveryPictureThePuzzlesShowHasADrawing) {
  const std::filesystem::path drawings = VELMORA_GIMMICK_DRAWINGS;
  const std::vector<std::string> names = GimmickSpriteNames();
  EXPECT_GT(names.size(), 60u);
  for (const std::string& name : names) {
    EXPECT_TRUE(std::filesystem::is_regular_file(drawings / (name + ".py"))) << "no drawing for " << name;
  }
}

}  // namespace
}  // namespace velmora::testing
