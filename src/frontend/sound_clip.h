#pragma once

#include <string_view>

namespace velmora::platform {
class Engine;
}

namespace velmora {

// Loads a sound clip by resource name ("Audio/SE/se_button1", an .ogg or .wav file) ahead of
// its first play: true when the file is inside the content root and the engine's mixer can
// decode it (without a mixer, when the file is there). The mixer keeps what it decoded, so the
// sound source that plays the clip later finds it loaded.
bool LoadSoundClip(platform::Engine& engine, std::string_view name);

}  // namespace velmora
