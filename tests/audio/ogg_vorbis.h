#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::audio_test {

// What a whole Ogg Vorbis file says about itself, read without decoding any audio.
struct VorbisStream {
  int channels = 0;
  int sampleRate = 0;
  uint64_t samples = 0;  // the last page's granule position: samples per channel
  int pages = 0;

  double seconds() const { return sampleRate > 0 ? static_cast<double>(samples) / sampleRate : 0.0; }
};

// Reads every page of the file: capture pattern, version, checksum, one logical stream with
// pages in sequence, the first page marked as the beginning and the last as the end; and the
// three Vorbis headers (identification, comment, setup) in that order. On any fault `error` names
// it and the result is empty.
VorbisStream ReadVorbisStream(std::string_view bytes, std::string& error);

// The Ogg page checksum (CRC-32, polynomial 0x04c11db7, no reflection) over `bytes` with the
// checksum field counted as zero.
uint32_t OggPageChecksum(std::string_view page);

}  // namespace velmora::audio_test
