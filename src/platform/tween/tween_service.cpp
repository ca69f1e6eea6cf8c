/*
 * Animates nodes over time: values sent as messages, moves, scales, turns and shakes. Each
 * starting method calls Begin, which reads the shared arguments and appends a Tween, then fills in
 * what its kind needs. Tick adds frame time, waits out the delay, lets TakeStart record where the
 * node is, and hands the progress to Apply until Finish sends the completion message. Stopped and
 * finished tweens are only marked done; the end of Tick erases them, so callbacks may start or
 * stop tweens during a pass.
 */
#include "platform/tween/tween_service.h"

#include <algorithm>
#include <memory>

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kCommonKeys[] = {"time", "delay", "easetype", "oncomplete", "oncompletetarget",
                                            "oncompleteparams", "ignoretimescale"};
// The per-axis keys of move, scale and shake tweens, by axis index.
constexpr std::string_view kAxisKeys[3] = {"x", "y", "z"};

std::string_view KindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Value: return "value";
    case TweenKind::Move: return "move";
    case TweenKind::Scale: return "scale";
    case TweenKind::Rotate: return "rotate";
    case TweenKind::Shake: return "shake";
  }
  return "tween";
}

float AxisOf(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
void SetAxis(Vec3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

// Move and scale tweens change only the axes the caller names.
void TakeAxisTargets(const TweenArgs& args, Vec3& target, bool (&axes)[3]) {
  for (int axis = 0; axis < 3; ++axis) {
    if (auto value = args.GetFloat(kAxisKeys[axis])) {
      axes[axis] = true;
      SetAxis(target, axis, *value);
    }
  }
}

// A small deterministic generator: shakes look random but replay identically in tests.
float NextSigned(std::uint32_t& state) {
  // The state must not be 0: every shift of 0 is 0, and each call would then return -1.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // The low 24 bits, which a float holds exactly, are spread over -1..1: 0 gives -1 and 0xFFFFFF
  // gives 1.
  return static_cast<float>(state & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

}  // namespace

TweenService::Tween& TweenService::Begin(Node& node, TweenKind kind, const TweenArgs& args,
                                         std::initializer_list<std::string_view> kindKeys) {
  std::vector<std::string_view> known(std::begin(kCommonKeys), std::end(kCommonKeys));
  known.insert(known.end(), kindKeys.begin(), kindKeys.end());
  for (const std::string& key : args.UnknownKeys(known)) {
    LogWarning(std::string("Tween (") + std::string(KindName(kind)) + ") on " + node.name() + ": unknown key \"" + key + "\" ignored");
  }

  auto owned = std::make_unique<Tween>();
  Tween& tween = *owned;
  tween.id = nextId_++;
  tween.kind = kind;
  tween.node = node.ref();
  tween.completeTarget = args.completeTarget();
  tween.hasCompleteTarget = args.hasCompleteTarget();
  // Negative delays and times become 0; with a time of 0 the first update goes straight to the
  // end.
  tween.delay = std::max(0.0f, args.GetFloat("delay", 0.0f));
  tween.duration = std::max(0.0f, args.GetFloat("time", kDefaultSeconds));
  tween.unscaled = args.GetBool("ignoretimescale");
  tween.local = args.GetBool("islocal");
  tween.startFrame = engine_.clock().frameCount();
  tween.onComplete = args.GetString("oncomplete");
  if (const Value* params = args.Find("oncompleteparams")) tween.completeParams = *params;
  if (args.Has("easetype")) {
    const std::string name = args.GetString("easetype");
    if (auto ease = EaseFromName(name)) {
      tween.ease = *ease;
    } else {
      LogWarning("Tween on " + node.name() + ": unknown easetype \"" + name + "\"; using the default");
    }
  }
  // The seed depends on the id alone, so the same order of calls replays the same shakes; the | 1u
  // keeps it from being 0.
  tween.seed = static_cast<std::uint32_t>(tween.id * 2654435761u) | 1u;
  tweens_.push_back(std::move(owned));
  return tween;
}

TweenId TweenService::ValueTo(Node& node, const TweenArgs& args) {
  Tween& tween = Begin(node, TweenKind::Value, args, {"from", "to", "onupdate"});
  tween.from = args.GetFloat("from", 0.0f);
  tween.to = args.GetFloat("to", 0.0f);
  tween.onUpdate = args.GetString("onupdate");
  return tween.id;
}

TweenId TweenService::MoveTo(Node& node, const TweenArgs& args) {
  Tween& tween = Begin(node, TweenKind::Move, args, {"x", "y", "z", "islocal"});
  TakeAxisTargets(args, tween.target, tween.axes);
  return tween.id;
}

TweenId TweenService::ScaleTo(Node& node, const TweenArgs& args) {
  Tween& tween = Begin(node, TweenKind::Scale, args, {"x", "y", "z"});
  TakeAxisTargets(args, tween.target, tween.axes);
  return tween.id;
}

TweenId TweenService::RotateTo(Node& node, const TweenArgs& args) {
  // Nodes turn about z only; "x" and "y" angles are reported as unknown keys.
  Tween& tween = Begin(node, TweenKind::Rotate, args, {"z", "islocal"});
  if (auto angle = args.GetFloat("z")) {
    tween.axes[2] = true;
    tween.to = *angle;
  }
  return tween.id;
}

TweenId TweenService::Shake(Node& node, const TweenArgs& args) {
  Tween& tween = Begin(node, TweenKind::Shake, args, {"x", "y", "z", "islocal"});
  for (int axis = 0; axis < 3; ++axis) {
    const float amplitude = args.GetFloat(kAxisKeys[axis], 0.0f);
    // For a shake, target holds the largest offset per axis and not a destination, so 0 leaves the
    // axis out.
    tween.axes[axis] = amplitude != 0.0f;
    SetAxis(tween.target, axis, amplitude);
  }
  return tween.id;
}

void TweenService::Stop(TweenId id) {
  for (auto& tween : tweens_) {
    // The node keeps its latest value and no completion message is sent.
    if (tween->id == id) tween->done = true;
  }
}

void TweenService::StopAll(const Node& node) {
  for (auto& tween : tweens_) {
    if (tween->node == &node) tween->done = true;
  }
}

bool TweenService::IsRunning(TweenId id) const {
  // Stopped tweens and those of destroyed nodes can stay listed until the next Tick, so both are
  // filtered out here.
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->id == id && !t->done && !Gone(*t); });
}

int TweenService::CountOn(const Node& node) const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return t->node == &node && !t->done && !Gone(*t);
  }));
}

int TweenService::runningCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) { return !t->done && !Gone(*t); }));
}

bool TweenService::Gone(const Tween& tween) const {
  const Node* node = tween.node.get();
  return node == nullptr || node->isDestroying();
}

void TweenService::TakeStart(Tween& tween) {
  // Runs once, after the delay, so a delayed tween begins from where earlier ones have left the
  // node. The rotate case changes tween.to, and a second run would subtract the parent's rotation
  // twice.
  Node& node = *tween.node;
  switch (tween.kind) {
    case TweenKind::Value:
      break;
    case TweenKind::Move:
      tween.start = tween.local ? node.localPosition : node.worldPosition();
      break;
    case TweenKind::Shake:
      // Kept in local space so that the node goes back to exactly where it was.
      tween.start = node.localPosition;
      break;
    case TweenKind::Scale:
      tween.start = node.localScale;
      break;
    case TweenKind::Rotate: {
      const float parentRotation = node.parent() != nullptr ? node.parent()->worldRotation() : 0.0f;
      tween.from = node.localRotation;
      // A world angle becomes the local angle that gives it under the current parent.
      if (!tween.local) tween.to -= parentRotation;
      break;
    }
  }
  tween.begun = true;
}

void TweenService::Apply(Tween& tween, float eased, float linear) {
  Node& node = *tween.node;
  switch (tween.kind) {
    case TweenKind::Value: {
      // At the end tween.to is used as is, so rounding in the curve or in Lerp cannot leave the
      // value slightly off.
      const float value = linear >= 1.0f ? tween.to : Lerp(tween.from, tween.to, eased);
      // A handler nobody answers is reported once (by SendMessage), not on every frame.
      if (!tween.onUpdate.empty() && !node.SendMessage(tween.onUpdate, Value(value))) tween.onUpdate.clear();
      break;
    }
    case TweenKind::Move:
    case TweenKind::Scale: {
      // Read afresh on each update, so axes the tween does not name keep whatever other code gives
      // them.
      Vec3 current = tween.kind == TweenKind::Scale ? node.localScale
                     : tween.local                  ? node.localPosition
                                                    : node.worldPosition();
      for (int axis = 0; axis < 3; ++axis) {
        if (!tween.axes[axis]) continue;
        const float to = AxisOf(tween.target, axis);
        SetAxis(current, axis, linear >= 1.0f ? to : Lerp(AxisOf(tween.start, axis), to, eased));
      }
      if (tween.kind == TweenKind::Scale) {
        node.localScale = current;
      } else if (tween.local) {
        node.localPosition = current;
      } else {
        node.SetWorldPosition(current);
      }
      break;
    }
    case TweenKind::Rotate:
      // The plain number is interpolated: going from 350 to 10 passes through 180 and does not
      // wrap. Without a "z" argument the node is left alone, yet the tween still runs its time and
      // completes.
      if (tween.axes[2]) node.localRotation = linear >= 1.0f ? tween.to : Lerp(tween.from, tween.to, eased);
      break;
    case TweenKind::Shake: {
      Vec3 offset;
      if (linear < 1.0f) {
        // Strength falls with linear progress, so easetype has no effect on a shake. With an
        // amplitude of 10 and linear at 0.25, the offset lies within 7.5 either way.
        const float strength = 1.0f - linear;
        for (int axis = 0; axis < 3; ++axis) {
          if (tween.axes[axis]) SetAxis(offset, axis, NextSigned(tween.seed) * AxisOf(tween.target, axis) * strength);
        }
        if (!tween.local && node.parent() != nullptr) {
          const Vec2 local = node.parent()->worldMatrix().Inverse().ApplyVector(offset.xy());
          offset = Vec3{local.x, local.y, offset.z};
        }
      }
      // Set from start each time, so offsets do not add up; a position written by other code
      // during the shake is overwritten.
      node.localPosition = tween.start + offset;
      break;
    }
  }
}

void TweenService::Tick(Engine&) {
  const FrameClock& clock = engine_.clock();
  // Tweens are held by pointer so that callbacks may start new ones during the pass; those
  // begin counting next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.done) continue;
    if (Gone(tween)) {
      tween.done = true;
      continue;
    }
    // Time on an inactive node is not counted, delay included, so the tween resumes where it was
    // held.
    if (clock.frameCount() <= tween.startFrame || !tween.node->activeInHierarchy()) continue;
    tween.elapsed += tween.unscaled ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (tween.elapsed < tween.delay) continue;
    if (!tween.begun) TakeStart(tween);
    const double running = tween.elapsed - tween.delay;
    // With delay 1, time 2 and elapsed 2, linear is 0.5, which EaseOutQuad turns into 0.75.
    const float linear = tween.duration <= 0.0f ? 1.0f : static_cast<float>(std::min(1.0, running / tween.duration));
    // Linear goes along because EaseOutBack passes 1 before the end, so the eased value cannot
    // tell Apply when to finish.
    Apply(tween, ApplyEase(tween.ease, linear), linear);
    // A handler called by Apply may have stopped this tween, and a stopped one sends no
    // completion.
    if (linear >= 1.0f && !tween.done) Finish(tween);
  }
  std::erase_if(tweens_, [](const auto& t) { return t->done; });
}

void TweenService::Finish(Tween& tween) {
  // Marked before the message goes out, so the handler already sees this tween as not running.
  tween.done = true;
  if (tween.onComplete.empty()) return;
  // A node that its own last update destroyed still ended its tween: a completion target of its
  // own is told; the node itself, on its way out, is not.
  Node* target = tween.hasCompleteTarget ? tween.completeTarget.get() : tween.node.get();
  if (target == nullptr || target->isDestroying()) return;
  target->SendMessage(tween.onComplete, tween.completeParams);
}

TweenService& Tweens(Node& node) { return node.engine().Service<TweenService>(); }

}  // namespace velmora::platform
