#include "platform/backend/sdl/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/log.h"

namespace velmora::platform {
namespace {

int ToMixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool OpenAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlMixer::SdlMixer() {
  Mix_Init(MIX_INIT_OGG);
  Open();
}

bool SdlMixer::Open() {
  if (OpenAudio()) {
    const char* driver = SDL_GetCurrentAudioDriver();
    output_ = driver != nullptr && std::string_view(driver) == "dummy" ? "dummy" : "device";
    return true;
  }
  const std::string reason = SDL_GetError();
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
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : clips_) {
      if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
}

int SdlMixer::LoadClip(const std::filesystem::path& file) {
  if (auto it = clipIds_.find(file); it != clipIds_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (output_ != "none") {
    chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
      LogWarning("sound: cannot load " + file.string() + ": " + Mix_GetError());
      return 0;
    }
  } else {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      LogWarning("sound: no file " + file.string());
      return 0;
    }
  }
  clips_.push_back(chunk);
  const int id = static_cast<int>(clips_.size());
  clipIds_[file] = id;
  return id;
}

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
  if (channel < 0 || clip <= 0 || clip > static_cast<int>(clips_.size())) return;
  if (output_ == "none") {
    if (loop) {
      silentLoops_.insert(voice);
    } else {
      silentLoops_.erase(voice);
    }
    return;
  }
  Mix_Volume(channel, ToMixerVolume(volume));
  if (Mix_PlayChannel(channel, clips_[clip - 1], loop ? -1 : 0) < 0) {
    LogWarning(std::string("sound: cannot play: ") + Mix_GetError());
  }
}

void SdlMixer::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  silentLoops_.erase(voice);
  if (output_ != "none") Mix_HaltChannel(channel);
}

bool SdlMixer::IsPlaying(int voice) const {
  const int channel = ChannelOf(voice);
  if (channel < 0) return false;
  if (output_ == "none") return silentLoops_.count(voice) > 0;
  return Mix_Playing(channel) != 0;
}

void SdlMixer::SetVolume(int voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0 && output_ != "none") Mix_Volume(channel, ToMixerVolume(volume));
}

void SdlMixer::SetPaused(bool paused) {
  if (output_ == "none") return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace velmora::platform
