#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/save/save_file_store.h"
#include "support/temp_dir.h"

namespace velmora::testing {
namespace {

// The driver script of the fixture, run by the real program with its save and settings in a fresh
// folder; afterwards the save holds what the player did.
TEST(ControllerScript, CombinesAndTakesApartItemsThroughTheProgram) {
  TempDir dir;
  const std::string output = (dir.path() / "output.txt").string();
  const std::string command = std::string(VELMORA_BINARY) + " --headless --lang en --content " +
                              VELMORA_CONTROLLER_FIXTURES + " --script " + VELMORA_CONTROLLER_FIXTURES +
                              "/Scripts/combine_and_take_apart.txt --data-dir " + (dir.path() / "data").string() +
                              " --config-dir " + (dir.path() / "config").string() + " >" + output + " 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << ReadFile(output);

  SaveData saved = SaveFileStore(dir.path() / "data").LoadWithMaps();
  EXPECT_TRUE(saved.saved);
  ASSERT_EQ(saved.itemDatas.size(), 2u);
  EXPECT_EQ(saved.itemDatas[0].keyId, "item024");
  EXPECT_EQ(saved.itemDatas[1].keyId, "item025");
  EXPECT_EQ(saved.roomManagerItem.rmCurrentParentRoomName, "bg_game01_02");
  for (const char* flag : {"bg_game01_02 Rod Object item024", "bg_game01_02 Hanger Object item025", "keM02"}) {
    const bool* value = saved.gameBoolDatas.Find(flag);
    EXPECT_TRUE(value && *value) << flag;
  }
}

}  // namespace
}  // namespace velmora::testing
