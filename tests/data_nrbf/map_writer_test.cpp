/*
 * Checks the bytes that WriteMapStream produces for ordered string-keyed maps, and the padded
 * buffer and Base64 text built around them. Small maps are filled in a fixed order, written out
 * and compared with recorded runtime streams, so entry order matters as much as content. Where no
 * recording is used, the stream is searched for the expected key bytes and read back through
 * ReadMapStream. The last tests cover the buffer around the stream, whose size starts at 256 bytes
 * and doubles until the stream fits.
 */
#include "data/nrbf/map_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/nrbf/dictionary_extensions.h"
#include "data/nrbf/map_reader.h"
#include "fixture_files.h"

namespace velmora {
namespace {

BoolMap AlphaBetaFlags() {
  BoolMap map;
  map.Set("alpha", true);
  map.Set("beta", false);
  return map;
}

IntMap AlphaBetaNumbers() {
  IntMap map;
  map.Set("alpha", 1);
  map.Set("beta", -2);
  return map;
}

// The count must not exceed the size of the input, since the start iterator is found by stepping
// back from the end.
Bytes Tail(const Bytes& bytes, std::size_t count) {
  return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
}

TEST(MapWriterTest, TwoFlagsGiveTheRuntimeStreamByteForByte) {
  const Bytes stream = nrbf::WriteMapStream(AlphaBetaFlags());
  EXPECT_EQ(stream, test::FixtureBytes("dict_string_bool_2_mono68.bin"));
  // The pairs: a described struct, then one that reuses its class, each with its key string.
  const Bytes pairs = {0x06, 0x05, 0x00, 0x00, 0x00, 0x05, 'a',  'l',  'p',  'h',  'a',
                       0x01, 0x01, 0xFA, 0xFF, 0xFF, 0xFF, 0xFC, 0xFF, 0xFF, 0xFF, 0x06,
                       0x07, 0x00, 0x00, 0x00, 0x04, 'b',  'e',  't',  'a',  0x00, 0x0B};
  // The expected bytes are spelled out here, so this check holds independently of the fixture
  // file.
  EXPECT_EQ(Tail(stream, pairs.size()), pairs);
}

TEST(MapWriterTest, TwoNumbersGiveTheRuntimeStreamByteForByte) {
  const Bytes stream = nrbf::WriteMapStream(AlphaBetaNumbers());
  EXPECT_EQ(stream, test::FixtureBytes("dict_string_int_2_mono68.bin"));
  // The value -2 is stored as four little-endian bytes, FE FF FF FF, directly after its key and
  // before the closing byte.
  const Bytes lastPair = {0x06, 0x07, 0x00, 0x00, 0x00, 0x04, 'b', 'e',
                          't',  'a',  0xFE, 0xFF, 0xFF, 0xFF, 0x0B};
  EXPECT_EQ(Tail(stream, lastPair.size()), lastPair);
}

TEST(MapWriterTest, OtherRuntimeStreamsAreReproduced) {
  EXPECT_EQ(nrbf::WriteMapStream(BoolMap{}),
            test::FixtureBytes("dict_string_bool_empty_mono68.bin"));

  BoolMap longKey;
  // A 300-character key needs a two-byte length prefix: 300 is 2 * 128 + 44, giving 0xAC then
  // 0x02.
  longKey.Set(std::string(300, 'k'), true);
  longKey.Set("short", false);
  EXPECT_EQ(nrbf::WriteMapStream(longKey),
            test::FixtureBytes("dict_string_bool_longkey_mono68.bin"));

  IntMap five;
  // Key numbers run one ahead of the values: Test1 holds 0 and Test5 holds 4.
  for (int i = 0; i < 5; ++i) five.Set("Test" + std::to_string(i + 1), i);
  EXPECT_EQ(nrbf::WriteMapStream(five), test::FixtureBytes("dict_string_int_5_netfx.bin"));
}

// A string's length takes 7 bits a byte: 127 is the longest one-byte prefix, 128 the shortest
// of two, 16384 the shortest of three.
TEST(MapWriterTest, KeysAtTheLengthPrefixBoundariesReadBack) {
  const struct {
    std::size_t length;
    Bytes prefix;
  } cases[] = {{127, {0x7F}}, {128, {0x80, 0x01}}, {16383, {0xFF, 0x7F}}, {16384, {0x80, 0x80, 0x01}}};
  for (const auto& c : cases) {
    const std::string key(c.length, 'k');
    BoolMap flags;
    flags.Set(key, true);
    const Bytes stream = nrbf::WriteMapStream(flags);
    // Prefix and key are searched for as one run, so a correct length written anywhere but
    // directly before the key does not match. For 16383 the prefix is 127 + 127 * 128, hence 0xFF
    // then 0x7F.
    Bytes written = c.prefix;
    written.insert(written.end(), key.begin(), key.end());
    EXPECT_NE(std::search(stream.begin(), stream.end(), written.begin(), written.end()), stream.end()) << c.length;
    const auto read = nrbf::ReadMapStream<bool>(stream);
    ASSERT_TRUE(read.ok()) << c.length << ": " << read.error;
    EXPECT_TRUE(read.map == flags) << c.length;
  }
}

TEST(MapWriterTest, TheTextFormIsTheWholeBufferEndingInZeroBytes) {
  const std::string text = DictionaryExtensions::Serialize(AlphaBetaFlags());
  EXPECT_EQ(text, test::FixtureText("dict_string_bool_2_mono68_getbuffer.b64"));

  const std::optional<Bytes> buffer = DecodeBase64(text);
  ASSERT_TRUE(buffer.has_value());
  const std::size_t streamLength = nrbf::WriteMapStream(AlphaBetaFlags()).size();
  // This must be fatal, because the checks below index into the buffer by stream length.
  ASSERT_EQ(buffer->size(), 2048u);
  EXPECT_EQ((*buffer)[streamLength - 1], 0x0B);
  EXPECT_TRUE(std::all_of(buffer->begin() + static_cast<std::ptrdiff_t>(streamLength),
                          buffer->end(), [](std::uint8_t byte) { return byte == 0; }));
  // 2048 bytes are 682 groups of three and two bytes over, so the text ends in a single padding
  // sign after zero bits.
  EXPECT_EQ(text.substr(text.size() - 8), "AAAAAAA=");
}

struct Capacity {
  std::size_t streamLength;
  std::size_t bufferSize;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Capacity.
void PrintTo(const Capacity& capacity, std::ostream* out) {
  *out << capacity.streamLength << " bytes";
}

class WholeBufferTest : public testing::TestWithParam<Capacity> {};

TEST_P(WholeBufferTest, TheBufferStartsAt256BytesAndDoubles) {
  // The fill byte is not zero, so stream content cannot be mistaken for the zero padding.
  const Bytes stream(GetParam().streamLength, 0x0B);
  const Bytes buffer = nrbf::WholeBufferOf(stream);
  EXPECT_EQ(buffer.size(), GetParam().bufferSize);
  EXPECT_TRUE(std::equal(stream.begin(), stream.end(), buffer.begin()));
}

// Lengths on and just past a capacity show that an exact fit does not grow: 256 stays at 256 while
// 257 takes 512. 70000 is past 65536 and so takes 131072.
INSTANTIATE_TEST_SUITE_P(Lengths, WholeBufferTest,
                         testing::Values(Capacity{1, 256}, Capacity{256, 256}, Capacity{257, 512},
                                         Capacity{605, 1024}, Capacity{1389, 2048},
                                         Capacity{2048, 2048}, Capacity{2049, 4096},
                                         Capacity{70000, 131072}));

}  // namespace
}  // namespace velmora
