#include "platform/backend/sdl/streamed_voices.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace velmora::platform {
namespace {

constexpr int kReadBytes = 8192;

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SDL_MIX_MAXVOLUME)); }

// An open Vorbis file; closed with it.
struct VorbisFile {
  OggVorbis_File file{};
  bool open = false;

  explicit VorbisFile(const std::filesystem::path& path) { open = ov_fopen(path.c_str(), &file) == 0; }
  ~VorbisFile() {
    if (open) ov_clear(&file);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;
};

}  // namespace

struct StreamedVoices::Voice {
  explicit Voice(const std::filesystem::path& path) : vorbis(path) {}
  ~Voice() {
    if (stream != nullptr) SDL_FreeAudioStream(stream);
  }
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  VorbisFile vorbis;
  SDL_AudioStream* stream = nullptr;  // the file's samples converted to the output's format
  float volume = 1.0f;
  bool loop = false;
  bool fileEnded = false;  // everything is in the stream; it only drains now
  bool playing = true;
};

// The buffers are sized up front so the audio thread allocates nothing at a usual output size.
StreamedVoices::StreamedVoices(OutputFormat output) : output_(output), decoded_(kReadBytes), converted_(4 * kReadBytes) {}

StreamedVoices::~StreamedVoices() = default;

bool StreamedVoices::CanStream(const std::filesystem::path& file) {
  OggVorbis_File probe{};
  FILE* in = std::fopen(file.c_str(), "rb");
  if (in == nullptr) return false;
  // ov_test reads the headers only; ov_clear closes the file it was given.
  if (ov_test(in, &probe, nullptr, 0) != 0) {
    std::fclose(in);
    return false;
  }
  ov_clear(&probe);
  return true;
}

bool StreamedVoices::Start(int voice, const std::filesystem::path& file, float volume, bool loop) {
  auto next = std::make_unique<Voice>(file);
  if (!next->vorbis.open) {
    LogWarning("sound: cannot stream " + file.string());
    Stop(voice);
    return false;
  }
  const vorbis_info* info = ov_info(&next->vorbis.file, -1);
  next->stream = info == nullptr ? nullptr
                                 : SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                                      static_cast<int>(info->rate), output_.format,
                                                      static_cast<Uint8>(output_.channels), output_.rate);
  if (next->stream == nullptr) {
    LogWarning("sound: cannot convert " + file.string() + " for the output: " + SDL_GetError());
    Stop(voice);
    return false;
  }
  next->volume = volume;
  next->loop = loop;
  std::unique_ptr<Voice> replaced;
  {
    const std::lock_guard<std::mutex> guard(lock_);
    std::unique_ptr<Voice>& slot = voices_[voice];
    replaced = std::move(slot);
    slot = std::move(next);
  }
  return true;
}

void StreamedVoices::Stop(int voice) {
  std::unique_ptr<Voice> stopped;
  {
    const std::lock_guard<std::mutex> guard(lock_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    stopped = std::move(it->second);
    voices_.erase(it);
  }
}

bool StreamedVoices::IsPlaying(int voice) const {
  const std::lock_guard<std::mutex> guard(lock_);
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second->playing;
}

void StreamedVoices::SetVolume(int voice, float volume) {
  const std::lock_guard<std::mutex> guard(lock_);
  if (auto it = voices_.find(voice); it != voices_.end()) it->second->volume = volume;
}

void StreamedVoices::SetPaused(bool paused) {
  const std::lock_guard<std::mutex> guard(lock_);
  paused_ = paused;
}

// Reads the file into the voice's stream until it holds `bytes` bytes of output, or the file has
// been read to its end (and, looped, wound back to its beginning). False when the voice has
// nothing more to give.
bool StreamedVoices::Fill(Voice& voice, int bytes) {
  bool soundSinceRewind = true;  // a looped file without any sound must not wind back for ever
  while (!voice.fileEnded && SDL_AudioStreamAvailable(voice.stream) < bytes) {
    int section = 0;
    const long read = ov_read(&voice.vorbis.file, reinterpret_cast<char*>(decoded_.data()), kReadBytes,
                              SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    if (read > 0) {
      SDL_AudioStreamPut(voice.stream, decoded_.data(), static_cast<int>(read));
      soundSinceRewind = true;
    } else if (read == 0 && voice.loop && soundSinceRewind && ov_pcm_seek(&voice.vorbis.file, 0) == 0) {
      soundSinceRewind = false;
    } else if (read == OV_HOLE) {
      continue;  // a gap in the data; the next read goes on after it
    } else {
      voice.fileEnded = true;
      SDL_AudioStreamFlush(voice.stream);
    }
  }
  return SDL_AudioStreamAvailable(voice.stream) > 0;
}

void StreamedVoices::MixInto(std::uint8_t* out, int bytes) {
  const std::lock_guard<std::mutex> guard(lock_);
  if (paused_ || bytes <= 0) return;
  if (converted_.size() < static_cast<std::size_t>(bytes)) converted_.resize(static_cast<std::size_t>(bytes));
  for (auto& [id, voice] : voices_) {
    if (!voice->playing) continue;
    if (!Fill(*voice, bytes)) {
      voice->playing = false;
      continue;
    }
    const int got = SDL_AudioStreamGet(voice->stream, converted_.data(), bytes);
    if (got > 0) SDL_MixAudioFormat(out, converted_.data(), output_.format, static_cast<Uint32>(got), MixVolume(voice->volume));
  }
}

}  // namespace velmora::platform
