/*
 * Turns a resource name into a file by trying the sound source's two extensions, then asks the
 * mixer to load it; a clip handle of 0 means failure. Without a mixer, finding the file is enough.
 */
#include "frontend/sound_clip.h"

#include "platform/audio/mixer.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/engine.h"

namespace velmora {

bool LoadSoundClip(platform::Engine& engine, std::string_view name, platform::ClipLoading loading) {
  using platform::SoundSource;
  const auto file = engine.resources().Resolve(name, {SoundSource::kExtensions[0], SoundSource::kExtensions[1]});
  if (!file) return false;
  platform::Mixer* mixer = engine.FindService<platform::Mixer>();
  return mixer == nullptr || mixer->LoadClip(*file, loading) != 0;
}

}  // namespace velmora
