/*
 * Checks that a folder under the content root is listed as sorted resource names without
 * extensions, and that nothing outside the root gets into the list. Each test starts with a fresh
 * temporary tree holding one clip inside the root and one beside it, then adds the files or links
 * it needs before listing. The log is captured as well, because a missing folder must stay quiet
 * while an escape from the root must leave a warning.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/resource_folder.h"
#include "platform/resources/resource_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A content root "content" beside a folder "outside" that it must never reach.
class ResourceFolderTest : public ::testing::Test {
 protected:
  ResourceFolderTest() : store_(base_.path() / "content") {
    base_.Write("content/Audio/BGM/bgm_main.ogg", "");
    base_.Write("outside/secret.ogg", "");
  }
  fs::path Content(const char* name) const { return base_.path() / "content" / name; }
  Names List(const char* folder) const { return ListResourceFolder(store_, folder, {".ogg", ".wav"}); }

  TempDir base_;
  LogCapture log_;
  // Declared after base_, because members are built in that order and the store's root comes from
  // base_.path().
  platform::ResourceStore store_;
};

TEST_F(ResourceFolderTest, ListsTheClipsDirectlyInTheFolderSortedAndOnce) {
  base_.Write("content/Audio/BGM/bgm_game01.wav", "");
  base_.Write("content/Audio/BGM/bgm_game01.ogg", "");
  base_.Write("content/Audio/BGM/notes.txt", "");
  base_.Write("content/Audio/BGM/Old/bgm_old.ogg", "");
  // Four added files yield one new name: the .wav and .ogg of bgm_game01 collapse into one, the
  // .txt has no accepted extension, and Old is not descended into.
  EXPECT_EQ(List("Audio/BGM"), (Names{"Audio/BGM/bgm_game01", "Audio/BGM/bgm_main"}));
}

TEST_F(ResourceFolderTest, AMissingFolderIsEmptyAndQuiet) {
  EXPECT_TRUE(List("Audio/None").empty());
  EXPECT_TRUE(log_.lines().empty()) << log_.All();
}

TEST_F(ResourceFolderTest, FoldersLeadingOutOfTheRootAreRefused) {
  fs::create_directory_symlink(base_.path() / "outside", Content("Linked"));
  const std::string absolute = (base_.path() / "outside").string();
  // Three ways out: climbing with "..", a link that itself lies inside the root, and an absolute
  // path. The log is cleared on each pass so that the count of one belongs to that folder alone.
  for (const char* folder : {"../outside", "Linked", absolute.c_str()}) {
    log_.Clear();
    EXPECT_TRUE(List(folder).empty()) << folder;
    EXPECT_EQ(log_.CountContaining(platform::LogLevel::Warning, {"leads outside the content root"}), 1) << folder;
  }
}

TEST_F(ResourceFolderTest, AFileLinkedFromOutsideIsLeftOutAndALinkInsideIsKept) {
  fs::create_symlink(base_.path() / "outside/secret.ogg", Content("Audio/BGM/bgm_secret.ogg"));
  fs::create_symlink(Content("Audio/BGM/bgm_main.ogg"), Content("Audio/BGM/bgm_alias.ogg"));
  EXPECT_EQ(List("Audio/BGM"), (Names{"Audio/BGM/bgm_alias", "Audio/BGM/bgm_main"}));
  EXPECT_TRUE(log_.Contains("bgm_secret")) << log_.All();
}

}  // namespace
}  // namespace velmora::testing
