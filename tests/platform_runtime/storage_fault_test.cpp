// Whole-file writes whose late steps fail: the close or the mode of the temporary file, the flush
// of its folder. Each must be reported, and before the rename the old file must stay as it was.
#include <gtest/gtest.h>

#include "failing_calls.h"
#include "platform/storage/atomic_file.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::FailCall;
using velmora::testing::FileCall;
using velmora::testing::TempDir;

struct FaultCase {
  const char* name;
  FileCall call;
  int skip;
  const char* message;
  const char* left;  // the file afterwards
};

class FailingStep : public ::testing::TestWithParam<FaultCase> {
 protected:
  void TearDown() override { velmora::testing::ResetFailingCalls(); }
};

TEST_P(FailingStep, IsReportedAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto file = dir.path() / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  FailCall(GetParam().call, GetParam().skip);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(file, "new", &error));
  velmora::testing::ResetFailingCalls();
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  EXPECT_EQ(ReadWholeFile(file), GetParam().left);
  EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"save.json"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailingStep,
    ::testing::Values(FaultCase{"CloseOfTheTemporaryFile", FileCall::Close, 0, "cannot write", "old"},
                      FaultCase{"ModeOfTheTemporaryFile", FileCall::Fchmod, 0, "cannot write", "old"},
                      FaultCase{"FlushOfTheTemporaryFile", FileCall::Fsync, 0, "cannot write", "old"},
                      FaultCase{"FlushOfTheFolder", FileCall::Fsync, 1, "cannot flush the folder", "new"},
                      FaultCase{"CloseOfTheFolder", FileCall::Close, 1, "cannot flush the folder", "new"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::platform
