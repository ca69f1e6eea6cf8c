/*
 * Plays sounds for numbered voices on top of SDL_mixer. Construction picks an output and records
 * it in output_, which later calls check before touching SDL_mixer. A voice owns one mixer channel
 * from OpenVoice to CloseVoice, and what it plays comes either from that channel (a decoded clip)
 * or from StreamedVoices (a streamed one). Play silences the other source first, while Stop,
 * SetVolume and IsPlaying cover both. Clip and voice ids start at 1, and calls with an unknown id
 * do nothing.
 */
#include "platform/backend/sdl/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/streamed_voices.h"
#include "platform/core/log.h"

namespace velmora::platform {
namespace {

// Clamps first, so out-of-range volumes are accepted: 0.5 gives 64 of 128, and 1.7 gives 128.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void MixStreams(void* streams, Uint8* out, int bytes) { static_cast<StreamedVoices*>(streams)->MixInto(out, bytes); }

bool IsWav(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
  // which is undefined.
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".wav";
}

// Whether this machine plainly has nothing to play sound on: no ALSA card, no OSS device and no
// sound server to talk to. Trying the real drivers first there costs the first frame about 100 ms
// (SDL waits for its device watcher when it gives up), so the silent output is taken at once.
bool PlainlyNoSoundOutput() {
  // A driver or server named in the environment means the real drivers must get their try.
  if (std::getenv("SDL_AUDIODRIVER") != nullptr || std::getenv("PULSE_SERVER") != nullptr) return false;
  std::error_code ec;
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  // A missing or unreadable card list proves nothing, so the search goes on to the other outputs.
  if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos) return false;
  if (std::filesystem::exists("/dev/dsp", ec)) return false;
  std::vector<std::filesystem::path> sockets = {"/run/pulse/native"};
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    for (const char* name : {"pulse/native", "pipewire-0"}) sockets.push_back(std::filesystem::path(runtime) / name);
  }
  return std::none_of(sockets.begin(), sockets.end(), [&](const auto& socket) { return std::filesystem::exists(socket, ec); });
}

bool OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Undoes the init above, so that a second attempt starts the subsystem afresh and picks up a
  // changed driver hint.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlMixer::SdlMixer() {
  Mix_Init(MIX_INIT_OGG);
  if (Open()) StartStreams();
}

// Streamed clips play through the music hook in the output's own format.
void SdlMixer::StartStreams() {
  OutputFormat format;
  int frequency = 0;
  int channels = 0;
  // The device may have opened with another rate or channel count than OpenAudio asked for, so the
  // real values are queried. On failure streams_ stays null, which its users check.
  if (Mix_QuerySpec(&frequency, &format.format, &channels) == 0) return;
  format.rate = frequency;
  format.channels = channels;
  streams_ = std::make_unique<StreamedVoices>(format);
  // The hook keeps a raw pointer to the streams, so it must be removed before they are destroyed.
  Mix_HookMusic(MixStreams, streams_.get());
}

bool SdlMixer::Open() {
  std::string reason = "no sound card or sound server on this machine";
  if (!PlainlyNoSoundOutput()) {
    if (OpenAudio()) {
      const char* driver = SDL_GetCurrentAudioDriver();
      output_ = driver != nullptr && std::string_view(driver) == "dummy" ? "dummy" : "device";
      return true;
    }
    reason = SDL_GetError();
  }
  // Overrides SDL_AUDIODRIVER from the environment too: a named driver that failed stays failed.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (OpenAudio()) {
    output_ = "dummy";
    LogInfo("sound: no audio device (" + reason + "); the game runs silent");
    return true;
  }
  output_ = "none";
  LogInfo("sound: no audio output at all (" + reason + "); the game runs silent");
  return false;
}

SdlMixer::~SdlMixer() {
  if (output_ != "none") {
    // The order matters: the hook goes before the streams it points to, and the channels halt
    // before their chunks are freed. The device closes last.
    Mix_HookMusic(nullptr, nullptr);
    streams_.reset();
    Mix_HaltChannel(-1);
    for (const Clip& clip : clips_) {
      if (clip.chunk != nullptr) Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
}

int SdlMixer::LoadClip(const std::filesystem::path& file, ClipLoading loading) {
  // Done before the key is built, so a WAV asked for both ways shares one clip and one id.
  if (loading == ClipLoading::Streamed && IsWav(file)) loading = ClipLoading::Decoded;
  const auto key = std::make_pair(file, loading);
  if (auto it = clipIds_.find(key); it != clipIds_.end()) return it->second;
  Clip clip;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    LogWarning("sound: no file " + file.string());
    return 0;
  }
  if (loading == ClipLoading::Streamed) {
    if (!StreamedVoices::CanStream(file)) {
      LogWarning("sound: cannot load " + file.string() + ": not an Ogg Vorbis file that can be streamed");
      return 0;
    }
    clip.stream = file;
  } else if (output_ != "none") {
    // Without an output the chunk stays null but the clip still gets an id, so callers see a
    // normal load.
    clip.chunk = Mix_LoadWAV(file.c_str());
    if (clip.chunk == nullptr) {
      LogWarning("sound: cannot load " + file.string() + ": " + Mix_GetError());
      return 0;
    }
  }
  // Ids are positions plus one: the first clip gets 1, leaving 0 to mean failure. Failed loads are
  // not remembered, so a later call tries the file again.
  clips_.push_back(std::move(clip));
  const int id = static_cast<int>(clips_.size());
  clipIds_[key] = id;
  return id;
}

const SdlMixer::Clip* SdlMixer::ClipOf(int clip) const {
  return clip > 0 && clip <= static_cast<int>(clips_.size()) ? &clips_[static_cast<std::size_t>(clip - 1)] : nullptr;
}

// Channels are reused but voice ids are not, so an old id cannot reach a channel's new owner. With
// voices 1 to 3 on channels 0 to 2, closing voice 2 frees channel 1, and the next call returns
// voice 4 on channel 1.
int SdlMixer::OpenVoice() {
  int channel = 0;
  if (!freeChannels_.empty()) {
    channel = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    channel = channelCount_++;
    if (output_ != "none") Mix_AllocateChannels(channelCount_);
  }
  const int voice = nextVoice_++;
  voiceChannels_[voice] = channel;
  return voice;
}

void SdlMixer::CloseVoice(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  // Stop looks up the channel itself, so it has to run before the voice is erased.
  Stop(voice);
  voiceChannels_.erase(voice);
  freeChannels_.push_back(channel);
}

int SdlMixer::ChannelOf(int voice) const {
  auto it = voiceChannels_.find(voice);
  return it == voiceChannels_.end() ? -1 : it->second;
}

void SdlMixer::Play(int voice, int clip, float volume, bool loop) {
  const int channel = ChannelOf(voice);
  const Clip* played = ClipOf(clip);
  if (channel < 0 || played == nullptr) return;
  // With no output only loops are remembered: IsPlaying then reports a loop until it is stopped or
  // replaced, and a one-shot as finished at once.
  if (output_ == "none") {
    if (loop) {
      silentLoops_.insert(voice);
    } else {
      silentLoops_.erase(voice);
    }
    return;
  }
  if (!played->stream.empty()) {
    Mix_HaltChannel(channel);
    if (streams_) streams_->Start(voice, played->stream, volume, loop);
    return;
  }
  if (streams_) streams_->Stop(voice);
  Mix_Volume(channel, ToMixerVolume(volume));
  // A loop count of -1 repeats without end, and 0 plays the clip once.
  if (Mix_PlayChannel(channel, played->chunk, loop ? -1 : 0) < 0) {
    LogWarning(std::string("sound: cannot play: ") + Mix_GetError());
  }
}

void SdlMixer::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  silentLoops_.erase(voice);
  if (output_ != "none") Mix_HaltChannel(channel);
  if (streams_) streams_->Stop(voice);
}

bool SdlMixer::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  if (channel < 0) return false;
  if (output_ == "none") return silentLoops_.count(voice) > 0;
  return Mix_Playing(channel) != 0 || (streams_ && streams_->IsPlaying(voice));
}

void SdlMixer::SetVolume(int voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0 || output_ == "none") return;
  Mix_Volume(channel, ToMixerVolume(volume));
  if (streams_) streams_->SetVolume(voice, volume);
}

void SdlMixer::SetPaused(bool paused) {
  if (output_ == "none") return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
  // Pausing the channels does not stop the music hook, so the streams need their own flag.
  if (streams_) streams_->SetPaused(paused);
}

}  // namespace velmora::platform
