#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/animation_clip.h"
#include "platform/scene/component.h"

namespace velmora::platform {

// Plays animation clips by name on its node. Clips are resources ("Animations/CurtainOpen");
// a clip is known by the last part of its resource name. Plays in scaled game time.
class Animator : public Component {
 public:
  std::vector<std::string> clips;  // resource names, loaded when the component starts
  std::string playOnStart;

  // Starts the clip from its beginning; false (and a log line) when the animator has none of
  // that name. Also the node's handler "Play" with the clip name as argument.
  bool Play(std::string_view clipName);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  const std::string& currentClip() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void LoadClips();

  std::vector<std::shared_ptr<const AnimationClip>> loaded_;
  bool clipsLoaded_ = false;
  const AnimationClip* playing_ = nullptr;
  float time_ = 0.0f;
};

}  // namespace velmora::platform
