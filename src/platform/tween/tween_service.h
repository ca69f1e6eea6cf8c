#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/value.h"
#include "platform/engine/engine.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_args.h"

namespace velmora::platform {

class Node;

using TweenId = std::uint64_t;

enum class TweenKind { Value, Move, Scale, Rotate, Shake };

// Tweens on nodes, advanced in FramePhase::Tweens on the engine clock (game time unless
// "ignoretimescale" is true).
//
// Every tween waits "delay" seconds (default 0), then runs for "time" seconds (default
// kDefaultSeconds) with the "easetype" curve (default kDefaultEase). Move, scale and rotate
// tweens take their start value when the delay is over. The last step lands exactly on the
// target, then "oncomplete" is sent (Node::SendMessage) to "oncompletetarget", or to the tweened
// node when none is given, with "oncompleteparams" as the argument. A tween begins counting in
// the frame after it was started; several may run on one node and each ends on its own. While
// the node is inactive its tweens are held; when the node (or the completion target) is
// destroyed before the last step the tween ends without calling anything. A node destroyed by
// its own last "onupdate" gets no completion, but an "oncompletetarget" of its own still does.
class TweenService : public FrameSystem {
 public:
  static constexpr float kDefaultSeconds = 1.0f;

  explicit TweenService(Engine& engine) : engine_(engine) {}

  // "from" -> "to" (floats); "onupdate" is sent to the node with the current value every step.
  TweenId ValueTo(Node& node, const TweenArgs& args);
  // To "x" / "y" / "z" (only the axes given move): world position, local with "islocal".
  TweenId MoveTo(Node& node, const TweenArgs& args);
  // To local scale "x" / "y" / "z" (only the axes given change).
  TweenId ScaleTo(Node& node, const TweenArgs& args);
  // To the angle "z" in degrees: world rotation, local with "islocal".
  TweenId RotateTo(Node& node, const TweenArgs& args);
  // Jitters the position by up to "x" / "y" / "z" world units, fading out over "time", then
  // puts the node back exactly where the shake found it.
  TweenId Shake(Node& node, const TweenArgs& args);

  void Stop(TweenId id);
  void StopAll(const Node& node);
  bool IsRunning(TweenId id) const;
  int CountOn(const Node& node) const;
  int runningCount() const;

  void Tick(Engine& engine) override;

 private:
  struct Tween {
    TweenId id = 0;
    TweenKind kind = TweenKind::Value;
    Ref<Node> node;
    Ref<Node> completeTarget;
    bool hasCompleteTarget = false;
    float delay = 0.0f;
    float duration = kDefaultSeconds;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    bool local = false;
    bool begun = false;  // the delay is over and the start value taken
    bool done = false;
    std::int64_t startFrame = 0;
    double elapsed = 0.0;
    float from = 0.0f;
    float to = 0.0f;
    Vec3 start;
    Vec3 target;
    bool axes[3] = {false, false, false};
    std::uint32_t seed = 1;
    std::string onUpdate;
    std::string onComplete;
    Value completeParams;
  };

  Tween& Begin(Node& node, TweenKind kind, const TweenArgs& args,
               std::initializer_list<std::string_view> kindKeys);
  void TakeStart(Tween& tween);
  void Apply(Tween& tween, float eased, float linear);
  void Finish(Tween& tween);
  bool Gone(const Tween& tween) const;

  Engine& engine_;
  std::vector<std::unique_ptr<Tween>> tweens_;
  TweenId nextId_ = 1;
};

// The service of the node's engine (installed by InstallRuntime).
TweenService& Tweens(Node& node);

}  // namespace velmora::platform
