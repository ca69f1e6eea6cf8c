#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio/sound_source.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora {

// The sound effects, played by name: each effect is loaded from "Audio/SE/<name>" on its first
// request and keeps one sound source, so playing it again restarts it while different effects
// play together. The manager belongs to the scene it was first asked in.
class SeManager : public platform::Component {
 public:
  static constexpr const char* kNodeName = "SeManager";
  static constexpr const char* kFolder = "Audio/SE/";

  // The live instance; when there is none, a new node "SeManager" of the active scene with the
  // component on it. nullptr only without an engine.
  static SeManager* Instance();

  // Loads the effect into the pool; an effect without a clip adds nothing (logged once).
  void AudioSet(const std::string& keyName);
  // Starts the pooled effect from its beginning; an effect not in the pool plays nothing.
  void Play(const std::string& audioKey, bool isLoop, bool isAwake);
  void Stop(const std::string& key);
  void PlayImmediately(const std::string& key);
  void PlayImmediatelyLoop(const std::string& key);

  // The source of a pooled effect; nullptr when it is not in the pool.
  platform::SoundSource* SourceOf(const std::string& key) const;

 private:
  std::map<std::string, platform::Ref<platform::SoundSource>> _audioPool;
  std::set<std::string> missing_;
};

}  // namespace velmora
