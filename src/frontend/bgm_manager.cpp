/*
 * Plays music by name on two looping sources that take turns. Awake makes the sources and the
 * table of names that Play and PlayImmediately look pieces up in. Play runs a fade-out and a
 * possibly delayed fade-in side by side as sequences, while PlayImmediately stops both sources and
 * switches without a fade. The ids fadeIn_ and fadeOut_ let a later call cancel a fade that is
 * still running.
 */
#include "frontend/bgm_manager.h"

#include "frontend/live_instance.h"
#include "frontend/sound_clip.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora {

using platform::Ref;
using platform::Sequence;
using platform::SoundSource;

namespace {

constexpr int kSourceCount = 2;

Ref<BgmManager>& InstanceCache() {
  static Ref<BgmManager> cache;
  return cache;
}

}  // namespace

BgmManager* BgmManager::Instance() {
  BgmManager* found = FindLiveInstance(InstanceCache());
  if (found == nullptr) platform::LogError("BgmManager is nothing");
  return found;
}

void BgmManager::Awake() {
  // A second copy leaves here before it gets sources or a clip table.
  if (Instance() != this) {
    platform::Destroy(node());
    return;
  }
  engine().scenes().KeepAcrossScenes(node());
  for (int i = 0; i < kSourceCount; ++i) {
    auto* source = node().AddComponent<SoundSource>();
    source->playOnAwake = false;
    // Silent at first: Play fades in from the volume it finds, and PlayImmediately leaves the
    // volume alone.
    source->volume = 0.0f;
    source->loop = true;
    source->stream = true;
    AudioSources.emplace_back(source);
  }
  LoadClips();
}

void BgmManager::LoadClips() {
  // Made even if no piece loads. ClipOf reports a missing name when the table is empty, but stays
  // quiet when there is no table.
  AudioClipDict.emplace();
  for (const std::string& piece : engine().resources().List(kFolder, {SoundSource::kExtensions[0], SoundSource::kExtensions[1]})) {
    const std::string name = std::string(kFolder) + "/" + piece;
    // The loaded clip is only tested, to leave out pieces that fail; the table keeps the resource
    // name.
    if (LoadSoundClip(engine(), name, platform::ClipLoading::Streamed)) {
      AudioClipDict->emplace(piece, name);
    } else {
      platform::LogWarning("BgmManager: the music \"" + name + "\" cannot be loaded; it is left out");
    }
  }
  if (AudioClipDict->empty()) platform::LogWarning(std::string("BgmManager: no music under ") + kFolder);
}

SoundSource* BgmManager::SubAudioSource() const {
  for (const Ref<SoundSource>& source : AudioSources) {
    // With no current source this gives the first one, and afterwards the two alternate.
    if (source && source.get() != CurrentAudioSource.get()) return source.get();
  }
  return nullptr;
}

const std::string* BgmManager::ClipOf(const std::string& bgmName) {
  if (!AudioClipDict) return nullptr;
  const auto it = AudioClipDict->find(bgmName);
  if (it != AudioClipDict->end()) return &it->second;
  // insert reports true only for a name not seen before, which limits the error to one per name.
  if (reportedMissing_.insert(bgmName).second) platform::LogError("BGM名[" + bgmName + "]が見つかりません。");
  return nullptr;
}

bool BgmManager::IsCurrentClip(const std::string& clip) const {
  return CurrentAudioSource && CurrentAudioSource->clip == clip;
}

void BgmManager::StopFades() {
  auto& runner = engine().Service<platform::SequenceRunner>();
  runner.Stop(fadeIn_);
  runner.Stop(fadeOut_);
  // A stopped sequence does not reach the line that clears its own id, so both are cleared here.
  fadeIn_ = 0;
  fadeOut_ = 0;
}

void BgmManager::Note(const std::string& what) const {
  if (DebugMode) platform::LogInfo("BgmManager: " + what);
}

void BgmManager::Play(const std::string& bgmName) {
  const std::string* clip = ClipOf(bgmName);
  if (clip == nullptr || IsCurrentClip(*clip)) return;
  // Cancels the fades of an earlier change. A source caught halfway keeps its volume, and the new
  // fade starts from there, at 0.4 for example.
  StopFades();
  // Has to come before CurrentAudioSource moves on, because Stop fades out whichever source is
  // current.
  Stop();
  SoundSource* next = SubAudioSource();
  if (next == nullptr) return;
  CurrentAudioSource = next;
  next->SetClip(*clip);
  Note("fades in " + bgmName);
  // With TimeToFade 2 and CrossFadeRatio 1 there is no delay and both fades run together; a ratio
  // of 0.25 holds the new piece back for 1.5 s.
  fadeIn_ = platform::StartSequence(*this, FadeIn(next, TimeToFade, next->volume, TargetVolume,
                                                  TimeToFade * (1.0f - CrossFadeRatio)));
}

void BgmManager::Stop() {
  if (!CurrentAudioSource) return;
  // A second Stop replaces the fade-out of the first instead of running beside it.
  engine().Service<platform::SequenceRunner>().Stop(fadeOut_);
  fadeOut_ = platform::StartSequence(*this, FadeOut(CurrentAudioSource, TimeToFade, CurrentAudioSource->volume, 0.0f));
}

void BgmManager::PlayImmediately(const std::string& bgmName) {
  const std::string* clip = ClipOf(bgmName);
  if (clip == nullptr || IsCurrentClip(*clip)) return;
  StopImmediately();
  SoundSource* next = SubAudioSource();
  if (next == nullptr) return;
  CurrentAudioSource = next;
  next->SetClip(*clip);
  next->Play();
  Note("plays " + bgmName);
}

void BgmManager::StopImmediately() {
  // Fades go first, or a running one would keep changing volumes and a delayed fade-in would start
  // its source after the stop.
  StopFades();
  for (const Ref<SoundSource>& source : AudioSources) {
    if (source) source->Stop();
  }
  CurrentAudioSource.Reset();
}

bool BgmManager::FadeStep(SoundSource& source, float elapsed, float time, float from, float to) {
  // A time of 0 or less ends at once, before the division below. Otherwise the first frame past
  // the end sets the exact end value; a 2 s fade from 0 to 1 is at 0.5 after 1 s.
  if (time <= 0.0f || elapsed > time) {
    source.SetVolume(to);
    return true;
  }
  source.SetVolume(from + (to - from) * elapsed / time);
  return false;
}

Sequence BgmManager::FadeIn(Ref<SoundSource> source, float time, float from, float to, float delay) {
  if (delay > 0.0f) co_await platform::WaitSeconds(delay);
  // Taken after the delay, so that waiting does not count as fading.
  const double start = engine().clock().time();
  if (source) source->Play();
  while (source && !FadeStep(*source, static_cast<float>(engine().clock().time() - start), time, from, to)) {
    co_await platform::WaitFrames(1);
  }
  fadeIn_ = 0;
}

Sequence BgmManager::FadeOut(Ref<SoundSource> source, float time, float from, float to) {
  const double start = engine().clock().time();
  while (source && !FadeStep(*source, static_cast<float>(engine().clock().time() - start), time, from, to)) {
    co_await platform::WaitFrames(1);
  }
  // Reached only when the fade runs to its end; a cancelled fade-out leaves its source playing.
  if (source) source->Stop();
  fadeOut_ = 0;
}

}  // namespace velmora
