/*
 * Walks an Ogg file page by page and accepts it only as a single, complete Vorbis stream. Each
 * page is checked for length, checksum, serial and order before its segments are used to rebuild
 * the first three packets. After the last page those packets are checked as the Vorbis headers,
 * and the sample count is taken from the last granule position. A failure writes error and returns
 * an empty stream; success leaves error as it was, so callers pass it in empty.
 */
#include "audio/ogg_vorbis.h"

#include <array>
#include <vector>

namespace velmora::audio_test {
namespace {

constexpr size_t kPageHeader = 27;
constexpr uint8_t kContinued = 0x01;
constexpr uint8_t kBeginning = 0x02;
constexpr uint8_t kEnd = 0x04;

// Little-endian. The step through uint8_t keeps bytes from 0x80 up from sign-extending over the
// higher ones; the caller must have checked that four bytes remain.
uint32_t U32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint64_t U64(std::string_view b, size_t at) { return U32(b, at) | static_cast<uint64_t>(U32(b, at + 4)) << 32; }

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      // Works from the top bit down, so the checksum loop shifts left and indexes by the high
      // byte.
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

// The identification header: packet type 1, "vorbis", version 0, the channels and rate, the
// two block sizes (powers of two from 64 to 8192, short not above long) and the framing bit.
bool ReadIdentification(std::string_view p, VorbisStream& out, std::string& error) {
  // The thirty bytes are 7 of type and name, 4 version, 1 channels, 4 rate, 12 bitrates, 1 block
  // sizes and 1 framing.
  if (p.size() != 30 || p.substr(0, 7) != std::string_view("\x01vorbis", 7)) {
    error = "the first packet is not a Vorbis identification header";
    return false;
  }
  const uint32_t version = U32(p, 7);
  const int channels = static_cast<uint8_t>(p[11]);
  const uint32_t rate = U32(p, 12);
  // The two nibbles are exponents: 0xB8 means a short block of 2^8 = 256 and a long one of 2^11 =
  // 2048.
  const int shortBlock = static_cast<uint8_t>(p[28]) & 0x0F;
  const int longBlock = static_cast<uint8_t>(p[28]) >> 4;
  if (version != 0 || channels == 0 || rate == 0 || shortBlock < 6 || longBlock > 13 || shortBlock > longBlock ||
      (static_cast<uint8_t>(p[29]) & 1) == 0) {
    error = "the Vorbis identification header is malformed";
    return false;
  }
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  return true;
}

}  // namespace

uint32_t OggPageChecksum(std::string_view page) {
  uint32_t crc = 0;
  for (size_t i = 0; i < page.size(); ++i) {
    // The stored checksum is computed with its own four bytes taken as zero.
    const uint8_t byte = (i >= 22 && i < 26) ? 0 : static_cast<uint8_t>(page[i]);
    crc = (crc << 8) ^ CrcTable()[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

VorbisStream ReadVorbisStream(std::string_view bytes, std::string& error) {
  VorbisStream stream;
  std::vector<std::string> packets;  // the first three, the headers
  std::string packet;
  uint32_t serial = 0;
  uint64_t lastGranule = 0;
  bool ended = false;
  size_t at = 0;
  const auto fail = [&](const std::string& why) {
    // pages counts finished pages, so adding one names the page being read, counted from 1.
    error = "page " + std::to_string(stream.pages + 1) + ": " + why;
    return VorbisStream{};
  };
  const auto bad = [&](const std::string& why) {
    error = why;
    return VorbisStream{};
  };
  while (at < bytes.size()) {
    if (ended) return fail("data after the end of the stream");
    if (bytes.size() - at < kPageHeader || bytes.substr(at, 4) != "OggS") return fail("no Ogg page here");
    if (bytes[at + 4] != 0) return fail("unknown Ogg version");
    const auto flags = static_cast<uint8_t>(bytes[at + 5]);
    const size_t segments = static_cast<uint8_t>(bytes[at + 26]);
    // Checked before the segment table is read; the body check below needs the table's sum.
    if (bytes.size() - at < kPageHeader + segments) return fail("the page is cut short");
    size_t body = 0;
    for (size_t s = 0; s < segments; ++s) body += static_cast<uint8_t>(bytes[at + kPageHeader + s]);
    const size_t length = kPageHeader + segments + body;
    if (bytes.size() - at < length) return fail("the page is cut short");
    const std::string_view page = bytes.substr(at, length);
    if (OggPageChecksum(page) != U32(page, 22)) return fail("checksum mismatch");
    const bool first = stream.pages == 0;
    if (first) serial = U32(page, 14);
    if (U32(page, 14) != serial) return fail("a second logical stream");
    if (U32(page, 18) != static_cast<uint32_t>(stream.pages)) return fail("page out of sequence");
    if (((flags & kBeginning) != 0) != first) return fail("beginning-of-stream flag misplaced");
    if (first && (flags & kContinued)) return fail("the stream starts inside a packet");

    size_t offset = kPageHeader + segments;
    for (size_t s = 0; s < segments; ++s) {
      const size_t lace = static_cast<uint8_t>(page[kPageHeader + s]);
      if (packets.size() < 3) packet.append(page.substr(offset, lace));
      offset += lace;
      // A length under 255 ends a packet: 300 bytes are stored as 255 and 45, and 510 as 255, 255
      // and 0. An unfinished packet is carried over to the next page.
      if (lace < 255 && packets.size() < 3) {
        packets.push_back(std::move(packet));
        packet.clear();
      }
    }
    if (first && (packets.size() != 1 || !packet.empty())) return fail("the identification header is not alone");
    // All ones means that no packet ends on this page, so the earlier position stands.
    if (U64(page, 6) != ~uint64_t{0}) lastGranule = U64(page, 6);
    ended = (flags & kEnd) != 0;
    ++stream.pages;
    at += length;
  }
  if (stream.pages == 0) return bad("empty file");
  if (!ended) return bad("the stream has no end-of-stream page");
  if (packets.size() < 3) return bad("fewer than three Vorbis headers");
  if (!ReadIdentification(packets[0], stream, error)) return VorbisStream{};
  if (packets[1].substr(0, 7) != std::string_view("\x03vorbis", 7)) return bad("the second packet is not the comment header");
  if (packets[2].substr(0, 7) != std::string_view("\x05vorbis", 7)) return bad("the third packet is not the setup header");
  if (lastGranule == 0) return bad("the stream holds no audio");
  stream.samples = lastGranule;
  return stream;
}

}  // namespace velmora::audio_test
