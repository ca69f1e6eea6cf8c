#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace velmora::platform {

// A silent mixer for tests and headless runs: it remembers what was asked of it. Clips "load"
// when their file exists, each file once per way of loading it. A one-shot clip keeps playing until FinishOneShots() (the test decides
// when a sound has ended); looping clips play until stopped.
class RecordingMixer : public Mixer {
 public:
  struct PlayCall {
    int voice = 0;
    std::filesystem::path clip;
    float volume = 0.0f;
    bool loop = false;
    ClipLoading loading = ClipLoading::Decoded;
  };

  int LoadClip(const std::filesystem::path& file, ClipLoading loading) override;
  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, int clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(bool paused) override { paused_ = paused; }

  // Every Play, in order.
  const std::vector<PlayCall>& plays() const { return plays_; }
  // File names (stem, e.g. "se_button1") of every clip played, in order.
  std::vector<std::string> playedClipNames() const;
  float volume(int voice) const;
  bool paused() const { return paused_; }
  int openVoiceCount() const { return static_cast<int>(voices_.size()); }
  void FinishOneShots();
  void ClearRecord() { plays_.clear(); }

 private:
  struct Voice {
    int clip = 0;
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
  };

  struct Clip {
    std::filesystem::path file;
    ClipLoading loading;
  };

  std::vector<Clip> clips_;  // id - 1
  std::map<int, Voice> voices_;
  std::vector<PlayCall> plays_;
  int nextVoice_ = 1;
  bool paused_ = false;
};

}  // namespace velmora::platform
