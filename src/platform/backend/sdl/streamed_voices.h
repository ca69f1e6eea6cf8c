#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora::platform {

// The sound card's sample format, as SDL describes it (SDL_AudioFormat, channels, rate).
struct OutputFormat {
  std::uint16_t format = 0;
  int channels = 2;
  int rate = 44100;
};

// Ogg Vorbis files played while they are read: each voice decodes its own file a little ahead of
// the output and converts it to the output's format, so a piece of music costs a few kilobytes
// rather than its whole decoded length. MixInto runs on the audio thread; every other call comes
// from the game's thread; both take the same lock.
class StreamedVoices {
 public:
  explicit StreamedVoices(OutputFormat output);
  ~StreamedVoices();
  StreamedVoices(const StreamedVoices&) = delete;
  StreamedVoices& operator=(const StreamedVoices&) = delete;

  // Whether the file is Ogg Vorbis that can be played this way (its headers are read, nothing
  // is decoded).
  static bool CanStream(const std::filesystem::path& file);

  // Starts the file from its beginning on `voice`, replacing what the voice played; false when
  // the file cannot be opened.
  bool Start(int voice, const std::filesystem::path& file, float volume, bool loop);
  void Stop(int voice);
  bool IsPlaying(int voice) const;
  void SetVolume(int voice, float volume);
  void SetPaused(bool paused);

  // Adds the sound of every playing voice to `out`, `bytes` bytes of the output format. A voice
  // that is not looped stops once its file has been played out.
  void MixInto(std::uint8_t* out, int bytes);

 private:
  struct Voice;

  bool Fill(Voice& voice, int bytes);

  OutputFormat output_;
  mutable std::mutex lock_;
  std::map<int, std::unique_ptr<Voice>> voices_;
  std::vector<std::uint8_t> decoded_;    // one read of a file
  std::vector<std::uint8_t> converted_;  // one voice's share of a mix
  bool paused_ = false;
};

}  // namespace velmora::platform
