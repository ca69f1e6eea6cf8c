/*
 * Plays sound effects from a pool that gives each name one sound source on the manager's own node.
 * PlayImmediately and PlayImmediatelyLoop first fill the pool through AudioSet and then start the
 * source through Play, while Play and Stop alone act only on names already pooled. A name whose
 * clip did not load is remembered, so asking for it again neither tries the load nor logs a second
 * time.
 */
#include "frontend/se_manager.h"

#include "frontend/live_instance.h"
#include "frontend/sound_clip.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora {

using platform::SoundSource;

namespace {

platform::Ref<SeManager>& InstanceCache() {
  static platform::Ref<SeManager> cache;
  return cache;
}

}  // namespace

SeManager* SeManager::Instance() {
  platform::Ref<SeManager>& cache = InstanceCache();
  if (SeManager* found = FindLiveInstance(cache)) return found;
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return nullptr;
  auto* created = engine->CreateNode(kNodeName)->AddComponent<SeManager>();
  // Cached so that later calls can find this component instead of creating another node.
  cache = created;
  return created;
}

void SeManager::AudioSet(const std::string& keyName) {
  if (_audioPool.contains(keyName) || missing_.contains(keyName)) return;
  const std::string clip = kFolder + keyName;
  // The clip is loaded before a source is added, so a name without a clip leaves no idle source on
  // the node.
  if (!LoadSoundClip(engine(), clip, platform::ClipLoading::Decoded)) {
    missing_.insert(keyName);
    platform::LogWarning("SeManager: no sound effect \"" + keyName + "\" (" + clip + "); it stays silent");
    return;
  }
  auto* source = node().AddComponent<SoundSource>();
  source->clip = clip;
  _audioPool.emplace(keyName, source);
}

SoundSource* SeManager::SourceOf(const std::string& key) const {
  const auto it = _audioPool.find(key);
  return it == _audioPool.end() ? nullptr : it->second.get();
}

void SeManager::Play(const std::string& audioKey, bool isLoop, bool isAwake) {
  SoundSource* source = SourceOf(audioKey);
  if (source == nullptr) return;
  source->loop = isLoop;
  source->playOnAwake = isAwake;
  source->Play();
}

void SeManager::Stop(const std::string& key) {
  if (SoundSource* source = SourceOf(key)) source->Stop();
}

void SeManager::PlayImmediately(const std::string& key) {
  AudioSet(key);
  Play(key, false, false);
}

void SeManager::PlayImmediatelyLoop(const std::string& key) {
  AudioSet(key);
  Play(key, true, false);
}

}  // namespace velmora
