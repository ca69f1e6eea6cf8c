// Saves made to slow the reader down. ctest gives these tests a bound (see CMakeLists.txt) that a
// reader whose cost grows faster than the file exceeds by far; bench_data measures them.
#include <gtest/gtest.h>

#include "data/encoding/base64.h"
#include "data/save/save_file_format.h"
#include "save_printing.h"
#include "support/hostile_inputs.h"

namespace velmora {
namespace {

TEST(HostileSaves, MembersTheGameDoesNotKnowArePassedOverInOnePass) {
  const std::string file = EncodeBase64(testing::SaveJsonWithUnknownMembers(300000));
  std::string error;
  const std::optional<SaveData> read = DecodeSaveFile(file, &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(*read, *DecodeSaveFile(EncodeSaveFile(SaveData{}), nullptr));
}

}  // namespace
}  // namespace velmora
