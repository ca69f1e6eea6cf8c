#pragma once

#include <string_view>

#include "platform/audio/mixer.h"

namespace velmora::platform {
class Engine;
}

namespace velmora {

// Loads a sound clip by resource name ("Audio/SE/se_button1", an .ogg or .wav file) ahead of
// its first play, kept as `loading` says: true when the file is inside the content root and the
// engine's mixer can play it (without a mixer, when the file is there). The mixer keeps the
// clip, so the sound source that plays it later with the same loading finds it loaded.
bool LoadSoundClip(platform::Engine& engine, std::string_view name, platform::ClipLoading loading);

}  // namespace velmora
