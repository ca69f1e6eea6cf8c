/*
 * Stands in for a sound output by bookkeeping alone: clips are a list, voices a map, and each
 * accepted Play is appended to a record that tests can read. Play needs an id from LoadClip and
 * one from OpenVoice; with unknown ids it records nothing. No clock is involved, so a one-shot
 * counts as playing until a call ends it.
 */
#include "platform/audio/recording_mixer.h"

#include <algorithm>

namespace velmora::platform {
namespace {

float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

int RecordingMixer::LoadClip(const std::filesystem::path& file, ClipLoading loading) {
  const auto known = std::find_if(clips_.begin(), clips_.end(),
                                  [&](const Clip& clip) { return clip.file == file && clip.loading == loading; });
  // Ids are the list position plus 1, so the first clip gets 1 and 0 stays free for failure.
  if (known != clips_.end()) return static_cast<int>(known - clips_.begin()) + 1;
  std::error_code ec;
  // The error_code form returns false instead of throwing. A failure is not remembered, so a later
  // call can still load the file.
  if (!std::filesystem::is_regular_file(file, ec)) return 0;
  clips_.push_back(Clip{file, loading});
  return static_cast<int>(clips_.size());
}

int RecordingMixer::OpenVoice() {
  // Counts up without reuse, so a closed voice's id cannot reach a newer voice.
  const int id = nextVoice_++;
  voices_[id] = Voice{};
  return id;
}

void RecordingMixer::CloseVoice(int voice) { voices_.erase(voice); }

void RecordingMixer::Play(int voice, int clip, float volume, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || clip <= 0 || clip > static_cast<int>(clips_.size())) return;
  it->second = Voice{clip, ClampVolume(volume), loop, true};
  const Clip& played = clips_[static_cast<std::size_t>(clip - 1)];
  plays_.push_back(PlayCall{voice, played.file, ClampVolume(volume), loop, played.loading});
}

void RecordingMixer::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.playing = false;
}

bool RecordingMixer::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.playing;
}

void RecordingMixer::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = ClampVolume(volume);
}

std::vector<std::string> RecordingMixer::playedClipNames() const {
  std::vector<std::string> names;
  names.reserve(plays_.size());
  for (const PlayCall& call : plays_) names.push_back(call.clip.stem().string());
  return names;
}

float RecordingMixer::volume(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

void RecordingMixer::FinishOneShots() {
  for (auto& [id, voice] : voices_) {
    if (!voice.loop) voice.playing = false;
  }
}

}  // namespace velmora::platform
