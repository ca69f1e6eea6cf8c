// Streams made to slow the reader down. ctest gives these tests a bound (see CMakeLists.txt) that
// a reader whose cost the stream can steer exceeds by minutes; bench_map_text measures them.
#include <gtest/gtest.h>

#include "data/nrbf/map_reader.h"
#include "support/hostile_inputs.h"

namespace velmora {
namespace {

TEST(HostileStreams, IdsChosenToCollideReadLikeAnyOthers) {
  const Bytes stream = testing::FlagStreamWithClusteredIds(400000);
  const auto read = nrbf::ReadMapStream<bool>(stream);
  ASSERT_TRUE(read.ok()) << read.error;
  ASSERT_EQ(read.map.size(), 2u);
  EXPECT_TRUE(*read.map.Find("alpha"));
  EXPECT_FALSE(*read.map.Find("beta"));
}

}  // namespace
}  // namespace velmora
