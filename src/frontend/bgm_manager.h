#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/sound_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/sequence.h"
#include "platform/time/sequence_runner.h"

namespace velmora {

// The background music: one piece at a time on one of two sound sources, so that a cross-fade
// can run from one to the other. Pieces are streamed from their files while they play, so the
// music costs no decoding at start-up and no memory for pieces that are not playing. One instance lives for the whole run (its node is kept across
// scenes); a copy arriving with a later scene destroys its node. The volume of a piece started
// at once is set by whoever starts it.
class BgmManager : public platform::Component {
 public:
  static constexpr const char* kFolder = "Audio/BGM";

  float TargetVolume = 1.0f;
  float TimeToFade = 2.0f;
  // How much the fade-in overlaps the fade-out: the new piece starts after
  // TimeToFade x (1 - CrossFadeRatio) seconds.
  float CrossFadeRatio = 1.0f;
  // Logs every change of piece.
  bool DebugMode = false;

  platform::Ref<platform::SoundSource> CurrentAudioSource;
  std::vector<platform::Ref<platform::SoundSource>> AudioSources;
  // Every clip of the music folder that the mixer can stream: piece name ("bgm_main") to its
  // resource name. Made when the component is created; a copy that destroys itself never has
  // one.
  std::optional<std::map<std::string, std::string>> AudioClipDict;

  // The live instance; nullptr, with the error "BgmManager is nothing", when there is none.
  static BgmManager* Instance();

  // Cross-fades to the piece.
  void Play(const std::string& bgmName);
  // Fades the current piece out; its source stays the current one.
  void Stop();
  // Switches to the piece at once, on the first source, at the volume that source has.
  void PlayImmediately(const std::string& bgmName);
  void StopImmediately();
  // The first of the two sources that is not the current one.
  platform::SoundSource* SubAudioSource() const;

 protected:
  void Awake() override;

 private:
  // The resource name of the piece; nullptr (the error logged once per name) when it is missing.
  const std::string* ClipOf(const std::string& bgmName);
  bool IsCurrentClip(const std::string& clip) const;
  void StopFades();
  void LoadClips();
  void Note(const std::string& what) const;

  platform::Sequence FadeIn(platform::Ref<platform::SoundSource> source, float time, float from, float to, float delay);
  platform::Sequence FadeOut(platform::Ref<platform::SoundSource> source, float time, float from, float to);
  // One frame of a fade: the volume at `elapsed` seconds; true once the fade is over.
  static bool FadeStep(platform::SoundSource& source, float elapsed, float time, float from, float to);

  platform::SequenceId fadeIn_ = 0;
  platform::SequenceId fadeOut_ = 0;
  std::set<std::string> reportedMissing_;
};

}  // namespace velmora
