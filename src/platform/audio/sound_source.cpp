/*
 * Plays a named clip through the engine's Mixer. Play gets the clip through EnsureClip, opens a
 * voice the first time one is needed, and keeps both for later plays; OnDestroy gives the voice
 * back. Without a mixer or a voice Stop does nothing, while SetVolume still stores the value.
 */
#include "platform/audio/sound_source.h"

#include <algorithm>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora::platform {

Mixer* SoundSource::mixer() const { return engine().FindService<Mixer>(); }

void SoundSource::Start() {
  if (playOnAwake) Play();
}

void SoundSource::OnDestroy() {
  if (Mixer* m = mixer(); m != nullptr && voice_ != 0) m->CloseVoice(voice_);
  voice_ = 0;
}

int SoundSource::EnsureClip() {
  // `clip` is a public member, so its name is compared again to catch a direct assignment.
  if (clipId_ != 0 && loadedClip_ == clip) return clipId_;
  clipId_ = 0;
  loadedClip_ = clip;
  Mixer* m = mixer();
  if (m == nullptr || clip.empty()) return 0;
  const auto file = engine().resources().Resolve(clip, {kExtensions[0], kExtensions[1]});
  if (file) clipId_ = m->LoadClip(*file, stream ? ClipLoading::Streamed : ClipLoading::Decoded);
  // A failed load leaves the id at 0, so each Play tries again, but warned_ keeps the log to one
  // line until SetClip takes a new name.
  if (clipId_ == 0 && !warned_) {
    LogWarning("Sound \"" + clip + "\" on " + node().name() + " cannot be played: " +
               (file ? "the file cannot be read" : "no such sound"));
    warned_ = true;
  }
  return clipId_;
}

void SoundSource::Play() {
  Mixer* m = mixer();
  if (m == nullptr) return;
  const int id = EnsureClip();
  if (id == 0) return;
  if (voice_ == 0) voice_ = m->OpenVoice();
  m->Play(voice_, id, volume, loop);
}

void SoundSource::Stop() {
  if (Mixer* m = mixer(); m != nullptr && voice_ != 0) m->Stop(voice_);
}

bool SoundSource::isPlaying() const {
  const Mixer* m = mixer();
  return m != nullptr && voice_ != 0 && m->IsPlaying(voice_);
}

void SoundSource::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  if (Mixer* m = mixer(); m != nullptr && voice_ != 0) m->SetVolume(voice_, volume);
}

void SoundSource::SetClip(std::string name) {
  if (name == clip) return;
  Stop();
  clip = std::move(name);
  warned_ = false;
}

}  // namespace velmora::platform
