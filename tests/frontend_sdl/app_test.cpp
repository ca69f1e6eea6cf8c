#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command_line.h"
#include "platform/storage/user_dirs.h"
#include "support/temp_dir.h"
#include "velmora_app.h"

namespace velmora::app {
namespace {

using velmora::testing::TempDir;
using platform::SystemLanguage;

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = ParseCommandLine({"--content", "/games/c", "--scene=Title", "--headless", "--frames", "30",
                                          "--screenshot", "out.png", "--lang", "ja", "--data-dir", "/d",
                                          "--config-dir=/c", "--safe-area", "88,68,0,0", "--fullscreen"});
  ASSERT_EQ(r.error, "");
  const Options& o = r.options;
  EXPECT_EQ(o.contentDir, "/games/c");
  EXPECT_EQ(o.scene, "Title");
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_EQ(o.language, SystemLanguage::Japanese);
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.configDir, "/c");
  EXPECT_FLOAT_EQ(o.safeArea.top, 88.0f);
  EXPECT_FLOAT_EQ(o.safeArea.bottom, 68.0f);
  EXPECT_TRUE(ParseCommandLine({}).error.empty());
  EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"game.json"},           {"--lang", "fr"},           {"--lang"},
      {"--frames", "0"},    {"--frames", "3x"},      {"--frames", "-2"},         {"--safe-area", "1,2"},
      {"--headless=yes"},   {"--screenshot", "a.png"}, {"--content="},           {"--script", "s.txt"},
      {"--headless", "--script", "s.txt", "--screenshot", "a.png"},
  };
  for (const auto& args : bad) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_FALSE(ParseCommandLine(args).error.empty()) << joined;
  }
}

TEST(CommandLine, HelpNamesEveryOption) {
  const std::string usage = UsageText();
  for (const char* option : {"--content", "--scene", "--lang", "--data-dir", "--config-dir", "--safe-area",
                             "--fullscreen", "--headless", "--frames", "--screenshot", "--script", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

int RunBinary(const std::string& args) {
  const int status = std::system((std::string(VELMORA_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Program, ExitStatusOfTheCommandLine) {
  EXPECT_EQ(RunBinary("--no-such-option"), 2);
  EXPECT_EQ(RunBinary("--lang de"), 2);
  EXPECT_EQ(RunBinary("--help"), 0);
  EXPECT_EQ(RunBinary("--headless --content " VELMORA_TEST_FIXTURES "/gallery --scene NoSuchScene"), 1);
}

TEST(Program, DriverScriptTakesScreenshotsWhereItSays) {
  TempDir dir;
  const auto shot = dir.path() / "after-press.png";
  const auto script = dir.Write("run.txt", "scene Gallery\nframes 3\npress Canvas/BurstButton\nscreenshot " +
                                               shot.string() + "\nframes 1\n");
  Options options;
  options.headless = true;
  options.contentDir = VELMORA_TEST_FIXTURES "/gallery";
  options.script = script;
  options.dataDir = dir.path() / "saves";
  options.configDir = dir.path() / "settings";
  EXPECT_EQ(RunVelmora(options), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(shot));
  EXPECT_EQ(platform::PersistentDataDir(), dir.path() / "saves") << "--data-dir moves the saves";
  EXPECT_EQ(platform::ConfigDir(), dir.path() / "settings") << "--config-dir moves the settings";

  options.script = dir.Write("bad.txt", "scene Gallery\npress Canvas/NoSuchButton\nscreenshot " + shot.string() + "\n");
  std::filesystem::remove(shot);
  EXPECT_EQ(RunVelmora(options), 1);
  EXPECT_FALSE(std::filesystem::exists(shot)) << "the script stopped at its first problem";
  options.script = dir.Write("nameless.txt", "screenshot\n");
  EXPECT_EQ(RunVelmora(options), 1);
}

TEST(StartPoint, TitleThenGameThenTheGallery) {
  TempDir dir;
  Options options;
  options.contentDir = dir.path();
  EXPECT_EQ(ChooseStartPoint(options, "/unused", "/gallery").scene, "Gallery");
  EXPECT_EQ(ChooseStartPoint(options, "/unused", "/gallery").contentDir, "/gallery");
  dir.Write("Scenes/Game.json", "{}");
  EXPECT_EQ(ChooseStartPoint(options, "/unused", "/gallery").scene, "Game");
  dir.Write("Scenes/Title.json", "{}");
  const StartPoint title = ChooseStartPoint(options, "/unused", "/gallery");
  EXPECT_EQ(title.scene, "Title");
  EXPECT_EQ(title.contentDir, dir.path());
  options.scene = "Game";
  EXPECT_EQ(ChooseStartPoint(options, "/unused", "/gallery").scene, "Game") << "--scene wins";
  options = {};
  EXPECT_EQ(ChooseStartPoint(options, dir.path(), "/gallery").contentDir, dir.path()) << "the default content";
}

TEST(AppTitle, NameInThePlayersLanguage) {
  EXPECT_EQ(AppTitle(SystemLanguage::English), "Escape Game - Velmora");
  EXPECT_EQ(AppTitle(SystemLanguage::Japanese), "脱出ゲーム ヴェルモラ");
}

}  // namespace
}  // namespace velmora::app
