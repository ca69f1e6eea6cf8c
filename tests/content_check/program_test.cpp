// `velmora --check-content` as a player or a build runs it: the lines on stdout, the counts on
// stderr and the exit status.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace velmora::content_check {
namespace {

using velmora::testing::ReadFile;
using velmora::testing::TempDir;

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

ProgramRun CheckContentOf(const std::string& args) {
  TempDir dir;
  const std::string command = std::string(VELMORA_BINARY) + " --check-content " + args + " >" +
                              (dir.path() / "out").string() + " 2>" + (dir.path() / "err").string() + " </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir.path() / "out"), ReadFile(dir.path() / "err")};
}

TEST(CheckContentProgram, ProblemsComeFirstOneALineAndFailTheRun) {
  // The fixture is not the game: the game's code names much that it lacks.
  const ProgramRun run = CheckContentOf("--content " VELMORA_CONTENT_CHECK_FIXTURE);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\nText/items.txt: node \"item045\": no row; the code names this item\n"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nwarning: Audio/SE: node \"se_open\": nothing plays this sound\n"), std::string::npos)
      << run.out;
  std::istringstream lines(run.out);
  bool warnings = false;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.starts_with("warning: ") || !warnings) << "a problem after the warnings: " << line;
    warnings = warnings || line.starts_with("warning: ");
  }
  EXPECT_NE(run.err.find("content check of " VELMORA_CONTENT_CHECK_FIXTURE ": "), std::string::npos) << run.err;
}

TEST(CheckContentProgram, WrongCommandLinesAreRefused) {
  for (const char* args : {"--headless", "--scene Game", "--content /no/such/folder"}) {
    const ProgramRun run = CheckContentOf(args);
    EXPECT_EQ(run.status, 2) << args << ": " << run.err;
    EXPECT_EQ(run.out, "") << args;
  }
}

}  // namespace
}  // namespace velmora::content_check
