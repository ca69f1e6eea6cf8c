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
  EXPECT_FALSE(ParseCommandLine({}).options.frames) << "no --frames given";
  EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
  EXPECT_TRUE(ParseCommandLine({"--frame-stats"}).options.frameStats);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"game.json"},           {"--lang", "fr"},           {"--lang"},
      {"--frames", "0"},    {"--frames", "3x"},      {"--frames", "-2"},         {"--safe-area", "1,2"},
      {"--headless=yes"},   {"--screenshot", "a.png"}, {"--content="},           {"--script", "s.txt"},
      {"--headless", "--script", "s.txt", "--screenshot", "a.png"},
      {"--frames", "3"},    {"--headless", "--script", "s.txt", "--frames", "2"},
      {"--headless", "--frame-stats"},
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
                             "--fullscreen", "--headless", "--frames", "--screenshot", "--script", "--frame-stats", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(CommandLine, NamedPathsMustBeWhatTheyAreFor) {
  TempDir dir;
  const auto file = dir.Write("file.txt", "scene Gallery\n");
  const struct {
    std::filesystem::path content;
    std::filesystem::path script;
    std::string message;  // empty: usable
  } cases[] = {
      {{}, {}, ""},
      {dir.path(), file, ""},
      {dir.path() / "missing", {}, "does not exist"},
      {file, {}, "is not a folder"},
      {{}, dir.path(), "is a folder, not a script file"},
      {{}, dir.path() / "missing.txt", "does not exist"},
  };
  for (const auto& c : cases) {
    Options options;
    options.contentDir = c.content;
    options.script = c.script;
    const std::string error = CheckNamedPaths(options);
    if (c.message.empty()) {
      EXPECT_EQ(error, "") << c.content << " " << c.script;
    } else {
      EXPECT_NE(error.find(c.message), std::string::npos) << c.content << " " << c.script << ": " << error;
    }
  }
}

struct ProgramRun {
  int status = -1;
  std::string err;
};

ProgramRun RunBinary(const std::string& args, const std::string& environment = "") {
  TempDir dir;
  const auto err = dir.path() / "stderr";
  const std::string command =
      environment + " " + VELMORA_BINARY + " " + args + " >/dev/null 2>" + err.string() + " </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, velmora::testing::ReadFile(err)};
}

TEST(Program, ExitStatusOfTheCommandLine) {
  TempDir dir;
  const std::string file = dir.Write("file.txt", "").string();
  const std::string gallery = "--content " VELMORA_TEST_FIXTURES "/gallery --scene Gallery";
  const struct {
    std::string args;
    std::string environment;
    int status;
    std::string message;
  } cases[] = {
      {"--help", "", 0, ""},
      {"--no-such-option", "", 2, "unknown option"},
      {"--lang de", "", 2, "--lang"},
      {"--content " + (dir.path() / "missing").string(), "", 2, "does not exist"},
      {"--content " + file, "", 2, "is not a folder"},
      {"--headless --script " + dir.path().string(), "", 2, "is a folder"},
      {"--frames 10 " + gallery, "", 2, "--frames needs --headless"},
      {"--screenshot a.png " + gallery, "", 2, "--screenshot needs --headless"},
      {"--script " + file, "", 2, "--script needs --headless"},
      // A window nobody can see would run until killed.
      {gallery, "SDL_VIDEODRIVER=dummy", 2, "--headless"},
      {gallery, "SDL_VIDEODRIVER=offscreen", 2, "--headless"},
      {"--headless --content " VELMORA_TEST_FIXTURES "/gallery --scene NoSuchScene", "", 1, "NoSuchScene"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunBinary(c.args, c.environment);
    EXPECT_EQ(run.status, c.status) << c.environment << " " << c.args << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << " said: " << run.err;
  }
}

TEST(Program, WithNothingToPlayItSaysSoAndFails) {
  TempDir dir;
  const ProgramRun run = RunBinary("--headless --content " + dir.path().string());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("nothing to play"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("--content tests/fixtures/gallery --scene Gallery"), std::string::npos) << run.err;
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

TEST(StartPoint, TitleThenGameElseNothing) {
  TempDir dir;
  Options options;
  options.contentDir = dir.path();
  EXPECT_FALSE(ChooseStartPoint(options, "/unused")) << "never a test fixture instead";
  dir.Write("Scenes/Game.json", "{}");
  EXPECT_EQ(ChooseStartPoint(options, "/unused")->scene, "Game");
  dir.Write("Scenes/Title.json", "{}");
  const std::optional<StartPoint> title = ChooseStartPoint(options, "/unused");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->scene, "Title");
  EXPECT_EQ(title->contentDir, dir.path());
  options.scene = "Game";
  EXPECT_EQ(ChooseStartPoint(options, "/unused")->scene, "Game") << "--scene wins";
  options = {};
  EXPECT_EQ(ChooseStartPoint(options, dir.path())->contentDir, dir.path()) << "the default content";
}

TEST(StartPoint, AnInstalledProgramReadsTheContentInstalledBesideIt) {
  TempDir prefix;
  const std::filesystem::path bin = prefix.path() / "bin";
  const std::filesystem::path installed = "../share/velmora/content";
  std::filesystem::create_directories(bin);
  EXPECT_EQ(DefaultContentDir(bin, installed, "/build/content"), "/build/content") << "not installed: the build's";
  std::filesystem::create_directories(prefix.path() / "share/velmora/content");
  EXPECT_EQ(DefaultContentDir(bin, installed, "/build/content"), prefix.path() / "share/velmora/content");
  EXPECT_EQ(DefaultContentDir({}, installed, "/build/content"), "/build/content") << "the program's folder unknown";
}

TEST(AppTitle, NameInThePlayersLanguage) {
  EXPECT_EQ(AppTitle(SystemLanguage::English), "Escape Game - Velmora");
  EXPECT_EQ(AppTitle(SystemLanguage::Japanese), "脱出ゲーム ヴェルモラ");
}

}  // namespace
}  // namespace velmora::app
