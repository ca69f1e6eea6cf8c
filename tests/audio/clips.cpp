#include "audio/clips.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace velmora::audio_test {
namespace {

// Effects are short and mono; music is stereo and loops for one to two minutes. The size limits
// keep rendered files from swelling the repository.
constexpr ClipKind kKinds[] = {
    {"SE", "se", 1, 0.02, 6.0, 64 * 1024},
    {"BGM", "bgm", 2, 60.0, 120.0, 1600 * 1024},
};

}  // namespace

std::filesystem::path AudioRoot() { return std::filesystem::path(VELMORA_CONTENT_ROOT) / "Audio"; }

std::filesystem::path Clip::path() const { return AudioRoot() / relative(); }

std::string Clip::relative() const { return std::string(kind->folder) + "/" + name + ".ogg"; }

const std::vector<Clip>& NamedClips() {
  static const std::vector<Clip> clips = [] {
    std::ifstream in(VELMORA_CODE_IDS_FILE);
    const nlohmann::json ids = nlohmann::json::parse(in);
    std::vector<Clip> out;
    for (const ClipKind& kind : kKinds) {
      for (const auto& name : ids.at(kind.family)) out.push_back({&kind, name.get<std::string>()});
    }
    return out;
  }();
  return clips;
}

}  // namespace velmora::audio_test
