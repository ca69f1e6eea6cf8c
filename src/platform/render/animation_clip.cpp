/*
 * Turns JSON text into keyframe tracks and puts their values at a given time onto nodes. Reading
 * goes from the document to its tracks to their keys, and the first bad field ends the whole load
 * with a null result. What it returns has at least one key in each track, sorted by time, and
 * sampling relies on both. Apply then finds each track's node by path, samples the keys around the
 * time and writes the result to the node or its picture.
 */
#include "platform/render/animation_clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/asset_json.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

// The match is exact and case-sensitive; an unknown name leaves out untouched.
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

// Needs at least one key, sorted by time, and room in out for as many values as the property
// takes.
void Sample(const AnimationClip::Track& track, float time, float* out) {
  const int n = ValueCount(track.property);
  const auto& keys = track.keys;
  // Finds the first key later than time, so a time equal to a key's starts the next span. With
  // keys at 0, 1 and 3, time 1 gives the key at 3 here and the key at 1 as its predecessor.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationClip::Key& k) { return t < k.time; });
  if (after == keys.begin()) {
    std::copy_n(keys.front().value, n, out);
  } else if (after == keys.end()) {
    std::copy_n(keys.back().value, n, out);
  } else {
    const auto& a = *(after - 1);
    const auto& b = *after;
    const float span = b.time - a.time;
    // Between keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25. The test on span keeps the division
    // from ever seeing zero.
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    for (int i = 0; i < n; ++i) out[i] = Lerp(a.value[i], b.value[i], t);
  }
}

// The picture whose colour a colour track sets: the UI image, the sprite, or the label.
Graphic* PictureOf(Node& node) {
  // Image and sprite are asked for before the general Graphic, so on a node that also carries a
  // label the track colours the picture and not the text.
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
    // The path is looked up on every call, so the clip holds no node pointers and one clip can
    // serve several roots.
    Node* target = track.path.empty() ? &root : root.Find(track.path);
    if (target == nullptr || track.keys.empty()) continue;
    // Sized for colour, the largest property with 4 values; Sample fills only as many as the
    // property takes.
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
        // Red, green and blue stay as they are. A colour track on the same node writes alpha too,
        // so whichever of the two comes later in tracks decides it.
        if (Graphic* g = PictureOf(*target)) g->color.a = v[0];
        break;
    }
  }
}

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::filesystem::path& file, std::string name) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    LogError("animation clip " + file.string() + ": cannot be read");
    return nullptr;
  }
  return ReadAnimationClip(*text, file, std::move(name));
}

namespace {

// One key: "time" and "value", a number or a list of as many numbers as the property takes.
bool ReadKey(const AssetJson& json, const nlohmann::json& k, const std::string& field, int count,
             AnimationClip::Key& key) {
  if (!k.is_object()) return json.Problem(field, "must be an object with a \"time\" and a \"value\"");
  const auto time = k.find("time");
  const auto value = k.find("value");
  if (time == k.end()) return json.Problem(field, "needs a \"time\"");
  if (!json.NumberValue(*time, field + ".time", key.time, -AssetJson::kLargest, AssetJson::kLargest)) return false;
  const std::string valueField = field + ".value";
  // A property of one value may be written bare or as a list, so 90 and [90] read the same for
  // rotation.
  if (value != k.end() && count == 1 && value->is_number()) {
    return json.NumberValue(*value, valueField, key.value[0], -AssetJson::kLargest, AssetJson::kLargest);
  }
  if (value == k.end() || !value->is_array() || static_cast<int>(value->size()) != count) {
    return json.Problem(valueField, "must be " + std::to_string(count) + " number(s)");
  }
  for (int i = 0; i < count; ++i) {
    if (!json.NumberValue((*value)[static_cast<std::size_t>(i)], valueField + "[" + std::to_string(i) + "]",
                          key.value[i], -AssetJson::kLargest, AssetJson::kLargest)) {
      return false;
    }
  }
  return true;
}

bool ReadTrack(const AssetJson& json, const nlohmann::json& t, const std::string& field, AnimationClip::Track& track) {
  std::string property;
  if (!t.is_object()) return json.Problem(field, "must be an object");
  // Absent strings pass: a missing path stays empty and means the animated node itself, while a
  // missing property is refused by the name lookup that follows.
  if (!json.String(t, "property", field, property) || !json.String(t, "path", field, track.path)) return false;
  if (!PropertyFromName(property, track.property)) {
    return json.Problem(field + ".property", "must be position, scale, rotation, color or alpha");
  }
  const auto keys = t.find("keys");
  // An empty list is refused because both sampling and the clip's duration read the last key
  // without checking.
  if (keys == t.end() || !keys->is_array() || keys->empty()) return json.Problem(field + ".keys", "must be a list of keys");
  // The property has to be known before the keys are read, since it fixes how many values each one
  // must hold.
  const int count = ValueCount(track.property);
  for (std::size_t i = 0; i < keys->size(); ++i) {
    AnimationClip::Key key;
    if (!ReadKey(json, (*keys)[i], field + ".keys[" + std::to_string(i) + "]", count, key)) return false;
    track.keys.push_back(key);
  }
  // Keys may come in any order in the file. Stability keeps the file order of equal times, which
  // allows a jump: with two keys at time 1, values before 1 run towards the first, and from 1 on
  // they start from the second.
  std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return true;
}

}  // namespace

std::shared_ptr<AnimationClip> ReadAnimationClip(std::string_view text, const std::filesystem::path& file,
                                                 std::string name) {
  const AssetJson json("animation clip", file);
  const std::optional<nlohmann::json> doc = json.Parse(text);
  if (!doc) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  if (!json.Bool(*doc, "loop", "", clip->loop)) return nullptr;
  const auto tracks = doc->find("tracks");
  if (tracks == doc->end() || !tracks->is_array()) {
    json.Problem("tracks", "must be a list");
    return nullptr;
  }
  for (std::size_t i = 0; i < tracks->size(); ++i) {
    AnimationClip::Track track;
    if (!ReadTrack(json, (*tracks)[i], "tracks[" + std::to_string(i) + "]", track)) return nullptr;
    // The keys are sorted by now, so back() is the track's latest. Tracks ending at 1.5 and 2 give
    // the clip a duration of 2.
    clip->duration = std::max(clip->duration, track.keys.back().time);
    clip->tracks.push_back(std::move(track));
  }
  return clip;
}

}  // namespace velmora::platform
