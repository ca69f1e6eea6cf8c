/*
 * Checks that resource names resolve to files under a content root and to nothing else, and that
 * loaded assets are cached. The fixture lays out real files with symbolic links leading inside and
 * outside the root, and each test opens its own store on that tree. Resolving, listing and loading
 * are tried with good names, malformed names and links that escape. The cache tests count loader
 * calls to tell a shared asset from a fresh load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/resources/resource_store.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;
using velmora::testing::WriteFile;

namespace fs = std::filesystem;

// A content root and a directory beside it, made fresh for each test.
class ResourceStoreTest : public ::testing::Test {
 protected:
  ResourceStoreTest() {
    dir_.Write("content/Text/items.txt", "item001\tKey\n");
    // The files outside really exist, so a refused lookup cannot be mistaken for a missing file:
    // this one is reached through links, the next through "..".
    dir_.Write("outside/secret.txt", "secret");
    dir_.Write("secret.txt", "secret");
    const fs::path outside = dir_.path() / "outside";
    fs::create_symlink(outside / "secret.txt", root_ / "Text" / "escape.txt");
    // A linked directory as well as a linked file: the path looks harmless by its text, so a store
    // has to follow links to notice the escape.
    fs::create_directory_symlink(outside, root_ / "Linked");
    fs::create_symlink(root_ / "Text" / "items.txt", root_ / "Text" / "alias.txt");
  }

  TempDir dir_;
  // Built from dir_, so it must stay declared after it; members are initialised in order of
  // declaration.
  fs::path root_ = dir_.path() / "content";
};

TEST_F(ResourceStoreTest, ResolvesOnlyInsideTheRoot) {
  LogCapture log;
  ResourceStore store(root_);
  struct Case {
    const char* name;
    bool found;
  };
  // Names are judged by form as well as by target: "Text/../Text/items" and "./Text/items" would
  // land on an existing file inside the root and are still refused.
  const Case cases[] = {
      {"Text/items", true},
      {"Text/alias", true},  // a link that stays inside the root is fine
      {"Text/escape", false},
      {"Linked/secret", false},
      {"../secret", false},
      {"Text/../../secret", false},
      {"Text/../Text/items", false},
      {"./Text/items", false},
      {"Text//items", false},
      {"/Text/items", false},
      {"", false},
      {"Text\\items", false},
      {"Text/missing", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(store.Resolve(c.name, {".txt"}).has_value(), c.found) << c.name;
  }
  // With the extension added this names the existing secret.txt, so the refusal is due to the path
  // being absolute.
  const std::string absolute = (dir_.path() / "secret").string();
  EXPECT_FALSE(store.Resolve(absolute, {".txt"}).has_value());
}

TEST_F(ResourceStoreTest, ResolveTriesExtensionsInOrder) {
  WriteFile(root_ / "Text" / "items.tsv", "other");
  ResourceStore store(root_);
  // Both files exist now, so the first extension in the list decides; below, no .png exists and
  // the search falls through to .txt.
  EXPECT_EQ(store.Resolve("Text/items", {".tsv", ".txt"})->filename(), "items.tsv");
  EXPECT_EQ(store.Resolve("Text/items", {".png", ".txt"})->filename(), "items.txt");
}

TEST_F(ResourceStoreTest, LoadTextReadsTheTxtFileOrLogs) {
  LogCapture log;
  ResourceStore store(root_);
  EXPECT_EQ(store.LoadText("Text/items"), "item001\tKey\n");
  // The three escaped bytes are the UTF-8 byte order mark. A hex escape takes in as many hex
  // digits as follow, so the text after it must not begin with one.
  WriteFile(root_ / "Text" / "marked.txt", "\xEF\xBB\xBFitem002\tNote\n");
  EXPECT_EQ(store.LoadText("Text/marked"), "item002\tNote\n") << "the byte order mark is dropped";
  EXPECT_FALSE(store.LoadText("Text/nothing").has_value());
  EXPECT_FALSE(store.LoadText("Text/escape").has_value());
  EXPECT_TRUE(log.Contains("Text resource \"Text/nothing\" not found"));
}

TEST_F(ResourceStoreTest, ListGivesTheNamesInAFolderInsideTheRoot) {
  // One clip exists as both .wav and .ogg to test for duplicates, and one sits in a subfolder that
  // the listing must not enter.
  for (const char* file : {"Audio/BGM/bgm_main.ogg", "Audio/BGM/bgm_game01.wav", "Audio/BGM/bgm_game01.ogg",
                           "Audio/BGM/notes.txt", "Audio/BGM/Extra/bgm_hidden.ogg", "Audio/SE/se_button1.ogg"}) {
    dir_.Write(fs::path("content") / file, "clip");
  }
  dir_.Write("outside/stolen.ogg", "clip");
  fs::create_symlink(dir_.path() / "outside" / "stolen.ogg", root_ / "Audio" / "BGM" / "bgm_stolen.ogg");
  fs::create_symlink(root_ / "Audio" / "SE" / "se_button1.ogg", root_ / "Audio" / "BGM" / "bgm_linked.ogg");
  LogCapture log;
  ResourceStore store(root_);
  using Names = std::vector<std::string>;
  // Names come back sorted, without extension and once each. The link inside the root is listed
  // under its own name, while the one leading outside is left out and logged.
  EXPECT_EQ(store.List("Audio/BGM", {".ogg", ".wav"}), (Names{"bgm_game01", "bgm_linked", "bgm_main"}));
  EXPECT_TRUE(log.Contains("Resource \"Audio/BGM/bgm_stolen\" leads outside the content root; refused"));
  EXPECT_EQ(store.List("Audio/BGM", std::vector<std::string>{".wav"}), (Names{"bgm_game01"}));
  EXPECT_EQ(store.List("Audio/BGM", {".txt"}), (Names{"notes"}));
  struct Case {
    const char* folder;
    const char* logged;
  };
  // A refused folder gives an empty list and a logged reason. A file given as a folder counts as
  // not found, whereas a trailing slash already fails as a name.
  const Case refused[] = {
      {"Linked", "Resource folder \"Linked\" leads outside the content root; refused"},
      {"Audio/Missing", "Resource folder \"Audio/Missing\" not found"},
      {"Audio/BGM/bgm_main.ogg", "Resource folder \"Audio/BGM/bgm_main.ogg\" not found"},
      {"../outside", "Resource folder \"../outside\" is not a resource name; refused"},
      {"Audio/../Audio/BGM", "is not a resource name"},
      {"Audio/BGM/", "is not a resource name"},
      {"", "is not a resource name"},
  };
  for (const Case& c : refused) {
    EXPECT_TRUE(store.List(c.folder, {".ogg", ".txt"}).empty()) << c.folder;
    EXPECT_TRUE(log.Contains(c.logged)) << c.folder << " in\n" << log.All();
  }
  EXPECT_TRUE(store.List((dir_.path() / "outside").string(), {".ogg"}).empty()) << "an absolute path";
}

struct Clip {
  std::string text;
};

TEST_F(ResourceStoreTest, AssetCacheSharesLoadsAndReleasesWhatNobodyHolds) {
  LogCapture log;
  ResourceStore store(root_);
  int loads = 0;
  store.RegisterLoader<Clip>({".txt"}, [&loads](const fs::path& file, std::string_view) {
    // Counts real loads, which tells a cache hit from a second read of the same file.
    ++loads;
    std::ifstream in(file);
    return std::make_shared<Clip>(Clip{std::string(std::istreambuf_iterator<char>(in), {})});
  });

  auto held = store.Load<Clip>("Text/items");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->text, "item001\tKey\n");
  // Compares pointers: the second load must return the same object.
  EXPECT_EQ(store.Load<Clip>("Text/items"), held);
  { auto dropped = store.Load<Clip>("Text/alias"); }
  // One load for items and one for alias. The link leads to the same file but is cached under its
  // own name, and it stays cached though its last holder has gone.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(store.cachedAssetCount(), 2u);

  // Frees just the alias; items is still held here, so the next load of it returns the same
  // pointer without running the loader.
  EXPECT_EQ(store.ReleaseUnused(), 1);
  EXPECT_EQ(store.cachedAssetCount(), 1u);
  EXPECT_EQ(store.Load<Clip>("Text/items"), held);
  held.reset();
  EXPECT_EQ(store.ReleaseUnused(), 1);
  EXPECT_EQ(store.Load<Clip>("Text/items")->text, "item001\tKey\n");
  // Letting go of items allowed its release, so asking again ran the loader a third time.
  EXPECT_EQ(loads, 3) << "a released asset is loaded again";

  EXPECT_EQ(store.Load<Clip>("Text/escape"), nullptr);
  // The file resolves, but loaders are chosen by asset type and none was registered for int.
  EXPECT_EQ(store.Load<int>("Text/items"), nullptr);
  EXPECT_TRUE(log.Contains("No loader for the asset type of \"Text/items\""));
}

TEST_F(ResourceStoreTest, FailingLoaderGivesNothingAndIsNotCached) {
  LogCapture log;
  ResourceStore store(root_);
  store.RegisterLoader<Clip>({".txt"}, [](const fs::path&, std::string_view) { return std::shared_ptr<Clip>(); });
  EXPECT_EQ(store.Load<Clip>("Text/items"), nullptr);
  // An empty pointer from the loader must not be stored as if it were an asset.
  EXPECT_EQ(store.cachedAssetCount(), 0u);
  EXPECT_TRUE(log.Contains("could not be loaded"));
}

}  // namespace
}  // namespace velmora::platform
