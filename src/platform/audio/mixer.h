#pragma once

#include <filesystem>

namespace velmora::platform {

// How a clip is kept. Decoded clips are decoded whole when they load, so they start at once and
// suit short effects played again and again. Streamed clips are read from their file while they
// play, a little ahead of the output: minutes of music then cost a few kilobytes instead of tens
// of megabytes of samples, and loading them costs no decoding.
enum class ClipLoading { Decoded, Streamed };

// The sound output the engine plays through. Clips are loaded from files that the resource
// store has already resolved; voices are independent players (one per SoundSource) that play
// one clip at a time. Ids are positive; 0 means "none" (a clip that failed to load, no voice).
class Mixer {
 public:
  virtual ~Mixer() = default;

  // Loads (or finds already loaded) the clip in that file, kept as `loading` says; 0 when it
  // cannot be read or decoded. The same file loaded both ways gives two clips.
  virtual int LoadClip(const std::filesystem::path& file, ClipLoading loading) = 0;

  virtual int OpenVoice() = 0;
  // Stops the voice and forgets it.
  virtual void CloseVoice(int voice) = 0;

  // Starts `clip` from its beginning on `voice`, replacing what the voice was playing.
  // `volume` is 0..1 (values outside are clamped).
  virtual void Play(int voice, int clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // Changes the volume of the voice, also while it plays.
  virtual void SetVolume(int voice, float volume) = 0;

  // Suspends or resumes all output (the window lost or regained focus).
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace velmora::platform
