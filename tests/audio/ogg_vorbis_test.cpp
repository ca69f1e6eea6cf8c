/*
 * Runs the Ogg Vorbis reader over one real sound effect, first as it is and then once per entry of
 * kFaults, with that entry's fault planted in a fresh copy of the bytes. An entry pairs the
 * damaging function with a piece of the error message the reader must give. Edits to header fields
 * are followed by Reseal, which uses PageLength to find the extent of the page; without it the
 * reader would stop at the checksum and the later check would go untested.
 */
#include "audio/ogg_vorbis.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "audio/clips.h"
#include "support/temp_dir.h"

namespace velmora::audio_test {
namespace {

// The header is 27 fixed bytes, the last of them the segment count, then one length byte per
// segment. Two segments of 255 and 10 give 27 + 2 + 265 = 294. The casts stop bytes above 127 from
// counting as negative. `at` must be the start of a complete page.
size_t PageLength(const std::string& bytes, size_t at) {
  const size_t segments = static_cast<uint8_t>(bytes[at + 26]);
  size_t body = 0;
  for (size_t s = 0; s < segments; ++s) body += static_cast<uint8_t>(bytes[at + 27 + s]);
  return 27 + segments + body;
}

// Writes a fresh checksum into the page at `at`, so that a fault planted in it is not caught
// by the checksum first.
void Reseal(std::string& bytes, size_t at) {
  const uint32_t crc = OggPageChecksum(std::string_view(bytes).substr(at, PageLength(bytes, at)));
  // The field lies at bytes 22 to 25 of the page, lowest byte first.
  for (int k = 0; k < 4; ++k) bytes[at + 22 + k] = static_cast<char>(crc >> (8 * k));
}

struct Fault {
  const char* what;
  std::function<void(std::string&)> plant;
  const char* error;  // part of the expected message
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.what; }

class OggVorbisReader : public ::testing::TestWithParam<Fault> {
 protected:
  // A short effect of the game's own, as a sound stream to damage.
  static std::string Sample() { return velmora::testing::ReadFile(AudioRoot() / "SE/se_button1.ogg"); }
};

TEST_F(OggVorbisReader, ReadsTheStreamItWasGiven) {
  std::string error;
  const VorbisStream stream = ReadVorbisStream(Sample(), error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(stream.channels, 1);
  EXPECT_EQ(stream.sampleRate, 44100);
  EXPECT_GT(stream.samples, 0u);
  EXPECT_GE(stream.pages, 2);
}

TEST_P(OggVorbisReader, RejectsADamagedStream) {
  std::string bytes = Sample();
  // The faults cut and index from the end, as in size() - 40, which would wrap around on a missing
  // or tiny file.
  ASSERT_GT(bytes.size(), 200u);
  GetParam().plant(bytes);
  std::string error;
  const VorbisStream stream = ReadVorbisStream(bytes, error);
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << "got: " << error;
  EXPECT_EQ(stream.channels, 0);
  EXPECT_EQ(stream.samples, 0u);
}

const Fault kFaults[] = {
    {"Empty", [](std::string& b) { b.clear(); }, "empty file"},
    {"NotOgg", [](std::string& b) { b.replace(0, 4, "RIFF"); }, "no Ogg page"},
    {"FlippedAudioByte", [](std::string& b) { b[b.size() - 40] ^= 0x20; }, "checksum mismatch"},
    {"CutInsideAPage", [](std::string& b) { b.resize(b.size() - 10); }, "cut short"},
    {"LastPageLost", [](std::string& b) { b.resize(b.rfind("OggS")); }, "no end-of-stream page"},
    {"AnotherCodec",
     [](std::string& b) {
       // The packet starts at 28, after the 27 fixed bytes and one segment length. Seven bytes
       // replace seven, so the page length stays right.
       b.replace(28, 7, "\x80theora", 7);
       Reseal(b, 0);
     },
     "not a Vorbis identification header"},
    {"NoChannels",
     [](std::string& b) {
       // Packet type (1 byte), "vorbis" (6) and version (4) come before the channel count, hence
       // 11.
       b[28 + 11] = 0;
       Reseal(b, 0);
     },
     "malformed"},
    {"SecondStream",
     [](std::string& b) {
       const size_t second = PageLength(b, 0);
       // Bytes 14 to 17 hold the stream's serial number; one changed bit makes it differ from the
       // first page's.
       b[second + 14] ^= 0x01;
       Reseal(b, second);
     },
     "second logical stream"},
    {"PagesOutOfOrder",
     [](std::string& b) {
       const size_t second = PageLength(b, 0);
       // The sequence number starts at byte 18; the second page should carry 1.
       b[second + 18] = 7;
       Reseal(b, second);
     },
     "out of sequence"},
};

INSTANTIATE_TEST_SUITE_P(Faults, OggVorbisReader, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.what; });

}  // namespace
}  // namespace velmora::audio_test
