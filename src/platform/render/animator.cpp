/*
 * Loads the node's clips once and applies the playing one on each update. Play loads them itself,
 * because its handler is registered in Awake and may run before Start. playing_ points into
 * loaded_, which keeps the clip alive.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora::platform {

void Animator::LoadClips() {
  if (clipsLoaded_) return;
  // Set before loading, so a clip that fails to load is not tried again on the next Play.
  clipsLoaded_ = true;
  for (const std::string& name : clips) {
    if (auto clip = engine().resources().Load<AnimationClip>(name)) loaded_.push_back(std::move(clip));
  }
}

bool Animator::Play(std::string_view clipName) {
  LoadClips();
  for (const auto& clip : loaded_) {
    if (clip->name == clipName) {
      playing_ = clip.get();
      time_ = 0.0f;
      playing_->Apply(node(), 0.0f);
      return true;
    }
  }
  LogWarning("animator on " + node().path() + " has no clip \"" + std::string(clipName) + "\"");
  return false;
}

void Animator::Stop() { playing_ = nullptr; }

const std::string& Animator::currentClip() const {
  static const std::string kNone;
  return playing_ ? playing_->name : kNone;
}

void Animator::Awake() {
  RegisterHandler("Play", [this](const Value& clip) { Play(clip.AsString()); });
}

void Animator::Start() {
  LoadClips();
  if (!playOnStart.empty() && !playing_) Play(playOnStart);
}

void Animator::Update() {
  if (!playing_) return;
  time_ += engine().clock().deltaTime();
  if (playing_->loop && playing_->duration > 0.0f) {
    // With a duration of 2, a time of 5 shows the clip at 1.
    playing_->Apply(node(), std::fmod(time_, playing_->duration));
    return;
  }
  playing_->Apply(node(), time_);
  // Cleared only after Apply, so the nodes end on the last keys' values.
  if (time_ >= playing_->duration) playing_ = nullptr;
}

}  // namespace velmora::platform
