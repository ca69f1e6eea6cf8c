#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velmora::platform {

class Mixer;

// Plays one sound clip at a time on its own voice of the engine's Mixer. `clip` is a resource
// name ("Audio/SE/se_button1"; the file is found with the extension .ogg or .wav). Without a
// mixer service, or with a clip that cannot be found or read, it stays silent after one log line.
class SoundSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  // Read from its file while it plays instead of decoded whole (ClipLoading::Streamed): for long
  // music.
  bool stream = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  void SetVolume(float value);
  // Changes the clip; a playing sound stops.
  void SetClip(std::string name);

  static constexpr const char* kExtensions[] = {".ogg", ".wav"};

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Mixer* mixer() const;
  int EnsureClip();

  int voice_ = 0;
  int clipId_ = 0;
  std::string loadedClip_;
  bool warned_ = false;
};

}  // namespace velmora::platform
