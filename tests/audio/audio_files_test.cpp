/*
 * Checks the audio content against the clips the code names. One test compares the set of names
 * with the files on disk in both directions. The other runs once per clip, parses its bytes with
 * ReadVorbisStream and holds the stream to the limits of its ClipKind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "audio/clips.h"
#include "audio/ogg_vorbis.h"
#include "support/temp_dir.h"

namespace velmora::audio_test {
namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += "\n  " + n;
  return out;
}

TEST(AudioContent, HoldsExactlyTheClipsTheGameNames) {
  std::set<std::string> expected;
  for (const Clip& clip : NamedClips()) expected.insert(clip.relative());
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AudioRoot())) {
    // generic_string gives forward slashes on every platform, as Clip::relative does, so the same
    // file compares equal in both sets.
    if (!entry.is_directory()) found.insert(std::filesystem::relative(entry.path(), AudioRoot()).generic_string());
  }
  std::vector<std::string> missing, unexpected;
  std::ranges::set_difference(expected, found, std::back_inserter(missing));
  std::ranges::set_difference(found, expected, std::back_inserter(unexpected));
  EXPECT_TRUE(missing.empty()) << "clips the game plays but content/Audio lacks:" << Joined(missing);
  EXPECT_TRUE(unexpected.empty()) << "files in content/Audio that nothing plays:" << Joined(unexpected);
}

class AudioClip : public ::testing::TestWithParam<Clip> {};

TEST_P(AudioClip, IsAVorbisStreamOfItsKind) {
  const Clip& clip = GetParam();
  const std::string bytes = velmora::testing::ReadFile(clip.path());
  ASSERT_FALSE(bytes.empty()) << "no file " << clip.path();
  std::string error;
  const VorbisStream stream = ReadVorbisStream(bytes, error);
  // Stops here because a failed read returns an empty stream, whose fields would only add
  // misleading failures.
  ASSERT_TRUE(error.empty()) << clip.path() << ": " << error;
  EXPECT_EQ(stream.channels, clip.kind->channels);
  EXPECT_TRUE(stream.sampleRate == 44100 || stream.sampleRate == 22050) << stream.sampleRate << " Hz";
  EXPECT_GE(stream.seconds(), clip.kind->minSeconds);
  EXPECT_LE(stream.seconds(), clip.kind->maxSeconds);
  EXPECT_LE(bytes.size(), clip.kind->maxBytes);
}

// GoogleTest needs these names unique and made of letters, digits and underscores, so an effect
// and a music clip cannot share one.
INSTANTIATE_TEST_SUITE_P(Content, AudioClip, ::testing::ValuesIn(NamedClips()),
                         [](const ::testing::TestParamInfo<Clip>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::audio_test
