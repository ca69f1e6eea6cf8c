// Feeds arbitrary bytes to the animation clip reader, then plays whatever it accepts on a small
// tree (a node with a sprite, a child "Left" with a UI image, a child "Panel" with a sprite)
// before, inside and after the clip. Besides the sanitizers' checks it aborts when a clip has a
// track without keys, keys out of time order or a duration other than its last key, or when
// playing it puts a value that is not a finite number on a node.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/render/animation_clip.h"
#include "platform/render/graphic.h"
#include "platform/render/render_module.h"
#include "platform/scene/node.h"
#include "support/scratch_content.h"

namespace {

using velmora::platform::Node;

struct Stage {
  velmora::platform::Engine engine{velmora::fuzz::ScratchContentRoot()};
  Node* root = nullptr;

  Stage() {
    velmora::platform::InstallRenderModule(engine);
    root = engine.CreateNode("Curtain");
    root->AddComponent<velmora::platform::SpriteRenderer>();
    engine.CreateNode("Left", root)->AddComponent<velmora::platform::UiImage>();
    engine.CreateNode("Panel", root)->AddComponent<velmora::platform::SpriteRenderer>();
  }
};

bool Finite(const Node& node) {
  const auto* graphic = node.GetComponent<velmora::platform::Graphic>();
  const auto& p = node.localPosition;
  const auto& s = node.localScale;
  const bool placed = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(s.x) && std::isfinite(s.y) &&
                      std::isfinite(node.localRotation);
  if (graphic == nullptr) return placed;
  const auto& c = graphic->color;
  return placed && std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

void CheckShape(const velmora::platform::AnimationClip& clip) {
  float last = 0.0f;
  for (const auto& track : clip.tracks) {
    if (track.keys.empty()) std::abort();
    for (std::size_t i = 1; i < track.keys.size(); ++i) {
      if (track.keys[i].time < track.keys[i - 1].time) std::abort();
    }
    last = std::max(last, track.keys.back().time);
  }
  if (clip.duration != last) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Stage stage;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto clip = velmora::platform::ReadAnimationClip(text, "Animations/Fuzz.json", "Fuzz");
  if (!clip) return 0;
  CheckShape(*clip);
  for (const float time : {-1.0f, 0.0f, clip->duration * 0.5f, clip->duration, clip->duration + 1.0f}) {
    clip->Apply(*stage.root, time);
    if (!Finite(*stage.root) || !Finite(*stage.root->Find("Left")) || !Finite(*stage.root->Find("Panel"))) {
      std::abort();
    }
  }
  return 0;
}
