#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::audio_test {

// What the clips of one folder of content/Audio must be.
struct ClipKind {
  const char* folder;  // under content/Audio
  const char* family;  // the id family in the list of ids the code names
  int channels;
  double minSeconds;
  double maxSeconds;
  uintmax_t maxBytes;
};

struct Clip {
  const ClipKind* kind;
  std::string name;

  std::filesystem::path path() const;
  std::string relative() const;  // "SE/se_button1.ogg"
};

// How a test names the clip it checks.
inline void PrintTo(const Clip& clip, std::ostream* os) { *os << clip.relative(); }

std::filesystem::path AudioRoot();
// Every clip the code names, effects first, in the order of the id list.
const std::vector<Clip>& NamedClips();

}  // namespace velmora::audio_test
