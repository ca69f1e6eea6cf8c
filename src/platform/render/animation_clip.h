#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

class Node;

// A keyframed animation of some nodes below the animated one (see docs/engine/sprites.md for
// the file format). Values between keys are interpolated linearly; before the first key the
// first value holds, after the last key the last one.
struct AnimationClip {
  enum class Property { Position, Scale, Rotation, Color, Alpha };

  struct Key {
    float time = 0.0f;
    float value[4] = {0, 0, 0, 0};
  };
  struct Track {
    std::string path;  // relative to the animated node; empty for the node itself
    Property property = Property::Position;
    std::vector<Key> keys;  // sorted by time
  };

  std::string name;
  float duration = 0.0f;  // the last key's time
  bool loop = false;
  std::vector<Track> tracks;

  // Puts every track's value at `time` onto the nodes below `root`. Missing nodes are skipped.
  void Apply(Node& root, float time) const;
};

// Number of values a property takes (position 2, colour 4 ...).
int ValueCount(AnimationClip::Property property);

// Null, with a log line naming the file and the field, when the file is not a valid clip.
std::shared_ptr<AnimationClip> LoadAnimationClip(const std::filesystem::path& file, std::string name);
// The same from the file's text, read already; `file` names it in the log.
std::shared_ptr<AnimationClip> ReadAnimationClip(std::string_view text, const std::filesystem::path& file,
                                                 std::string name);

}  // namespace velmora::platform
