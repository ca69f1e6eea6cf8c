#include "platform/render/animation_clip.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

bool PropertyFromName(const std::string& name, AnimationClip::Property& out) {
  static const std::pair<const char*, AnimationClip::Property> kNames[] = {
      {"position", AnimationClip::Property::Position}, {"scale", AnimationClip::Property::Scale},
      {"rotation", AnimationClip::Property::Rotation}, {"color", AnimationClip::Property::Color},
      {"alpha", AnimationClip::Property::Alpha}};
  for (const auto& [n, p] : kNames) {
    if (name == n) {
      out = p;
      return true;
    }
  }
  return false;
}

void Sample(const AnimationClip::Track& track, float time, float* out) {
  const int n = ValueCount(track.property);
  const auto& keys = track.keys;
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationClip::Key& k) { return t < k.time; });
  if (after == keys.begin()) {
    std::copy_n(keys.front().value, n, out);
  } else if (after == keys.end()) {
    std::copy_n(keys.back().value, n, out);
  } else {
    const auto& a = *(after - 1);
    const auto& b = *after;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    for (int i = 0; i < n; ++i) out[i] = Lerp(a.value[i], b.value[i], t);
  }
}

// The picture whose colour a colour track sets: the UI image, the sprite, or the label.
Graphic* PictureOf(Node& node) {
  if (auto* image = node.GetComponent<UiImage>()) return image;
  if (auto* sprite = node.GetComponent<SpriteRenderer>()) return sprite;
  return node.GetComponent<Graphic>();
}

}  // namespace

int ValueCount(AnimationClip::Property property) {
  switch (property) {
    case AnimationClip::Property::Position:
    case AnimationClip::Property::Scale: return 2;
    case AnimationClip::Property::Rotation:
    case AnimationClip::Property::Alpha: return 1;
    case AnimationClip::Property::Color: return 4;
  }
  return 1;
}

void AnimationClip::Apply(Node& root, float time) const {
  for (const Track& track : tracks) {
    Node* target = track.path.empty() ? &root : root.Find(track.path);
    if (target == nullptr || track.keys.empty()) continue;
    float v[4];
    Sample(track, time, v);
    switch (track.property) {
      case Property::Position:
        target->localPosition.x = v[0];
        target->localPosition.y = v[1];
        break;
      case Property::Scale:
        target->localScale.x = v[0];
        target->localScale.y = v[1];
        break;
      case Property::Rotation: target->localRotation = v[0]; break;
      case Property::Color:
        if (Graphic* g = PictureOf(*target)) g->color = {v[0], v[1], v[2], v[3]};
        break;
      case Property::Alpha:
        if (Graphic* g = PictureOf(*target)) g->color.a = v[0];
        break;
    }
  }
}

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::filesystem::path& file, std::string name) {
  const auto fail = [&](const std::string& why) {
    LogError("animation clip " + file.string() + ": " + why);
    return nullptr;
  };
  std::ifstream in(file);
  const json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->loop = doc.value("loop", false);
  if (!doc.contains("tracks") || !doc["tracks"].is_array()) return fail("\"tracks\" must be a list");
  for (const json& t : doc["tracks"]) {
    AnimationClip::Track track;
    if (!t.is_object() || !PropertyFromName(t.value("property", std::string()), track.property)) {
      return fail("a track needs \"property\": position, scale, rotation, color or alpha");
    }
    track.path = t.value("path", std::string());
    const int n = ValueCount(track.property);
    if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) return fail("track " + track.path + " has no \"keys\"");
    for (const json& k : t["keys"]) {
      AnimationClip::Key key;
      const json& value = k.is_object() ? k.value("value", json()) : json();
      if (!k.is_object() || !k.contains("time") || !k["time"].is_number()) return fail("every key needs a \"time\"");
      key.time = k["time"].get<float>();
      if (n == 1 && value.is_number()) {
        key.value[0] = value.get<float>();
      } else if (value.is_array() && static_cast<int>(value.size()) == n) {
        for (int i = 0; i < n; ++i) {
          if (!value[i].is_number()) return fail("key values must be numbers");
          key.value[i] = value[i].get<float>();
        }
      } else {
        return fail("track " + track.path + ": a " + t.value("property", std::string()) + " key needs " + std::to_string(n) + " number(s)");
      }
      track.keys.push_back(key);
    }
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    clip->duration = std::max(clip->duration, track.keys.back().time);
    clip->tracks.push_back(std::move(track));
  }
  return clip;
}

}  // namespace velmora::platform
