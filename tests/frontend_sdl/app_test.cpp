/*
 * Covers the program from its command line to its exit status. Parsing, path checks, usage text,
 * start point and title are called as plain functions. Whole runs go through RunVelmora in this
 * process, the built binary started by a shell, or a child process fed a script over pipes. Exit
 * status 0 means success, 2 a command line that cannot be used and 1 a run that failed.
 */
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "platform/storage/user_dirs.h"
#include "support/temp_dir.h"
#include "velmora_app.h"

namespace velmora::app {
namespace {

using velmora::testing::TempDir;
using platform::SystemLanguage;

// The list mixes both spellings, a value as the next argument and one after an equals sign.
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
  // The rows cover unknown names, stray arguments, missing, empty or malformed values and a value
  // given to a flag. Others are combinations: --frames, --screenshot or --script without
  // --headless, a script together with --frames or --screenshot, and --frame-stats with
  // --headless.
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
  // Both paths are optional, and an empty one is no error. The message is only a fragment to look
  // for, and standard input is accepted as a script without having to exist as a file.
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
      {{}, kStandardInput, ""},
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

// A status of -1 means the program did not exit by itself, for instance because a signal ended it.
struct ProgramRun {
  int status = -1;
  std::string err;
};

// Runs the built program through the shell and waits for it. The environment text goes in front of
// the command, where the shell reads it as variables for that command alone. Errors go to a file
// that is read into the result before the temporary folder is deleted. Arguments are not quoted,
// so a path with a space would split in two.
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
  // An empty message matches any output, since finding an empty string succeeds at position 0, so
  // the --help row checks the status alone.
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
  // RunVelmora works in this process, so the folders it sets can be read back after it returns.
  // The same options serve the later runs, with only the script replaced.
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
  // The picture of the first run must go, or the check below would find it whatever the second
  // script did.
  std::filesystem::remove(shot);
  EXPECT_EQ(RunVelmora(options), 1);
  EXPECT_FALSE(std::filesystem::exists(shot)) << "the script stopped at its first problem";
  options.script = dir.Write("nameless.txt", "screenshot\n");
  EXPECT_EQ(RunVelmora(options), 1);
}

// The program on a script read from its standard input, as something that waits for each
// answer drives it: the pipes to its input and from its output.
class LiveScript {
 public:
  // Joins two pipes to the program's standard input and output. Each side closes the other's ends:
  // a child holding the writing end of its own input would never see that input end, and a parent
  // holding the writing end of the output would not see the output end when the program does. If a
  // pipe cannot be made, the descriptors stay -1 and nothing starts.
  explicit LiveScript(const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[1]);
      close(out[0]);
      std::vector<char*> argv{const_cast<char*>(VELMORA_BINARY)};
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(VELMORA_BINARY, argv.data());
      // Reached only when execv fails. _exit leaves without running the test process's exit
      // handlers or flushing its copied buffers.
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
  }
  // Closing the input first lets a program still reading its script come to the end of it, so the
  // wait can finish. After Status has run, pid_ is -1 and there is no second wait.
  ~LiveScript() {
    Close();
    if (fromProgram_ >= 0) close(fromProgram_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Returns void because ASSERT_EQ needs that; a short write fails the test.
  void Send(const std::string& lines) { ASSERT_EQ(write(toProgram_, lines.data(), lines.size()), ssize_t(lines.size())); }
  // The exchange makes a repeated call do nothing: after the first, the descriptor is -1 and is
  // not closed twice.
  void Close() {
    if (toProgram_ >= 0) close(std::exchange(toProgram_, -1));
  }
  // The output up to and including the line `wanted`, or all there was when none came within
  // ten seconds (or the program ended first).
  std::string ReadThrough(const std::string& wanted) {
    std::string seen;
    pollfd ready{fromProgram_, POLLIN, 0};
    while (seen.find(wanted + "\n") == std::string::npos && poll(&ready, 1, 10000) > 0) {
      char buffer[256];
      const ssize_t got = read(fromProgram_, buffer, sizeof buffer);
      if (got <= 0) break;
      seen.append(buffer, std::size_t(got));
    }
    return seen;
  }
  // Closes the input so that the program can finish, then waits for its exit status, or gives -1
  // if a signal ended it. Taking pid_ away keeps the destructor from waiting again, so call this
  // once.
  int Status() {
    Close();
    int status = 0;
    if (waitpid(std::exchange(pid_, -1), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toProgram_ = -1;
  int fromProgram_ = -1;
};

TEST(Program, ScriptOnStandardInputAnswersEachLineAsItArrives) {
  TempDir dir;
  LiveScript program({"--headless", "--content", VELMORA_TEST_FIXTURES "/gallery", "--data-dir", dir.path().string(),
                      "--config-dir", dir.path().string(), "--script", "-"});
  program.Send("scene Gallery\nframes 2\necho first\n");
  EXPECT_EQ(program.ReadThrough("first"), "first\n") << "answered while its input is still open";
  program.Send("expect scene Gallery\necho second\n");
  EXPECT_EQ(program.ReadThrough("second"), "second\n");
  program.Send("expect scene Elsewhere\necho never\n");
  program.Close();
  EXPECT_NE(program.ReadThrough("never").find("script line 6: expected scene"), std::string::npos)
      << "lines are counted across what arrived";
  EXPECT_EQ(program.Status(), 1);
}

TEST(StartPoint, TitleThenGameElseNothing) {
  TempDir dir;
  Options options;
  // The content folder given in the options replaces the default one, so "/unused" plays no part
  // while it is set.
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
  // Relative to the program's folder, so from prefix/bin it leads to prefix/share/velmora/content.
  // The result must come back with the ".." resolved, because paths are compared by their text,
  // and the folder has to exist before it is preferred to the build's own.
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
