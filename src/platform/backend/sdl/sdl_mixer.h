#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"

struct Mix_Chunk;

namespace velmora::platform {

// Sound through SDL_mixer (WAV and Ogg Vorbis). Decoded clips are SDL_mixer chunks on its
// channels; streamed Ogg Vorbis clips are read while they play by StreamedVoices, mixed in
// through SDL_mixer's music hook (a streamed WAV is decoded like any other: it has nothing to
// decode). When no audio device opens (a machine without
// sound, a CI runner) it says so in one log line and carries on with SDL's dummy driver, which
// plays into nothing at the normal pace; if even that fails the game runs silent.
class StreamedVoices;

class SdlMixer : public Mixer {
 public:
  SdlMixer();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  int LoadClip(const std::filesystem::path& file, ClipLoading loading) override;
  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, int clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(bool paused) override;

  // "device", "dummy" or "none": what the sound goes to.
  const std::string& output() const { return output_; }

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;    // decoded clips
    std::filesystem::path stream;  // streamed clips: the file they are read from
  };

  bool Open();
  void StartStreams();
  int ChannelOf(int voice) const;
  const Clip* ClipOf(int clip) const;

  std::string output_ = "none";
  std::unique_ptr<StreamedVoices> streams_;
  std::map<std::pair<std::filesystem::path, ClipLoading>, int> clipIds_;
  std::vector<Clip> clips_;           // id - 1
  std::map<int, int> voiceChannels_;  // voice id -> mixer channel
  std::vector<int> freeChannels_;
  std::set<int> silentLoops_;  // voices looping when there is no output at all
  int channelCount_ = 0;
  int nextVoice_ = 1;
};

}  // namespace velmora::platform
